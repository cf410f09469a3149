/*
 * Writes a report list as an HTML table and saves the icons its cells use. ExportujTabulku goes
 * through the headings and then the rows, asking Zobrazen about each column. For a cell with an
 * icon, Ikona saves the file if needed and returns the image tag that goes before the text.
 */
#include "export/soubory/TabulkaHtml.h"

#include <QImage>
#include <QPainter>

#include "export/soubory/ObrazekHtml.h"
#include "export/soubory/StrankaHtml.h"
#include "export/soubory/TextHtml.h"
#include "export/soubory/VolbyHtml.h"
#include "model/kresba/BarvaQt.h"
#include "route/IkonyMist.h"

namespace {

// The switches apply to the list named "LVItinerar" alone. Reading them with value() gives false
// past the end: with 13 switches, column 13 counted from 0 is hidden.
bool Zobrazen(const TSeznamHtml& seznam, const TVolbyHtml& volby, int sloupec) {
  return seznam.Jmeno != QStringLiteral("LVItinerar") || volby.SloupceItinerare.value(sloupec);
}

QString SlovoZarovnani(Qt::Alignment zarovnani) {
  if (zarovnani & Qt::AlignRight) return QStringLiteral("right");
  if (zarovnani & Qt::AlignHCenter) return QStringLiteral("center");
  return QStringLiteral("left");
}

// The icon as the list shows it, on the tables' background instead of transparency.
QImage ObrazekIkony(const QPixmap& ikona, TColor pozadi) {
  // This format has no alpha and a new image's pixels are undefined, so the fill must come before
  // the icon is drawn.
  QImage obrazek(ikona.size(), QImage::Format_RGB32);
  obrazek.fill(BarvaZTColor(pozadi));
  QPainter malir(&obrazek);
  malir.drawPixmap(0, 0, ikona);
  return obrazek;
}

// The cell's image link, its file saved when missing.
QString Ikona(const TSeznamHtml& seznam, int index, const QPixmap& ikona, const TVolbyHtml& volby,
              const TSlozkaIkon& slozka, QStringList& nezapsane) {
  const QString soubor = seznam.Jmeno + QString::number(index) + volby.PriponaObrazku();
  QString chyba;
  if (!UlozObrazek(slozka.Cesta + soubor, ObrazekIkony(ikona, volby.BarvaTabulek), false, volby,
                   chyba))
    nezapsane += slozka.Cesta + soubor + QStringLiteral(": ") + chyba;
  // For the folder "Ikony" the link starts with "../Ikony/" from a page one level down, else with
  // "./Ikony/".
  const QString odkaz = (slozka.OUroven ? QStringLiteral("..") : QStringLiteral(".")) + u'/' +
                        slozka.Nazev + u'/' + soubor;
  return QStringLiteral("<img src='") + AtributHtml(OdkazSouboru(odkaz)) + QStringLiteral("'>");
}

}  // namespace

void ExportujTabulku(const TSeznamHtml& seznam, const TIkonyMist& ikony, const TVolbyHtml& volby,
                     const TSlozkaIkon& slozka, TStrankaHtml& s, QStringList& nezapsane) {
  const int sloupcu = int(seznam.Sloupce.size());
  s << "  <table>\n"
    << "    <tr>\n";
  for (int k = 0; k < sloupcu; ++k)
    if (Zobrazen(seznam, volby, k))
      s << "      <th>" << TextHtml(seznam.Sloupce[k].Titulek) << "</th>\n";
  s << "    </tr>\n";
  for (const TRadekHtml& radek : seznam.Radky) {
    s << "    <tr>\n";
    // A row with fewer texts than columns ends early, and texts beyond the last column are
    // dropped.
    for (int k = 0; k < sloupcu && k < radek.Texty.size(); ++k) {
      if (!Zobrazen(seznam, volby, k)) continue;
      QString text = TextHtml(radek.Texty[k]);
      // A missing image index counts as -1, no icon; an index the set does not know gives a null
      // pixmap, and the cell then holds text only.
      const int index = radek.Obrazky.value(k, -1);
      const QPixmap ikona = index >= 0 ? ikony.Ikony.value(index) : QPixmap();
      s << "      <td style='text-align: " << SlovoZarovnani(seznam.Sloupce[k].Zarovnani) << "'>";
      if (!ikona.isNull()) {
        if (!text.isEmpty()) text.prepend(u' ');
        s << Ikona(seznam, index, ikona, volby, slozka, nezapsane);
      }
      s << text << "</td>\n";
    }
    s << "    </tr>\n";
  }
  s << "  </table>\n\n";
}

/*
 * Writes the diary site's pages as markup into a TStrankaHtml; saving them is left to the caller.
 * A year page takes three steps in order: ZacniStrankuRoku opens the table, ZapisRadekVyletu adds
 * each trip, and ZakonciStranku closes table and page. ZapisIndex writes the whole index in one
 * call, including the ending.
 */
#include "export/soubory/StrankyDeniku.h"

#include "export/soubory/BarvaHtml.h"
#include "export/soubory/StrankaHtml.h"
#include "export/soubory/TextHtml.h"
#include "export/soubory/VolbyHtml.h"
#include "export/soubory/ZahlaviHtml.h"
#include "model/Cisla.h"
#include "platform/CisloText.h"

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }
QString Cele(double x) { return CisloNaText(Zaokrouhli(x, 0)); }

}  // namespace

QString DatumStranky(const QDate& den) { return den.toString(QStringLiteral("d.M.yyyy")); }
// Year first and zero-padded, so names sorted as text are in date order: "2008-05-17" comes before
// "2008-10-02".
QString DatumSouboru(const QDate& den) { return den.toString(QStringLiteral("yyyy-MM-dd")); }

void ZacniStrankuRoku(const TVolbyHtml& volby, int rok, const QString& index,
                      const QList<int>& roky, TStrankaHtml& s) {
  const QString titulek = T("Výlety v roce ") + QString::number(rok);
  ZapisHlavicku(volby, titulek, s);
  // The year pages lie in the site's folder, one level below the index file, hence the "../".
  s << QStringLiteral("<body>\n<div>\n<p><a href='../") << AtributHtml(OdkazSouboru(index))
    << T("'>Úvod</a> \n");
  // Year pages lie side by side and link to each other by bare name. ZapisIndex builds the same
  // "2008.htm" form, so the two must change together.
  for (const int y : roky) s << QStringLiteral("<a href='%1.htm'>%1</a> ").arg(y);
  // The style attribute is left open here so that the full width can still be added before its
  // closing apostrophe.
  s << QStringLiteral("</p>\n<h1>") << TextHtml(titulek) << QStringLiteral("</h1>\n")
    << QStringLiteral("<table style='border: 0px;")
    << (volby.PevnaSirka ? QStringLiteral(" width: 100%;") : QString()) << QStringLiteral("'>\n");
}

void ZapisRadekVyletu(const TVolbyHtml& volby, const TRadekVyletu& r, TStrankaHtml& s) {
  // The spacer is written before a row, not after it, so no gap follows the last trip.
  if (!r.Prvni)
    s << QStringLiteral("  <tr style='height: 5px; background-color: #")
      << BarvaNaHtml(volby.BarvaPlochy) << QStringLiteral(";'><td></td></tr>\n");
  s << QStringLiteral("  <tr><td><h3>");
  // A trip without a route page shows its date as plain text, and its length is left out below.
  if (r.Odkaz.isEmpty())
    s << DatumStranky(r.Datum);
  else
    s << QStringLiteral("<a href='") << AtributHtml(OdkazSouboru(r.Odkaz)) << QStringLiteral("'>")
      << DatumStranky(r.Datum) << QStringLiteral("</a>");
  s << QStringLiteral(" ") << TextHtml(r.Nazev);
  if (!r.Odkaz.isEmpty()) s << QStringLiteral(" (") << Cele(r.Delka) << QStringLiteral("&nbsp;km)");
  for (const QString& ikona : r.Ikony)
    s << QStringLiteral(" <img src='") << AtributHtml(OdkazSouboru(ikona)) << QStringLiteral("'>");
  s << QStringLiteral("  </h3>")
    << (r.Popis.isEmpty() ? QStringLiteral("&nbsp;") : TextHtml(r.Popis) + QStringLiteral("<br>"))
    << QStringLiteral("</td></tr>\n");
}

// Expects the trips' or years' table to be still open, as its closing tag comes first.
void ZakonciStranku(bool naStred, TStrankaHtml& s) {
  s << QStringLiteral("</table>\n") << Paticka(naStred)
    << QStringLiteral("</div>\n</body>\n</html>\n");
}

void ZapisIndex(const TVolbyHtml& volby, const QString& titulek, const QString& zaklad,
                const QList<TSouhrnRoku>& roky, TSloupceIndexu sloupce, TStrankaHtml& s) {
  ZapisHlavicku(volby, titulek, s);
  s << QStringLiteral("<body>\n<div>\n<h1>") << TextHtml(titulek) << QStringLiteral("</h1>\n")
    << QStringLiteral("<table>\n  <th>Rok</th>\n") << T("  <th>Počet</th>\n");
  // These conditions must match those of the cells below, or the sums would stand under the wrong
  // headings.
  if (sloupce.Vzdalenost) s << T("  <th>Vzdálenost</th>\n");
  if (sloupce.Nahoru) s << T("  <th>Nahoru</th>\n");
  if (sloupce.Dolu) s << T("  <th>Dolů</th>\n");
  const QString bunka = QStringLiteral("    <td style='text-align: right;'>");
  for (const TSouhrnRoku& r : roky) {
    const QString y = QString::number(r.Rok);
    // For the folder "denik" and the year 2008 the link is "./denik/2008.htm". The leading "./"
    // keeps a colon in the folder's name from being read as a URL scheme.
    s << QStringLiteral("  <tr>\n    <td><a href='")
      << AtributHtml(
             OdkazSouboru(QStringLiteral("./") + zaklad + u'/' + y + QStringLiteral(".htm")))
      << QStringLiteral("'>") << y << QStringLiteral("</a></td>\n") << bunka
      << QString::number(r.Pocet) << QStringLiteral("</td>\n");
    if (sloupce.Vzdalenost) s << bunka << Cele(r.Vzdalenost) << QStringLiteral("&nbsp;km</td>\n");
    if (sloupce.Nahoru) s << bunka << Cele(r.Nahoru) << QStringLiteral("&nbsp;m</td>\n");
    if (sloupce.Dolu) s << bunka << Cele(r.Dolu) << QStringLiteral("&nbsp;m</td>\n");
    s << QStringLiteral("  </tr>\n");
  }
  ZakonciStranku(true, s);
}

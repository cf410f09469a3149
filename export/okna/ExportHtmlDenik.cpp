// The diary's web site: an index of the years, a page per year listing its trips with their
// weather and wind pictures, and a route page for every trip whose route loads.

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <map>

#include "export/okna/ExportHtml.h"
#include "export/soubory/BarvaHtml.h"
#include "export/soubory/DenikExportu.h"
#include "export/soubory/NazvyStranky.h"
#include "export/soubory/ObrazekHtml.h"
#include "export/soubory/StrankaHtml.h"
#include "export/soubory/TextHtml.h"
#include "export/soubory/VolbyHtml.h"
#include "export/soubory/ZahlaviHtml.h"
#include "komponenty/Progress.h"
#include "model/Cisla.h"
#include "model/ZapisSouboru.h"
#include "model/Zprava.h"
#include "model/trasa/Trasa.h"
#include "platform/CisloText.h"

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

QString DatumStranky(const QDate& den) { return den.toString(QStringLiteral("d.M.yyyy")); }
QString DatumSouboru(const QDate& den) { return den.toString(QStringLiteral("yyyy-MM-dd")); }
QString Cele(double x) { return CisloNaText(Zaokrouhli(x, 0)); }

struct TRok {
  int Rok = 0;
  int Pocet = 0;
  float Vzdalenost = 0;
  float Nahoru = 0;
  float Dolu = 0;
};

// A folder made where there is none; one that cannot be made is named in nezapsane.
bool Slozka(const QString& slozka, QStringList& nezapsane) {
  if (QFileInfo(slozka).isDir() || QDir().mkpath(slozka)) return true;
  nezapsane += slozka;
  return false;
}

bool Uloz(const QString& soubor, const TStrankaHtml& stranka, QStringList& nezapsane) {
  QString chyba;
  if (UlozCele(soubor, stranka.Bajty(), chyba)) return true;
  nezapsane += soubor + QStringLiteral(": ") + chyba;
  return false;
}

void Konec(TStrankaHtml& stranka, bool naStred) {
  stranka << QStringLiteral("</table>\n") << Paticka(naStred)
          << QStringLiteral("</div>\n</body>\n</html>\n");
}

}  // namespace

bool TFExportHtml::ExportujDenik(const QString& soubor) {
  if (!denik_) return false;
  const TVolbyHtml volby = VolbyStranky();
  const TNazvyStranky nazvy = NazvyStranky(soubor, volby, true);
  const QString indexJmeno = QFileInfo(nazvy.Stranka).fileName();
  const QString web = QFileInfo(nazvy.Stranka).path() + u'/' + nazvy.Zaklad + u'/';
  const QString obrazky = web + volby.Adresar + u'/';
  QStringList nezapsane;
  const auto selhani = [&] {
    LPocitadlo->hide();
    FZprava.Zobraz(Texty.Nezapsano + u'\n' + nezapsane.join(u'\n'), TFZprava::IkonaChyba,
                   TFZprava::TlacitkaOK);
    return false;
  };
  if (!Slozka(web, nezapsane) || !Slozka(obrazky, nezapsane)) return selhani();

  denik_->SeradOdNejnovejsiho();
  const int pocet = denik_->PocetVyletu();
  QList<int> roky;
  for (int j = 0; j < pocet; ++j) {
    const int rok = denik_->Vylet(j).Datum.year();
    if (roky.isEmpty() || roky.last() != rok) roky += rok;
  }
  LPocitadlo->show();
  QList<TRok> souhrny;
  TStrankaHtml stranka;
  QString souborRoku;
  // Trips of one day with a route each get a page of their own: the later ones numbered.
  std::map<QDate, int> strankyDne;
  int vyletuRoku = 0;
  for (int j = 0; j < pocet; ++j) {
    LPocitadlo->setText(T("Výlet ") + QString::number(j + 1) + u'/' + QString::number(pocet));
    LPocitadlo->repaint();
    const TVyletExportu v = denik_->Vylet(j);
    const int rok = v.Datum.year();
    const QString r = QString::number(rok);
    if (souhrny.isEmpty() || souhrny.last().Rok != rok) {
      if (!souhrny.isEmpty()) {
        Konec(stranka, false);
        if (!Uloz(souborRoku, stranka, nezapsane)) return selhani();
      }
      souhrny += TRok{rok};
      vyletuRoku = 0;
      stranka = TStrankaHtml();
      souborRoku = web + r + QStringLiteral(".htm");
      const QString titulek = T("Výlety v roce ") + r;
      ZapisHlavicku(volby, titulek, stranka);
      stranka << QStringLiteral("<body>\n<div>\n<p><a href='../")
              << AtributHtml(OdkazSouboru(indexJmeno)) << T("'>Úvod</a> \n");
      for (const int y : roky) stranka << QStringLiteral("<a href='%1.htm'>%1</a> ").arg(y);
      stranka << QStringLiteral("</p>\n<h1>") << TextHtml(titulek) << QStringLiteral("</h1>\n")
              << QStringLiteral("<table style='border: 0px;")
              << (volby.PevnaSirka ? QStringLiteral(" width: 100%;") : QString())
              << QStringLiteral("'>\n");
    }
    TRok& souhrn = souhrny.last();

    TTrasa* trasa = denik_->NactiTrasu(j, CBMapa->isChecked(), Progress);
    QString odkaz;
    if (trasa) {
      trasa_ = trasa;
      oblast_ = denik_->OblastTrasy();
      const int poradi = ++strankyDne[v.Datum];
      const QString jmeno = DatumSouboru(v.Datum) +
                            (poradi > 1 ? u'-' + QString::number(poradi) : QString()) +
                            QStringLiteral(".htm");
      const QString datum = DatumStranky(v.Datum);
      const QString titulek = !v.Jmeno.isEmpty() ? datum + QStringLiteral(": ") + v.Jmeno
                              : !trasa->Jmeno.isEmpty()
                                  ? datum + QStringLiteral(": ") + trasa->Jmeno
                                  : datum;
      if (Slozka(web + r, nezapsane))
        ZapisTrasu(web + r + u'/' + jmeno, titulek,
                   QStringLiteral("../") + r + QStringLiteral(".htm"), nezapsane);
      odkaz = QStringLiteral("./") + r + u'/' + jmeno;
      souhrn.Vzdalenost += float(trasa->Delka);
      souhrn.Nahoru += float(trasa->Stoupani());
      souhrn.Dolu += float(trasa->Klesani());
    }
    ++souhrn.Pocet;

    if (vyletuRoku++ > 0)
      stranka << QStringLiteral("  <tr style='height: 5px; background-color: #")
              << BarvaNaHtml(volby.BarvaPlochy) << QStringLiteral(";'><td></td></tr>\n");
    stranka << QStringLiteral("  <tr><td><h3>");
    if (trasa)
      stranka << QStringLiteral("<a href='") << AtributHtml(OdkazSouboru(odkaz))
              << QStringLiteral("'>") << DatumStranky(v.Datum) << QStringLiteral("</a>");
    else
      stranka << DatumStranky(v.Datum);
    const QString nazev = !v.Jmeno.isEmpty()                 ? v.Jmeno
                          : trasa && !trasa->Jmeno.isEmpty() ? trasa->Jmeno
                                                             : QStringLiteral("Trasa");
    stranka << QStringLiteral(" ") << TextHtml(nazev);
    if (trasa) stranka << QStringLiteral(" (") << Cele(trasa->Delka) << QStringLiteral("&nbsp;km)");
    for (const int obrazek : {v.Pocasi >= 1 && v.Pocasi <= 6 ? v.Pocasi - 1 : -1,
                              v.Vitr >= 1 && v.Vitr <= 5 ? v.Vitr + 5 : -1}) {
      if (obrazek < 0) continue;
      const QString ikona =
          QStringLiteral("LVVylety") + QString::number(obrazek) + volby.PriponaObrazku();
      QString chyba;
      if (!::UlozObrazek(obrazky + ikona, denik_->Obrazek(obrazek, volby.BarvaTabulek), false,
                         volby, chyba))
        nezapsane += obrazky + ikona + QStringLiteral(": ") + chyba;
      stranka << QStringLiteral(" <img src='./")
              << AtributHtml(OdkazSouboru(volby.Adresar + u'/' + ikona)) << QStringLiteral("'>");
    }
    stranka << QStringLiteral("  </h3>")
            << (v.Popis.isEmpty() ? QStringLiteral("&nbsp;")
                                  : TextHtml(v.Popis) + QStringLiteral("<br>"))
            << QStringLiteral("</td></tr>\n");
  }
  LPocitadlo->hide();
  // A diary without trips has no page to write.
  if (souhrny.isEmpty()) return true;
  Konec(stranka, true);
  if (!Uloz(souborRoku, stranka, nezapsane)) return selhani();

  TStrankaHtml index;
  const QString titulek = ETitulek->text().isEmpty() ? T("Deník výletů") : ETitulek->text();
  ZapisHlavicku(volby, titulek, index);
  index << QStringLiteral("<body>\n<div>\n<h1>") << TextHtml(titulek) << QStringLiteral("</h1>\n")
        << QStringLiteral("<table>\n  <th>Rok</th>\n") << T("  <th>Počet</th>\n");
  if (CBRocniVzdalenost->isChecked()) index << T("  <th>Vzdálenost</th>\n");
  if (CBRocniNahoru->isChecked()) index << T("  <th>Nahoru</th>\n");
  if (CBRocniDolu->isChecked()) index << T("  <th>Dolů</th>\n");
  const QString bunka = QStringLiteral("    <td style='text-align: right;'>");
  for (const TRok& s : souhrny) {
    const QString y = QString::number(s.Rok);
    index << QStringLiteral("  <tr>\n    <td><a href='")
          << AtributHtml(OdkazSouboru(QStringLiteral("./") + nazvy.Zaklad + u'/' + y +
                                      QStringLiteral(".htm")))
          << QStringLiteral("'>") << y << QStringLiteral("</a></td>\n") << bunka
          << QString::number(s.Pocet) << QStringLiteral("</td>\n");
    if (CBRocniVzdalenost->isChecked())
      index << bunka << Cele(s.Vzdalenost) << QStringLiteral("&nbsp;km</td>\n");
    if (CBRocniNahoru->isChecked())
      index << bunka << Cele(s.Nahoru) << QStringLiteral("&nbsp;m</td>\n");
    if (CBRocniDolu->isChecked())
      index << bunka << Cele(s.Dolu) << QStringLiteral("&nbsp;m</td>\n");
    index << QStringLiteral("  </tr>\n");
  }
  Konec(index, true);
  if (!Uloz(nazvy.Stranka, index, nezapsane) || !nezapsane.isEmpty()) return selhani();
  return true;
}

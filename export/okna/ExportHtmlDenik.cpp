// The diary's web site as the dialog writes it: the trips walked newest first, each year's page
// and each loaded route's page written, the pictures saved once, then the index of the years.

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <map>

#include "export/okna/ExportHtml.h"
#include "export/soubory/DenikExportu.h"
#include "export/soubory/NazvyStranky.h"
#include "export/soubory/ObrazekHtml.h"
#include "export/soubory/StrankaHtml.h"
#include "export/soubory/StrankyDeniku.h"
#include "export/soubory/VolbyHtml.h"
#include "komponenty/Progress.h"
#include "model/ZapisSouboru.h"
#include "model/Zprava.h"
#include "model/trasa/Trasa.h"

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// A folder made where there is none; one that cannot be made is named in nezapsane.
bool Slozka(const QString& slozka, QStringList& nezapsane) {
  if (QFileInfo(slozka).isDir() || QDir().mkpath(slozka)) return true;
  nezapsane += slozka;
  return false;
}

// UlozCele reports the reason for a failed write, and it is kept after the file name in nezapsane.
// The caller decides whether the run goes on.
bool Uloz(const QString& soubor, const TStrankaHtml& stranka, QStringList& nezapsane) {
  QString chyba;
  if (UlozCele(soubor, stranka.Bajty(), chyba)) return true;
  nezapsane += soubor + QStringLiteral(": ") + chyba;
  return false;
}

// The years of the trips in list order, each once.
QList<int> Roky(const TDenikExportu& denik) {
  // A year is compared only with the last one added, so the result has no repeats only when trips
  // of one year stand together. Dates in 2021, 2021 and 2019 give 2021 and 2019, while 2021, 2019
  // and 2021 would list 2021 twice. ExportujDenik therefore sorts the diary before calling this.
  QList<int> roky;
  for (int j = 0; j < denik.PocetVyletu(); ++j) {
    const int rok = denik.Vylet(j).Datum.year();
    if (roky.isEmpty() || roky.last() != rok) roky += rok;
  }
  return roky;
}

// The trip's own name, else its route's, else the date alone.
QString TitulekTrasy(const TVyletExportu& v, const TTrasa& trasa) {
  const QString datum = DatumStranky(v.Datum);
  if (!v.Jmeno.isEmpty()) return datum + QStringLiteral(": ") + v.Jmeno;
  if (!trasa.Jmeno.isEmpty()) return datum + QStringLiteral(": ") + trasa.Jmeno;
  return datum;
}

}  // namespace

bool TFExportHtml::ExportujDenik(const QString& soubor) {
  if (!denik_) return false;
  const TVolbyHtml volby = VolbyStranky();
  const TNazvyStranky nazvy = NazvyStranky(soubor, volby, true);
  // The index page lies beside this folder. Inside it are the year pages, one subfolder per year
  // for the route pages, and the picture folder. The relative links built below depend on this
  // layout.
  const QString web = QFileInfo(nazvy.Stranka).path() + u'/' + nazvy.Zaklad + u'/';
  const QString obrazky = web + volby.Adresar + u'/';
  QStringList nezapsane;
  // The lambda reads nezapsane by reference, so the message lists what has failed up to the moment
  // of the call. It returns false so that a caller can hand its result straight on.
  const auto selhani = [&] {
    LPocitadlo->hide();
    FZprava.Zobraz(Texty.Nezapsano + u'\n' + nezapsane.join(u'\n'), TFZprava::IkonaChyba,
                   TFZprava::TlacitkaOK);
    return false;
  };
  if (!Slozka(web, nezapsane) || !Slozka(obrazky, nezapsane)) return selhani();

  // Sorting has to come first: both Roky and the change of page in the loop detect a new year only
  // by comparing neighbouring trips.
  denik_->SeradOdNejnovejsiho();
  const int pocet = denik_->PocetVyletu();
  const QList<int> roky = Roky(*denik_);
  LPocitadlo->show();
  QList<TSouhrnRoku> souhrny;
  TStrankaHtml stranka;
  // Trips of one day with a route each get a page of their own: the later ones numbered.
  std::map<QDate, int> strankyDne;
  for (int j = 0; j < pocet; ++j) {
    LPocitadlo->setText(T("Výlet ") + QString::number(j + 1) + u'/' + QString::number(pocet));
    LPocitadlo->repaint();
    const TVyletExportu v = denik_->Vylet(j);
    const QString rok = QString::number(v.Datum.year());
    TRadekVyletu radek;
    // A change of year closes and saves the previous page. The save must come before the new
    // summary is appended, because the file name is taken from souhrny.last(), which still holds
    // the old year at that point. A failed year page ends the whole run.
    if (souhrny.isEmpty() || souhrny.last().Rok != v.Datum.year()) {
      if (!souhrny.isEmpty()) {
        ZakonciStranku(false, stranka);
        if (!Uloz(web + QString::number(souhrny.last().Rok) + QStringLiteral(".htm"), stranka,
                  nezapsane))
          return selhani();
      }
      souhrny += TSouhrnRoku{v.Datum.year()};
      stranka = TStrankaHtml();
      ZacniStrankuRoku(volby, v.Datum.year(), QFileInfo(nazvy.Stranka).fileName(), roky, stranka);
    } else {
      radek.Prvni = false;
    }
    // The reference stays valid for the rest of this pass, since souhrny grows only above. A trip
    // without a route is still counted, but it adds nothing to the distance, ascent and descent.
    TSouhrnRoku& souhrn = souhrny.last();
    ++souhrn.Pocet;
    radek.Datum = v.Datum;
    radek.Nazev = v.Jmeno;
    radek.Popis = v.Popis;

    // ZapisTrasu and the drawing methods take no route argument and read trasa_ and oblast_, so
    // both are set to the loaded trip's before the page is written.
    if (TTrasa* trasa = denik_->NactiTrasu(j, CBMapa->isChecked(), Progress)) {
      trasa_ = trasa;
      oblast_ = denik_->OblastTrasy();
      // A date not yet in the map starts from zero, so the first route of a day gets 1 and a plain
      // name, and the second gets 2 and the ending "-2".
      const int poradi = ++strankyDne[v.Datum];
      const QString jmeno = DatumSouboru(v.Datum) +
                            (poradi > 1 ? u'-' + QString::number(poradi) : QString()) +
                            QStringLiteral(".htm");
      // A failure here does not stop the run. It stays in nezapsane and makes the whole export
      // report failure at the end.
      if (Slozka(web + rok, nezapsane))
        ZapisTrasu(web + rok + u'/' + jmeno, TitulekTrasy(v, *trasa),
                   QStringLiteral("../") + rok + QStringLiteral(".htm"), nezapsane);
      // The link is relative to the year page: for 2020 it starts with ./2020/, while the route
      // page leads back through ../2020.htm.
      radek.Odkaz = QStringLiteral("./") + rok + u'/' + jmeno;
      radek.Delka = trasa->Delka;
      if (radek.Nazev.isEmpty()) radek.Nazev = trasa->Jmeno;
      souhrn.Vzdalenost += float(trasa->Delka);
      souhrn.Nahoru += float(trasa->Stoupani());
      souhrn.Dolu += float(trasa->Klesani());
    }
    if (radek.Nazev.isEmpty()) radek.Nazev = QStringLiteral("Trasa");
    // Weather 1 to 6 maps to pictures 0 to 5 and wind 1 to 5 to pictures 6 to 10. Weather 3 with
    // wind 2 gives pictures 2 and 7. A value outside its range becomes -1 and the row gets no icon
    // for it.
    for (const int obrazek : {v.Pocasi >= 1 && v.Pocasi <= 6 ? v.Pocasi - 1 : -1,
                              v.Vitr >= 1 && v.Vitr <= 5 ? v.Vitr + 5 : -1}) {
      if (obrazek < 0) continue;
      const QString ikona =
          QStringLiteral("LVVylety") + QString::number(obrazek) + volby.PriponaObrazku();
      QString chyba;
      // Overwriting is off because many trips share the same icon file. The :: is needed, as the
      // dialog's own UlozObrazek would otherwise hide the free function.
      if (!::UlozObrazek(obrazky + ikona, denik_->Obrazek(obrazek, volby.BarvaTabulek), false,
                         volby, chyba))
        nezapsane += obrazky + ikona + QStringLiteral(": ") + chyba;
      radek.Ikony += QStringLiteral("./") + volby.Adresar + u'/' + ikona;
    }
    ZapisRadekVyletu(volby, radek, stranka);
  }
  LPocitadlo->hide();
  // A diary without trips has no page to write.
  if (souhrny.isEmpty()) return true;
  // The loop closes a page only when another year follows, so the last one is closed and saved
  // here.
  ZakonciStranku(true, stranka);
  if (!Uloz(web + QString::number(souhrny.last().Rok) + QStringLiteral(".htm"), stranka, nezapsane))
    return selhani();

  // The index comes last because it needs the finished sums of all the years.
  TStrankaHtml index;
  ZapisIndex(volby, ETitulek->text().isEmpty() ? T("Deník výletů") : ETitulek->text(), nazvy.Zaklad,
             souhrny,
             {CBRocniVzdalenost->isChecked(), CBRocniNahoru->isChecked(), CBRocniDolu->isChecked()},
             index);
  // The index is written even when some route pages or icons have failed. The result is true only
  // if nothing at all was left in nezapsane.
  if (!Uloz(nazvy.Stranka, index, nezapsane) || !nezapsane.isEmpty()) return selhani();
  return true;
}

#include "app/okna/ZastupciExport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

TFExportHtml* FExportHtml = nullptr;
TFGeocaching* FGeocaching = nullptr;
TFGps* FGps = nullptr;
TFStopa* FStopa = nullptr;

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

TFExportHtml::TFExportHtml()
    : TZastupce(QStringLiteral("FExportHtml"), T(u"Export do webové stránky")) {
  CLBItinerar = SeznamVoleb(QStringLiteral("CLBItinerar"));
  for (int i = 0; i < int(EFont.size()); ++i)
    EFont[std::size_t(i)] = Pole(QStringLiteral("EFont%1").arg(i + 1));
  EAdresar = Pole(QStringLiteral("EAdresar"), QStringLiteral("Obrazky"));
  SEKomprese = Cislo(QStringLiteral("SEKomprese"), 0);
  for (int i = 0; i < int(SEVelikost.size()); ++i)
    SEVelikost[std::size_t(i)] = Cislo(QStringLiteral("SEVelikost%1").arg(i + 1), 0);
  SESirkaProfilu = Cislo(QStringLiteral("SESirkaProfilu"), 0);
  SEVyskaProfilu = Cislo(QStringLiteral("SEVyskaProfilu"), 0);
  SESirkaMapy = Cislo(QStringLiteral("SESirkaMapy"), 0);
  SEVyskaMapy = Cislo(QStringLiteral("SEVyskaMapy"), 0);
  SESirkaPlochy = Cislo(QStringLiteral("SESirkaPlochy"), 0);
  const std::pair<const char*, const char16_t*> volby[] = {
      {"CBNazevTrasy", u"Nadpis"},
      {"CBNazvyCasti", u"Názvy částí"},
      {"CBTrasa", u"Trasu"},
      {"CBMapa", u"Mapu"},
      {"CBProfil", u"Grafický profil"},
      {"CBItinerar", u"Itinerář"},
      {"CBGpx", u"Soubor GPX"},
      {"CBStatistika", u"Statistiku"},
      {"CBPevnaSirka", u"Pevná šířka plochy"},
      {"CBCentrovatPlochu", u"Centrovat plochu"},
      {"CBCentrovatObsah", u"Centrovat obsah"},
      {"CBRocniCas", u"Celkový čas/rok"},
      {"CBRocniVzdalenost", u"Roční kilometráž"},
      {"CBRocniNahoru", u"Roční m nahoru"},
      {"CBRocniDolu", u"Roční m dolů"},
  };
  for (const auto& [jmeno, titulek] : volby)
    Volby += Zaskrtavaci(QString::fromLatin1(jmeno), T(titulek));
  std::tie(RBJpeg, RBBmp) =
      Prepinace(QStringLiteral("RBJpeg"), T(u"JPEG (doporučeno pro web), kvalita"),
                QStringLiteral("RBBmp"), QStringLiteral("BMP"));
  std::tie(RBStejnyNazev, RBDefinovanyNazev) =
      Prepinace(QStringLiteral("RBStejnyNazev"), T(u"Nazvaný stejně jako html"),
                QStringLiteral("RBDefinovanyNazev"), T(u"Pro všechny exporty"));
  for (const char* barva : {"PBarva1", "PBarva2", "PBarva3", "PBarva4", "PBarvaPlochy",
                            "PBarvaOhraniceni", "PBarvaPozadi", "PBarvaTabulek", "PBarvaHlavicek",
                            "POdkazy", "POdkazyVysvicene", "POdkazyNavstivene"})
    Barvy += Panel(QString::fromLatin1(barva));
}

TFGeocaching::TFGeocaching()
    : TZastupce(QStringLiteral("FGeocaching"), QStringLiteral("Geocaching")) {
  LVKese = Seznam(QStringLiteral("LVKese"), {T(u"Název"), QStringLiteral("Popis")});
}

TFGps::TFGps() : TZastupce(QStringLiteral("FGps"), T(u"GPS záznamy")) {
  LVTracks = Seznam(QStringLiteral("LVTracks"));
  LVRoutes = Seznam(QStringLiteral("LVRoutes"));
  LVWpts = Seznam(QStringLiteral("LVWpts"));
}

TFStopa::TFStopa()
    : TZastupce(QStringLiteral("FStopa"), QStringLiteral("Detail stopy nebo trasy")) {
  LVTrack = Seznam(QStringLiteral("LVTrack"));
}

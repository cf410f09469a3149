#include "app/okna/ZastupciExport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

TFExport* FExport = nullptr;
TFExportObr* FExportObr = nullptr;
TFExportHtml* FExportHtml = nullptr;
TFExportGPX* FExportGPX = nullptr;

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

TFExport::TFExport() : TZastupce(QStringLiteral("FExport"), QStringLiteral("Export")) {
  SESirkaProfilu = Cislo(QStringLiteral("SESirkaProfilu"), 0);
  SEVyskaProfilu = Cislo(QStringLiteral("SEVyskaProfilu"), 0);
  SESirkaMapy = Cislo(QStringLiteral("SESirkaMapy"), 0);
  SEVyskaMapy = Cislo(QStringLiteral("SEVyskaMapy"), 0);
  SEKomprese = Cislo(QStringLiteral("SEKomprese"), 0);
}

TFExportObr::TFExportObr() : TZastupce(QStringLiteral("FExportObr"), T(u"Export do obrázku")) {
  std::tie(RBProfil, RBMapa) = Prepinace(QStringLiteral("RBProfil"), T(u"Výškový profil"),
                                         QStringLiteral("RBMapa"), QStringLiteral("Mapu"));
  SESirka = Cislo(QStringLiteral("SESirka"), 0);
  SEVyska = Cislo(QStringLiteral("SEVyska"), 0);
  SEKomprese = Cislo(QStringLiteral("SEKomprese"), 0);
}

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

TFExportGPX::TFExportGPX()
    : TZastupce(QStringLiteral("FExportGPX"), QStringLiteral("Export do GPX")) {}

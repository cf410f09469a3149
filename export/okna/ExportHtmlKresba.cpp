// The route page as the dialog writes it: the profile and map drawn off screen at the chosen
// sizes, the lists read into rows, and every file that could not be written named to the user.

#include <QPainter>
#include <QSpinBox>

#include "export/okna/ExportHtml.h"
#include "export/okna/RadkySeznamu.h"
#include "export/soubory/ObrazekHtml.h"
#include "export/soubory/StrankaTrasy.h"
#include "komponenty/Progress.h"
#include "mapview/Mapa.h"
#include "model/Zprava.h"
#include "model/trasa/Trasa.h"
#include "route/profil/Profil.h"

namespace {

// The text is checked as well as the value, because a spin box emptied by the user can still
// return its earlier number. A side of 100 is accepted, 99 is not.
bool Velikost(const QSpinBox* sirka, const QSpinBox* vyska) {
  return !sirka->text().isEmpty() && !vyska->text().isEmpty() && sirka->value() >= 100 &&
         vyska->value() >= 100;
}

// Lets the page writer ask for pictures without knowing the dialog. A refused drawing comes back
// as a null image. Both pictures pass through the dialog's one Image, and the returned QImage
// keeps its own pixels when the next drawing replaces it.
class TKresbaDialogu : public TKresbaStranky {
 public:
  explicit TKresbaDialogu(TFExportHtml& dialog) : dialog_(dialog) {}
  QImage Profil(int podil) override {
    return dialog_.VykresliProfil(podil) ? dialog_.Image : QImage();
  }
  QImage Mapa(int podil) override { return dialog_.VykresliMapu(podil) ? dialog_.Image : QImage(); }

 private:
  TFExportHtml& dialog_;
};

}  // namespace

// Works on copies of the layer and axis settings, so the forced values below do not reach kresba_
// or a later drawing.
bool TFExportHtml::VykresliProfil(int podil) {
  if (!trasa_ || !Velikost(SESirkaProfilu, SEVyskaProfilu)) return false;
  const int sirka = SESirkaProfilu->value(), vyska = SEVyskaProfilu->value();
  Image = QImage(sirka, vyska, QImage::Format_RGB32);
  TProfil profil;
  TVrstvyProfilu vrstvy = kresba_.Vrstvy;
  vrstvy.Detail = false;
  profil.NastavVrstvy(vrstvy);
  profil.NastavBarvy(kresba_.Barvy);
  TOsyProfilu osy = kresba_.Osy;
  osy.AutoX = osy.AutoY = true;
  // The painter must be opened after Image has its final size. Being local, it is closed on
  // return, before a caller takes the picture.
  QPainter platno(&Image);
  profil.NastavPlatno(&platno, nullptr, osy, Progress);
  profil.SpocitejProObraz(*trasa_, Image, false, sirka, vyska, kresba_.HodnotaMinY,
                          kresba_.HodnotaMaxY);
  profil.Vykresli(ikonyItinerare_, sirka, vyska, 0, podil);
  return true;
}

// Besides a route and a valid size, the map needs an area; without one the result is false and
// Image keeps its earlier content.
bool TFExportHtml::VykresliMapu(int podil) {
  if (!trasa_ || !oblast_ || !Velikost(SESirkaMapy, SEVyskaMapy)) return false;
  const int sirka = SESirkaMapy->value(), vyska = SEVyskaMapy->value();
  Image = QImage(sirka, vyska, QImage::Format_RGB32);
  TMapa mapa;
  TZobrazeniMapy zobrazeni = kresba_.Mapa;
  zobrazeni.JineOblasti = zobrazeni.RezimAdmin = zobrazeni.ZobrazovatOznaceni = false;
  mapa.NastavZobrazeni(zobrazeni);
  // The map draws straight into Image through this pointer, so the image has to be allocated first
  // and must not be replaced before Vykresli is done.
  mapa.Nastav(oblast_, stat_, &Image, ikonyItinerare_, 0, 0, sirka, vyska, 10, 1.0, Progress,
              nullptr, nullptr);
  mapa.ZobrazTrasu(trasa_);
  mapa.Vykresli(trasa_, nullptr, false, podil);
  return true;
}

// Reads the controls anew at each call, so the format and compression are those set at that
// moment.
bool TFExportHtml::UlozObrazek(const QString& soubor, const QImage& obrazek, bool prepsat,
                               QString& chyba) {
  return ::UlozObrazek(soubor, obrazek, prepsat, VolbyStranky(), chyba);
}

// Wraps ZapisTrasu for a single page and shows one message for all failed files. A page that was
// written but lacks a picture still gives false.
bool TFExportHtml::ExportujTrasu(const QString& soubor, const QString& titulek,
                                 const QString& zpet) {
  QStringList nezapsane;
  const bool stranka = ZapisTrasu(soubor, titulek, zpet, nezapsane);
  if (!nezapsane.isEmpty())
    FZprava.Zobraz(Texty.Nezapsano + u'\n' + nezapsane.join(u'\n'), TFZprava::IkonaChyba,
                   TFZprava::TlacitkaOK);
  return stranka && nezapsane.isEmpty();
}

// Only collects failures and shows no message, which lets the diary run call it for trip after
// trip and report once.
bool TFExportHtml::ZapisTrasu(const QString& soubor, const QString& titulek, const QString& zpet,
                              QStringList& nezapsane) {
  if (!trasa_) return false;
  const TVolbyHtml volby = VolbyStranky();
  TKresbaDialogu kresba(*this);
  TObsahStranky o;
  o.Trasa = trasa_;
  o.Volby = &volby;
  o.Texty = &Texty;
  // A list that was not passed to Zobraz leaves its rows empty.
  if (itinerar_) o.Itinerar = RadkySeznamu(*itinerar_);
  o.IkonyItinerare = ikonyItinerare_;
  if (statistika_) o.Statistika = RadkySeznamu(*statistika_);
  o.IkonyStatistiky = ikonyStatistiky_;
  o.Kresba = &kresba;
  o.Prubeh = Progress;
  o.Denik = denik_ != nullptr;
  // The GPX choice is read once per page. Without a VolbaGpx callback the defaults apply: all
  // shape points, written as a route only.
  const TVolbaGpx gpx = VolbaGpx ? VolbaGpx() : TVolbaGpx();
  // The lambda and the pointers in o refer to locals of this method, so o must not be used after
  // it returns.
  o.ZapisGpx = [&](const QString& cesta, QString& chyba) {
    return ExportujGpx(*trasa_, cesta, gpx.CoExportovat, gpx.KamExportovat, chyba);
  };
  return ::ExportujTrasu(o, soubor, titulek, zpet, nezapsane);
}

// The route of the selected trip in the diary window: loaded a second after the selection
// rests, from its map (read once for a run of trips of that map) or its route file, and shown
// as a profile, an itinerary and statistics behind three tabs.

#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

#include "diary/okna/Denik.h"
#include "diary/okna/RadkySeznamu.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/SeznamItinerare.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/Stat.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "route/Itinerar.h"
#include "route/profil/Profil.h"

namespace {

constexpr double Priblizeni = 0.7692307692307692;  // one divided by 1.3
// A zoom step that would leave this range is ignored as a whole, not cut to the limit.
constexpr double NejmensiX = 0.01;                  // km per pixel
constexpr double NejvetsiX = 1;

}  // namespace

void TFDenik::VymazTrasu() {
  IProfil->resize(10, 10);
  IProfil->PrizpusobBitmapu();
  IProfil->Bitmapa().fill(SBProfil->palette().color(QPalette::Dark));
  IProfil->update();
  LVItinerar->clear();
  LVStatistika->clear();
}

// Leaves its result in ZobrazenaTrasa, which points into trasaSouboru_ or oblastTrasy_ and owns
// nothing. An IdOblasti of -1 selects the route file, another value a map. Both owners may be
// replaced here, so each path must set the pointer anew, to null where there is no route.
void TFDenik::NactiTrasuVyletu(TVylet* vylet, bool zpravy, bool presKatalog, TPrubeh* prubeh) {
  const auto zprava = [zpravy](const QString& text) {
    if (zpravy) FZprava.Zobraz(text, TFZprava::IkonaInfo, TFZprava::TlacitkaOK);
  };
  if (!vylet || (vylet->IdOblasti == -1 && vylet->SouborTrasy.isEmpty())) {
    ZobrazenaTrasa = nullptr;
    return;
  }
  VymazTrasu();
  // Tells how much of the progress bar is left for drawing: 10 after a fresh load, since a file
  // takes 90 and a map 80 plus 10 for its routes, but the full 100 when the map is already in
  // memory.
  bool cerstva = true;
  // The route of the previous route file goes with this load.
  trasaSouboru_.reset();
  if (vylet->IdOblasti == -1) {
    // This map object replaces the one kept from earlier trips, so a later trip bound to a map may
    // have to read it again.
    oblastTrasy_ = std::make_unique<TOblast>();
    if (presKatalog && stat_)
      trasaSouboru_.reset(stat_->OtevriTrasu(vylet->SouborTrasy, *oblastTrasy_, prubeh).Trasa);
    else
      trasaSouboru_.reset(oblastTrasy_->Nacti(true, true, vylet->SouborTrasy, prubeh, 90).Trasa);
    ZobrazenaTrasa = trasaSouboru_.get();
  } else {
    // The map in memory is reused only if its id matches and its routes were loaded; this makes
    // stepping through trips of one map quick.
    cerstva = !oblastTrasy_ || oblastTrasy_->Id != vylet->IdOblasti || !oblastTrasy_->Trasy;
    if (cerstva) {
      oblastTrasy_.reset();
      const THlavickaOblasti* hlavicka =
          stat_ ? stat_->Hlavicky.NajdiHlavicku(vylet->IdOblasti) : nullptr;
      if (!hlavicka) {
        zprava(Texty.OblastOdstranena);
        ZobrazenaTrasa = nullptr;
        return;
      }
      oblastTrasy_ = std::make_unique<TOblast>();
      oblastTrasy_->NastavSoubor(hlavicka->Soubor);
      const TNacteniOblasti nacteni = oblastTrasy_->Nacti(true, true, QString(), prubeh, 80);
      if (!nacteni.Precteno) {
        // An installed map whose file cannot be read gives no route; it says why.
        oblastTrasy_.reset();
        zprava(nacteni.Zprava);
        ZobrazenaTrasa = nullptr;
        if (prubeh) prubeh->Nastav(0);
        return;
      }
      oblastTrasy_->NactiTrasy(QString(), nullptr, prubeh, 10);
    }
    // The map may be there while the route is gone; the null then leads to the message about a
    // removed route.
    ZobrazenaTrasa = oblastTrasy_->Trasy ? oblastTrasy_->Trasy->Najdi(vylet->IdTrasy) : nullptr;
  }
  if (ZobrazenaTrasa) ZobrazTrasu(cerstva ? 10 : 100, prubeh);
  else zprava(Texty.TrasaOdstranena);
  if (prubeh) prubeh->Nastav(0);
}

// Works in two passes: the first, without a painter, only measures the profile so that the bitmap
// can be sized, the second draws it. Drawing and the itinerary each take half of podil, so 10
// splits into 5 and 5.
void TFDenik::ZobrazTrasu(int podil, TPrubeh* prubeh) {
  if (!ZobrazenaTrasa) return;
  const TNastaveniTrasyVyletu& n = nastaveni_;
  const double kmNaPixel = n.X ? *n.X : 0.02;
  TProfil profil;
  TVrstvyProfilu vrstvy = n.Vrstvy;
  vrstvy.Detail = false;
  profil.NastavVrstvy(vrstvy);
  profil.NastavBarvy(n.Barvy);
  profil.NastavPlatno(nullptr, nullptr, n.Osy, prubeh);
  const QSize plocha = SBProfil->viewport()->size();
  // The meaning of the scale arguments depends on the axes: an automatic one gets the visible size
  // in pixels, a fixed horizontal one the kilometres per pixel, 0.02 when none is set.
  profil.SpocitejProObraz(*ZobrazenaTrasa, IProfil->Bitmapa(), false,
                          n.Osy.AutoX ? plocha.width() : kmNaPixel,
                          n.Osy.AutoY ? plocha.height() : n.Y, n.MinY, n.MaxY);
  IProfil->resize(profil.VelikostObrazu(IProfil->Bitmapa(), false));
  IProfil->PrizpusobBitmapu();
  // Hidden while a painter is open on its bitmap; the inner block ends the painter before the
  // picture is shown again.
  IProfil->hide();
  {
    QPainter platno(&IProfil->Bitmapa());
    profil.NastavPlatno(&platno, nullptr, n.Osy, prubeh);
    profil.Vykresli(ikony_, IProfil->width(), IProfil->height(), 0, podil / 2);
    // Takes the painter away from the profile before the block destroys it.
    profil.NastavPlatno(nullptr, nullptr, n.Osy, prubeh);
  }
  IProfil->show();
  IProfil->update();
  if (ikony_ && ikonyStatistiky_)
    NaplnItinerar(VypisItinerarAStatistiku(*ZobrazenaTrasa, nazvy_, n.Nepojmenovane, prubeh,
                                           podil / 2),
                  LVItinerar, *ikony_, LVStatistika, *ikonyStatistiky_);
}

// From 0.02 the steps go to about 0.0154 and 0.0118; the next would be 0.0091, below the limit, so
// nothing changes. Without a fixed scale there is nothing to zoom.
void TFDenik::PriblizProfil() {
  if (!nastaveni_.X) return;
  const double x = *nastaveni_.X * Priblizeni;
  if (x < NejmensiX) return;
  *nastaveni_.X = x;
  ZobrazTrasu(100, prubeh_.get());
  Progress->setValue(0);
}

void TFDenik::OddalProfil() {
  if (!nastaveni_.X) return;
  const double x = *nastaveni_.X * 1.3;
  if (x > NejvetsiX) return;
  *nastaveni_.X = x;
  ZobrazTrasu(100, prubeh_.get());
  Progress->setValue(0);
}

// True means the wheel was used for zooming, also when the limit stopped the step. False lets the
// event go on, so the profile can scroll.
bool TFDenik::FormMouseWheel(int otoceni) {
  if (otoceni == 0 || !UkazatelNadProfilem || nastaveni_.Osy.AutoX || !ZobrazenaTrasa)
    return false;
  if (otoceni > 0) PriblizProfil();
  else OddalProfil();
  return true;
}

void TFDenik::TimerTimer() {
  // Stopped first, which makes each start of the timer good for one load; the selection is read
  // now, not remembered from when the timer started.
  Timer->stop();
  const QList<QTreeWidgetItem*> vybrane = LVVylety->selectedItems();
  if (!vybrane.isEmpty())
    NactiTrasuVyletu(DataRadku<TVylet>(vybrane.first()), true, false, prubeh_.get());
}

void TFDenik::TSTrasaChange(int zalozka) {
  SBProfil->setVisible(zalozka == 0);
  LVItinerar->setVisible(zalozka == 1);
  LVStatistika->setVisible(zalozka == 2);
}

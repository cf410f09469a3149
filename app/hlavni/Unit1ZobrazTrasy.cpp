// The current route shown: its itinerary and statistics, its elevation profile with the
// profile's scroll bars, the map fitted to it, and a place of the lists highlighted on the map.

#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeWidget>

#include "app/hlavni/Unit1.h"
#include "app/nastaveni/Nastaveni.h"
#include "app/nastaveni/ZobrazeniZNastaveni.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/Progress.h"
#include "komponenty/SeznamItinerare.h"
#include "mapview/Mapa.h"
#include "mapview/okna/Pravitko.h"
#include "model/trasa/Trasa.h"
#include "route/Itinerar.h"
#include "route/profil/Profil.h"

namespace {

// A scroll bar over a range of this many pixels; none to scroll leaves it disabled.
void NastavRozsah(QScrollBar* posuvnik, int rozsah) {
  // The maximum is touched only when there is something to scroll, so a disabled bar keeps its
  // former one.
  if (rozsah > 0) posuvnik->setMaximum(rozsah);
  posuvnik->setEnabled(rozsah > 0);
}

}  // namespace

void TForm1::PropojPanelTrasy() {
  connect(BObnovitTrasu, &QPushButton::clicked, this, &TForm1::BObnovitTrasuClick);
  connect(SBProfilHoriz, &QScrollBar::valueChanged, this, &TForm1::SBProfilHorizChange);
  connect(SBProfilVert, &QScrollBar::valueChanged, this, &TForm1::SBProfilVertChange);
}

// Rebuilds the profile from the route and settings, and on request refills the lists and redraws
// the map. podil is the share of the progress bar that the whole job may use.
void TForm1::ZobrazTrasu(bool itinerar, bool prekreslitMapu, bool priblizit, TPrubeh* prubeh,
                         int podil) {
  if (!Trasa || !FNast) return;
  if (FPravitko) FPravitko->ZrusMereniPravitka();
  delete Profil;
  Profil = new TProfil;
  // The profile is always drawn; the lists and the map are optional, and each step gets an equal
  // share. With podil 100, all three get 33 each, two get 50 each, and the profile alone gets 100.
  const int krok = podil / (3 - !itinerar - !prekreslitMapu);
  // The panel must be visible and laid out before its width and height are read below.
  if (PTrasa->isHidden()) UkazPanelTrasy();
  if (itinerar)
    NaplnItinerar(
        VypisItinerarAStatistiku(*Trasa, NazvyKonstant, FNast->ItinerarNepojmenovane, prubeh, krok),
        LVItinerar, ILItinerar, LVStatistika, ILStatistika);

  const TFNast& n = *FNast;
  Profil->NastavVrstvy(VrstvyProfilu(n, MRezimAdmin->isChecked()));
  Profil->NastavBarvy(BarvyProfilu(n));
  // There is no canvas yet: the measuring that follows needs the axes but no painters.
  Profil->NastavPlatno(nullptr, nullptr, OsyProfilu(n), prubeh);
  // With automatic width the profile fills the panel, less the vertical bar when the height is
  // fixed and that bar is shown. In a panel of 800 with a bar of 17 that leaves 783. Otherwise the
  // value from the settings is passed on as it is. The height follows the same rule.
  const double x =
      n.ProfilAutoX ? PProfil->width() - (n.ProfilAutoY ? 0 : SBProfilVert->width()) : n.ProfilX;
  const double y =
      n.ProfilAutoY ? PProfil->height() - (n.ProfilAutoX ? 0 : SBProfilHoriz->height()) : n.ProfilY;
  // The margins are measured on the bitmap, which must exist for its resolution.
  IProfil->PrizpusobBitmapu();
  const QPaintDevice& zarizeni = IProfil->Bitmapa();
  Profil->SpocitejProObraz(*Trasa, zarizeni, true, x, y, n.ProfilHodnotaMinY, n.ProfilHodnotaMaxY);
  // The axis panel is as wide as the labels need, 30 pixels at 96 dpi.
  Panel3->setFixedWidth(Profil->Okraje(zarizeni, true).Osa);
  // Now that the scale is known, the picture takes its final size and its bitmap is fitted again.
  // The axis picture copies the width of Panel3 and the height of the profile, so both must be set
  // before it.
  IProfil->resize(Profil->VelikostObrazu(zarizeni, true));
  IProfil->PrizpusobBitmapu();
  IMeritkoY->resize(Panel3->width(), IProfil->height());
  IMeritkoY->PrizpusobBitmapu();
  NastavPosuvnikyProfilu();
  IProfil->hide();
  VykresliProfil(prubeh, krok);
  IProfil->show();

  if (prekreslitMapu && Mapa) {
    // Without priblizit the map is redrawn in its present view.
    if (priblizit) Mapa->ZobrazTrasu(Trasa);
    VykresliMapu(nullptr, krok);
  }
}

void TForm1::UkazPanelTrasy() {
  PTrasa->show();
  // The route panel gets its set height and the upper part the rest. If the panel height were 200,
  // a splitter of 900 with a handle of 5 would leave 695 above; a splitter too low for both leaves
  // 0.
  SDolni->setSizes(
      {std::max(0, SDolni->height() - VyskaPanelTrasy - SDolni->handleWidth()), VyskaPanelTrasy});
  // The profile's scale is taken from the panel's size at once.
  for (QWidget* w : {PTrasa, PProfil})
    if (w->layout()) w->layout()->activate();
  PrizpusobRozmery();
}

// Draws into the bitmaps at their present size, so they must be fitted beforehand.
void TForm1::VykresliProfil(TPrubeh* prubeh, int podil) {
  if (!Profil) return;
  {
    QPainter platno(&IProfil->Bitmapa());
    QPainter osa(&IMeritkoY->Bitmapa());
    Profil->NastavPlatno(&platno, &osa, Profil->Osy(), prubeh);
    Profil->Vykresli(&ILItinerar, IProfil->width(), IProfil->height(), IMeritkoY->width(), podil);
    // The painters end here; the profile keeps no canvas between drawings.
    Profil->NastavPlatno(nullptr, nullptr, Profil->Osy(), prubeh);
  }
  // Repainting is asked for only after the block has ended both painters, when the bitmaps are
  // complete.
  IProfil->update();
  IMeritkoY->update();
}

void TForm1::NastavPosuvnikyProfilu() {
  if (!FNast) return;
  // Both pictures go back to their unscrolled places, with the profile starting right of the axis.
  IProfil->move(IMeritkoY->width(), 0);
  IMeritkoY->move(0, 0);
  const bool autoX = FNast->ProfilAutoX, autoY = FNast->ProfilAutoY;
  SBProfilHoriz->setVisible(!autoX);
  // The range is the part of axis and profile that does not fit beside the vertical bar. A profile
  // of 2000 with an axis of 40, in a panel of 800 with a bar of 17, gives 2000 - 800 + 17 + 40 =
  // 1257.
  if (!autoX)
    NastavRozsah(SBProfilHoriz, IProfil->width() - PProfil->width() +
                                    (autoY ? 0 : SBProfilVert->width()) + Panel3->width());
  SBProfilVert->setVisible(!autoY);
  if (!autoY)
    NastavRozsah(SBProfilVert,
                 IProfil->height() - PProfil->height() + (autoX ? 0 : SBProfilHoriz->height()));
}

void TForm1::SBProfilHorizChange(int pozice) {
  // Only the profile moves sideways; the axis stays at the left edge.
  IProfil->move(IMeritkoY->width() - pozice, IProfil->y());
}

void TForm1::SBProfilVertChange(int pozice) {
  // The axis moves with the profile, so its labels stay level with the heights they mark.
  IMeritkoY->move(0, -pozice);
  IProfil->move(IProfil->x(), -pozice);
}

void TForm1::BObnovitTrasuClick() {
  if (!Trasa) return;
  ZobrazTrasu(false, false, false, Progress, 100);
  // The rebuild has put the profile back at its left end, so the bar is returned to 0 to match.
  if (!SBProfilHoriz->isHidden() && SBProfilHoriz->isEnabled()) SBProfilHoriz->setValue(0);
  Progress->Nastav(0);
}

void TForm1::ZobrazCelouTrasu() {
  if (!Mapa) return;
  if (FPravitko) FPravitko->ZrusMereniPravitka();
  Mapa->ZobrazTrasu(Trasa);
  VykresliMapu(nullptr, 100);
  Progress->Nastav(0);
}

void TForm1::OznacMistoVMape(TUzel* uzel) {
  if (!FNast || !FNast->MapaOznacovatNazvy || !Mapa) return;
  if (FPravitko) FPravitko->ZrusMereniPravitka();
  // OznacenoMisto remembers that the map carries a highlight. A place outside the view therefore
  // costs one redraw to remove the old highlight, and further such places cost none.
  if (Mapa->JeUzelZobrazen(uzel)) {
    VykresliMapu(uzel, 100);
    OznacenoMisto = true;
  } else if (OznacenoMisto) {
    VykresliMapu(nullptr, 100);
    OznacenoMisto = false;
  } else {
    return;
  }
  Progress->Nastav(0);
}

// The callers check Mapa first, as it is used here without a test. A null vybrany draws the map
// with no place highlighted.
void TForm1::VykresliMapu(TUzel* vybrany, int rozpeti) {
  Mapa->Vykresli(Trasa, vybrany, true, rozpeti);
  UkazMapu();
}

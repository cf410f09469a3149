// The route driver: the legs between neighbouring key places searched, chosen among parallel
// paths and joined into the current route; and the route closed again.

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

#include "app/hlavni/Unit1.h"
#include "app/nastaveni/Nastaveni.h"
#include "export/okna/Geocaching.h"
#include "export/okna/Gps.h"
#include "komponenty/PolozkyMist.h"
#include "komponenty/Progress.h"
#include "mapview/Mapa.h"
#include "mapview/okna/Pravitko.h"
#include "model/Prvky.h"
#include "model/Texty.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "nazvy/Konstanty.h"
#include "route/FiltrHledani.h"
#include "route/okna/Vicecest.h"
#include "route/profil/Profil.h"

namespace {

// The legs take this much of the bar, the display the rest.
constexpr int PodilUseku = 70;
constexpr int PodilZobrazeni = 30;

// Copies both flag arrays index by index, so the settings and the filter must each hold at least
// PocetPriznakuTrasy entries in them.
TFiltrHledani FiltrZNastaveni(const TFNast& nastaveni) {
  TFiltrHledani filtr;
  for (int i = 0; i < PocetPriznakuTrasy; ++i) {
    filtr.Typy[size_t(i)] = nastaveni.TrasaTyp[size_t(i)];
    filtr.Znaceni[size_t(i)] = nastaveni.TrasaZnaceni[size_t(i)];
  }
  filtr.PouzeZnacene = nastaveni.TrasaPouzeZnaceneCesty;
  filtr.Preference = nastaveni.TrasaPreference;
  return filtr;
}

}  // namespace

// Joins the legs into a separate route and touches Trasa only once all of them are found, so a
// failed search leaves the current route as it was. With zpravy false it gives up without a
// message.
void TForm1::NajdiTrasu(bool zpravy, bool priblizit) {
  const int pocet = LVPruchoziMista->topLevelItemCount();
  if (pocet < 2 || !Oblast || !FNast) return;
  QList<TUzel*> mista;
  for (int i = 0; i < pocet; ++i) mista.append(UzelPolozky(LVPruchoziMista->topLevelItem(i)));
  // Only neighbours are compared: the places A, B, A pass, while A, A, B stop the search.
  for (int i = 0; i + 1 < pocet; ++i)
    if (mista[i] == mista[i + 1]) {
      if (zpravy)
        FZprava.Zobraz(NahradPrvni(Texty.MistaVTrase, QStringLiteral("#"),
                                   LVPruchoziMista->topLevelItem(i)->text(0)),
                       TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
      return;
    }

  auto spojena = std::make_unique<TTrasa>();
  Progress->Nastav(0);
  // At least two places are certain here, so the divisor is never zero. The division drops the
  // remainder: four places make three legs of 23, 69 in all, and from 72 places on each leg gets
  // 0.
  const int podil = PodilUseku / (pocet - 1);
  const TFiltrHledani filtr = FiltrZNastaveni(*FNast);
  for (int i = 1; i < pocet; ++i) {
    TUzel* a = mista[i - 1];
    TUzel* b = mista[i];
    TUkazateleNaHrany prime;
    TTrasa* usek = Oblast->NajdiTrasu(a, b, filtr, prime, Progress, podil);
    // The choice goes into the leg cache, which keeps it for the searches to come.
    if (!usek && prime.Pocet() >= 2 && FViceCest)
      usek = FViceCest->VyberUsek(Oblast, Stat, a, b, &prime, &ILItinerar);
    // Reached when the search found no leg and no choice among parallel paths supplied one.
    if (!usek) {
      if (zpravy)
        FZprava.Zobraz(Texty.SpojeniNenalezeno, TFZprava::IkonaInfo, TFZprava::TlacitkaOK);
      Progress->Nastav(0);
      return;
    }
    spojena->Pripoj(*usek);
    // A leg held in the area's Useky stays there for later searches; one not held there belongs to
    // this loop and is deleted once joined.
    if (!Prvky(*Oblast->Useky).contains(usek)) delete usek;
  }

  // An existing route is refilled in place, so the pointers PredejTrasu handed out earlier stay
  // valid.
  if (Trasa) {
    Trasa->Vyprazdni();
    Trasa->Pripoj(*spojena);
  } else {
    Trasa = spojena.release();
  }
  ZobrazTrasu(true, true, priblizit, Progress, PodilZobrazeni);
  if (!SBProfilHoriz->isHidden() && SBProfilHoriz->isEnabled())
    SBProfilHoriz->setValue(SBProfilHoriz->maximum());
  PovolPrikazyTrasy();
  TrasaZmenena = true;
  PredejTrasu();
  Progress->Nastav(0);
}

// Reads FNast unchecked, so the caller must have made sure that the settings exist.
void TForm1::PovolPrikazyTrasy() {
  for (QAction* a : {MUlozitTrasuJako->menuAction(), MOtocitTrasu, MUzavritTrasu,
                     MExport->menuAction(), MTisk->menuAction(), MVlastnostiCest})
    a->setEnabled(true);
  MUlozitReg->setEnabled(!SpojeneOblasti);
  // Plain saving needs a target: a file name already known, or a route marked by TrasaOblasti.
  MUlozitTrasu->setEnabled(!SouborTrasy.isEmpty() || TrasaOblasti);
  for (QToolButton* b : {BUlozitTrasu, BOtocitTrasu, BUzavritTrasu, BZoomTrasa})
    b->setEnabled(true);
  BObnovitTrasu->setEnabled(true);
  const bool zoom = !FNast->ProfilAutoX;
  BPriblizitProfil->setEnabled(zoom);
  BOddalitProfil->setEnabled(zoom);
}

// Also called with Trasa null, after ZavriTrasu, so that the windows let go of the deleted route.
void TForm1::PredejTrasu() {
  if (FPravitko) FPravitko->NastavTrasu(Trasa);
  if (FGps) FGps->NastavTrasu(Trasa);
  if (FGeocaching) FGeocaching->NastavTrasu(Trasa);
}

// Without vcetneMist the key places stay listed, ready for another search. The list and its
// buttons are dealt with before the check for a route, so they are cleared even when none is open.
void TForm1::ZavriTrasu(bool vcetneMist) {
  if (FPravitko) FPravitko->ZrusMereniPravitka();
  if (vcetneMist) {
    LVPruchoziMista->clear();
    // Emptied at once, the list removes no single row, which the buttons follow.
    NastavTlacitkaPruchozich();
    MNovaTrasa->setEnabled(false);
    BNovaTrasa->setEnabled(false);
  }
  MVlastnostiTrasy->setEnabled(false);
  if (!Trasa) return;
  // Empties the leg cache, so the next NajdiTrasu searches its legs afresh.
  if (Oblast) Oblast->Useky->SmazVse();
  // The profile holds the route's places and paths.
  delete Profil;
  Profil = nullptr;
  delete Trasa;
  Trasa = nullptr;
  PredejTrasu();
  // Taken before hiding, and a height of zero is skipped so that the last usable one is kept.
  if (PTrasa->height() > 0) VyskaPanelTrasy = PTrasa->height();
  PTrasa->hide();
  // The map takes the panel's room now, before the area is fitted to it, not once the window
  // lays itself out again.
  SDolni->refresh();
  PMapa->layout()->activate();
  PrizpusobRozmery();
  LVItinerar->clear();
  LVStatistika->clear();
  for (QAction* a : {MUlozitTrasuJako->menuAction(), MUlozitTrasu, MOtocitTrasu, MUzavritTrasu,
                     MVlastnostiCest, MExport->menuAction(), MTisk->menuAction()})
    a->setEnabled(false);
  for (QToolButton* b :
       {BUlozitTrasu, BPriblizitProfil, BOddalitProfil, BOtocitTrasu, BUzavritTrasu, BZoomTrasa})
    b->setEnabled(false);
  BObnovitTrasu->setEnabled(false);
  TrasaZmenena = false;
  TrasaOblasti = false;
  SouborTrasy.clear();
  setWindowTitle(Oblast && !SpojeneOblasti ? TitulekOkna(Oblast->Jmeno) : TitulekOkna());
  if (Mapa) {
    // The whole area is shown only when the key places went too; otherwise the map is just redrawn
    // without the route.
    if (vcetneMist) Mapa->ZobrazCelouOblast();
    VykresliMapu(nullptr, 100);
    Progress->Nastav(0);
  }
}

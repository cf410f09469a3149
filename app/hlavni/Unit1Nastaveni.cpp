// The settings command: the itinerary columns handed to the settings, the dialog run, and what
// it confirmed applied at once to the lists, the language, the map, the open area and the route.

#include <QAction>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>

#include "app/nastaveni/ZobrazeniZNastaveni.h"
#include "app/hlavni/Unit1.h"
#include "app/nastaveni/Nastaveni.h"
#include "app/okna/NastaveniOkno.h"
#include "komponenty/Komponenty.h"
#include "komponenty/Progress.h"
#include "mapview/Mapa.h"
#include "model/kresba/PismoQt.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/UkazateleNaTrasy.h"

void TForm1::MNastaveniClick() {
  if (!FNast || !FNastOkno) return;
  for (int i = 0; i < PocetSloupcuItinerare && i < LVItinerar->columnCount(); ++i) {
    const int sirka = SirkaSloupce(LVItinerar, i);
    FNast->ItinerarSloupec[std::size_t(i)] = sirka >= 1;
    if (sirka >= 1) FNast->ItinerarSirkaSloupce[std::size_t(i)] = sirka;
  }
  if (!FNastOkno->Proved()) return;

  ZrusMereniPravitka();
  NastavSloupceItinerare();
  for (QToolButton* b : {BPriblizitProfil, BOddalitProfil}) b->setEnabled(!FNast->ProfilAutoX);
  if (FNast->ZmenaJazyka) NactiJazyk();
  if (Oblast) {
    if (Mapa) {
      // The same font object, which the map view keeps a pointer to.
      PismoMapy = FontZPisma(FNast->MapaFont);
      Mapa->NastavZobrazeni(ZobrazeniMapy(*FNast, &PismoMapy, MRezimAdmin->isChecked(),
                                          MZobrazovatOznaceni->isChecked()));
    }
    Oblast->ZalohovatOblast = FNast->ProstrediZalohovatOblast;
    Oblast->ZalohovatTrasy = FNast->ProstrediZalohovatTrasy;
    if (Trasa && FNast->ZmenaHledani) {
      // The legs found before were found under the old search options.
      if (Oblast->Useky) Oblast->Useky->SmazVse();
      NajdiTrasu(true, true);
    } else if (Trasa) {
      ZobrazTrasu(true, true, false, Progress, 100);
      if (SBProfilHoriz->isVisible() && SBProfilHoriz->isEnabled())
        SBProfilHoriz->setValue(SBProfilHoriz->maximum());
    } else if (Mapa) {
      Mapa->Vykresli(nullptr, nullptr, false, 100);
      UkazMapu();
    }
  }
  Progress->Nastav(0);
}

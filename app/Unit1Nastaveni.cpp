// The settings command: the itinerary columns handed to the settings, the dialog run, and what
// it confirmed applied at once to the lists, the language, the map, the open area and the route.

#include <QAction>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>

#include "app/Komponenty.h"
#include "app/Nastaveni.h"
#include "app/NastaveniOkno.h"
#include "app/PlochaObrazu.h"
#include "app/Progress.h"
#include "app/Unit1.h"
#include "app/ZobrazeniMapyNastaveni.h"
#include "mapview/Mapa.h"
#include "model/Oblast.h"
#include "route/UkazateleNaTrasy.h"

void TForm1::MNastaveniClick() {
  if (!FNast || !FNastOkno) return;
  for (int i = 0; i < PocetSloupcuItinerare && i < LVItinerar->columnCount(); ++i) {
    const int sirka = SirkaSloupce(LVItinerar, i);
    FNast->ItinerarSloupec[std::size_t(i)] = sirka >= 1;
    if (sirka >= 1) FNast->ItinerarSirkaSloupce[std::size_t(i)] = sirka;
  }
  if (!FNastOkno->Proved()) return;

  NastavSloupceItinerare();
  for (QToolButton* b : {BPriblizitProfil, BOddalitProfil}) b->setEnabled(!FNast->ProfilAutoX);
  if (FNast->ZmenaJazyka) NactiJazyk();
  if (Oblast) {
    if (Mapa)
      Mapa->NastavZobrazeni(ZobrazeniMapy(*FNast, &FNastOkno->PismoMapy(), MRezimAdmin->isChecked(),
                                          MZobrazovatOznaceni->isChecked()));
    Oblast->ZalohovatOblast = FNast->ProstrediZalohovatOblast;
    Oblast->ZalohovatTrasy = FNast->ProstrediZalohovatTrasy;
    if (Trasa) {
      ObnovTrasuPoNastaveni();
    } else if (Mapa) {
      Mapa->Vykresli(nullptr, nullptr, false, 100);
      IMapa->update();
    }
  }
  Progress->Nastav(0);
}

void TForm1::ObnovTrasuPoNastaveni() {
  if (Mapa) {
    Mapa->Vykresli(Trasa, nullptr, false, 100);
    IMapa->update();
  }
  if (FNast->ZmenaHledani) {
    // The legs found before were found under the old search options.
    if (Oblast->Useky) Oblast->Useky->SmazVse();
  } else if (SBProfilHoriz->isVisible() && SBProfilHoriz->isEnabled()) {
    SBProfilHoriz->setValue(SBProfilHoriz->maximum());
  }
}

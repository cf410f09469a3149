// The main window's administration panel: filled and opened over the open area, and, when it
// changed the area, the main window's lists, map, route and area submenu brought up to date.

#include <QAction>
#include <QToolButton>
#include <QTreeWidget>

#include "admin/okna/Admin.h"
#include "app/hlavni/Unit1.h"
#include "app/nastaveni/Nastaveni.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/PolozkyMist.h"
#include "komponenty/Progress.h"
#include "mapview/Mapa.h"
#include "mapview/okna/Pravitko.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/oblast/Oblast.h"

void TForm1::MPanelAdministraceClick() {
  if (!Oblast || !FAdmin) return;
  FAdmin->Trasa = Trasa;
  FAdmin->Oblast = Oblast;
  FAdmin->Stat = Stat;
  FAdmin->UplneSeznamy = !FNast || FNast->ProstrediUplneSeznamy;
  FAdmin->Texty = TextyAdmin;
  FAdmin->Nazvy = NazvyKonstant;
  Progress->Nastav(0);
  FAdmin->NaplnMista({}, Progress, 30);
  FAdmin->NaplnCesty({}, {}, Progress, 50);
  FAdmin->NaplnObjekty({}, Progress, 20);
  FAdmin->NaplnPripojitelneMapy(FAdmin->LVOblasti, NazvyKonstant);
  FAdmin->SeradOblasti();
  Progress->Nastav(0);
  const TVysledekAdministrace vysledek = FAdmin->Otevri(NazvyKonstant);
  // A tool that deleted what the route may hold leaves no route to search again.
  if (vysledek.ZavritTrasu) ZavriTrasu(true);
  if (vysledek.Zmeneno) ObnovPoAdministraci(vysledek.SmazanaMista);
}

void TForm1::ObnovPoAdministraci(const QList<const TUzel*>& smazana) {
  // The rows of deleted places go before anything reads the lists, key places included.
  for (const TUzel* uzel : smazana) {
    OdeberPolozkyMista(LVMista, uzel);
    OdeberPolozkyMista(LVPruchoziMista, uzel);
  }
  ZrusMereniPravitka();
  UkonciVyberNaMape();
  NastavZmenuOblasti(true);
  NaplnSeznamMist(50);
  ObnovNazvyMist(LVPruchoziMista);
  if (Mapa) {
    PripojMapu();
    Mapa->NastavPosuvniky();
    // Drawn whether or not the route is found again, so that the map's hit lists never hold
    // what the panel deleted.
    PrekresliMapu();
    if (Trasa) NajdiTrasu(false, false);
  }
  NaplnPripojitOblast();
  Progress->Nastav(0);
}

void TForm1::UkonciVyberNaMape() {
  // A place or path picked before the panel opened may be gone.
  DelenaHrana = nullptr;
  if (!FPravitko || FPravitko->Rezim() == RezimMereni || !FPravitko->isVisible()) return;
  NoveObjekty.NovaCesta.reset();
  NoveObjekty.NovyObjekt.reset();
  FPravitko->close();
}

// The main window brought up to date after the editors or the deletes changed the open area:
// the map drawn again, the route searched again over the changed paths, the lists refreshed and
// the area marked as changed.

#include <QTreeWidget>

#include "app/hlavni/Unit1.h"
#include "komponenty/PolozkyMist.h"
#include "komponenty/Progress.h"
#include "mapview/Mapa.h"
#include "model/UkazateleNaUzly.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"

namespace {

constexpr int PodilSeznamu = 10;

}  // namespace

void TForm1::ObnovPoUpraveMista(TUzel* uzel) {
  // The area's list stays in name order, as reading the saved file gives it back.
  if (Oblast && uzel) {
    Oblast->Uzly.Odeber(uzel);
    Oblast->Uzly.VlozPodleNazvu(uzel);
    Oblast->ZmenaSite();
  }
  if (!Mapa) return;
  ZrusMereniPravitka();
  PripojMapu();
  PrekresliMapu();
  if (Trasa) NajdiTrasu(false, false);
  // Filled again, so that the edited place stands where its name sorts.
  NaplnSeznamMist(PodilSeznamu);
  ObnovNazvyMist(LVPruchoziMista);
  NastavZmenuOblasti(true);
  Progress->Nastav(0);
}

void TForm1::ObnovPoSmazaniMista(const TUzel* uzel) {
  // The place is gone: its pointer only finds the rows that still hold it, key places too.
  OdeberPolozkyMista(LVMista, uzel);
  OdeberPolozkyMista(LVPruchoziMista, uzel);
  NastavZmenuOblasti(true);
  if (!Mapa) return;
  ZrusMereniPravitka();
  PrekresliMapu();
}

void TForm1::ObnovPoVytvoreniMista(TUzel* uzel) {
  VlozRadekMista(uzel);
  NastavZmenuOblasti(true);
  if (!Mapa) return;
  ZrusMereniPravitka();
  PripojMapu();
  PrekresliMapu();
  Progress->Nastav(0);
}

void TForm1::VlozRadekMista(TUzel* uzel) {
  const QString nazev = uzel->Nazev();
  int i = 0;
  while (i < LVMista->topLevelItemCount() &&
         TUkazateleNaUzly::PorovnejNazvy(LVMista->topLevelItem(i)->text(0), nazev) < 0)
    ++i;
  LVMista->insertTopLevelItem(i, PolozkaMista(ILItinerar, uzel));
}

void TForm1::ObnovPoUpraveCesty() {
  NastavZmenuOblasti(true);
  if (!Mapa) return;
  ZrusMereniPravitka();
  PripojMapu();
  PrekresliMapu();
  if (Trasa) NajdiTrasu(false, false);
  Progress->Nastav(0);
}

void TForm1::ObnovPoUpraveObjektu() {
  NastavZmenuOblasti(true);
  if (!Mapa) return;
  ZrusMereniPravitka();
  PripojMapu();
  PrekresliMapu();
}

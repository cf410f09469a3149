// The administration panel's paths: created, edited, deleted and split at a new place, and the
// bulk import of tracks.

#include <QLineEdit>
#include <QTreeWidget>

#include <memory>

#include "admin/okna/Admin.h"
#include "admin/okna/AdminRadky.h"
#include "admin/okna/Cesta.h"
#include "admin/okna/ImportCest.h"
#include "admin/okna/Misto.h"
#include "admin/okna/NovePrvky.h"
#include "admin/okna/RezimEditoru.h"
#include "admin/okna/Rozdeleni.h"
#include "komponenty/Progress.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"

void TFAdmin::PridejCestu(THrana* hrana) {
  auto cesta = std::unique_ptr<THrana>(hrana);
  if (!NovaCestaVEditoru(*Oblast, Stat, cesta, Nazvy)) return;
  LVHrany->addTopLevelItem(RadekCesty(hrana->DoPolozkySeznamu(), Ikony));
  SeradCesty();
  OznacZmenu();
}

void TFAdmin::BNovaHranaClick() {
  if (Oblast && FCesta) PridejCestu(new THrana);
}

void TFAdmin::BUpravHranuClick() {
  QTreeWidgetItem* radek = VybranyRadek(LVHrany);
  THrana* hrana = VecRadku<THrana>(radek);
  if (!Oblast || !FCesta || !hrana) return;
  if (!FCesta->Otevri(EditorUprava, Oblast, Stat, hrana, Nazvy)) return;
  VyplnRadekCesty(radek, Ikony);
  SeradCesty();
  OznacZmenu();
}

void TFAdmin::BSmazHranuClick() {
  QTreeWidgetItem* radek = VybranyRadek(LVHrany);
  THrana* hrana = VecRadku<THrana>(radek);
  if (!Oblast || !hrana) return;
  if (!Oblast->SmazHranu(hrana, Trasa, Progress, Texty.OdstranCestuVNoveTrase,
                         Texty.OdstranCestuVarovani, Texty.OdstranitCestu))
    return;
  delete radek;
  OznacZmenu();
}

void TFAdmin::BRozdelitClick() {
  QTreeWidgetItem* radek = VybranyRadek(LVHrany);
  THrana* hrana = VecRadku<THrana>(radek);
  if (!Oblast || !FRozdeleni || !FMisto || !hrana) return;
  const TUzel* a = hrana->Uzel(1);
  const TUzel* b = hrana->Uzel(2);
  if (!FRozdeleni->Proved(a ? a->Nazev() : QString(), b ? b->Nazev() : QString(), hrana->Delka))
    return;
  auto misto = std::make_unique<TUzel>();
  TUzel* uzel = misto.get();
  if (!NoveMistoVEditoru(*Oblast, Stat, misto, Nazvy)) return;  // the path stays whole
  // The area empties its cache of found legs at every split, whether the route uses the path
  // or only a cached leg does.
  THrana* nova = Oblast->RozdelHranu(hrana, uzel, FRozdeleni->Vzdalenost);
  LVUzly->addTopLevelItem(RadekMista(uzel->DoPolozkySeznamu(Nazvy), Ikony));
  SeradMista();
  VyplnRadekCesty(radek, Ikony);
  LVHrany->addTopLevelItem(RadekCesty(nova->DoPolozkySeznamu(), Ikony));
  SeradCesty();
  OznacZmenu();
}

void TFAdmin::BImportHranClick() {
  if (!Oblast || !FImportCest) return;
  const quint64 revize = Oblast->RevizeSite();
  // Files that all failed add nothing, and leave nothing to save.
  if (!FImportCest->Proved(Oblast, LVHrany, Nazvy) || Oblast->RevizeSite() == revize) return;
  SeradCesty();
  OznacZmenu();
}

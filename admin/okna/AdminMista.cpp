// The administration panel's places: created, edited and deleted through the place editor and
// the area, and the media library.

#include <QLineEdit>
#include <QTreeWidget>

#include <memory>

#include "admin/okna/Admin.h"
#include "admin/okna/AdminRadky.h"
#include "admin/okna/Media.h"
#include "admin/okna/Misto.h"
#include "admin/okna/NovePrvky.h"
#include "admin/okna/RezimEditoru.h"
#include "komponenty/Progress.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"

// Carries out the place buttons and records changes for the whole panel. A handler tests what it
// needs, lets the editor or the area do the work, returns early when that is refused, and then
// brings the rows up to date. OznacZmenu comes last and uses Oblast untested, so its callers must
// have checked it.
void TFAdmin::OznacZmenu() {
  Zmeneno = true;
  Oblast->Zmenena = true;
  Oblast->ZmenaSite();
}

void TFAdmin::PridejMisto(TUzel* uzel) {
  // Owns the new place while it is edited, so a cancel deletes it; the raw pointer serves to build
  // the row after confirmation.
  auto misto = std::unique_ptr<TUzel>(uzel);
  if (!NoveMistoVEditoru(*Oblast, Stat, misto, Nazvy)) return;
  LVUzly->addTopLevelItem(RadekMista(uzel->DoPolozkySeznamu(Nazvy), Ikony));
  SeradMista();
  OznacZmenu();
}

void TFAdmin::BNovyUzelClick() {
  if (Oblast && FMisto) PridejMisto(new TUzel);
}

void TFAdmin::BUpravUzelClick() {
  QTreeWidgetItem* radek = VybranyRadek(LVUzly);
  TUzel* uzel = VecRadku<TUzel>(radek);
  if (!Oblast || !FMisto || !uzel) return;
  if (!FMisto->Otevri(EditorUprava, Oblast, uzel, Stat, Nazvy)) return;
  // Its name may have changed.
  Oblast->Uzly.Odeber(uzel);
  // Inserted afresh because a new name may belong elsewhere in the order; without the removal
  // before it the place would be listed twice.
  Oblast->Uzly.VlozPodleNazvu(uzel);
  VyplnRadekMista(radek, Nazvy, Ikony);
  SeradMista();
  OznacZmenu();
}

void TFAdmin::BSmazUzelClick() {
  QTreeWidgetItem* radek = VybranyRadek(LVUzly);
  TUzel* uzel = VecRadku<TUzel>(radek);
  if (!Oblast || !uzel) return;
  if (!Oblast->SmazUzel(uzel, Trasa, Progress, Texty.OdstranMistoVNoveTrase,
                        Texty.OdstranMistoVarovani, Texty.OdstranitMisto))
    return;
  // Only the address is recorded, since the place has been deleted from the area and must not be
  // dereferenced.
  SmazanaMista.append(uzel);
  delete radek;
  // Its paths went with it.
  NaplnCesty(EUzel1->text(), EUzel2->text(), Progress, 100);
  Progress->Nastav(0);
  OznacZmenu();
}

void TFAdmin::DoOziExploreru1Click() {
  if (!Oblast || !FMedia) return;
  FMedia->Vyber(Oblast, true, false);
  OznacZmenu();
}

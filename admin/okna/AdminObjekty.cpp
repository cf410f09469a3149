// The administration panel's map objects: created, edited, deleted several at once, and the
// bulk import of tracks as objects.

#include <QTreeWidget>

#include <memory>

#include "admin/okna/Admin.h"
#include "admin/okna/AdminRadky.h"
#include "admin/okna/ImportObj.h"
#include "admin/okna/NovePrvky.h"
#include "admin/okna/Objekt.h"
#include "admin/okna/RezimEditoru.h"
#include "model/Entita.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"

// The new object is owned here from the first line: if the editor helper returns false, the
// unique_ptr still holds it and deletes it on return. After a true result the list row borrows
// entita, so it must outlive this function.
void TFAdmin::PridejObjekt(TEntita* entita) {
  auto objekt = std::unique_ptr<TEntita>(entita);
  if (!NovyObjektVEditoru(*Oblast, Stat, objekt, Nazvy, Ikony)) return;
  LVEntity->addTopLevelItem(RadekObjektu(entita->VyplnPolozku(Nazvy)));
  SeradObjekty();
  OznacZmenu();
}

void TFAdmin::BNovaEntitaClick() {
  if (Oblast && FObjekt) PridejObjekt(new TEntita);
}

void TFAdmin::BUpravEntituClick() {
  QTreeWidgetItem* radek = VybranyRadek(LVEntity);
  TEntita* objekt = VecRadku<TEntita>(radek);
  if (!Oblast || !FObjekt || !objekt) return;
  if (!FObjekt->Otevri(EditorUprava, Oblast, Stat, objekt, Nazvy, Ikony)) return;
  // The object was changed in place and the row still points to it. The cells are rewritten before
  // sorting because the text keys are read from them.
  VyplnRadekObjektu(radek, Nazvy);
  SeradObjekty();
  OznacZmenu();
}

void TFAdmin::BSmazEntituClick() {
  if (!Oblast || LVEntity->selectedItems().isEmpty()) return;
  if (FZprava.Zobraz(Texty.OdstranitObjekt, TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNe) !=
      TFZprava::Ano)
    return;
  SmazVybraneRadky<TEntita>(LVEntity, [this](TEntita* objekt) { Oblast->Entity.Smaz(objekt); });
  OznacZmenu();
}

void TFAdmin::BImportEntitClick() {
  if (!Oblast || !FImportObj) return;
  // The revision before the import is compared with the one after it, so a run that changed
  // nothing neither sorts nor marks a change.
  const quint64 revize = Oblast->RevizeSite();
  // Files that all failed add nothing, and leave nothing to save.
  if (!FImportObj->Proved(Oblast, LVEntity, Nazvy) || Oblast->RevizeSite() == revize) return;
  SeradObjekty();
  OznacZmenu();
}

// The place editor's photos, texts and seams: stepping through the place's pictures and texts,
// attaching them from the media library and detaching them, and editing the seams' working copy.

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "admin/okna/Media.h"
#include "admin/okna/Misto.h"
#include "admin/okna/Sev.h"
#include "model/Data.h"
#include "model/Svy.h"
#include "model/Uzel.h"

namespace {

// Each seam row keeps a raw pointer to its seam in the user data of column 0. The row does not own
// it; svy_ does.
TSev* Sev(const QTreeWidgetItem* radek) {
  return static_cast<TSev*>(radek->data(0, Qt::UserRole).value<void*>());
}

}  // namespace

// With 3 items, index 0 enables only the next button (1 < 3) and index 2 only the previous one (3
// < 3 fails). An index of -1 with no items disables both, and delete too.
void TFMisto::NastavTlacitkaMedii(bool fotky) {
  const int index = fotky ? fotka_ : text_;
  const int pocet = fotky ? uzel_->Media->PocetFotek() : uzel_->Media->PocetTextu();
  (fotky ? BFotkaPred : BTextPred)->setEnabled(index > 0);
  (fotky ? BFotkaZa : BTextZa)->setEnabled(index + 1 < pocet);
  (fotky ? BSmazFotku : BSmazText)->setEnabled(pocet > 0);
}

// The index is not checked here: the steps of -1 and 1 rely on the disabled buttons to keep it in
// range. A step of 0 just shows the current item again and refreshes the buttons.
void TFMisto::Listuj(bool fotky, int krok) {
  (fotky ? fotka_ : text_) += krok;
  if (fotky)
    ZobrazFotku();
  else
    ZobrazText();
  NastavTlacitkaMedii(fotky);
}

void TFMisto::BFotkaPredClick() { Listuj(true, -1); }

void TFMisto::BFotkaZaClick() { Listuj(true, 1); }

void TFMisto::BTextPredClick() { Listuj(false, -1); }

void TFMisto::BTextZaClick() { Listuj(false, 1); }

void TFMisto::PridejMedia(bool fotky) {
  if (!FMedia) return;
  const bool vybrano = FMedia->Vyber(oblast_, fotky, true);
  // Gathered before the check for a choice, because the library may have been changed even when
  // nothing was picked.
  ZmenenaMedia = ZmenenaMedia || FMedia->Zmeneno;
  if (!vybrano) return;
  const TUkazateleNaData& vybrane = *FMedia->Vybrane;
  for (qint32 i = 0; i < vybrane.Pocet(); ++i) {
    TData* d = vybrane.Dej(i);
    const bool fotka = d->Typ == TypZimniFoto;
    const bool text = d->Typ == TypText || d->Typ == TypRtf;
    // The choice may mix kinds, so only items that suit the pane the call came from are attached.
    if (fotky ? !fotka : !text) continue;
    uzel_->Media.Zmen().Pridej(d);
    if (fotky)
      fotka_ = uzel_->Media->PocetFotek() - 1;
    else
      text_ = uzel_->Media->PocetTextu() - 1;
    Listuj(fotky, 0);
  }
}

void TFMisto::BPridejFotkuClick() { PridejMedia(true); }

void TFMisto::BPridejTextClick() { PridejMedia(false); }

void TFMisto::Smaz(bool fotky) {
  int& index = fotky ? fotka_ : text_;
  if (fotky)
    uzel_->Media.Zmen().OdeberFoto(index);
  else
    uzel_->Media.Zmen().OdeberText(index);
  // Deleting the last of 3 photos leaves index 2 equal to the new count 2, so it steps back to 1.
  // Deleting an earlier one keeps the index, which now points to the following item. Deleting the
  // only one gives -1.
  if (index == (fotky ? uzel_->Media->PocetFotek() : uzel_->Media->PocetTextu())) --index;
  Listuj(fotky, 0);
}

void TFMisto::BSmazFotkuClick() { Smaz(true); }

void TFMisto::BSmazTextClick() { Smaz(false); }

void TFMisto::LVSvySelectItem() {
  const bool vybrano = !LVSvy->selectedItems().isEmpty();
  BUpravSev->setEnabled(vybrano && rezim_ != EditorProhlizeni);
  BOdstranSev->setEnabled(vybrano && rezim_ != EditorProhlizeni);
}

void TFMisto::BPridejSevClick() {
  auto sev = std::make_unique<TSev>();
  if (!FSev || !FSev->Uprav(sev.get(), stat_)) return;
  PridejRadekSvu(sev.get());
  // svy_ takes ownership only here; a cancelled seam dialog lets the unique_ptr free the new seam.
  svy_->Pridej(sev.release());
}

void TFMisto::BUpravSevClick() {
  const QList<QTreeWidgetItem*> vybrane = LVSvy->selectedItems();
  if (vybrane.isEmpty() || rezim_ == EditorProhlizeni || !FSev) return;
  if (FSev->Uprav(Sev(vybrane.first()), stat_)) VyplnRadekSvu(vybrane.first());
}

void TFMisto::BOdstranSevClick() {
  const QList<QTreeWidgetItem*> vybrane = LVSvy->selectedItems();
  if (vybrane.isEmpty()) return;
  // The pointer is read before the row that carries it is deleted.
  TSev* sev = Sev(vybrane.first());
  delete vybrane.first();
  svy_->Smaz(sev);
}

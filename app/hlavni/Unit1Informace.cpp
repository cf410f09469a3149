// The information of a place from the main window's lists: the place editor, which in
// administration mode edits the place and refreshes the window after a confirmed edit.

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include "admin/okna/Misto.h"
#include "app/hlavni/FiltrUdalosti.h"
#include "app/hlavni/Unit1.h"
#include "komponenty/PolozkyMist.h"

namespace {

TUzel* VybraneMisto(const QTreeWidget* seznam) {
  const QList<QTreeWidgetItem*> vybrane = seznam->selectedItems();
  return vybrane.isEmpty() ? nullptr : UzelPolozky(vybrane.first());
}

bool JeEnter(int klavesa) { return klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter; }

}  // namespace

void TForm1::PropojInformace() {
  connect(BZobrazInfo, &QPushButton::clicked, this, &TForm1::BZobrazInfoClick);
  connect(PopUpMista->findChild<QAction*>(QStringLiteral("Informace2")), &QAction::triggered, this,
          &TForm1::BZobrazInfoClick);
  connect(LVPruchoziMista, &QTreeWidget::itemDoubleClicked, this, &TForm1::LVPruchoziMistaDblClick);
  connect(PopUpPruchozi->findChild<QAction*>(QStringLiteral("MInformace")), &QAction::triggered,
          this, &TForm1::LVPruchoziMistaDblClick);
  connect(LVItinerar, &QTreeWidget::itemDoubleClicked, this, &TForm1::LVItinerarDblClick);
  TFiltrUdalosti::Nainstaluj(LVItinerar, [this](QEvent* u) {
    if (u->type() == QEvent::KeyRelease) LVItinerarKeyUp(static_cast<QKeyEvent*>(u)->key());
    return false;
  });
}

void TForm1::OtevriMisto(TUzel* uzel, bool upravy) {
  if (!uzel || !FMisto || !Oblast) return;
  const bool admin = upravy && MRezimAdmin->isChecked();
  const bool potvrzeno =
      FMisto->Otevri(admin ? EditorUprava : EditorProhlizeni, Oblast, uzel, Stat, NazvyKonstant);
  if (potvrzeno && admin) ObnovPoUpraveMista(uzel);
  // Files added to the media library stay in the area whatever became of the edit.
  if (FMisto->ZmenenaMedia) NastavZmenuOblasti(true);
}

void TForm1::BZobrazInfoClick() { OtevriMisto(VybraneMisto(LVMista), true); }

void TForm1::LVPruchoziMistaDblClick() { OtevriMisto(VybraneMisto(LVPruchoziMista), true); }

void TForm1::LVItinerarDblClick() { OtevriMisto(VybraneMisto(LVItinerar), true); }

void TForm1::LVItinerarKeyUp(int klavesa) {
  if (JeEnter(klavesa)) OtevriMisto(VybraneMisto(LVItinerar), false);
}

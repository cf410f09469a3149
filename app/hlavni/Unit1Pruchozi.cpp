// The key places of the route: taken from the place list by button, double click, pop-up item,
// Enter in the find box and dragging, removed, moved, and the find box over the place list.

#include <QAction>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

#include "app/hlavni/FiltrUdalosti.h"
#include "app/hlavni/Unit1.h"
#include "app/nastaveni/Nastaveni.h"
#include "komponenty/PolozkyMist.h"
#include "model/Uzel.h"

namespace {

// Turns input on the two place lists into changes of their rows and starts the route search when
// it is due. The ways of adding a place meet in PridejMistoDoTrasy and the ways of removing one in
// OdstranMistoZTrasy; reordering goes through PresunMisto or ProhodPolozky. An inserted or deleted
// row makes the list's model signal, and that signal, like a change of selection, updates the
// buttons through NastavTlacitkaPruchozich. With TrasaOkamzite set, adding and removing also call
// NajdiTrasu while at least two rows are there.
QList<QTreeWidgetItem*> Polozky(const QTreeWidget* seznam) {
  QList<QTreeWidgetItem*> polozky;
  for (int i = 0; i < seznam->topLevelItemCount(); ++i) polozky.append(seznam->topLevelItem(i));
  return polozky;
}

// The first selected item in list order, as the key places' commands take it.
QTreeWidgetItem* PrvniVybrana(const QTreeWidget* seznam) {
  for (QTreeWidgetItem* p : Polozky(seznam))
    if (p->isSelected()) return p;
  return nullptr;
}

// Gives -1 for a null item, which callers pass on when nothing is selected. The cast is needed
// because Qt takes a non-const pointer, though it merely searches for it.
int Index(const QTreeWidget* seznam, const QTreeWidgetItem* polozka) {
  return polozka ? seznam->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(polozka)) : -1;
}

bool Okamzite() { return FNast && FNast->TrasaOkamzite; }

// Both sides of the prefix comparison must go through this, or names differing in case would not
// match.
QString MalymiPismeny(const QString& text) { return QLocale().toLower(text); }

}  // namespace

// Meant to run once: a second call would connect the signals again, and one press of the button
// would add the place twice.
void TForm1::PropojKlicovaMista() {
  LVMista->setDragEnabled(true);
  LVMista->setDragDropMode(QAbstractItemView::DragOnly);
  LVMista->setDefaultDropAction(Qt::CopyAction);
  LVPruchoziMista->setDragEnabled(true);
  LVPruchoziMista->setAcceptDrops(true);
  LVPruchoziMista->setDragDropMode(QAbstractItemView::DragDrop);
  // A drop is never a move: the lists themselves are changed only by the handlers here.
  LVPruchoziMista->setDefaultDropAction(Qt::CopyAction);
  LVPruchoziMista->setIconSize(ILItinerar.Velikost);
  for (QTreeWidget* seznam : {LVMista, LVPruchoziMista})
    seznam->setContextMenuPolicy(Qt::CustomContextMenu);

  connect(BNajdiTrasu, &QPushButton::clicked, this, &TForm1::BNajdiTrasuClick);
  connect(BPridejMisto, &QPushButton::clicked, this, &TForm1::BPridejMistoClick);
  connect(LVMista, &QTreeWidget::itemDoubleClicked, this, &TForm1::BPridejMistoClick);
  connect(BPruchoziPred, &QPushButton::clicked, this, &TForm1::BPruchoziPredClick);
  connect(BPruchoziZa, &QPushButton::clicked, this, &TForm1::BPruchoziZaClick);
  connect(BPruchoziSmaz, &QPushButton::clicked, this, &TForm1::BPruchoziSmazClick);
  connect(LVMista, &QTreeWidget::itemSelectionChanged, this, &TForm1::LVMistaSelectItem);
  connect(LVPruchoziMista, &QTreeWidget::itemSelectionChanged, this,
          &TForm1::LVPruchoziMistaSelectItem);
  // The model signals after the row is in or out, so the handlers already count the new number of
  // rows.
  connect(LVPruchoziMista->model(), &QAbstractItemModel::rowsInserted, this,
          &TForm1::LVPruchoziMistaInsert);
  connect(LVPruchoziMista->model(), &QAbstractItemModel::rowsRemoved, this,
          &TForm1::LVPruchoziMistaDeletion);
  // textEdited comes from the user's typing and not from setText, so the completion written by
  // EMistoChange does not call it again.
  connect(EMisto, &QLineEdit::textEdited, this, &TForm1::EMistoChange);
  // The action is found by its object name; renaming it in the menu would leave this connection
  // unmade.
  connect(PopUpMista->findChild<QAction*>(QStringLiteral("Pidatmstodotrasy1")), &QAction::triggered,
          this, &TForm1::BPridejMistoClick);
  connect(PopUpPruchozi->findChild<QAction*>(QStringLiteral("MOdstrait")), &QAction::triggered,
          this, &TForm1::BPruchoziSmazClick);
  // Each pop-up menu opens only on a selected item.
  for (auto [seznam, nabidka] : {std::pair{LVMista, PopUpMista}, {LVPruchoziMista, PopUpPruchozi}})
    connect(seznam, &QWidget::customContextMenuRequested, this,
            [seznam, nabidka](const QPoint& bod) {
              const QTreeWidgetItem* polozka = seznam->itemAt(bod);
              if (polozka && polozka->isSelected())
                nabidka->popup(seznam->viewport()->mapToGlobal(bod));
            });

  // The type is tested first, as the cast to QKeyEvent holds for key events alone.
  TFiltrUdalosti::Nainstaluj(EMisto, [this](QEvent* u) {
    return u->type() == QEvent::KeyPress && EMistoKeyPress(static_cast<QKeyEvent*>(u)->key());
  });
  TFiltrUdalosti::Nainstaluj(LVPruchoziMista, [this](QEvent* u) {
    if (u->type() == QEvent::KeyRelease) LVPruchoziMistaKeyUp(static_cast<QKeyEvent*>(u)->key());
    return false;
  });
  // Drag events of an item view arrive at its viewport, and their positions are in the viewport's
  // coordinates, as itemAt takes them.
  TFiltrUdalosti::Nainstaluj(LVPruchoziMista->viewport(), [this](QEvent* u) {
    switch (u->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        // The cast fits both cases, since QDragEnterEvent derives from QDragMoveEvent.
        auto* tazeni = static_cast<QDragMoveEvent*>(u);
        if (LVPruchoziMistaDragOver(tazeni->source())) {
          tazeni->setDropAction(Qt::CopyAction);
          tazeni->accept();
        } else {
          tazeni->ignore();
        }
        return true;
      }
      case QEvent::Drop: {
        auto* pusteni = static_cast<QDropEvent*>(u);
        // The action is reported back to the source list. After a move an item view deletes the
        // rows it dragged, which would come on top of the change made by LVPruchoziMistaDragDrop.
        pusteni->setDropAction(Qt::CopyAction);
        pusteni->accept();
        LVPruchoziMistaDragDrop(pusteni->source(), pusteni->position().toPoint());
        return true;
      }
      default:
        return false;
    }
  });
}

// Ignores a null node and one without edges. The index may lie out of range and is clamped, so 7
// in a list of 3 rows appends. Nothing looks for the place among the rows, so it may stand there
// more than once.
void TForm1::PridejMistoDoTrasy(int index, TUzel* uzel) {
  if (!uzel || uzel->PocetHran() == 0) return;
  LVPruchoziMista->clearSelection();
  QTreeWidgetItem* polozka = PolozkaMista(ILItinerar, uzel);
  LVPruchoziMista->insertTopLevelItem(std::clamp(index, 0, LVPruchoziMista->topLevelItemCount()),
                                      polozka);
  LVPruchoziMista->setCurrentItem(polozka);
  LVPruchoziMista->scrollToItem(polozka);
  if (Okamzite() && LVPruchoziMista->topLevelItemCount() >= 2) {
    LVPruchoziMista->repaint();
    NajdiTrasu(false, false);
  }
  MNovaTrasa->setEnabled(true);
  BNovaTrasa->setEnabled(true);
  if (Trasa) MVlastnostiTrasy->setEnabled(true);
}

// Deletes the selected rows and selects the row that took the place of the first of them, or the
// last row. With rows 1 and 3 of five deleted, row 1 is selected, formerly row 2; with rows 3 and
// 4 deleted, min(3, 2) selects row 2.
void TForm1::OdstranMistoZTrasy() {
  const QTreeWidgetItem* prvni = PrvniVybrana(LVPruchoziMista);
  if (!prvni) return;
  const int index = Index(LVPruchoziMista, prvni);
  // selectedItems returns its own list, so deleting the items does not disturb the loop. The
  // destructor takes the row out of the widget, and LVPruchoziMistaDeletion runs for each one.
  for (QTreeWidgetItem* p : LVPruchoziMista->selectedItems()) delete p;
  const int pocet = LVPruchoziMista->topLevelItemCount();
  if (pocet > 0)
    LVPruchoziMista->setCurrentItem(LVPruchoziMista->topLevelItem(std::min(index, pocet - 1)));
  if (pocet == 0 && !Trasa) {
    MNovaTrasa->setEnabled(false);
    BNovaTrasa->setEnabled(false);
    MVlastnostiTrasy->setEnabled(false);
  }
  // A count of 1 needs nothing here, because LVPruchoziMistaDeletion has dealt with it during the
  // deletion.
  if (Okamzite() && pocet >= 2) NajdiTrasu(false, false);
}

// Moves the first selected row to index kam; odkud must be that row's index, or nothing happens.
void TForm1::PresunMisto(int odkud, int kam) {
  QTreeWidgetItem* vybrana = PrvniVybrana(LVPruchoziMista);
  if (!vybrana || Index(LVPruchoziMista, vybrana) != odkud || kam < 0) return;
  QTreeWidgetItem* nova = vybrana->clone();
  // Moving down, the original still stands above the target and will drop out: from 0 to 2 the
  // clone goes in at 3 and ends at 2. Inserting before deleting also matters with two rows, as the
  // count would otherwise fall to 1 and LVPruchoziMistaDeletion could close the route.
  LVPruchoziMista->insertTopLevelItem(odkud < kam ? kam + 1 : kam, nova);
  delete vybrana;
  LVPruchoziMista->setCurrentItem(nova);
}

void TForm1::ObnovNazvyMist(QTreeWidget* seznam) {
  for (QTreeWidgetItem* p : Polozky(seznam))
    if (const TUzel* uzel = UzelPolozky(p)) {
      p->setText(0, uzel->Nazev());
      p->setIcon(0, IkonaSeznamu(ILItinerar, uzel->Druh));
    }
}

void TForm1::BNajdiTrasuClick() { NajdiTrasu(true, true); }

void TForm1::BPridejMistoClick() {
  // An item can stay current after it has been deselected, so both are checked.
  const QTreeWidgetItem* misto = LVMista->currentItem();
  if (!misto || !misto->isSelected()) return;
  PridejMistoDoTrasy(IndexZaVybranym(), UzelPolozky(misto));
}

// With row 1 selected the new place goes to index 2; with no selection it goes to the end.
int TForm1::IndexZaVybranym() const {
  const QTreeWidgetItem* pruchozi = PrvniVybrana(LVPruchoziMista);
  return pruchozi ? Index(LVPruchoziMista, pruchozi) + 1 : LVPruchoziMista->topLevelItemCount();
}

// The source is null for a drag from another program, which is refused.
bool TForm1::LVPruchoziMistaDragOver(const QObject* zdroj) const {
  return zdroj && (zdroj == LVMista || zdroj == LVPruchoziMista);
}

// A place from LVMista goes below the row it is dropped on, or to the top when dropped on empty
// space. A row dragged within the list takes the index of the target row, and on empty space it
// stays where it is.
void TForm1::LVPruchoziMistaDragDrop(const QObject* zdroj, const QPoint& bod) {
  const QTreeWidgetItem* cil = LVPruchoziMista->itemAt(bod);
  if (zdroj == LVMista) {
    const QTreeWidgetItem* misto = LVMista->currentItem();
    if (!misto || !misto->isSelected()) return;
    PridejMistoDoTrasy(cil ? Index(LVPruchoziMista, cil) + 1 : 0, UzelPolozky(misto));
  } else if (zdroj == LVPruchoziMista && cil) {
    PresunMisto(Index(LVPruchoziMista, PrvniVybrana(LVPruchoziMista)), Index(LVPruchoziMista, cil));
  }
}

void TForm1::BPruchoziPredClick() {
  const int i = Index(LVPruchoziMista, PrvniVybrana(LVPruchoziMista));
  if (i > 0) ProhodPolozky(LVPruchoziMista->topLevelItem(i), LVPruchoziMista->topLevelItem(i - 1));
}

void TForm1::BPruchoziZaClick() {
  const int i = Index(LVPruchoziMista, PrvniVybrana(LVPruchoziMista));
  if (i >= 0 && i + 1 < LVPruchoziMista->topLevelItemCount())
    ProhodPolozky(LVPruchoziMista->topLevelItem(i), LVPruchoziMista->topLevelItem(i + 1));
}

void TForm1::BPruchoziSmazClick() { OdstranMistoZTrasy(); }

void TForm1::LVPruchoziMistaKeyUp(int klavesa) {
  if (klavesa == Qt::Key_Delete) OdstranMistoZTrasy();
  if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
    const QList<QTreeWidgetItem*> vybrane = LVPruchoziMista->selectedItems();
    if (!vybrane.isEmpty()) OtevriMisto(UzelPolozky(vybrane.first()), false);
  }
}

void TForm1::LVPruchoziMistaInsert() { NastavTlacitkaPruchozich(); }

// Runs after each deleted row, so removing three selected rows at once passes through a count of 1
// as well.
void TForm1::LVPruchoziMistaDeletion() {
  NastavTlacitkaPruchozich();
  if (LVPruchoziMista->topLevelItemCount() == 1 && Okamzite()) ZavriTrasu(false);
}

void TForm1::LVPruchoziMistaSelectItem() {
  NastavTlacitkaPruchozich();
  const QTreeWidgetItem* aktualni = LVPruchoziMista->currentItem();
  if (aktualni && aktualni->isSelected()) OznacMistoVMape(UzelPolozky(aktualni));
}

// The index is -1 unless exactly one row is selected, so moving and MInformace need a single row
// while removal accepts several. With the last of three rows selected, 2 + 1 < 3 fails and
// BPruchoziZa is off.
void TForm1::NastavTlacitkaPruchozich() {
  const int pocet = LVPruchoziMista->topLevelItemCount();
  const QList<QTreeWidgetItem*> vybrane = LVPruchoziMista->selectedItems();
  const int i = vybrane.size() == 1 ? Index(LVPruchoziMista, vybrane.first()) : -1;
  BNajdiTrasu->setEnabled(pocet >= 2);
  BPruchoziPred->setEnabled(i > 0);
  BPruchoziZa->setEnabled(i >= 0 && i + 1 < pocet);
  BPruchoziSmaz->setEnabled(!vybrane.isEmpty());
  PopUpPruchozi->findChild<QAction*>(QStringLiteral("MInformace"))->setEnabled(i >= 0);
}

void TForm1::LVMistaSelectItem() {
  const QTreeWidgetItem* aktualni = LVMista->currentItem();
  const bool vybrano = aktualni && aktualni->isSelected();
  for (QPushButton* b : {BPridejMisto, BMapa, BZobrazInfo}) b->setEnabled(vybrano);
  if (vybrano) OznacMistoVMape(UzelPolozky(aktualni));
}

// Expects the prefix in lower case already. The first match in list order wins, and selecting it
// runs LVMistaSelectItem, so the map follows the typing. An empty prefix or no match leaves the
// selection as it was.
QTreeWidgetItem* TForm1::VyberMistoPodlePredpony(const QString& predpona) {
  if (predpona.isEmpty()) return nullptr;
  for (QTreeWidgetItem* p : Polozky(LVMista))
    if (MalymiPismeny(p->text(0)).startsWith(predpona)) {
      LVMista->setCurrentItem(p);
      LVMista->scrollToItem(p);
      return p;
    }
  return nullptr;
}

void TForm1::EMistoChange(const QString& text) {
  const QString predpona = MalymiPismeny(text);
  const QTreeWidgetItem* nalezena = VyberMistoPodlePredpony(predpona);
  if (!nalezena) return;
  const QString nazev = nalezena->text(0);
  // If "pra" finds "Praha", the box shows "Praha" with its last two letters selected, so the next
  // typed letter replaces them. The spelling of the list replaces the typed one.
  EMisto->setText(nazev);
  // Selected backward, so that the caret stays after the typed prefix.
  EMisto->setSelection(int(nazev.size()), -int(nazev.size() - predpona.size()));
}

// Returns true for a key dealt with here. Backspace without a selection is left to the box.
bool TForm1::EMistoKeyPress(int klavesa) {
  switch (klavesa) {
    case Qt::Key_Backspace: {
      if (!EMisto->hasSelectedText()) return false;
      // The completion goes with the last typed character; the list follows the shorter text.
      const int zacatek = EMisto->selectionStart();
      // In "Praha" with "ha" selected, the selection starts at 3, od is 2 and three characters go,
      // leaving "Pr". A selection from the very start has no character before it, so it alone is
      // removed.
      const int od = std::max(0, zacatek - 1);
      QString text = EMisto->text();
      text.remove(od, zacatek + int(EMisto->selectedText().size()) - od);
      EMisto->setText(text);
      VyberMistoPodlePredpony(MalymiPismeny(text));
      return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      const QTreeWidgetItem* misto = LVMista->currentItem();
      if (misto && misto->isSelected()) BPridejMistoClick();
      // The next name typed replaces the one just added.
      EMisto->selectAll();
      return true;
    }
    default:
      return false;
  }
}

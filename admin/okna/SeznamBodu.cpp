/*
 * Shows points as rows of two text columns and edits the rows, not the points. Napln fills the
 * rows from a TBody; adding, editing, deleting, moving and reversing change rows alone, until the
 * owner calls Prevezmi to read them all back. With tvar_ set the columns are latitude and
 * longitude, so y before x, and rows carry a borrowed pointer to their TBod. Those pointers hold
 * only as long as the TBody keeps the same points.
 */
#include "admin/okna/SeznamBodu.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>

#include "admin/okna/DialogBodu.h"
#include "model/Body.h"
#include "model/Cisla.h"
#include "model/Zprava.h"
#include "platform/CisloText.h"

namespace {

// Null for a row whose point was never set, such as one just added.
TBod* DataBodu(const QTreeWidgetItem* polozka) {
  return static_cast<TBod*>(polozka->data(0, Qt::UserRole).value<void*>());
}

void NastavData(QTreeWidgetItem* polozka, TBod* bod) {
  polozka->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(bod)));
}

}  // namespace

TSeznamBodu::TSeznamBodu(const QString& jmeno, const QString& sloupec1, const QString& sloupec2,
                         bool tvar, QWidget* parent)
    : QTreeWidget(parent), tvar_(tvar) {
  setObjectName(jmeno);
  setColumnCount(3);
  setHeaderLabels({QString(), sloupec1, sloupec2});
  setColumnWidth(0, 20);
  setRootIsDecorated(false);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::MoveAction);
  // Without tracking, moves would arrive only with a button held, and MysNadSeznamem would stay
  // silent on plain hovering.
  setMouseTracking(true);
}

void TSeznamBodu::Napln(TBody& body) {
  clear();
  for (qint32 i = 0; i < body.Pocet(); ++i) {
    TBod* bod = body.BodNa(i);
    if (tvar_) {
      VlozRadek(i, CisloNaText(bod->y), CisloNaText(bod->x));
      NastavData(topLevelItem(i), bod);
    } else {
      VlozRadek(i, CisloNaText(bod->x), CisloNaText(bod->y));
    }
  }
}

QString TSeznamBodu::Text(qint32 radek, qint32 sloupec) const {
  const QTreeWidgetItem* polozka = topLevelItem(radek);
  return polozka ? polozka->text(sloupec) : QString();
}

void TSeznamBodu::NastavTexty(qint32 radek, const QString& prvni, const QString& druhy) {
  if (QTreeWidgetItem* polozka = topLevelItem(radek)) {
    polozka->setText(1, prvni);
    polozka->setText(2, druhy);
  }
}

void TSeznamBodu::VlozRadek(qint32 index, const QString& prvni, const QString& druhy) {
  auto* polozka = new QTreeWidgetItem({QString(), prvni, druhy});
  polozka->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
  // The index is held within 0 and the row count, because the tree ignores an insert outside that
  // range and the new item would be lost.
  insertTopLevelItem(qBound(0, index, Pocet()), polozka);
}

// Takes longitude first but writes latitude into the first column, both to six decimal places. The
// row keeps its point, whose values don't change until Prevezmi.
void TSeznamBodu::NastavPolohu(qint32 radek, double delka, double sirka) {
  NastavTexty(radek, CisloNaText(Zaokrouhli(sirka, 6)), CisloNaText(Zaokrouhli(delka, 6)));
}

void TSeznamBodu::VlozPolohu(qint32 index, double delka, double sirka) {
  VlozRadek(index, CisloNaText(Zaokrouhli(sirka, 6)), CisloNaText(Zaokrouhli(delka, 6)));
}

TBod* TSeznamBodu::Bod(qint32 radek) const {
  const QTreeWidgetItem* polozka = topLevelItem(radek);
  return polozka ? DataBodu(polozka) : nullptr;
}

// Given null, it finds the first row that carries no point.
qint32 TSeznamBodu::RadekBodu(const TBod* bod) const {
  for (qint32 i = 0; i < Pocet(); ++i)
    if (Bod(i) == bod) return i;
  return -1;
}

QList<qint32> TSeznamBodu::Vybrane() const {
  QList<qint32> radky;
  for (qint32 i = 0; i < Pocet(); ++i)
    if (topLevelItem(i)->isSelected()) radky.append(i);
  return radky;
}

// Gives -1 both when nothing and when several rows are selected.
qint32 TSeznamBodu::JedinyVybrany() const {
  const QList<qint32> radky = Vybrane();
  return radky.size() == 1 ? radky.first() : -1;
}

void TSeznamBodu::VyberJen(qint32 radek) {
  clearSelection();
  if (QTreeWidgetItem* polozka = topLevelItem(radek)) {
    // NoUpdate moves only the current row; the selection is then set by itself. A row out of range
    // just leaves nothing selected.
    setCurrentItem(polozka, 0, QItemSelectionModel::NoUpdate);
    polozka->setSelected(true);
  }
}

// Swaps what the rows hold and leaves the items in place. Selection travels with the contents, so
// a moved row stays selected.
void TSeznamBodu::ProhodRadky(qint32 i, qint32 j) {
  QTreeWidgetItem* a = topLevelItem(i);
  QTreeWidgetItem* b = topLevelItem(j);
  if (!a || !b || a == b) return;
  const QString a1 = a->text(1), a2 = a->text(2);
  TBod* bodA = DataBodu(a);
  const bool vybranA = a->isSelected();
  const bool vybranB = b->isSelected();
  a->setText(1, b->text(1));
  a->setText(2, b->text(2));
  NastavData(a, DataBodu(b));
  b->setText(1, a1);
  b->setText(2, a2);
  NastavData(b, bodA);
  a->setSelected(vybranB);
  b->setSelected(vybranA);
  // The current row follows only when exactly one of the two is selected.
  if (vybranA != vybranB) setCurrentItem(vybranA ? b : a, 0, QItemSelectionModel::NoUpdate);
}

void TSeznamBodu::Otoc() {
  // Works inwards from both ends: of five rows 0 swaps with 4 and 1 with 3, and the middle one
  // stays.
  for (qint32 i = 0, j = Pocet() - 1; i < j; ++i, --j) ProhodRadky(i, j);
}

void TSeznamBodu::SmazVybrane() {
  const QList<qint32> radky = Vybrane();
  // Goes from the last row back, since removing a row shifts those after it: with 1 and 3
  // selected, removing 1 first would turn 3 into 2. A taken item belongs to the caller, hence the
  // delete.
  for (qsizetype k = radky.size() - 1; k >= 0; --k) delete takeTopLevelItem(radky[k]);
}

bool TSeznamBodu::PridejZDialogu() {
  QString prvni, druhy;
  if (!ZadejBod(tvar_, false, prvni, druhy)) return false;
  VlozRadek(Pocet(), prvni, druhy);
  return true;
}

bool TSeznamBodu::UpravZDialogu() {
  const qint32 radek = JedinyVybrany();
  if (radek < 0) return false;
  QString prvni = Text(radek, 1), druhy = Text(radek, 2);
  if (!ZadejBod(tvar_, true, prvni, druhy)) return false;
  NastavTexty(radek, prvni, druhy);
  return true;
}

bool TSeznamBodu::SmazVybraneSDotazem(const QString& dotaz) {
  if (Vybrane().isEmpty() ||
      FZprava.Zobraz(dotaz, TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNe) != TFZprava::Ano)
    return false;
  SmazVybrane();
  return true;
}

// Moves only the first selected row by smer, and returns false at the list's ends, so the owner
// skips a needless takeover.
bool TSeznamBodu::PosunVybrany(qint32 smer) {
  const QList<qint32> vybrane = Vybrane();
  if (vybrane.isEmpty()) return false;
  const qint32 radek = vybrane.first();
  if (radek + smer < 0 || radek + smer >= Pocet()) return false;
  ProhodRadky(radek, radek + smer);
  return true;
}

// Reads all the rows before touching body, so one bad text leaves the old points whole and comes
// back in spatny.
bool TSeznamBodu::Prevezmi(TBody& body, QString& spatny) {
  QList<TBod> hodnoty;
  for (qint32 i = 0; i < Pocet(); ++i) {
    double prvni = 0, druhy = 0;
    if (!TextNaCislo(Text(i, 1), prvni)) {
      spatny = Text(i, 1);
      return false;
    }
    if (!TextNaCislo(Text(i, 2), druhy)) {
      spatny = Text(i, 2);
      return false;
    }
    // In an outline list the texts 50.1 and 14.4 become x 14.4 and y 50.1.
    hodnoty.append(tvar_ ? TBod{druhy, prvni} : TBod{prvni, druhy});
  }
  body.SmazVse();
  for (qint32 i = 0; i < Pocet(); ++i) {
    auto* bod = new TBod(hodnoty[i]);
    body.Pridej(bod);
    // The points are new objects, so each row has to be pointed at its own again.
    if (tvar_) NastavData(topLevelItem(i), bod);
  }
  return true;
}

void TSeznamBodu::dragEnterEvent(QDragEnterEvent* udalost) {
  if (udalost->source() == this)
    udalost->acceptProposedAction();
  else
    udalost->ignore();
}

void TSeznamBodu::dragMoveEvent(QDragMoveEvent* udalost) {
  if (udalost->source() == this)
    udalost->acceptProposedAction();
  else
    udalost->ignore();
}

void TSeznamBodu::dropEvent(QDropEvent* udalost) {
  // The list moves the row itself; the view's own move would leave the rows to the drop
  // indicator's whim.
  udalost->setDropAction(Qt::IgnoreAction);
  // Had the drop been reported as a move, the view that started the drag would remove the selected
  // rows itself afterwards.
  udalost->accept();
  if (udalost->source() != this) return;
  if (QTreeWidgetItem* cil = itemAt(udalost->position().toPoint()))
    PresunVybranyNa(indexOfTopLevelItem(cil));
}

// Puts the first selected row at position t by inserting a copy and deleting the original. Both
// directions end at t, and a target outside the list or the row itself changes nothing.
void TSeznamBodu::PresunVybranyNa(qint32 t) {
  const QList<qint32> vybrane = Vybrane();
  if (vybrane.isEmpty() || t < 0 || t >= Pocet()) return;
  const qint32 s = vybrane.first();
  if (s == t) return;
  QTreeWidgetItem* tazena = topLevelItem(s);
  // Moving down must allow for the original's removal: from 1 to 3 the copy goes in at 4 and
  // slides to 3. From 3 to 1 it goes in at 1 and stays.
  const qint32 nove = s < t ? t + 1 : t;
  VlozRadek(nove, tazena->text(1), tazena->text(2));
  NastavData(topLevelItem(nove), DataBodu(tazena));
  QTreeWidgetItem* presunuta = topLevelItem(nove);
  // The original is looked up again, as an insert above it has shifted it by one.
  delete takeTopLevelItem(indexOfTopLevelItem(tazena));
  VyberJen(indexOfTopLevelItem(presunuta));
  // Only rows have moved so far; the owner must answer with a takeover for the points to follow.
  emit Presunuto();
}

void TSeznamBodu::keyReleaseEvent(QKeyEvent* udalost) {
  // The tree handles the key first, so listeners see the selection it leaves.
  QTreeWidget::keyReleaseEvent(udalost);
  emit KlavesaPustena(udalost->key());
}

void TSeznamBodu::mouseMoveEvent(QMouseEvent* udalost) {
  emit MysNadSeznamem();
  QTreeWidget::mouseMoveEvent(udalost);
}

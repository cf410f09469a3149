// The administration panel's four lists: filled under their filters, sorted by their column
// keys, and the buttons that follow the selection and the keys that run them.

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "admin/okna/Admin.h"
#include "admin/okna/AdminRadky.h"
#include "komponenty/Progress.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/Stat.h"

namespace {

// Enter edits when editing is enabled, Insert creates, Delete deletes when deleting is enabled.
template <class Okno>
bool Klavesa(Okno* okno, int klavesa, const QPushButton* uprav, void (Okno::*upravit)(),
             void (Okno::*vytvorit)(), const QPushButton* smaz, void (Okno::*smazat)()) {
  // The result tells whether the key belongs to the list, not whether something was done: Delete
  // with nothing selected still gives true. Return is the main key and Enter the one on the
  // keypad.
  switch (klavesa) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The button's state is the only test, so the keys follow the rules of the selection
      // handlers. With three objects selected Enter does nothing, while Delete runs the deletion.
      if (uprav->isEnabled()) (okno->*upravit)();
      return true;
    case Qt::Key_Insert:
      (okno->*vytvorit)();
      return true;
    case Qt::Key_Delete:
      if (smaz->isEnabled()) (okno->*smazat)();
      return true;
    default:
      return false;
  }
}

}  // namespace

// Without an open area no rows are made and the list is just emptied. Rows are built outside the
// widget and handed over together, already in the order last chosen by the user.
void TFAdmin::NaplnMista(const QString& filtr, TPrubeh* prubeh, int podil) {
  QList<QTreeWidgetItem*> radky;
  if (Oblast)
    for (const TRadekUzlu& r : Oblast->NaplnSeznamUzlu(filtr, Nazvy, UplneSeznamy, prubeh, podil))
      radky << RadekMista(r, Ikony);
  NaplnRadky(LVUzly, radky, RazeniMist, KlicMista);
}

// Each filter is a prefix for the name of one end of the path; otherwise this works as NaplnMista
// does.
void TFAdmin::NaplnCesty(const QString& predponaA, const QString& predponaB, TPrubeh* prubeh,
                         int podil) {
  QList<QTreeWidgetItem*> radky;
  if (Oblast)
    for (const TRadekHrany& r :
         Oblast->NaplnSeznamHran(predponaA, predponaB, UplneSeznamy, prubeh, podil))
      radky << RadekCesty(r, Ikony);
  NaplnRadky(LVHrany, radky, RazeniCest, KlicCesty);
}

void TFAdmin::NaplnObjekty(const QString& filtr, TPrubeh* prubeh, int podil) {
  QList<QTreeWidgetItem*> radky;
  if (Oblast)
    for (const TRadekEntity& r :
         Oblast->NaplnSeznamEntit(filtr, Nazvy, UplneSeznamy, prubeh, podil))
      radky << RadekObjektu(r);
  NaplnRadky(LVEntity, radky, RazeniObjektu, KlicObjektu);
}

// Fills the list it is given and doesn't sort: the rows come in the order of Spoje, and a caller
// that wants the chosen order calls SeradOblasti afterwards.
void TFAdmin::NaplnPripojitelneMapy(QTreeWidget* seznam, TNazvyKonstant nazvy) {
  seznam->clear();
  if (!Oblast) return;
  for (const auto& spoj : Oblast->Spoje)
    seznam->addTopLevelItem(RadekSpoje(spoj.get(), Stat ? &Stat->Hlavicky : nullptr, nazvy));
}

// Each list has its own sort state and key function, and the two must be paired with the right
// list: a key function casts the row's pointer to its own type without a check.
void TFAdmin::SeradMista() { SeradRadky(LVUzly, RazeniMist, KlicMista); }
void TFAdmin::SeradCesty() { SeradRadky(LVHrany, RazeniCest, KlicCesty); }
void TFAdmin::SeradObjekty() { SeradRadky(LVEntity, RazeniObjektu, KlicObjektu); }
void TFAdmin::SeradOblasti() { SeradRadky(LVOblasti, RazeniOblasti, KlicSpoje); }

// Compares with the same state and keys as the sorting, direction included, so its sign agrees
// with the order seen in the list.
int TFAdmin::LVUzlyCompare(const QTreeWidgetItem* a, const QTreeWidgetItem* b) const {
  return PorovnejRadky(a, b, RazeniMist, KlicMista);
}
int TFAdmin::LVHranyCompare(const QTreeWidgetItem* a, const QTreeWidgetItem* b) const {
  return PorovnejRadky(a, b, RazeniCest, KlicCesty);
}
int TFAdmin::LVEntityCompare(const QTreeWidgetItem* a, const QTreeWidgetItem* b) const {
  return PorovnejRadky(a, b, RazeniObjektu, KlicObjektu);
}
int TFAdmin::LVOblastiCompare(const QTreeWidgetItem* a, const QTreeWidgetItem* b) const {
  return PorovnejRadky(a, b, RazeniOblasti, KlicSpoje);
}

void TFAdmin::LVUzlyColumnClick(int sloupec) {
  // The sort state has to take in the click first, because the sorting below reads the column and
  // direction from it.
  RazeniMist.Klik(sloupec);
  SeradMista();
}
void TFAdmin::LVHranyColumnClick(int sloupec) {
  RazeniCest.Klik(sloupec);
  SeradCesty();
}
void TFAdmin::LVEntityColumnClick(int sloupec) {
  RazeniObjektu.Klik(sloupec);
  SeradObjekty();
}
void TFAdmin::LVOblastiColumnClick(int sloupec) {
  RazeniOblasti.Klik(sloupec);
  SeradOblasti();
}

void TFAdmin::EUzelChange() {
  // The rows are made anew, so the earlier selection is gone after each change of the filter. The
  // progress bar is set to 0 once the filling has returned.
  NaplnMista(EUzel->text(), Progress, 100);
  Progress->Nastav(0);
}

void TFAdmin::EUzel1Change() {
  // Reads both filters whichever was changed, so this one handler can serve either field.
  NaplnCesty(EUzel1->text(), EUzel2->text(), Progress, 100);
  Progress->Nastav(0);
}

void TFAdmin::EObjektChange() {
  NaplnObjekty(EObjekt->text(), Progress, 100);
  Progress->Nastav(0);
}

void TFAdmin::LVUzlySelectItem() {
  // This list allows a single selected row, so a non-empty selection means exactly one place for
  // the buttons to act on.
  const bool vybrano = !LVUzly->selectedItems().isEmpty();
  for (QWidget* w : std::initializer_list<QWidget*>{BUpravUzel, BSmazUzel, BKopirujUzel})
    w->setEnabled(vybrano);
}

void TFAdmin::LVHranySelectItem() {
  // Splitting is switched along with the rest, since it too works on the selected path.
  const bool vybrano = !LVHrany->selectedItems().isEmpty();
  for (QWidget* w :
       std::initializer_list<QWidget*>{BUpravHranu, BSmazHranu, BRozdelit, BKopirujHranu})
    w->setEnabled(vybrano);
}

void TFAdmin::LVEntitySelectItem() {
  // The count matters here, as several rows may be selected: one enables all three buttons, three
  // leave only deletion, none disables everything.
  const qsizetype vybrano = LVEntity->selectedItems().size();
  BSmazEntitu->setEnabled(vybrano > 0);
  BUpravEntitu->setEnabled(vybrano == 1);
  BKopirujEntitu->setEnabled(vybrano == 1);
}

void TFAdmin::LVOblastiSelectItem() {
  // The same rule as for objects, without a copy button: any selection can be deleted, only a
  // single link edited.
  const qsizetype vybrano = LVOblasti->selectedItems().size();
  BSmazOblast->setEnabled(vybrano > 0);
  BUpravOblast->setEnabled(vybrano == 1);
}

// The click handlers are called directly, so a key takes the same path as its button, with the
// same questions and checks.
bool TFAdmin::LVUzlyKeyUp(int klavesa) {
  return Klavesa(this, klavesa, BUpravUzel, &TFAdmin::BUpravUzelClick, &TFAdmin::BNovyUzelClick,
                 BSmazUzel, &TFAdmin::BSmazUzelClick);
}

bool TFAdmin::LVHranyKeyUp(int klavesa) {
  return Klavesa(this, klavesa, BUpravHranu, &TFAdmin::BUpravHranuClick, &TFAdmin::BNovaHranaClick,
                 BSmazHranu, &TFAdmin::BSmazHranuClick);
}

bool TFAdmin::LVEntityKeyUp(int klavesa) {
  return Klavesa(this, klavesa, BUpravEntitu, &TFAdmin::BUpravEntituClick,
                 &TFAdmin::BNovaEntitaClick, BSmazEntitu, &TFAdmin::BSmazEntituClick);
}

// Handles the press of a key, not its release as the other three lists do, but the keys and their
// conditions are the same.
bool TFAdmin::LVOblastiKeyDown(int klavesa) {
  return Klavesa(this, klavesa, BUpravOblast, &TFAdmin::BUpravOblastClick,
                 &TFAdmin::BNovaOblastClick, BSmazOblast, &TFAdmin::BSmazOblastClick);
}

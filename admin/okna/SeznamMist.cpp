/*
 * Matches a combo box to a collection of places by walking both side by side, writing to an item
 * just the text, icon or data that differs. Items keep the place's pointer and its kind under two
 * user roles; the stored kind tells a later call whether the icon still fits.
 */
#include "admin/okna/SeznamMist.h"

#include <QComboBox>

#include "komponenty/PolozkyMist.h"
#include "model/Prvky.h"
#include "model/UkazateleNaUzly.h"
#include "model/Uzel.h"
#include "route/IkonyMist.h"

namespace {

constexpr int RoleMista = Qt::UserRole;
constexpr int RoleDruhu = Qt::UserRole + 1;

}  // namespace

QIcon IkonaSymbolu(const TIkonyMist* ikony, qint32 index) {
  return ikony ? IkonaSeznamu(*ikony, index) : QIcon();
}

// The list only borrows the pointer. An item without this data, or an index outside the list,
// gives null.
TUzel* MistoPolozky(const QComboBox* seznam, int i) {
  return static_cast<TUzel*>(seznam->itemData(i, RoleMista).value<void*>());
}

void NastavPolozku(QComboBox* seznam, int i, TUzel* uzel, const TIkonyMist* ikony) {
  seznam->setItemText(i, uzel->Nazev());
  seznam->setItemIcon(i, IkonaSymbolu(ikony, uzel->Druh));
  seznam->setItemData(i, uzel->Druh, RoleDruhu);
  seznam->setItemData(i, QVariant::fromValue(static_cast<void*>(uzel)), RoleMista);
}

void SrovnejMista(QComboBox* seznam, TUkazateleNaUzly& uzly, const TUzel* vybrany,
                  const TIkonyMist* ikony) {
  int k = 0;
  int vyber = -1;
  for (TUzel* uzel : Prvky(uzly)) {
    // Skipped entries do not advance k: place, geocache, place fill items 0 and 1.
    if (!uzel || uzel->Druh == DruhTuristickaZnamka || uzel->Druh == DruhKes) continue;
    if (k >= seznam->count()) {
      seznam->addItem(QString());
      NastavPolozku(seznam, k, uzel, ikony);
    } else {
      const QString nazev = uzel->Nazev();
      if (seznam->itemText(k) != nazev) seznam->setItemText(k, nazev);
      const QVariant druh = seznam->itemData(k, RoleDruhu);
      if (!druh.isValid() || druh.toInt() != uzel->Druh) {
        seznam->setItemIcon(k, IkonaSymbolu(ikony, uzel->Druh));
        seznam->setItemData(k, uzel->Druh, RoleDruhu);
      }
      if (MistoPolozky(seznam, k) != uzel)
        seznam->setItemData(k, QVariant::fromValue(static_cast<void*>(uzel)), RoleMista);
    }
    if (uzel == vybrany) vyber = k;
    ++k;
  }
  while (seznam->count() > k) seznam->removeItem(seznam->count() - 1);
  // Set last, because Qt makes the first item added to an empty combo box current.
  seznam->setCurrentIndex(vyber);
}

/*
 * Ties list rows to places through a plain TUzel pointer kept in column 0 under Qt::UserRole. The
 * rows do not own the places, so code that follows the pointer, rather than comparing it, needs
 * the place to be still alive.
 */
#include "komponenty/PolozkyMist.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <utility>

#include "model/Uzel.h"
#include "route/IkonyMist.h"

TUzel* UzelPolozky(const QTreeWidgetItem* polozka) {
  return polozka ? static_cast<TUzel*>(polozka->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

void NastavUzelPolozky(QTreeWidgetItem* polozka, TUzel* uzel) {
  polozka->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(uzel)));
}

// Only top-level rows are searched. Taking a row merely detaches it from the list, so it is
// deleted here as well.
void OdeberPolozkyMista(QTreeWidget* seznam, const TUzel* uzel) {
  // From the last row, so that the indices before stay.
  for (int i = seznam->topLevelItemCount() - 1; i >= 0; --i)
    if (UzelPolozky(seznam->topLevelItem(i)) == uzel) delete seznam->takeTopLevelItem(i);
}

QIcon IkonaSeznamu(const TIkonyMist& ikony, int index) {
  const QPixmap obrazek = ikony.Ikony.value(index);
  return obrazek.isNull() ? QIcon() : QIcon(obrazek);
}

QTreeWidgetItem* PolozkaMista(const TIkonyMist& ikony, TUzel* uzel) {
  // The item belongs to no list yet; the caller owns it until it is inserted.
  auto* polozka = new QTreeWidgetItem(QStringList{uzel->Nazev()});
  polozka->setIcon(0, IkonaSeznamu(ikony, uzel->Druh));
  NastavUzelPolozky(polozka, uzel);
  return polozka;
}

// The items stay at their positions and only the contents of column 0 change hands.
void ProhodPolozky(QTreeWidgetItem* a, QTreeWidgetItem* b) {
  if (!a || !b || a == b) return;
  TUzel* uzel = UzelPolozky(a);
  NastavUzelPolozky(a, UzelPolozky(b));
  NastavUzelPolozky(b, uzel);
  const QString titulek = a->text(0);
  a->setText(0, b->text(0));
  b->setText(0, titulek);
  const QIcon ikona = a->icon(0);
  a->setIcon(0, b->icon(0));
  b->setIcon(0, ikona);
  const bool vybrana = a->isSelected();
  a->setSelected(b->isSelected());
  b->setSelected(vybrana);
}

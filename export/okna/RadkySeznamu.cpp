/*
 * Copies a tree widget's header and its top-level rows, in their present order, into plain data;
 * child items are not visited.
 */
#include "export/okna/RadkySeznamu.h"

#include <QTreeWidget>

#include "komponenty/SeznamItinerare.h"

TSeznamHtml RadkySeznamu(const QTreeWidget& seznam) {
  TSeznamHtml radky{seznam.objectName(), {}, {}};
  const QTreeWidgetItem* hlavicka = seznam.headerItem();
  for (int k = 0; k < seznam.columnCount(); ++k)
    radky.Sloupce += {hlavicka->text(k), Qt::Alignment(hlavicka->textAlignment(k))};
  for (int i = 0; i < seznam.topLevelItemCount(); ++i) {
    const QTreeWidgetItem* polozka = seznam.topLevelItem(i);
    // A row without any cell data still yields one empty cell, because the count below is at least
    // 1.
    TRadekHtml radek;
    // A row has as many cells as it was given texts.
    for (int k = 0; k < std::max(1, polozka->columnCount()); ++k) {
      radek.Texty += polozka->text(k);
      radek.Obrazky += ObrazekBunky(polozka, k);
    }
    radky.Radky += radek;
  }
  return radky;
}

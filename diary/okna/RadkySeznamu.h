#pragma once
// Rows of data shown in a report list: each row keeps its record, and the list is sorted by
// the records.

#include <QIcon>
#include <QList>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>

#include "diary/soubory/RadekSeznamu.h"

// Rewrites the row's caption, cells and images and makes it refer to the record; the cells
// take their column's alignment.
template <class T>
void VyplnRadek(QTreeWidgetItem* radek, const TRadekSeznamu<T>& data,
                const QList<QIcon>& obrazky = {}) {
  radek->setText(0, data.Titulek);
  for (qsizetype i = 0; i < data.Bunky.size(); ++i) {
    const int sloupec = int(i) + 1;
    radek->setText(sloupec, data.Bunky[i]);
    const int obrazek = data.Obrazky.value(i, -1);
    radek->setIcon(sloupec, obrazek >= 0 && obrazek < obrazky.size() ? obrazky[obrazek] : QIcon());
    if (const QTreeWidget* seznam = radek->treeWidget())
      radek->setTextAlignment(sloupec,
                              Qt::Alignment(seznam->headerItem()->textAlignment(sloupec)));
  }
  radek->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(data.Data)));
}

template <class T>
T* DataRadku(const QTreeWidgetItem* radek) {
  return radek ? static_cast<T*>(radek->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

template <class T>
void NaplnSeznam(QTreeWidget* seznam, const QList<TRadekSeznamu<T>>& radky,
                 const QList<QIcon>& obrazky = {}) {
  seznam->clear();
  for (const auto& r : radky) VyplnRadek(new QTreeWidgetItem(seznam), r, obrazky);
}

// Stable: rows the comparison finds equal keep their order. porovnej(a, b) is negative when
// a comes first ascending; descending turns it round. The selected row stays selected.
template <class T, class F>
void SeradSeznam(QTreeWidget* seznam, F porovnej, bool vzestupne) {
  const QSignalBlocker ticho(seznam);
  QTreeWidgetItem* vybrany = seznam->currentItem();
  const bool oznaceny = vybrany && vybrany->isSelected();
  QList<QTreeWidgetItem*> radky;
  while (seznam->topLevelItemCount() > 0) radky += seznam->takeTopLevelItem(0);
  std::stable_sort(radky.begin(), radky.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
    const int p = porovnej(*DataRadku<T>(a), *DataRadku<T>(b));
    return vzestupne ? p < 0 : p > 0;
  });
  seznam->addTopLevelItems(radky);
  if (vybrany) {
    seznam->setCurrentItem(vybrany);
    vybrany->setSelected(oznaceny);
  }
}

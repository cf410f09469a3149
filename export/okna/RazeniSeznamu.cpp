/*
 * Builds report lists and sorts them on demand. SeradPoKliku updates the TRazeni state and calls
 * sortItems, which compares the rows through TRadekRazeny::operator< and so through the list's
 * comparator.
 */
#include "export/okna/RazeniSeznamu.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "komponenty/Komponenty.h"

bool TRadekRazeny::operator<(const QTreeWidgetItem& jiny) const {
  const QTreeWidget* seznam = treeWidget();
  if (!porovnani_ || !seznam) return QTreeWidgetItem::operator<(jiny);
  // Qt hands the comparison no column, so it is read from the list. The comparator is not told the
  // direction either; sortItems applies it.
  return (*porovnani_)(*this, jiny, seznam->sortColumn()) < 0;
}

void SeradPoKliku(QTreeWidget* seznam, TRazeni& razeni, int sloupec) {
  razeni.Klik(sloupec);
  seznam->sortItems(sloupec, razeni.Vzestupne ? Qt::AscendingOrder : Qt::DescendingOrder);
}

QTreeWidget* SeznamRadku(const QString& jmeno, const QList<TSloupec>& sloupce, bool viceRadku) {
  QStringList titulky;
  for (const TSloupec& s : sloupce) titulky += s.Titulek;
  QTreeWidget* seznam = SeznamSloupcu(jmeno, titulky);
  seznam->setSelectionMode(viceRadku ? QAbstractItemView::ExtendedSelection
                                     : QAbstractItemView::SingleSelection);
  seznam->header()->setSectionsClickable(true);
  seznam->header()->setSortIndicatorShown(false);
  for (int i = 0; i < sloupce.size(); ++i) {
    if (sloupce[i].Sirka > 0) seznam->setColumnWidth(i, sloupce[i].Sirka);
    if (sloupce[i].Vpravo)
      seznam->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
  }
  // The inactive highlight colours are overwritten with the active ones, which keeps the selection
  // looking the same when focus leaves.
  QPalette paleta = seznam->palette();
  for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
    paleta.setColor(QPalette::Inactive, role, paleta.color(QPalette::Active, role));
  seznam->setPalette(paleta);
  return seznam;
}

void ZarovnejRadek(QTreeWidgetItem* radek, const QTreeWidget* seznam) {
  for (int i = 0; i < seznam->columnCount(); ++i)
    radek->setTextAlignment(i, Qt::Alignment(seznam->headerItem()->textAlignment(i)));
}

void NastavZaznam(QTreeWidgetItem* radek, void* zaznam) {
  // Stored as a plain void*, so the reader must cast it back to the type that was put in.
  radek->setData(0, Qt::UserRole, QVariant::fromValue(zaznam));
}

void* Zaznam(const QTreeWidgetItem* radek) {
  // Null for a null row and for a row that was never given a record.
  return radek ? radek->data(0, Qt::UserRole).value<void*>() : nullptr;
}

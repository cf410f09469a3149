#pragma once
// The rows of the administration panel's lists: each shows one place, path, map object or link
// of the open area and keeps it, borrowed, as its data; and the lists' sorting by the panel's
// column keys.

#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <functional>

#include "komponenty/Razeni.h"

class TEntita;
class THlavicky;
class THrana;
class TNazvyKonstant;
class TUzel;
struct TIkonyMist;
struct TRadekEntity;
struct TRadekHrany;
struct TRadekUzlu;
struct TSpojOblast;

// The sort key of a cell: a text in the user locale's order, or a number.
struct TKlicRadku {
  bool JeText = true;
  QString Text;
  double Cislo = 0;
};
using TKlicSloupce = std::function<TKlicRadku(const QTreeWidgetItem& radek, int sloupec)>;

// -1, 0 or 1 in the sort state's column and direction.
int PorovnejRadky(const QTreeWidgetItem* a, const QTreeWidgetItem* b, const TRazeni& razeni,
                  const TKlicSloupce& klic);
// All rows in that order, equal keys keeping theirs; the selected rows and the current row stay.
void SeradRadky(QTreeWidget* seznam, const TRazeni& razeni, const TKlicSloupce& klic);
// The list emptied and given the new rows in that order, all at once.
void NaplnRadky(QTreeWidget* seznam, QList<QTreeWidgetItem*> radky, const TRazeni& razeni,
                const TKlicSloupce& klic);

// The keys of the four lists' columns.
TKlicRadku KlicMista(const QTreeWidgetItem& radek, int sloupec);
TKlicRadku KlicCesty(const QTreeWidgetItem& radek, int sloupec);
TKlicRadku KlicObjektu(const QTreeWidgetItem& radek, int sloupec);
TKlicRadku KlicSpoje(const QTreeWidgetItem& radek, int sloupec);

// A new row of the list filler's row, in no list yet.
QTreeWidgetItem* RadekMista(const TRadekUzlu& r, const TIkonyMist* ikony);
QTreeWidgetItem* RadekCesty(const TRadekHrany& r, const TIkonyMist* ikony);
QTreeWidgetItem* RadekObjektu(const TRadekEntity& r);
QTreeWidgetItem* RadekSpoje(TSpojOblast* spoj, const THlavicky* hlavicky,
                            const TNazvyKonstant& nazvy);
// The row shows its thing again.
void VyplnRadekMista(QTreeWidgetItem* radek, const TNazvyKonstant& nazvy, const TIkonyMist* ikony);
void VyplnRadekCesty(QTreeWidgetItem* radek, const TIkonyMist* ikony);
void VyplnRadekObjektu(QTreeWidgetItem* radek, const TNazvyKonstant& nazvy);
void VyplnRadekSpoje(QTreeWidgetItem* radek, const THlavicky* hlavicky,
                     const TNazvyKonstant& nazvy);

// The thing a row shows; null for no row.
template <class T>
T* VecRadku(const QTreeWidgetItem* radek) {
  return radek ? static_cast<T*>(radek->data(0, Qt::UserRole).value<void*>()) : nullptr;
}
// The first selected row, or null.
QTreeWidgetItem* VybranyRadek(const QTreeWidget* seznam);
// Hands each selected row's thing to smaz, from the first row on, and deletes the row.
template <class T, class Smaz>
void SmazVybraneRadky(QTreeWidget* seznam, Smaz smaz) {
  for (int i = 0; i < seznam->topLevelItemCount();) {
    QTreeWidgetItem* radek = seznam->topLevelItem(i);
    if (!radek->isSelected()) {
      ++i;
      continue;
    }
    smaz(VecRadku<T>(radek));
    delete radek;
  }
}

#pragma once
// Report lists of the export windows sorted once per column click by a three-way comparator of
// their rows, the way the form library's list view sorts; and their column layout.

#include <QTreeWidgetItem>
#include <functional>

#include "komponenty/Razeni.h"
#include "model/Texty.h"

class QTreeWidget;

// Below 0, 0 or above 0 for two rows in the column.
using TPorovnaniRadku =
    std::function<int(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int sloupec)>;

// A row that sorts by its list's comparator, which must outlive it.
class TRadekRazeny : public QTreeWidgetItem {
 public:
  TRadekRazeny(const QStringList& texty, const TPorovnaniRadku* porovnani)
      : QTreeWidgetItem(texty), porovnani_(porovnani) {}
  bool operator<(const QTreeWidgetItem& jiny) const override;

 private:
  const TPorovnaniRadku* porovnani_;
};

// The sort column toggles its direction; another column becomes the sort column, ascending.
// Then the rows are sorted, the selection kept; later rows are appended unsorted.
void SeradPoKliku(QTreeWidget* seznam, TRazeni& razeni, int sloupec);

// A column of a report list: caption, width (0: the default) and right alignment.
struct TSloupec {
  QString Titulek;
  int Sirka = 0;
  bool Vpravo = false;
};
// A read-only list of whole rows, several selectable, the selection shown also without focus;
// sorted only by column clicks.
QTreeWidget* SeznamRadku(const QString& jmeno, const QList<TSloupec>& sloupce, bool viceRadku);
// The row's cells aligned as the list's column captions.
void ZarovnejRadek(QTreeWidgetItem* radek, const QTreeWidget* seznam);
// The row's borrowed record, in column 0's user data.
void NastavZaznam(QTreeWidgetItem* radek, void* zaznam);
void* Zaznam(const QTreeWidgetItem* radek);

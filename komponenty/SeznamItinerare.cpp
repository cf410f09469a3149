/*
 * Turns a computed itinerary into rows of two tree lists. A row's title goes to column 0 and its
 * further texts to the columns after it. NastavObrazek stores an image's index beside the icon,
 * because the icon itself cannot give it back, and ObrazekBunky reads that index later.
 */
#include "komponenty/SeznamItinerare.h"

#include <QTreeWidget>

#include "komponenty/PolozkyMist.h"
#include "komponenty/SloupceItinerare.h"
#include "route/IkonyMist.h"
#include "route/Itinerar.h"

namespace {

constexpr int RoleObrazku = Qt::UserRole + 1;

void NastavObrazek(QTreeWidgetItem* polozka, int sloupec, const TIkonyMist& ikony, int index) {
  polozka->setIcon(sloupec, IkonaSeznamu(ikony, index));
  polozka->setData(sloupec, RoleObrazku, index);
}

}  // namespace

int ObrazekBunky(const QTreeWidgetItem* polozka, int sloupec) {
  const QVariant index = polozka->data(sloupec, RoleObrazku);
  // The validity test matters because toInt on an empty variant gives 0, which would pass for the
  // first image.
  return index.isValid() ? index.toInt() : -1;
}

void NaplnItinerar(const TItinerar& itinerar, QTreeWidget* radky, const TIkonyMist& ikony,
                   QTreeWidget* statistika, const TIkonyMist& ikonyStatistiky) {
  // Clearing deletes the old items, so pointers to earlier rows must not be used after this.
  radky->clear();
  radky->setIconSize(ikony.Velikost);
  const QList<Qt::Alignment> zarovnani = ZarovnaniSloupcuItinerare();
  // Bounded by both counts, so a list with fewer columns than there are alignments is filled as
  // far as it goes.
  for (int k = 0; k < radky->columnCount() && k < zarovnani.size(); ++k)
    radky->headerItem()->setTextAlignment(k, zarovnani[k]);
  for (const TRadekItinerare& r : itinerar.Radky) {
    // Constructing the item with the list as parent appends it and gives the list ownership.
    auto* polozka = new QTreeWidgetItem(radky, QStringList{r.Titulek} + r.Podpolozky);
    NastavObrazek(polozka, 0, ikony, r.Obrazek);
    // Image i belongs to text i of Podpolozky, one column further right because the title takes
    // column 0.
    for (qsizetype i = 0; i < r.Obrazky.size(); ++i)
      NastavObrazek(polozka, int(i) + 1, ikony, r.Obrazky[i]);
    // Only the row's own cells: a row's cell count is the number of its texts.
    for (int k = 0; k < polozka->columnCount() && k < zarovnani.size(); ++k)
      polozka->setTextAlignment(k, zarovnani[k]);
    NastavUzelPolozky(polozka, r.Uzel);
  }
  statistika->clear();
  statistika->setIconSize(ikonyStatistiky.Velikost);
  for (const TRadekStatistiky& r : itinerar.Statistika) {
    auto* polozka = new QTreeWidgetItem(statistika, QStringList{r.Titulek} + r.Podpolozky);
    NastavObrazek(polozka, 0, ikonyStatistiky, r.Obrazek);
    NastavUzelPolozky(polozka, r.Uzel);
  }
}

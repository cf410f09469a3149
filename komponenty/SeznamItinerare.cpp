#include "komponenty/SeznamItinerare.h"

#include <QTreeWidget>

#include "komponenty/PolozkyMist.h"
#include "route/IkonyMist.h"
#include "route/Itinerar.h"

void NaplnItinerar(const TItinerar& itinerar, QTreeWidget* radky, const TIkonyMist& ikony,
                   QTreeWidget* statistika, const TIkonyMist& ikonyStatistiky) {
  radky->clear();
  radky->setIconSize(ikony.Velikost);
  for (const TRadekItinerare& r : itinerar.Radky) {
    auto* polozka = new QTreeWidgetItem(radky, QStringList{r.Titulek} + r.Podpolozky);
    polozka->setIcon(0, IkonaSeznamu(ikony, r.Obrazek));
    for (qsizetype i = 0; i < r.Obrazky.size(); ++i)
      polozka->setIcon(int(i) + 1, IkonaSeznamu(ikony, r.Obrazky[i]));
    NastavUzelPolozky(polozka, r.Uzel);
  }
  statistika->clear();
  statistika->setIconSize(ikonyStatistiky.Velikost);
  for (const TRadekStatistiky& r : itinerar.Statistika) {
    auto* polozka = new QTreeWidgetItem(statistika, QStringList{r.Titulek} + r.Podpolozky);
    polozka->setIcon(0, IkonaSeznamu(ikonyStatistiky, r.Obrazek));
    NastavUzelPolozky(polozka, r.Uzel);
  }
}

// The itinerary columns of the settings, which start-up and the settings dialog apply.

#include <QTreeWidget>

#include "app/hlavni/Unit1.h"
#include "app/nastaveni/Nastaveni.h"
#include "app/okna/ZastupciDeniku.h"
#include "diary/okna/Denik.h"
#include "komponenty/Komponenty.h"

namespace {

constexpr int VychoziSirkaSloupce = 50;

}  // namespace

void TForm1::NastavSloupceItinerare() {
  if (!FNast) return;
  for (int i = 0; i < PocetSloupcuItinerare && i < LVItinerar->columnCount(); ++i) {
    // A reference, so the default goes back into the settings: a column switched on with width 0
    // is stored as 50. A column switched off is shown at 0 but keeps its stored width, which
    // returns when it is switched on again.
    qint32& sirka = FNast->ItinerarSirkaSloupce[std::size_t(i)];
    if (FNast->ItinerarSloupec[std::size_t(i)] && sirka < 1) sirka = VychoziSirkaSloupce;
    const int zobrazena = FNast->ItinerarSloupec[std::size_t(i)] ? sirka : 0;
    NastavSirkuSloupce(LVItinerar, i, zobrazena);
    if (FDenik) NastavSirkuSloupce(FDenik->LVItinerar, i, zobrazena);
  }
}

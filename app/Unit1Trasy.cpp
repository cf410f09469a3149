// The route steps that start-up and shutdown call: the route file of the command line, the save
// question at the close, and the itinerary columns of the settings.

#include <QTreeWidget>

#include "app/Komponenty.h"
#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "app/ZastupciDeniku.h"
#include "model/Stat.h"
#include "model/Zprava.h"

namespace {

constexpr int VychoziSirkaSloupce = 50;

}  // namespace

void TForm1::OtevriTrasu(const QString& soubor) {
  QString chyba;
  const QString oblasti = TStat::NactiSeznamOblastiTrasy(soubor, &chyba);
  if (oblasti.isEmpty()) {
    FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
    return;
  }
  OtevriOblasti(oblasti);
}

bool TForm1::DotazUlozitTrasu() {
  if (!Trasa || !TrasaZmenena) return true;
  // Until routes can be saved, only declining to save lets the caller go on.
  return FZprava.Zobraz(Texty.UlozitTrasu, TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNeStorno) ==
         TFZprava::Ne;
}

void TForm1::NastavSloupceItinerare() {
  if (!FNast) return;
  for (int i = 0; i < PocetSloupcuItinerare && i < LVItinerar->columnCount(); ++i) {
    qint32& sirka = FNast->ItinerarSirkaSloupce[std::size_t(i)];
    if (FNast->ItinerarSloupec[std::size_t(i)] && sirka < 1) sirka = VychoziSirkaSloupce;
    const int zobrazena = FNast->ItinerarSloupec[std::size_t(i)] ? sirka : 0;
    NastavSirkuSloupce(LVItinerar, i, zobrazena);
    if (FDenik) NastavSirkuSloupce(FDenik->LVItinerar, i, zobrazena);
  }
}

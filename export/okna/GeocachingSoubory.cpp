// The geocache window's file commands: a cache file read into the open area, the area's caches
// saved to a file.

#include <QTreeWidget>

#include "export/okna/Geocaching.h"
#include "export/soubory/Kese.h"
#include "export/soubory/KeseVOblasti.h"
#include "export/soubory/OblastiMimo.h"
#include "mapview/Mapa.h"
#include "model/Uzel.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/Stat.h"

namespace {

bool VPohledu(const TMapa& mapa, const TUzel& kes) {
  return mapa.Zapad < kes.Delka && kes.Delka < mapa.Vychod && mapa.Jih < kes.Sirka &&
         kes.Sirka < mapa.Sever;
}

}  // namespace

bool TFGeocaching::NactiKese() {
  if (!oblast_ || !mapa_ || !stat_) return false;
  const QString soubor = VyberSouborKesi ? VyberSouborKesi() : DialogOtevreni();
  if (soubor.isEmpty()) return false;
  QList<TKes> kese;
  QString chyba;
  if (!::NactiKese(soubor, kese, chyba)) {
    FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
    return false;
  }
  const TKeseVOblasti pridane = PridejKese(*oblast_, stat_->Hlavicky, kese);
  bool prekreslit = false;
  for (TUzel* kes : pridane.Pridane) {
    PridejRadek(kes);
    prekreslit = prekreslit || VPohledu(*mapa_, *kes);
  }
  if (prekreslit) Prekresli();
  // A file that ended early: what it closed before was added, and where it ended is told.
  if (!chyba.isEmpty()) FZprava.Zobraz(chyba, TFZprava::IkonaVarovani, TFZprava::TlacitkaOK);
  // Caches left out are told of even when no installed area holds them.
  if (pridane.Mimo > 0)
    FZprava.Zobraz(ZpravaKeseMimo(pridane.Mimo, pridane.Oblasti), TFZprava::IkonaInfo,
                   TFZprava::TlacitkaOK);
  return true;
}

void TFGeocaching::BUlozitClick() {
  if (!oblast_) return;
  auto [soubor, filtr] = VyberSouborUlozeni ? VyberSouborUlozeni() : DialogUlozeni();
  if (soubor.isEmpty()) return;
  const bool loc = filtr == 1;
  const QString pripona = loc ? QStringLiteral(".loc") : QStringLiteral(".gpx");
  if (!soubor.toLower().endsWith(pripona)) soubor += pripona;
  QString chyba;
  if (!UlozKese(soubor, loc, KeseOblasti(*oblast_), chyba))
    FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
}

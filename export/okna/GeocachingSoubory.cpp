// The geocache window's file commands: a cache file read into the open area, the area's caches
// saved to a file.

#include <QTreeWidget>

#include "export/okna/Geocaching.h"
#include "export/soubory/Kese.h"
#include "export/soubory/OblastiMimo.h"
#include "mapview/Mapa.h"
#include "model/Cisla.h"
#include "model/Prvky.h"
#include "model/Uzel.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/Stat.h"

namespace {

TUzel* NovaKes(const TKes& k) {
  auto* kes = new TUzel;
  kes->Jmeno = k.Kod;
  kes->Text = k.Text;
  kes->WebOdkaz = k.Odkaz;
  kes->Druh = DruhKes;
  kes->Vyznam = 1;
  kes->Sirka = Zaokrouhli(k.Sirka, 6);
  kes->Delka = Zaokrouhli(k.Delka, 6);
  return kes;
}

bool VPohledu(const TMapa& mapa, const TKes& k) {
  return mapa.Zapad < k.Delka && k.Delka < mapa.Vychod && mapa.Jih < k.Sirka &&
         k.Sirka < mapa.Sever;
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
  TOblastiMimo mimo(*oblast_, stat_->Hlavicky);
  qint32 mimoOblast = 0;
  bool prekreslit = false;
  for (const TKes& k : std::as_const(kese)) {
    if (mimo.Pridej(k.Delka, k.Sirka)) {
      ++mimoOblast;
      continue;
    }
    TUzel* kes = NovaKes(k);
    oblast_->Uzly.Pridej(kes);
    PridejRadek(kes);
    prekreslit = prekreslit || VPohledu(*mapa_, k);
  }
  if (prekreslit) Prekresli();
  // Caches left out are told of even when no installed area holds them.
  if (mimoOblast > 0)
    FZprava.Zobraz(ZpravaKeseMimo(mimoOblast, mimo.Nazvy()), TFZprava::IkonaInfo,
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
  QList<TKes> kese;
  for (const TUzel* u : Prvky(oblast_->Uzly))
    if (u && u->Druh == DruhKes) kese.append({u->Jmeno, u->Text, u->WebOdkaz, u->Sirka, u->Delka});
  QString chyba;
  if (!UlozKese(soubor, loc, kese, chyba))
    FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
}

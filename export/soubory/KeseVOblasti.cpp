/*
 * Converts caches to places of an area and back, mapping the same fields in both directions; the
 * kind DruhKes is what marks a place as a cache.
 */
#include "export/soubory/KeseVOblasti.h"

#include "export/soubory/OblastiMimo.h"
#include "model/Cisla.h"
#include "model/Prvky.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"

TKeseVOblasti PridejKese(TOblast& oblast, const THlavicky& instalovane, const QList<TKes>& kese) {
  TKeseVOblasti vysledek;
  TOblastiMimo mimo(oblast, instalovane);
  for (const TKes& k : kese) {
    // True means the cache lies outside; the call also notes the areas holding it, which Nazvy
    // returns below. The test sees the unrounded position.
    if (mimo.Pridej(k.Delka, k.Sirka)) {
      ++vysledek.Mimo;
      continue;
    }
    auto* kes = new TUzel;
    kes->Jmeno = k.Kod;
    kes->Text = k.Text;
    kes->WebOdkaz = k.Odkaz;
    kes->Druh = DruhKes;
    kes->Vyznam = 1;
    kes->Sirka = Zaokrouhli(k.Sirka, 6);
    kes->Delka = Zaokrouhli(k.Delka, 6);
    oblast.Uzly.Pridej(kes);
    vysledek.Pridane.append(kes);
  }
  vysledek.Oblasti = mimo.Nazvy();
  return vysledek;
}

QList<TKes> KeseOblasti(TOblast& oblast) {
  QList<TKes> kese;
  for (const TUzel* u : Prvky(oblast.Uzly))
    if (u && u->Druh == DruhKes) kese.append({u->Jmeno, u->Text, u->WebOdkaz, u->Sirka, u->Delka});
  return kese;
}

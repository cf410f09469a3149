/*
 * Wraps a single path as a leg from a to b and appends it to the leg cache that the route search
 * consults first.
 */
#include "route/UsekCesty.h"

#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"

TTrasa* UlozUsek(TOblast& oblast, TUzel* a, THrana* cesta, TUzel* b) {
  if (!a || !cesta || !b) return nullptr;
  auto* usek = new TTrasa;
  usek->Zacni(a);
  usek->PridejHranu(cesta, b);
  oblast.Useky->Pridej(usek);
  return usek;
}

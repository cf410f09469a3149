// The route search of an area: a leg from the cache, over a direct path, or from the graph
// search, in that order.

#include "model/Hrana.h"
#include "model/Prubeh.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "route/FiltrHledani.h"
#include "route/HledaniGrafu.h"

namespace {

void Dokonci(TPrubeh* prubeh, int start, int podil) {
  if (prubeh) prubeh->Nastav(start + podil);
}

// A leg of a single path is never reused reversed: the direct paths decide it again.
TTrasa* ZUlozenych(TUkazateleNaTrasy& useky, const TUzel* a, const TUzel* b) {
  for (TTrasa* r = useky.Prvni(); r; r = useky.Dalsi()) {
    const TUzel* prvni = r->Uzly->Prvni();
    const TUzel* posledni = r->Uzly->Posledni();
    if (prvni == a && posledni == b) return r;
    if (prvni == b && posledni == a && r->Hrany->Pocet() > 1) return r->Otoc();
  }
  return nullptr;
}

void PrimeCesty(TUzel* a, const TUzel* b, const TFiltrHledani& filtr, TUkazateleNaHrany& prime) {
  for (qint32 i = 1; i <= a->PocetHran(); ++i) {
    THrana* h = a->Hrana(i);
    if (!h || !filtr.Propousti(*h)) continue;
    const TUzel* konec = h->Uzel(1) == a ? h->Uzel(2) : h->Uzel(1);
    if (konec == b) prime.Pridej(h);
  }
}

// Along the links that the graph search left, which lead from a to b.
TTrasa* PodleOdkazu(TUzel* a, const TUzel* b) {
  auto* trasa = new TTrasa;
  trasa->Zacni(a);
  for (TUzel* x = a; x != b; x = x->PredchoziUzel)
    trasa->PridejHranu(x->PrichoziHrana, x->PredchoziUzel);
  return trasa;
}

}  // namespace

TTrasa* TOblast::NajdiTrasu(TUzel* a, TUzel* b, const TFiltrHledani& filtr,
                            TUkazateleNaHrany& prime, TPrubeh* prubeh, int podil) {
  if (!a || !b) return nullptr;
  const int start = prubeh ? prubeh->Pozice() : 0;
  if (TTrasa* ulozena = ZUlozenych(*Useky, a, b)) {
    Dokonci(prubeh, start, podil);
    return ulozena;
  }
  PrimeCesty(a, b, filtr, prime);
  if (prime.Pocet() > 0) {
    Dokonci(prubeh, start, podil);
    if (prime.Pocet() > 1) return nullptr;
    auto* trasa = new TTrasa;
    trasa->Zacni(a);
    trasa->PridejHranu(prime.Prvni(), b);
    return trasa;
  }
  if (!THledaniGrafu(SitHledani(), filtr, prubeh, podil).Najdi(a, b)) return nullptr;
  TTrasa* trasa = PodleOdkazu(a, b);
  Useky->Pridej(trasa);
  Dokonci(prubeh, start, podil);
  return trasa;
}

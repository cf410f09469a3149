// The consistency check of a generated area of 100,000 places and 150,000 paths, beside one pass
// over the same places, paths and their profile points: what the check adds to a walk.
#include <benchmark/benchmark.h>

#include <memory>

#include "admin/Kontrola.h"
#include "model/Body.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "tools/Teren.h"
#include "tools/VzorovaOblast.h"

using namespace Qt::StringLiterals;

namespace {

TOblast& Velka() {
  static TVzorovaOblast vzor = [] {
    TZadaniOblasti z;
    z.Id = 120;
    z.Jmeno = u"Velká oblast"_s;
    z.Sit = {13.0, 49.0, 15.75, 50.25, 400, 250, 1.5};
    z.Media = false;
    z.PocetTras = 0;
    TVzorovaOblast v = GenerujOblast(z, TTeren(20140214));
    // No stored-routes file to read: the check then walks an empty list.
    v.Oblast->Trasy = std::make_unique<TUkazateleNaTrasy>();
    return v;
  }();
  return *vzor.Oblast;
}

void Kontrola(benchmark::State& stav) {
  TOblast& oblast = Velka();
  for (auto _ : stav) benchmark::DoNotOptimize(KontrolujOblast(oblast, {}, nullptr).size());
}

void PrujezdOblasti(benchmark::State& stav) {
  TOblast& oblast = Velka();
  for (auto _ : stav) {
    double soucet = 0;
    for (THrana* h = oblast.Hrany.Prvni(); h; h = oblast.Hrany.Dalsi()) {
      soucet += h->Delka + h->Uzel(1)->Vyska;
      for (qint32 i = 0; i < h->Profil->Pocet(); ++i) soucet += h->Profil->BodNa(i)->y;
    }
    for (TUzel* u = oblast.Uzly.Prvni(); u; u = oblast.Uzly.Dalsi())
      soucet += u->Delka + u->Sirka + u->PocetHran();
    benchmark::DoNotOptimize(soucet);
  }
}

}  // namespace

BENCHMARK(Kontrola)->Unit(benchmark::kMillisecond);
BENCHMARK(PrujezdOblasti)->Unit(benchmark::kMillisecond);

// The path editor's end-place list on a generated area of 100,000 places: brought in step item by
// item, as every reopening of the editor does, beside emptying and filling it again.
#include <benchmark/benchmark.h>

#include <QComboBox>

#include "admin/okna/SeznamMist.h"
#include "bench/VelkaOblast.h"
#include "model/Prvky.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"

namespace {

// A place halfway down the list, the end the editor selects.
TUzel* Konec() { return VelkaOblast().Uzly.Najdi(VelkaOblast().Uzly.Pocet() / 2); }

void MistaNaMiste(benchmark::State& stav) {
  QComboBox seznam;
  SrovnejMista(&seznam, VelkaOblast().Uzly, Konec(), nullptr);
  for (auto _ : stav) SrovnejMista(&seznam, VelkaOblast().Uzly, Konec(), nullptr);
  stav.counters["polozky"] = seznam.count();
}

void MistaZnovu(benchmark::State& stav) {
  QComboBox seznam;
  for (auto _ : stav) {
    seznam.clear();
    int i = 0;
    for (TUzel* u : Prvky(VelkaOblast().Uzly)) {
      if (u->Druh == DruhTuristickaZnamka || u->Druh == DruhKes) continue;
      seznam.addItem(QString());
      NastavPolozku(&seznam, i++, u, nullptr);
    }
  }
  stav.counters["polozky"] = seznam.count();
}

}  // namespace

BENCHMARK(MistaNaMiste)->Unit(benchmark::kMillisecond);
BENCHMARK(MistaZnovu)->Unit(benchmark::kMillisecond);

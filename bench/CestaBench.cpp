// The path editor's end-place list on a generated area of 100,000 places: brought in step item by
// item, as every reopening of the editor does, beside emptying and filling it again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>

#include "admin/okna/SeznamMist.h"
#include "model/Prvky.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "tools/Teren.h"
#include "tools/VzorovaOblast.h"

namespace {

TOblast& Velka() {
  static const TVzorovaOblast vzor = [] {
    TZadaniOblasti z;
    z.Id = 120;
    z.Jmeno = QStringLiteral("Velká oblast");
    z.Sit = {13.0, 49.0, 15.75, 50.25, 400, 250, 1.5};
    z.Media = false;
    z.PocetTras = 0;
    return GenerujOblast(z, TTeren(20140214));
  }();
  return *vzor.Oblast;
}

// A place halfway down the list, the end the editor selects.
TUzel* Konec() { return Velka().Uzly.Najdi(Velka().Uzly.Pocet() / 2); }

void MistaNaMiste(benchmark::State& stav) {
  QComboBox seznam;
  SrovnejMista(&seznam, Velka().Uzly, Konec(), nullptr);
  for (auto _ : stav) SrovnejMista(&seznam, Velka().Uzly, Konec(), nullptr);
  stav.counters["polozky"] = seznam.count();
}

void MistaZnovu(benchmark::State& stav) {
  QComboBox seznam;
  for (auto _ : stav) {
    seznam.clear();
    int i = 0;
    for (TUzel* u : Prvky(Velka().Uzly)) {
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

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikace(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

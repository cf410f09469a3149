// The statistics chart's periods of a long diary summed, beside summing its distances in a plain
// loop: the filters and the second quantity should cost a small multiple of the bare sum.
#include <benchmark/benchmark.h>

#include <memory>

#include "diary/soubory/Denik.h"
#include "diary/soubory/StatistikaDeniku.h"

namespace {

constexpr int Vyletu = 20000;

std::unique_ptr<TDenik> DlouhyDenik() {
  auto denik = std::make_unique<TDenik>();
  for (int i = 0; i < Vyletu; ++i) {
    auto* v = new TVylet;
    v->Datum = QDate(1990, 1, 1).addDays(i % 12000);
    v->Delka = 20 + i % 37 * 0.7;
    v->PrumernaRychlost = 11.5 + i % 9;
    v->CistyCas = 0.08 + i % 5 * 0.01;
    v->PrumernyTep = 120 + i % 40;
    v->Kolo = i % 3 ? QStringLiteral("Author") : QStringLiteral("Kellys");
    denik->Pridej(v);
  }
  return denik;
}

void PrepocitaniStatistiky(benchmark::State& stav) {
  const auto denik = DlouhyDenik();
  TFiltrStatistiky filtr;
  filtr.KDatu = true;
  filtr.MesicDatumu = 9;
  filtr.DenDatumu = 30;
  filtr.Graf = 6;
  filtr.Kolo = QStringLiteral("author");
  for (auto _ : stav) {
    bool prosel = false;
    const TObdobi obdobi = SectiObdobi(*denik, filtr, prosel);
    benchmark::DoNotOptimize(obdobi.size());
  }
}

void SoucetVzdalenosti(benchmark::State& stav) {
  const auto denik = DlouhyDenik();
  for (auto _ : stav) {
    float soucet = 0;
    for (qsizetype i = 0; i < denik->Pocet(); ++i) soucet += float(denik->Dej(i)->Delka);
    benchmark::DoNotOptimize(soucet);
  }
}

}  // namespace

BENCHMARK(PrepocitaniStatistiky)->Unit(benchmark::kMicrosecond);
BENCHMARK(SoucetVzdalenosti)->Unit(benchmark::kMicrosecond);

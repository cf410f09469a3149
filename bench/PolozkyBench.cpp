// The tagged-text reader beside a bare pass over the same bytes.
#include <benchmark/benchmark.h>

#include "model/Polozky.h"

namespace {

// The last field of a record is closed by KonecZaznamu instead of DalsiPolozka. Record 0 holds
// 14.4187354 and 50.0912345, and by record 99999 each has moved by almost 1, so the decimals to
// parse keep varying.
QByteArray Zaznamy(int pocet) {
  QByteArray data;
  for (int i = 0; i < pocet; ++i) {
    ZapisPolozku(0, CeleNaText(i), DalsiPolozka, data);
    ZapisPolozku(1, QString::fromUtf8("Horní Údolí pod Kamenem"), DalsiPolozka, data);
    ZapisPolozku(4, DesetinneNaText(14.4187354 + i * 1e-5), DalsiPolozka, data);
    ZapisPolozku(5, DesetinneNaText(50.0912345 - i * 1e-5), KonecZaznamu, data);
  }
  return data;
}

void CteniPolozek(benchmark::State& stav) {
  const QByteArray data = Zaznamy(100000);
  for (auto _ : stav) {
    TCtecPolozek ctec(data);
    TChybaCteni chyba;
    double soucet = 0;
    while (!ctec.Konec()) {
      CtiZaznam(
          ctec,
          [&](quint8 tag, const QString& h) {
            double x = 0;
            // Tags 4 and 5 are parsed and summed; the comma expression yields true, so only a
            // failed parse returns false.
            return tag < 4 || (CtiDesetinne(h, x) && (soucet += x, true));
          },
          chyba);
    }
    benchmark::DoNotOptimize(soucet);
  }
  stav.SetBytesProcessed(stav.iterations() * data.size());
}

void PrujezdBajtu(benchmark::State& stav) {
  const QByteArray data = Zaznamy(100000);
  for (auto _ : stav) {
    int ridicich = 0;
    // Without the cast, bytes above 127 would be negative where char is signed and would count as
    // below 4.
    for (const char b : data) ridicich += quint8(b) < 4;
    benchmark::DoNotOptimize(ridicich);
  }
  stav.SetBytesProcessed(stav.iterations() * data.size());
}

}  // namespace

BENCHMARK(CteniPolozek)->Unit(benchmark::kMillisecond);
BENCHMARK(PrujezdBajtu)->Unit(benchmark::kMillisecond);

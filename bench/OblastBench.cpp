// Loading and saving a large generated area, beside a bare read of the same file and one pass
// over its bytes.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "model/Oblast.h"
#include "model/Slozky.h"
#include "tools/Teren.h"
#include "tools/VzorovaOblast.h"

using namespace Qt::StringLiterals;

namespace {

const QString Nazev = u"120"_s;

// 100,000 places and 150,000 paths, generated and saved once for all the benchmarks.
class TVelkaOblast {
 public:
  static const TVelkaOblast& Jedina() {
    static const TVelkaOblast oblast;
    return oblast;
  }

  QString Soubor() const { return SlozkaOblasti() + Nazev + u".obl"_s; }
  qint64 Velikost() const { return QFileInfo(Soubor()).size(); }

 private:
  TVelkaOblast() {
    NastavSlozkuProgramu(slozka_.path());
    QDir().mkpath(SlozkaOblasti());
    TZadaniOblasti z;
    z.Id = 120;
    z.Jmeno = u"Velká oblast"_s;
    z.Sit = {13.0, 49.0, 15.75, 50.25, 400, 250, 1.5};
    z.Media = false;
    z.PocetTras = 0;
    TVzorovaOblast v = GenerujOblast(z, TTeren(20140214));
    QString chyba;
    if (!v.Oblast->Uloz(&chyba)) std::fprintf(stderr, "%s\n", qPrintable(chyba));
  }

  QTemporaryDir slozka_;
};

std::unique_ptr<TOblast> Nactena() {
  auto oblast = std::make_unique<TOblast>();
  oblast->NastavSoubor(Nazev);
  oblast->Nacti(true, true, QString(), nullptr, 85);
  return oblast;
}

void NacteniOblasti(benchmark::State& stav) {
  const TVelkaOblast& velka = TVelkaOblast::Jedina();
  for (auto _ : stav) {
    std::unique_ptr<TOblast> oblast = Nactena();
    benchmark::DoNotOptimize(oblast->Uzly.Pocet());
    stav.PauseTiming();
    oblast.reset();
    stav.ResumeTiming();
  }
  stav.SetBytesProcessed(stav.iterations() * velka.Velikost());
}

void UlozeniOblasti(benchmark::State& stav) {
  const TVelkaOblast& velka = TVelkaOblast::Jedina();
  std::unique_ptr<TOblast> oblast = Nactena();
  for (auto _ : stav) benchmark::DoNotOptimize(oblast->Uloz());
  stav.SetBytesProcessed(stav.iterations() * velka.Velikost());
}

void CteniSouboru(benchmark::State& stav) {
  const TVelkaOblast& velka = TVelkaOblast::Jedina();
  for (auto _ : stav) {
    QFile soubor(velka.Soubor());
    soubor.open(QIODevice::ReadOnly);
    const QByteArray bajty = soubor.readAll();
    int ridicich = 0;
    for (const char b : bajty) ridicich += quint8(b) < 4;
    benchmark::DoNotOptimize(ridicich);
  }
  stav.SetBytesProcessed(stav.iterations() * velka.Velikost());
}

}  // namespace

BENCHMARK(NacteniOblasti)->Unit(benchmark::kMillisecond);
BENCHMARK(UlozeniOblasti)->Unit(benchmark::kMillisecond);
BENCHMARK(CteniSouboru)->Unit(benchmark::kMillisecond);

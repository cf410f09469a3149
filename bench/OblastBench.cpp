// Reading an area of 100,000 places and 150,000 paths beside a bare pass over its bytes.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "model/Oblast.h"
#include "model/Slozky.h"

namespace {

constexpr int Mist = 100000;
constexpr int Cest = 150000;

// Written once into a folder that lives as long as the benchmarks: places of random names, paths
// between random places with a profile and a shape of four points each.
class TVelkaOblast {
 public:
  TVelkaOblast() {
    NastavSlozkuProgramu(slozka_.path());
    QDir().mkdir(SlozkaOblasti());
    TOblast& o = oblast_;
    o.NastavSoubor("110");
    o.Zeme = 1;
    quint32 semeno = 1;
    const auto nahodne = [&] { return (semeno = semeno * 1103515245u + 12345u) >> 8; };
    const char* const slova[] = {"Horní",  "Dolní", "Bílá",     "Černá", "Studánka",
                                 "Hřeben", "Chata", "Rozcestí", "Louka", "Vrch"};
    QList<TUzel*> uzly;
    for (int i = 0; i < Mist; ++i) {
      auto* u = new TUzel;
      u->Id = i;
      u->Jmeno = QString::fromUtf8(slova[nahodne() % 10]) + u' ' +
                 QString::fromUtf8(slova[nahodne() % 10]) + u' ' +
                 QString::number(nahodne() % 1000);
      u->Delka = 15 + (nahodne() % 100000) * 1e-5;
      u->Sirka = 50 + (nahodne() % 100000) * 1e-5;
      u->Vyska = nahodne() % 1500;
      uzly.append(u);
    }
    o.Uzly.VlozVsePodleNazvu(uzly);
    for (int i = 0; i < Cest; ++i) {
      auto* h = new THrana;
      h->Id = i;
      h->IdUzluA = int(nahodne() % Mist);
      h->IdUzluB = (h->IdUzluA + 1 + int(nahodne() % (Mist - 1))) % Mist;
      h->Delka = (nahodne() % 10000) * 1e-3;
      for (int k = 0; k < 4; ++k) {
        h->Profil->Pridej(new TBod{k * 0.25, double(nahodne() % 1500), false});
        h->Tvar->Pridej(
            new TBod{15 + (nahodne() % 100000) * 1e-5, 50 + (nahodne() % 100000) * 1e-5, false});
      }
      o.Hrany.Pridej(h);
    }
    o.Uloz();
    bajty_ = Cti(SlozkaOblasti() + "110.obl");
  }
  ~TVelkaOblast() { NastavSlozkuProgramu(QString()); }

  const QByteArray& Bajty() const { return bajty_; }
  TUkazateleNaUzly& Uzly() const { return oblast_.Uzly; }

 private:
  static QByteArray Cti(const QString& cesta) {
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir slozka_;
  mutable TOblast oblast_;
  QByteArray bajty_;
};

const TVelkaOblast& Oblast() {
  static const TVelkaOblast oblast;
  return oblast;
}

void CteniOblasti(benchmark::State& stav) {
  const TVelkaOblast& vzor = Oblast();
  for (auto _ : stav) {
    auto o = std::make_unique<TOblast>();
    o->NastavSoubor("110");
    benchmark::DoNotOptimize(o->Nacti(true, true, QString(), nullptr, 85).Precteno);
    stav.PauseTiming();
    o.reset();
    stav.ResumeTiming();
  }
  stav.SetBytesProcessed(stav.iterations() * vzor.Bajty().size());
}

// The places of an area in the file's order or in none, put in order of their names at once.
void RazeniMist(benchmark::State& stav) {
  const TVelkaOblast& vzor = Oblast();
  QList<TUzel*> uzly;
  for (TUzel* u = vzor.Uzly().Prvni(); u; u = vzor.Uzly().Dalsi()) uzly.append(u);
  if (stav.range(0) == 0) std::reverse(uzly.begin(), uzly.end());
  for (auto _ : stav) {
    TUkazateleNaUzly seznam;
    seznam.VlozVsePodleNazvu(uzly);
    benchmark::DoNotOptimize(seznam.Pocet());
  }
}

// Reading the file and counting its framing bytes: the floor any reader stands on.
void PrujezdSouboru(benchmark::State& stav) {
  const TVelkaOblast& vzor = Oblast();
  for (auto _ : stav) {
    QFile f(SlozkaOblasti() + "110.obl");
    f.open(QIODevice::ReadOnly);
    const QByteArray data = f.readAll();
    int ridicich = 0;
    for (const char b : data) ridicich += quint8(b) < 4;
    benchmark::DoNotOptimize(ridicich);
  }
  stav.SetBytesProcessed(stav.iterations() * vzor.Bajty().size());
}

// Every field of the file decoded and handed to no one: what the record readers add lies between
// this and the reading of the area.
void PrujezdPolozek(benchmark::State& stav) {
  const TVelkaOblast& vzor = Oblast();
  for (auto _ : stav) {
    TCtecPolozek ctec(vzor.Bajty());
    TChybaCteni chyba;
    qsizetype delka = 0;
    quint8 typ;
    while (ctec.CtiBajt(typ)) {
      int ridici = KonecZaznamu;
      while (ridici == KonecZaznamu && !ctec.Konec())
        ridici = CtiZaznam(
            ctec, [&](quint8, const QString& h) { return delka += h.size(), true; }, chyba);
    }
    benchmark::DoNotOptimize(delka);
  }
  stav.SetBytesProcessed(stav.iterations() * vzor.Bajty().size());
}

}  // namespace

BENCHMARK(CteniOblasti)->Unit(benchmark::kMillisecond);
BENCHMARK(RazeniMist)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(PrujezdPolozek)->Unit(benchmark::kMillisecond);
BENCHMARK(PrujezdSouboru)->Unit(benchmark::kMillisecond);

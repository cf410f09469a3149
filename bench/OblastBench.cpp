// Reading and saving a generated area of 100,000 places and 150,000 paths, beside a bare read
// of the same file with one pass over its bytes and a bare atomic write of the same bytes.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "model/Slozky.h"
#include "model/ZapisSouboru.h"
#include "model/oblast/Oblast.h"
#include "tools/VzorovaOblast.h"

using namespace Qt::StringLiterals;

namespace {

const QString Nazev = u"120"_s;

// Generated and written once into a folder that lives as long as the benchmarks: the sample
// areas' network, map objects and names, on a grid of 400 by 250 places.
class TVelkaOblast {
 public:
  TVelkaOblast() {
    NastavSlozkuProgramu(slozka_.path());
    QDir().mkdir(SlozkaOblasti());
    vzor_ = GenerujVelkouOblast();
    // The backups would time a copy that a bare write leaves out.
    vzor_.Oblast->ZalohovatOblast = false;
    QString chyba;
    if (!vzor_.Oblast->Uloz(&chyba)) std::fprintf(stderr, "%s\n", qPrintable(chyba));
    QFile f(Soubor());
    if (f.open(QIODevice::ReadOnly)) bajty_ = f.readAll();
  }
  ~TVelkaOblast() { NastavSlozkuProgramu(QString()); }

  static QString Soubor() { return SlozkaOblasti() + Nazev + u".obl"_s; }
  const QByteArray& Bajty() const { return bajty_; }
  TOblast& Oblast() const { return *vzor_.Oblast; }
  // The counts a reading of the file must give.
  bool Stejna(TOblast& o) const {
    return o.Uzly.Pocet() == Oblast().Uzly.Pocet() && o.Hrany.Pocet() == Oblast().Hrany.Pocet() &&
           o.Entity.Pocet() == Oblast().Entity.Pocet();
  }

 private:
  QTemporaryDir slozka_;
  TVzorovaOblast vzor_;
  QByteArray bajty_;
};

const TVelkaOblast& Velka() {
  static const TVelkaOblast oblast;
  return oblast;
}

void CteniOblasti(benchmark::State& stav) {
  const TVelkaOblast& vzor = Velka();
  for (auto _ : stav) {
    auto o = std::make_unique<TOblast>();
    o->NastavSoubor(Nazev);
    const bool precteno = o->Nacti(true, true, QString(), nullptr, 85).Precteno;
    stav.PauseTiming();
    if (!precteno || !vzor.Stejna(*o)) {
      stav.SkipWithError("the area did not read back whole");
      break;
    }
    o.reset();
    stav.ResumeTiming();
  }
  stav.SetBytesProcessed(stav.iterations() * vzor.Bajty().size());
}

void UlozeniOblasti(benchmark::State& stav) {
  const TVelkaOblast& vzor = Velka();
  for (auto _ : stav) {
    if (!vzor.Oblast().Uloz()) {
      stav.SkipWithError("the area was not saved");
      break;
    }
  }
  stav.SetBytesProcessed(stav.iterations() * vzor.Bajty().size());
}

// The same area as read back from its file, its places, paths and points laid out in the file's
// order, as a user saves what was opened.
void UlozeniNacteneOblasti(benchmark::State& stav) {
  const TVelkaOblast& vzor = Velka();
  auto o = std::make_unique<TOblast>();
  o->NastavSoubor(Nazev);
  o->ZalohovatOblast = false;
  if (!o->Nacti(true, true, QString(), nullptr, 85).Precteno || !vzor.Stejna(*o)) {
    stav.SkipWithError("the area did not read back whole");
    return;
  }
  for (auto _ : stav) {
    if (!o->Uloz()) {
      stav.SkipWithError("the area was not saved");
      break;
    }
  }
  stav.SetBytesProcessed(stav.iterations() * vzor.Bajty().size());
}

// The bytes the area writer gives, written the way it writes them: the floor of any save.
void ZapisBajtu(benchmark::State& stav) {
  const TVelkaOblast& vzor = Velka();
  for (auto _ : stav) {
    QString chyba;
    if (!UlozCele(TVelkaOblast::Soubor(), vzor.Bajty(), chyba)) {
      stav.SkipWithError("the file was not written");
      break;
    }
  }
  stav.SetBytesProcessed(stav.iterations() * vzor.Bajty().size());
}

// The places of an area in the file's order or in none, put in order of their names at once.
void RazeniMist(benchmark::State& stav) {
  const TVelkaOblast& vzor = Velka();
  QList<TUzel*> uzly;
  for (TUzel* u = vzor.Oblast().Uzly.Prvni(); u; u = vzor.Oblast().Uzly.Dalsi()) uzly.append(u);
  if (stav.range(0) == 0) std::reverse(uzly.begin(), uzly.end());
  for (auto _ : stav) {
    TUkazateleNaUzly seznam;
    seznam.VlozVsePodleNazvu(uzly);
    benchmark::DoNotOptimize(seznam.Pocet());
  }
}

// Reading the file and counting its framing bytes: the floor any reader stands on. The file is
// read into the same buffer each time, so that the floor is the copy and the pass alone: a new
// buffer of this size costs its first touches, or not, as the allocator's history decides.
void PrujezdSouboru(benchmark::State& stav) {
  const TVelkaOblast& vzor = Velka();
  QByteArray data(vzor.Bajty().size(), Qt::Uninitialized);
  for (auto _ : stav) {
    QFile f(TVelkaOblast::Soubor());
    f.open(QIODevice::ReadOnly);
    const qint64 precteno = f.read(data.data(), data.size());
    int ridicich = 0;
    for (const char b : QByteArrayView(data.constData(), precteno)) ridicich += quint8(b) < 4;
    benchmark::DoNotOptimize(ridicich);
  }
  stav.SetBytesProcessed(stav.iterations() * vzor.Bajty().size());
}

// Every field of the file decoded and handed to no one: what the record readers add lies between
// this and the reading of the area.
void PrujezdPolozek(benchmark::State& stav) {
  const TVelkaOblast& vzor = Velka();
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
BENCHMARK(UlozeniOblasti)->Unit(benchmark::kMillisecond);
BENCHMARK(UlozeniNacteneOblasti)->Unit(benchmark::kMillisecond);
BENCHMARK(ZapisBajtu)->Unit(benchmark::kMillisecond);
BENCHMARK(RazeniMist)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(PrujezdPolozek)->Unit(benchmark::kMillisecond);
BENCHMARK(PrujezdSouboru)->Unit(benchmark::kMillisecond);

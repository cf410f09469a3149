// A keystroke in the administration panel's filters on a generated area of 100,000 places:
// the list filled, shown and sorted, beside the bare list filler that only picks the rows.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QTreeWidget>

#include "admin/okna/Admin.h"
#include "bench/VelkaOblast.h"
#include "model/Hrana.h"
#include "model/Prvky.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "nazvy/NazvyKonstant.h"

namespace {

// The first letter of the middle place's name: a filter a user types.
QString Pismeno() {
  const QList<TUzel*> mista = Prvky(VelkaOblast().Uzly);
  return mista.isEmpty() ? QStringLiteral("B") : mista[mista.size() / 2]->Nazev().left(1);
}

TFAdmin& Panel() {
  static TFAdmin* panel = [] {
    auto* p = new TFAdmin;
    p->Oblast = &VelkaOblast();
    p->Nazvy = TNazvyKonstant::Vestavene();
    p->UplneSeznamy = true;
    return p;
  }();
  return *panel;
}

// Arg 0: the filter emptied, every place listed; 1: one letter typed.
QString Filtr(const benchmark::State& stav) { return stav.range(0) ? Pismeno() : QString(); }

void KlavesaMist(benchmark::State& stav) {
  TFAdmin& p = Panel();
  {
    const QSignalBlocker ticho(p.EUzel);
    p.EUzel->setText(Filtr(stav));
  }
  // Each keystroke replaces the rows of the one before it.
  p.EUzelChange();
  for (auto _ : stav) p.EUzelChange();
  stav.counters["radky"] = p.LVUzly->topLevelItemCount();
}

void PlnicMist(benchmark::State& stav) {
  const TNazvyKonstant nazvy = TNazvyKonstant::Vestavene();
  const QString filtr = Filtr(stav);
  qsizetype radku = 0;
  for (auto _ : stav)
    radku = VelkaOblast().NaplnSeznamUzlu(filtr, nazvy, true, nullptr, 100).size();
  stav.counters["radky"] = double(radku);
}

void KlavesaCest(benchmark::State& stav) {
  TFAdmin& p = Panel();
  {
    const QSignalBlocker ticho(p.EUzel1);
    p.EUzel1->setText(Filtr(stav));
  }
  p.EUzel1Change();
  for (auto _ : stav) p.EUzel1Change();
  stav.counters["radky"] = p.LVHrany->topLevelItemCount();
}

void PlnicCest(benchmark::State& stav) {
  const QString filtr = Filtr(stav);
  qsizetype radku = 0;
  for (auto _ : stav) radku = VelkaOblast().NaplnSeznamHran(filtr, {}, true, nullptr, 100).size();
  stav.counters["radky"] = double(radku);
}

}  // namespace

BENCHMARK(KlavesaMist)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PlnicMist)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(KlavesaCest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PlnicCest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The route search on grid networks of 10,000 to 300,000 places beside Boost's Dijkstra on the
// same graph with the same costs: a leg across the whole area, which the box of pass 1 cuts
// off, and a short leg inside the box; both also right after an edit of the network.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "route/FiltrHledani.h"

namespace {

constexpr double Krok = 0.002;  // degrees between neighbouring places

struct THranaBoost {
  double Cena;
};
using TGrafBoost =
    boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, THranaBoost>;

// Places on a grid joined to their right and upper neighbours, cut by a wall down the middle
// that only the top row crosses; lengths and classes vary from path to path, half the paths
// marked for skiing. The place list runs in an order unrelated to the grid, as display-name
// order does, and the places lie in memory in the order of the list.
class TMrizka {
 public:
  explicit TMrizka(int mist) : sloupcu_(int(std::lround(std::sqrt(double(mist))))) {
    radku_ = mist / sloupcu_;
    std::mt19937 g(110);
    std::vector<std::pair<int, int>> mrizka;
    for (int r = 0; r < radku_; ++r)
      for (int s = 0; s < sloupcu_; ++s) mrizka.emplace_back(r, s);
    // Made in the order of the list, as reading an area file makes them.
    std::shuffle(mrizka.begin(), mrizka.end(), g);
    for (const auto& [r, s] : mrizka) {
      auto* u = new TUzel;
      u->Id = Id(r, s);
      u->Delka = 15 + s * Krok;
      u->Sirka = 50 + r * Krok;
      Oblast.Uzly.Pridej(u);
    }
    qint32 id = 0;
    for (int r = 0; r < radku_; ++r) {
      for (int s = 0; s < sloupcu_; ++s) {
        const bool zed = s + 1 == sloupcu_ / 2 && r + 1 < radku_;
        if (s + 1 < sloupcu_ && !zed) Cesta(g, ++id, Id(r, s), Id(r, s + 1));
        if (r + 1 < radku_) Cesta(g, ++id, Id(r, s), Id(r + 1, s));
      }
    }
    Oblast.Propoj(nullptr, 0);
    Filtr = TFiltrHledani::Vychozi();
    StavBoost();
  }

  // Either side of the wall on the bottom row, and two places ten steps apart in the east half.
  std::pair<TUzel*, TUzel*> Pres() { return {Misto(0, 0), Misto(0, sloupcu_ - 1)}; }
  std::pair<TUzel*, TUzel*> Blizko() {
    const int r = radku_ / 2, s = sloupcu_ * 3 / 4;
    return {Misto(r, s), Misto(r + 5, s + 5)};
  }

  qint32 Pozice(const TUzel* u) const { return pozice_.at(u); }

  TOblast Oblast;
  TFiltrHledani Filtr;
  std::unique_ptr<TGrafBoost> Boost;

 private:
  qint32 Id(int r, int s) const { return r * sloupcu_ + s; }
  TUzel* Misto(int r, int s) { return Oblast.Uzly.Najdi(Id(r, s)); }

  void Cesta(std::mt19937& g, qint32 id, qint32 a, qint32 b) {
    auto* h = new THrana;
    h->Id = id;
    h->IdUzluA = a;
    h->IdUzluB = b;
    h->Delka = 0.1 + std::uniform_int_distribution<int>(0, 99)(g) * 0.001;
    if (std::bernoulli_distribution(0.5)(g)) {
      h->TypCesty = 10;
    } else {
      h->TypCesty = std::uniform_int_distribution<int>(0, 6)(g);
      h->SeznamZnaceni(RodinaLyze)->append(std::uniform_int_distribution<int>(1, 9)(g));
    }
    Oblast.Hrany.Pridej(h);
  }

  // Vertices numbered by the positions of the place list, each passing path an edge both ways.
  void StavBoost() {
    for (qint32 i = 0; i < Oblast.Uzly.Pocet(); ++i)
      pozice_[i == 0 ? Oblast.Uzly.Prvni() : Oblast.Uzly.Dalsi()] = i;
    std::vector<std::pair<qint32, qint32>> hrany;
    std::vector<THranaBoost> ceny;
    for (qint32 i = 0; i < Oblast.Hrany.Pocet(); ++i) {
      const THrana* h = i == 0 ? Oblast.Hrany.Prvni() : Oblast.Hrany.Dalsi();
      if (!Filtr.Propousti(*h)) continue;
      const qint32 a = Pozice(h->Uzel(1)), b = Pozice(h->Uzel(2));
      hrany.insert(hrany.end(), {{a, b}, {b, a}});
      ceny.insert(ceny.end(), {{Filtr.Cena(*h, h->Uzel(2))}, {Filtr.Cena(*h, h->Uzel(1))}});
    }
    Boost = std::make_unique<TGrafBoost>(boost::edges_are_unsorted_multi_pass, hrany.begin(),
                                         hrany.end(), ceny.begin(), size_t(Oblast.Uzly.Pocet()));
  }

  int sloupcu_, radku_;
  std::map<const TUzel*, qint32> pozice_;
};

// Boost stops once the start is settled, as the route search does.
struct TKonecBoost {};
struct TZastavNaStartu : boost::default_dijkstra_visitor {
  explicit TZastavNaStartu(size_t start) : Start(start) {}
  template <class G>
  void examine_vertex(size_t v, const G&) const {
    if (v == Start) throw TKonecBoost{};
  }
  size_t Start;
};

double Sekundy(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// With poZmene the network changed before every search, which then reads its copy anew.
template <class Usek>
void Hledani(benchmark::State& stav, Usek usek, bool poZmene = false) {
  static std::map<int, std::unique_ptr<TMrizka>> mrizky;
  auto& mrizka = mrizky[int(stav.range(0))];
  if (!mrizka) mrizka = std::make_unique<TMrizka>(int(stav.range(0)));
  const auto [a, b] = (mrizka.get()->*usek)();
  const qint32 n = mrizka->Oblast.Uzly.Pocet();
  std::vector<double> vzdalenosti(static_cast<size_t>(n));
  std::vector<size_t> predchozi(static_cast<size_t>(n));
  double nase = 0, boost = 0;
  for (auto _ : stav) {
    TUkazateleNaHrany prime;
    if (poZmene) mrizka->Oblast.ZmenaSite();
    const auto t0 = std::chrono::steady_clock::now();
    const TTrasa* trasa = mrizka->Oblast.NajdiTrasu(a, b, mrizka->Filtr, prime, nullptr, 0);
    const auto t1 = std::chrono::steady_clock::now();
    try {
      const TGrafBoost& g = *mrizka->Boost;
      const auto indexy = boost::get(boost::vertex_index, g);
      boost::dijkstra_shortest_paths(
          g, size_t(mrizka->Pozice(b)),
          boost::weight_map(boost::get(&THranaBoost::Cena, g))
              .distance_map(boost::make_iterator_property_map(vzdalenosti.begin(), indexy))
              .predecessor_map(boost::make_iterator_property_map(predchozi.begin(), indexy))
              .visitor(TZastavNaStartu(size_t(mrizka->Pozice(a)))));
    } catch (const TKonecBoost&) {
    }
    const auto t2 = std::chrono::steady_clock::now();
    if (!trasa || std::abs(a->Cena - vzdalenosti[size_t(mrizka->Pozice(a))]) > 1e-9) {
      stav.SkipWithError("the search and Boost disagree");
      break;
    }
    mrizka->Oblast.Useky->SmazVse();
    stav.SetIterationTime(Sekundy(t1 - t0));
    nase += Sekundy(t1 - t0);
    boost += Sekundy(t2 - t1);
  }
  stav.SetComplexityN(n);
  stav.counters["boost_ms"] = benchmark::Counter(boost * 1000, benchmark::Counter::kAvgIterations);
  stav.counters["pomer"] = nase / boost;
}

void CelaOblast(benchmark::State& stav) { Hledani(stav, &TMrizka::Pres); }
void VOkne(benchmark::State& stav) { Hledani(stav, &TMrizka::Blizko); }
void CelaOblastPoZmene(benchmark::State& stav) { Hledani(stav, &TMrizka::Pres, true); }
void VOknePoZmene(benchmark::State& stav) { Hledani(stav, &TMrizka::Blizko, true); }

}  // namespace

BENCHMARK(CelaOblast)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(300000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(VOkne)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(300000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// What the first search after an edit costs, the copy of the network read again.
BENCHMARK(CelaOblastPoZmene)->Arg(300000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(VOknePoZmene)->Arg(300000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The route search against its plain form on random networks: the same legs, direct paths,
// cache and leg costs, whatever the sizes, parallel paths, zero and negative costs, parts
// without a way between them and detours beyond the box.

#include <gtest/gtest.h>

#include <random>

#include "model/trasa/UkazateleNaTrasy.h"
#include "tests/model/OblastPomucky.h"
#include "tests/route/HledaniLinearne.h"
#include "tests/route/NahodnaSit.h"

namespace {

// Compares addresses, not contents: an equal route that is a separate object does not count. The
// answer decides whether the caller has to delete the route.
bool VUlozenych(TUkazateleNaTrasy& useky, const TTrasa* trasa) {
  for (TTrasa* r = useky.Prvni(); r; r = useky.Dalsi())
    if (r == trasa) return true;
  return false;
}

struct TVysledek {
  std::vector<qint32> Mista, Cesty, Prime;
  // Nalezena tells a null route from one whose id lists happen to be empty.
  bool Nalezena, Ulozena;
  double Cena;  // the start's distance after a graph search
};

// Runs one leg and keeps Useky as it is, so that later legs can meet the routes stored by earlier
// ones. The cost is therefore read only if the count grew during this leg; otherwise the start's
// distance may stem from an earlier search and 0 is taken.
template <class Hledej>
TVysledek Usek(TOblast& oblast, qint32 a, qint32 b, Hledej hledej) {
  TUzel* ua = oblast.Uzly.Najdi(a);
  TUkazateleNaHrany prime;
  const qint32 predtim = oblast.Useky->Pocet();
  TTrasa* trasa = hledej(ua, oblast.Uzly.Najdi(b), prime);
  const bool ulozena = VUlozenych(*oblast.Useky, trasa);
  TVysledek v{IdyMist(trasa),   IdyCest(trasa), IdyCest(prime),
              trasa != nullptr, ulozena,        oblast.Useky->Pocet() > predtim ? ua->Cena : 0};
  // A route outside Useky has no other owner here. Its ids were copied into v above, so it can go.
  if (!ulozena) delete trasa;
  return v;
}

TEST(HledaniPorovnani, FastSearchSettlesEveryLegAsThePlainScan) {
  struct Case {
    const char* nazev;
    TDruhSite druh;
    int oblasti;
  };
  // The last number is how many random areas are built: 620 in all, with ten legs in each.
  const Case cases[] = {
      {"two places", {2, 2, 0.1, 1, 0.5, 0}, 40},
      {"small and dense", {6, 16, 0.2, 1, 0.3, 0}, 150},
      {"sparse, in parts", {24, 26, 0.4, 3, 0.1, 0}, 120},
      {"wide: detours beyond the box", {40, 70, 1.0, 1, 0.1, 0}, 120},
      {"negative lengths", {14, 26, 0.3, 1, 0.2, 0.15}, 150},
      {"larger", {90, 220, 0.6, 2, 0.1, 0.02}, 40},
  };
  std::mt19937 g(2014);
  for (const auto& c : cases) {
    for (int n = 0; n < c.oblasti; ++n) {
      const TSit sit = NahodnaSit(g, c.druh);
      const TFiltrHledani filtr = NahodnyFiltr(g);
      auto rychla = Postav(sit);
      auto prosta = Postav(sit);
      std::uniform_int_distribution<qint32> misto(1, c.druh.Mist);
      qint32 a = 1, b = 2;
      for (int usek = 0; usek < 10; ++usek) {
        // Of ten values, 0 to 2 swap the ends, 3 to 5 repeat the last leg and 6 to 9 draw new
        // ends. Swaps and repeats bring back pairs for which Useky may already hold a route.
        const int volba = std::uniform_int_distribution<int>(0, 9)(g);
        if (volba < 3) std::swap(a, b);
        if (volba >= 6) {
          a = misto(g);
          do b = misto(g);
          while (b == a);
        }
        // Starts the bar at 100 and gives the leg a share of 50, hence the limits 100 and 150
        // checked below.
        TZaznamPrubehu prubeh(100);
        const TVysledek v = Usek(*rychla, a, b, [&](TUzel* x, TUzel* y, TUkazateleNaHrany& p) {
          return rychla->NajdiTrasu(x, y, filtr, p, &prubeh, 50);
        });
        const TVysledek w = Usek(*prosta, a, b, [&](TUzel* x, TUzel* y, TUkazateleNaHrany& p) {
          return NajdiTrasuLinearne(*prosta, x, y, filtr, p);
        });
        const auto kde = testing::Message() << c.nazev << ", area " << n << ", leg " << usek << ": "
                                            << a << " -> " << b;
        ASSERT_EQ(v.Nalezena, w.Nalezena) << kde;
        ASSERT_EQ(v.Mista, w.Mista) << kde;
        ASSERT_EQ(v.Cesty, w.Cesty) << kde;
        ASSERT_EQ(v.Prime, w.Prime) << kde;
        ASSERT_EQ(v.Ulozena, w.Ulozena) << kde;
        // Compared exactly: the two searches must also add up the costs alike.
        ASSERT_EQ(v.Cena, w.Cena) << kde;
        // Checked after each leg, as a route stored by one side alone would alter the legs that
        // follow.
        ASSERT_EQ(rychla->Useky->Pocet(), prosta->Useky->Pocet()) << kde;
        // The bar moves forward within the leg's share, and ends it when a leg is settled.
        int predtim = 100;
        for (const int pozice : prubeh.Hodnoty) {
          ASSERT_GE(pozice, predtim) << kde;
          ASSERT_LE(pozice, 150) << kde;
          predtim = pozice;
        }
        // A leg that found neither a route nor a direct path is not held to the end of its share.
        if (v.Nalezena || !v.Prime.empty()) {
          ASSERT_EQ(prubeh.Pozice(), 150) << kde;
        }
      }
    }
  }
}

}  // namespace

/*
 * Runs the search for a single leg on small areas built from values by Postav and compares the
 * places, paths, direct choices and cached legs it leaves. Several direct paths give no route and
 * are listed in prime for a choice; one direct path gives a route that stays out of the cache; a
 * leg found through other places goes into Useky. That decides ownership: a cached route is left
 * to the area, while the tests delete the others. The later tests ask for cached legs again, plant
 * stale search data in a place and follow the progress bar.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "model/trasa/UkazateleNaTrasy.h"
#include "tests/model/OblastPomucky.h"
#include "tests/route/SitHledani.h"

namespace {

constexpr double Nekonecno = std::numeric_limits<double>::infinity();

// The default filter with two settings replaced. The cases rely on its tables letting class 10,
// the default of a described path, through and stopping class 8.
TFiltrHledani Filtr(bool pouzeZnacene = true, quint8 preference = CenaDelka) {
  TFiltrHledani f = TFiltrHledani::Vychozi();
  f.PouzeZnacene = pouzeZnacene;
  f.Preference = preference;
  return f;
}

// A at 1, B at 2 and a long way through M (3) between them; a short way through O (4) wherever
// it lies. Without the long way only the short one is left.
TSit Okno(double ax, double ay, double bx, double by, double ox, double oy, bool dlouha = true) {
  // M is the midpoint of A and B, so it lies within the box around them. The way through O is 2
  // long and the one through M is 10, so an answer through M shows that O was left out of the
  // search.
  TSit sit{{{1, ax, ay}, {2, bx, by}, {3, (ax + bx) / 2, (ay + by) / 2}, {4, ox, oy}},
           {{12, 1, 4, 1}, {13, 4, 2, 1}}};
  if (dlouha) sit.Cesty.insert(sit.Cesty.end(), {{10, 1, 3, 5}, {11, 3, 2, 5}});
  return sit;
}

// B reaches A through X (3) and Y (4) at equal cost; the list order decides.
TSit Kosoctverec(std::vector<TMistoSite> mista, double delkaBX = 1) {
  // With the default length both ways are 2 long. A delkaBX of 0.5 makes the way through X 1.5
  // against 2, a difference that a search by climb must not see.
  return {mista, {{10, 2, 3, delkaBX}, {11, 2, 4, 1}, {12, 3, 1, 1}, {13, 4, 1, 1}}};
}

struct Case {
  const char* nazev;
  TSit sit;
  TFiltrHledani filtr;
  std::vector<qint32> mista;  // empty: no route
  std::vector<qint32> cesty;
  // The direct paths that pass the filter, in the order the search lists them; a single one is
  // listed here even though it also makes the route.
  std::vector<qint32> prime;
  // Legs in the cache afterwards; 0 does not mean that no route was found, since a single direct
  // path is not cached.
  qint32 useku;
};

TEST(NajdiTrasu, SettlesLegsAsTheFilterCostsAndTiesDecide) {
  // A place exactly on this latitude still counts as inside the box, and one double step beyond it
  // counts as outside, so the cases depend on the exact value of this sum.
  const double okraj = 50.0 + 0.05;
  // The preferences are told apart by ways that rank differently. In the climb case the way
  // through 3 is 2 long but rises from 500 to 700 at a profile point, while the way through 4 is 6
  // long and flat, so 4 wins. In the road and terrain cases the class 10 way is 4 long and the
  // class 3 way 2, and the preference alone turns the result. In the circle case, going 2, 3, 1
  // costs 1 and then 0, and stepping back to 3 gives -1, below its earlier 1, so the links close
  // on themselves and no route may come out.
  const Case cases[] = {
      {"one direct path, not cached", {{{1}, {2}}, {{7, 1, 2}}}, Filtr(), {1, 2}, {7}, {7}, 0},
      {"parallel paths in A's order",
       {{{1}, {2}}, {{8, 1, 2}, {7, 2, 1}}},
       Filtr(),
       {},
       {},
       {8, 7},
       0},
      {"a parallel path the filter stops",
       {{{1}, {2}}, {{8, 1, 2, 1, 8}, {7, 2, 1}}},
       Filtr(),
       {1, 2},
       {7},
       {7},
       0},
      {"graph search cached",
       {{{1}, {3}, {2}}, {{7, 1, 3}, {8, 3, 2}}},
       Filtr(),
       {1, 3, 2},
       {7, 8},
       {},
       1},
      {"forbidden class with an allowed ski marking",
       {{{1}, {3}, {2}}, {{7, 1, 3, 1, 8, {3}}, {8, 3, 2}}},
       Filtr(),
       {1, 3, 2},
       {7, 8},
       {},
       1},
      {"unmarked class 0 while marked only",
       {{{1}, {3}, {2}}, {{7, 1, 3, 1, 0}, {8, 3, 2}}},
       Filtr(),
       {},
       {},
       {},
       0},
      {"unmarked class 0 with every path",
       {{{1}, {3}, {2}}, {{7, 1, 3, 1, 0}, {8, 3, 2}}},
       Filtr(false),
       {1, 3, 2},
       {7, 8},
       {},
       1},
      {"class and marking outside the tables",
       {{{1}, {3}, {2}}, {{7, 1, 3, 1, 30, {31, -1}}, {8, 3, 2}}},
       Filtr(false),
       {},
       {},
       {},
       0},
      {"short way outside the box",
       Okno(15.0, 50.0, 15.2, 50.0, 15.1, 50.1),
       Filtr(),
       {1, 3, 2},
       {10, 11},
       {},
       1},
      {"only way outside the box: pass 2",
       Okno(15.0, 50.0, 15.2, 50.0, 15.1, 50.1, false),
       Filtr(),
       {1, 4, 2},
       {12, 13},
       {},
       1},
      {"on the box's north edge",
       Okno(15.0, 50.0, 15.2, 50.0, 15.1, okraj),
       Filtr(),
       {1, 4, 2},
       {12, 13},
       {},
       1},
      {"just beyond the north edge",
       Okno(15.0, 50.0, 15.2, 50.0, 15.1, std::nextafter(okraj, Nekonecno)),
       Filtr(),
       {1, 3, 2},
       {10, 11},
       {},
       1},
      {"same longitude: on the east edge",
       Okno(15.0, 50.0, 15.0, 50.2, 15.0 + 0.075, 50.1),
       Filtr(),
       {1, 4, 2},
       {12, 13},
       {},
       1},
      {"same longitude: beyond the west edge",
       Okno(15.0, 50.0, 15.0, 50.2, std::nextafter(15.0 - 0.075, -Nekonecno), 50.1),
       Filtr(),
       {1, 3, 2},
       {10, 11},
       {},
       1},
      {"equal ways: the earlier listed place first",
       Kosoctverec({{1}, {4}, {3}, {2}}),
       Filtr(),
       {1, 4, 2},
       {13, 11},
       {},
       1},
      {"equal ways, the other list order",
       Kosoctverec({{1}, {3}, {4}, {2}}),
       Filtr(),
       {1, 3, 2},
       {12, 10},
       {},
       1},
      {"no climb: the list order, not the length",
       Kosoctverec({{4, 15, 50, 500}, {3, 15, 50, 500}, {1, 15, 50, 400}, {2, 15, 50, 600}}, 0.5),
       Filtr(true, CenaStoupani),
       {1, 4, 2},
       {13, 11},
       {},
       1},
      {"no climb, shortest way",
       Kosoctverec({{4, 15, 50, 500}, {3, 15, 50, 500}, {1, 15, 50, 400}, {2, 15, 50, 600}}, 0.5),
       Filtr(true, CenaDelka),
       {1, 3, 2},
       {12, 10},
       {},
       1},
      {"climb over the profile's points",
       {{{1}, {3}, {4}, {2}},
        {{7, 1, 3, 1, 10, {}, {700}}, {8, 3, 2}, {9, 1, 4, 3}, {10, 4, 2, 3}}},
       Filtr(true, CenaStoupani),
       {1, 4, 2},
       {9, 10},
       {},
       1},
      {"roads preferred",
       {{{1}, {3}, {4}, {2}},
        {{7, 1, 3, 2, 10}, {8, 3, 2, 2, 10}, {9, 1, 4, 1, 3}, {10, 4, 2, 1, 3}}},
       Filtr(false, CenaSilnice),
       {1, 3, 2},
       {7, 8},
       {},
       1},
      {"terrain preferred",
       {{{1}, {3}, {4}, {2}},
        {{7, 1, 3, 2, 10}, {8, 3, 2, 2, 10}, {9, 1, 4, 1, 3}, {10, 4, 2, 1, 3}}},
       Filtr(false, CenaTeren),
       {1, 4, 2},
       {9, 10},
       {},
       1},
      {"links in a circle through a negative length",
       {{{1}, {3}, {2}}, {{7, 1, 3, -1}, {8, 3, 2, 1}}},
       Filtr(),
       {},
       {},
       {},
       0},
      {"no allowed path reaches the target",
       {{{1}, {3}, {2}, {4}}, {{7, 1, 3}, {8, 3, 4}, {9, 4, 2, 1, 8}}},
       Filtr(),
       {},
       {},
       {},
       0},
  };
  for (const auto& c : cases) {
    // A fresh area for each case, because a search leaves its costs and links in the places and
    // its legs in the cache.
    auto oblast = Postav(c.sit);
    TUkazateleNaHrany prime;
    TTrasa* trasa = oblast->NajdiTrasu(oblast->Uzly.Najdi(1), oblast->Uzly.Najdi(2), c.filtr, prime,
                                       nullptr, 0);
    EXPECT_EQ(trasa != nullptr, !c.mista.empty()) << c.nazev;
    EXPECT_EQ(IdyMist(trasa), c.mista) << c.nazev;
    EXPECT_EQ(IdyCest(trasa), c.cesty) << c.nazev;
    EXPECT_EQ(IdyCest(prime), c.prime) << c.nazev;
    // A wrong count ends the test here, since the checks and the delete below use the expected
    // count to tell who owns the route.
    ASSERT_EQ(oblast->Useky->Pocet(), c.useku) << c.nazev;
    if (c.useku > 0) {
      EXPECT_EQ(oblast->Useky->Prvni(), trasa) << c.nazev;
    }
    if (trasa && c.useku == 0) delete trasa;
  }
}

// A leg through several paths can be turned round from the cache, but a single cached path stands
// for a choice among parallel ones, so the opposite direction has to offer that choice again.
TEST(NajdiTrasu, CachedLegIsReusedAsItIsOrReversedOverMoreThanOnePath) {
  const TSit pres3{{{1}, {3}, {2}}, {{7, 1, 3}, {8, 3, 2}}};
  const TSit soubezne{{{1}, {2}}, {{7, 1, 2}, {8, 1, 2}}};
  struct Case {
    const char* nazev;
    TSit sit;
    // Such a leg has to be put in by hand, as a search over two parallel paths returns no route
    // and caches nothing.
    bool jednaCesta;  // the cache starts with the leg 1, 7, 2, as a parallel-path choice leaves
    qint32 a1, b1, a2, b2;
    std::vector<qint32> mista, cesty, prime;
    bool ulozena;  // the second search gives the cached route itself
  };
  const Case cases[] = {
      {"the same leg again", pres3, false, 1, 2, 1, 2, {1, 3, 2}, {7, 8}, {}, true},
      {"the leg swapped: reversed", pres3, false, 1, 2, 2, 1, {2, 3, 1}, {8, 7}, {}, false},
      {"a cached single path as it is", soubezne, true, 1, 2, 1, 2, {1, 2}, {7}, {}, true},
      {"a cached single path swapped: searched again",
       soubezne,
       true,
       1,
       2,
       2,
       1,
       {},
       {},
       {7, 8},
       false},
  };
  for (const auto& c : cases) {
    auto oblast = Postav(c.sit);
    const auto najdi = [&](qint32 a, qint32 b, TUkazateleNaHrany& prime) {
      return oblast->NajdiTrasu(oblast->Uzly.Najdi(a), oblast->Uzly.Najdi(b), Filtr(), prime,
                                nullptr, 0);
    };
    TUkazateleNaHrany prvniPrime, prime;
    TTrasa* prvni;
    if (c.jednaCesta) {
      prvni = new TTrasa;
      prvni->Zacni(oblast->Uzly.Najdi(1));
      prvni->PridejHranu(oblast->Hrany.Najdi(7), oblast->Uzly.Najdi(2));
      oblast->Useky->Pridej(prvni);
    } else {
      prvni = najdi(c.a1, c.b1, prvniPrime);
    }
    TTrasa* druha = najdi(c.a2, c.b2, prime);
    EXPECT_EQ(druha == prvni, c.ulozena) << c.nazev;
    EXPECT_EQ(IdyMist(druha), c.mista) << c.nazev;
    EXPECT_EQ(IdyCest(druha), c.cesty) << c.nazev;
    EXPECT_EQ(IdyCest(prime), c.prime) << c.nazev;
    // The reversed route is a separate object that does not enter the cache, so the count stays at
    // 1 and the test frees it below. After a repeated choice druha is null and the delete does
    // nothing.
    EXPECT_EQ(oblast->Useky->Pocet(), 1) << c.nazev;
    if (druha != prvni) delete druha;
  }
}

// A place that the area's list no longer holds keeps whatever an earlier search left in it.
TEST(NajdiTrasu, PlaceOffTheListIsNoStepOfAWay) {
  auto oblast = Postav({{{1}, {3}, {2}}, {{7, 1, 3}, {8, 3, 2}}});
  TUzel* a = oblast->Uzly.Najdi(1);
  TUzel* b = oblast->Uzly.Najdi(2);
  // Taken off the list, the place is no longer the area's to free, yet paths 7 and 8 still lead to
  // it.
  std::unique_ptr<TUzel> mimo(oblast->Uzly.Najdi(3));
  oblast->Uzly.Odeber(mimo.get());
  // These values imitate a place already reached at no cost and linked to B by path 8. A search
  // that trusted them could continue to A and return 1, 3, 2 through a place it never reset.
  mimo->Cena = 0;
  mimo->Navstiveny = false;
  mimo->PredchoziUzel = b;
  mimo->PrichoziHrana = oblast->Hrany.Najdi(8);
  TUkazateleNaHrany prime;
  EXPECT_EQ(oblast->NajdiTrasu(a, b, Filtr(), prime, nullptr, 0), nullptr);
  // A missing target also gives no route and leaves both the choices and the cache empty.
  EXPECT_EQ(oblast->NajdiTrasu(a, nullptr, Filtr(), prime, nullptr, 0), nullptr);
  EXPECT_EQ(prime.Pocet(), 0);
  EXPECT_EQ(oblast->Useky->Pocet(), 0);
  // A was never reached, so no link to a previous place may remain in it.
  EXPECT_EQ(a->PredchoziUzel, nullptr);
}

TEST(NajdiTrasu, BarFollowsTheExpansionsAndEndsTheShareWhenTheLegIsSettled) {
  struct Case {
    const char* nazev;
    TSit sit;
    // Each expanded place moves the bar by the share divided by the number of places. Three places
    // give 40 / 3, hence 23, 36 and 50, with 50 set once more when the leg is settled. With four
    // places the step is 10; if B is isolated, each pass expands it once, giving 20 and 30, and a
    // failed search does not jump to the end. In the last case the two passes expand three places
    // each, but the bar stops at 50 after the fourth.
    QList<int> hodnoty;  // from 10, with a share of 40
  };
  const Case cases[] = {
      {"direct path", {{{1}, {2}}, {{7, 1, 2}}}, {50}},
      {"parallel paths", {{{1}, {2}}, {{7, 1, 2}, {8, 1, 2}}}, {50}},
      {"graph search", {{{1}, {3}, {2}}, {{7, 1, 3}, {8, 3, 2}}}, {23, 36, 50, 50}},
      {"both passes fail", {{{1}, {3}, {2}, {4}}, {{7, 1, 3}}}, {20, 30}},
      {"counted on into pass 2, never beyond the share",
       {{{1}, {3}, {2}, {4}}, {{7, 2, 3}, {8, 3, 4}}},
       {20, 30, 40, 50}},
  };
  for (const auto& c : cases) {
    auto oblast = Postav(c.sit);
    TUkazateleNaHrany prime;
    TZaznamPrubehu prubeh(10);
    TTrasa* trasa = oblast->NajdiTrasu(oblast->Uzly.Najdi(1), oblast->Uzly.Najdi(2), Filtr(), prime,
                                       &prubeh, 40);
    EXPECT_EQ(prubeh.Hodnoty, c.hodnoty) << c.nazev;
    // An empty cache means that the route, if there is one, belongs to the test.
    if (oblast->Useky->Pocet() == 0) delete trasa;
  }
}

}  // namespace

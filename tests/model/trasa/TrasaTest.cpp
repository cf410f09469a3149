/*
 * Checks a route that is built step by step over a small fixed area and then joined, reversed,
 * emptied, copied and measured. Postav lays a route out from a TCesta, which is a start place id
 * followed by pairs of path id and next place id. Joined and reversed routes are compared with a
 * second route built from the expected TCesta. The header fields have their own pair of helpers
 * because emptying and copying treat them apart from the way. An id the area lacks, such as 99,
 * shows up as -1 and makes the route incomplete.
 */
#include "model/trasa/Trasa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "tests/route/MalaOblast.h"

namespace {

const TCesta Okruh{12, {{7, 40}, {9, 41}}};

// The numbers differ from what the constructor sets (-1, 0 and 0), so a field that an operation
// forgets to carry over is noticed. OcekavejHlavicku repeats the same values and has to change
// together with these.
void NastavHlavicku(TTrasa& t) {
  t.Id = 5;
  t.Jmeno = QString::fromUtf8("Okruh Šumavou");
  t.Text = "pozn";
  t.IdMedii = {3, 4};
  t.Narocnost = 2;
  t.TypTrasy = 3;
}

void OcekavejHlavicku(const TTrasa& t) {
  EXPECT_EQ(t.Id, 5);
  EXPECT_EQ(t.Jmeno, QString::fromUtf8("Okruh Šumavou"));
  EXPECT_EQ(t.Text, "pozn");
  EXPECT_EQ(t.IdMedii, (QList<qint32>{3, 4}));
  EXPECT_EQ(t.Narocnost, 2);
  EXPECT_EQ(t.TypTrasy, 3);
}

// The same places, paths, length, profile and complete flag.
void OcekavejStejnou(const TTrasa& t, const TTrasa& vzor) {
  EXPECT_EQ(IdyUzlu(t), IdyUzlu(vzor));
  EXPECT_EQ(IdyHran(t), IdyHran(vzor));
  // EXPECT_EQ compares doubles exactly. That works because lengths such as 1.25, 0.5 and 2 are
  // sums of binary fractions and add up without rounding in either direction of travel.
  EXPECT_EQ(t.Delka, vzor.Delka);
  EXPECT_EQ(Profil(t), Profil(vzor));
  EXPECT_EQ(t.Kompletni, vzor.Kompletni);
}

}  // namespace

TEST(TTrasa, ConstructorGivesAnEmptyCompleteRoute) {
  TTrasa t;
  EXPECT_EQ(t.Id, -1);
  EXPECT_TRUE(t.Jmeno.isEmpty());
  EXPECT_TRUE(t.Text.isEmpty());
  EXPECT_EQ(t.Delka, 0);
  EXPECT_EQ(t.Narocnost, 0);
  EXPECT_EQ(t.TypTrasy, 0);
  EXPECT_TRUE(t.Kompletni);
  EXPECT_EQ(t.Uzly->Pocet(), 0);
  EXPECT_EQ(t.Hrany->Pocet(), 0);
  EXPECT_EQ(t.Profil->Pocet(), 0);
}

TEST(TTrasa, BuildingAppendsPlacesPathsAndProfilePointsInTravelOrder) {
  struct Case {
    const char* nazev;
    TCesta cesta;
    std::vector<qint32> uzly, hrany;
    double delka;
    std::vector<TBodProfilu> profil;
    bool kompletni;
  };
  // Each place adds a profile point flagged true, and the points of a path are flagged false. Path
  // 7 walked towards 12 has its x mirrored: the point at 0.5 of 1.25 moves to 1.25 - 0.5 = 0.75.
  // The last case expects the mirrored order although the route starts at 12, because the far
  // place is not found; that place still gets a point, with height 0.
  const Case cases[] = {
      {"one place", {12, {}}, {12}, {}, 0, {{0, 500, true}}, true},
      {"path from end A",
       {12, {{7, 40}}},
       {12, 40},
       {7},
       1.25,
       {{0, 500, true}, {0, 500, false}, {0.5, 580, false}, {1.25, 560, false}, {1.25, 560, true}},
       true},
      {"path from end B mirrors its x",
       {40, {{7, 12}}},
       {40, 12},
       {7},
       1.25,
       {{0, 560, true}, {0, 560, false}, {0.75, 580, false}, {1.25, 500, false}, {1.25, 500, true}},
       true},
      {"path without profile points",
       {40, {{8, 50}}},
       {40, 50},
       {8},
       0.5,
       {{0, 560, true}, {0.5, 600, true}},
       true},
      {"two paths add up",
       Okruh,
       {12, 40, 41},
       {7, 9},
       3.25,
       {{0, 500, true},
        {0, 500, false},
        {0.5, 580, false},
        {1.25, 560, false},
        {1.25, 560, true},
        {1.25, 560, false},
        {2.25, 545, false},
        {3.25, 530, false},
        {3.25, 530, true}},
       true},
      {"missing first place", {99, {}}, {-1}, {}, 0, {{0, 0, true}}, false},
      {"missing path adds no length",
       {12, {{99, 40}}},
       {12, 40},
       {-1},
       0,
       {{0, 500, true}, {0, 560, true}},
       false},
      {"missing far place",
       {12, {{7, 99}}},
       {12, -1},
       {7},
       1.25,
       {{0, 500, true}, {0, 560, false}, {0.75, 580, false}, {1.25, 500, false}, {1.25, 0, true}},
       false},
  };
  TMalaOblast oblast;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    TTrasa t;
    Postav(t, oblast, c.cesta);
    EXPECT_EQ(IdyUzlu(t), c.uzly);
    EXPECT_EQ(IdyHran(t), c.hrany);
    EXPECT_EQ(t.Delka, c.delka);
    EXPECT_EQ(Profil(t), c.profil);
    EXPECT_EQ(t.Kompletni, c.kompletni);
  }
}

TEST(TTrasa, PripojContinuesOnlyWhereTheRouteEnds) {
  struct Case {
    const char* nazev;
    TCesta zaklad;
    TCesta jina;
    bool sama;  // the route is joined to itself
    TCesta vysledek;
  };
  // Pripoj takes the other route only if it starts at the place where this one ends, or if this
  // one is empty. A loop ends where it starts, so it can follow itself: 12, 40, 12 becomes 12, 40,
  // 12, 40, 12.
  const Case cases[] = {
      {"empty onto empty stays empty", {}, {}, false, {}},
      {"onto an empty route", {}, {12, {{7, 40}}}, false, {12, {{7, 40}}}},
      {"where the route ends", {12, {{7, 40}}}, {40, {{9, 41}}}, false, Okruh},
      {"elsewhere changes nothing", {12, {{7, 40}}}, {41, {{9, 40}}}, false, {12, {{7, 40}}}},
      {"an empty route changes nothing", {12, {{7, 40}}}, {}, false, {12, {{7, 40}}}},
      {"a loop joined to itself",
       {12, {{7, 40}, {7, 12}}},
       {},
       true,
       {12, {{7, 40}, {7, 12}, {7, 40}, {7, 12}}}},
  };
  TMalaOblast oblast;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    TTrasa t, jina, vzor;
    Postav(t, oblast, c.zaklad);
    Postav(jina, oblast, c.jina);
    Postav(vzor, oblast, c.vysledek);
    // When the route is its own argument, the source grows while it is being appended. The
    // expected route holds the loop exactly twice, so the amount to copy must not follow that
    // growth.
    t.Pripoj(c.sama ? t : jina);
    OcekavejStejnou(t, vzor);
  }
}

TEST(TTrasa, OtocRunsBackwardAndLeavesTheRouteAlone) {
  struct Case {
    const char* nazev;
    TCesta cesta;
    TCesta otocena;
    bool zrcadli;  // the profile is the original's mirrored
  };
  // The last case is not a mirror image. Path 7 is walked from its far end both towards the
  // missing place and back towards 12, so the 580 point stands at 0.75 in both routes instead of
  // moving to 0.5.
  const Case cases[] = {
      {"two paths", Okruh, {41, {{9, 40}, {7, 12}}}, true},
      {"one place", {12, {}}, {12, {}}, true},
      {"empty route stays empty", {}, {}, true},
      {"missing path", {12, {{99, 40}, {9, 41}}}, {41, {{9, 40}, {99, 12}}}, true},
      {"missing far place", {12, {{7, 99}}}, {99, {{7, 12}}}, false},
  };
  TMalaOblast oblast;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    TTrasa t, vzor, puvodni;
    Postav(t, oblast, c.cesta);
    Postav(puvodni, oblast, c.cesta);
    Postav(vzor, oblast, c.otocena);
    NastavHlavicku(t);
    // Otoc returns a new route that the caller has to delete.
    const std::unique_ptr<TTrasa> otocena(t.Otoc());
    OcekavejHlavicku(*otocena);
    OcekavejStejnou(*otocena, vzor);
    EXPECT_EQ(otocena->Delka, t.Delka);
    OcekavejStejnou(t, puvodni);
    if (c.zrcadli) {
      std::vector<TBodProfilu> zrcadlo = Profil(t);
      std::reverse(zrcadlo.begin(), zrcadlo.end());
      // Travel distance now counts from the other end, so the last point of Okruh, at 3.25,
      // becomes the first at 0. Heights and place flags stay with their points.
      for (auto& b : zrcadlo) b.x = t.Delka - b.x;
      EXPECT_EQ(Profil(*otocena), zrcadlo);
    }
  }
}

TEST(TTrasa, OtocKeepsAnIncompleteRouteIncomplete) {
  TMalaOblast oblast;
  TTrasa t;
  Postav(t, oblast, Okruh);
  // All places and paths of Okruh are found, so rebuilding the way alone would give a complete
  // route. The flag set by hand shows that Otoc takes it over from the source.
  t.Kompletni = false;
  const std::unique_ptr<TTrasa> otocena(t.Otoc());
  EXPECT_FALSE(otocena->Kompletni);
}

TEST(TTrasa, VyprazdniKeepsTheHeaderUntilTheNextStart) {
  TMalaOblast oblast;
  TTrasa t;
  Postav(t, oblast, {12, {{99, 40}, {9, 41}}});
  NastavHlavicku(t);
  t.Vyprazdni();
  OcekavejHlavicku(t);
  // Missing path 99 added nothing and path 9 added 2. The length outlives the emptied way and goes
  // back to 0 only in Zacni, while Kompletni returns to true at once.
  EXPECT_EQ(t.Delka, 2.0);
  EXPECT_TRUE(t.Kompletni);
  EXPECT_EQ(t.Uzly->Pocet(), 0);
  EXPECT_EQ(t.Hrany->Pocet(), 0);
  EXPECT_EQ(t.Profil->Pocet(), 0);
  t.Zacni(oblast.Uzly.Najdi(40));
  EXPECT_EQ(t.Delka, 0);
}

TEST(TTrasa, KopieCopiesTheHeaderAndOnlyADeepCopyTheWay) {
  TMalaOblast oblast;
  for (const bool hluboka : {false, true}) {
    SCOPED_TRACE(hluboka);
    TTrasa t, puvodni;
    // The missing far place makes the route incomplete, so the copied flag differs from the true a
    // new route starts with.
    Postav(t, oblast, {12, {{7, 99}}});
    Postav(puvodni, oblast, {12, {{7, 99}}});
    NastavHlavicku(t);
    const std::unique_ptr<TTrasa> kopie(t.Kopie(hluboka));
    OcekavejHlavicku(*kopie);
    EXPECT_EQ(kopie->Delka, 1.25);
    EXPECT_FALSE(kopie->Kompletni);
    if (hluboka) {
      OcekavejStejnou(*kopie, t);
      // Equal values are not enough: the profile points must be separate objects, or the write to
      // y further down would reach the original.
      EXPECT_NE(kopie->Profil->BodNa(0), t.Profil->BodNa(0));
    } else {
      EXPECT_EQ(kopie->Uzly->Pocet(), 0);
      EXPECT_EQ(kopie->Hrany->Pocet(), 0);
      EXPECT_EQ(kopie->Profil->Pocet(), 0);
    }
    // Growing or emptying the copy leaves the original as it was.
    kopie->PridejHranu(oblast.Hrany.Najdi(9), oblast.Uzly.Najdi(41));
    // The shallow copy had no profile points until PridejHranu was called, so this write has to
    // come after it.
    kopie->Profil->BodNa(0)->y = -1;
    kopie->Vyprazdni();
    OcekavejStejnou(t, puvodni);
  }
}

TEST(TTrasa, ElevationFiguresComeFromTheProfile) {
  struct Case {
    const char* nazev;
    TCesta cesta;
    double max, min, stoupani, klesani;
  };
  // With no points the search limits come back untouched, which leaves the maximum below the
  // minimum. They are float limits widened to double.
  const double nejvetsi = std::numeric_limits<float>::max();
  // Rises and falls are summed separately from point to point. Okruh goes 500, 580, 560, 545, 530,
  // so it climbs 80 and descends 20 + 15 + 15 = 50.
  const Case cases[] = {
      {"no points", {}, -nejvetsi, nejvetsi, 0, 0},
      {"one point", {12, {}}, 500, 500, 0, 0},
      {"up and down", Okruh, 580, 500, 80, 50},
      {"straight up", {40, {{8, 50}}}, 600, 560, 40, 0},
  };
  TMalaOblast oblast;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    TTrasa t;
    Postav(t, oblast, c.cesta);
    EXPECT_EQ(t.MaxVyska(), c.max);
    EXPECT_EQ(t.MinVyska(), c.min);
    EXPECT_EQ(t.Stoupani(), c.stoupani);
    EXPECT_EQ(t.Klesani(), c.klesani);
  }
  EXPECT_EQ(nejvetsi, 3.4028234663852886e38);
}

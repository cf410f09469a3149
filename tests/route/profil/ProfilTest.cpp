/*
 * Checks the numbers behind an elevation profile without drawing it: the elevation range, the
 * scales, the curve's row in each column and the columns that places and paths fall into. Each
 * test builds a route as a TTrasaProfilu, runs Spocitej on a TProfil and reads the results from
 * its getters and from Pixely(), which holds one sample per column from left to right. A TMeritka
 * chooses between fitting a number of pixels and following a given unit per pixel; fields left out
 * fit 200 columns and 100 rows. A route or scale that cannot be used has to leave the profile
 * empty.
 */
#include "route/profil/Profil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/route/TrasaProfilu.h"

namespace {

// Rows count down from the plot's top, so a higher elevation gives a smaller number.
std::vector<qint32> Radky(const TProfil& profil) {
  std::vector<qint32> radky;
  for (const auto& p : profil.Pixely()) radky.push_back(p.Radek);
  return radky;
}

// A straight climb from 400 m to 500 m over 10 km.
TTrasaProfilu Stoupani() { return TTrasaProfilu({{0, "A", 400}, {10, "B", 500}}); }

}  // namespace

TEST(TProfil, ElevationRangeWidensAutomaticEndsAndKeepsFixedOnesThatHold) {
  struct Case {
    const char* nazev;
    std::vector<TBodTrasy> body;
    TMeritka meritka;
    double nejnizsi, nejvyssi;
    bool pevneMinimum, pevneMaximum;
  };
  // An automatic minimum goes 7 % of the range below the lowest point, then the maximum 7 % of the
  // already widened range above the highest: 400 - 7 = 393 and 500 + 107 * 0.07 = 507.49. A fixed
  // end is kept only if the route stays within it, and the automatic end is measured from it: 400
  // - 600 * 0.07 = 358. A range of zero height becomes 50 m on each side, even when both ends are
  // fixed.
  const Case cases[] = {
      {"flat, 100 m around it", {{0, 600}, {5, 600}}, {}, 550, 650, false, false},
      {"both automatic, the top margin of the widened range",
       {{0, 400}, {5, 500}},
       {},
       393,
       507.49,
       false,
       false},
      {"fixed minimum above the route's lowest point is dropped",
       {{0, 480}, {5, 600}},
       {.minY = true, .minimum = 500},
       480 - 120 * 0.07,
       600 + (600 - (480 - 120 * 0.07)) * 0.07,
       false,
       false},
      {"fixed maximum above the route's highest point stays",
       {{0, 400}, {5, 500}},
       {.maxY = true, .maximum = 1000},
       358,
       1000,
       false,
       true},
      {"fixed maximum below the highest point is dropped",
       {{0, 400}, {5, 500}},
       {.maxY = true, .maximum = 450},
       393,
       507.49,
       false,
       false},
      {"both fixed",
       {{0, 400}, {5, 500}},
       {.minY = true, .maxY = true, .maximum = 800},
       0,
       800,
       true,
       true},
      {"both fixed on a flat route at that height",
       {{0, 600}, {5, 600}},
       {.minY = true, .minimum = 600, .maxY = true, .maximum = 600},
       550,
       650,
       true,
       true},
  };
  for (const auto& c : cases) {
    // The places only give the route its length of 5 km here; the elevations come from the
    // separate list of profile points.
    TTrasaProfilu t({{0, "A"}, {5, "B"}}, c.body);
    TProfil profil;
    Spocitej(profil, t.Trasa, c.meritka);
    EXPECT_DOUBLE_EQ(profil.NejnizsiVyska(), c.nejnizsi) << c.nazev;
    EXPECT_DOUBLE_EQ(profil.NejvyssiVyska(), c.nejvyssi) << c.nazev;
    EXPECT_EQ(profil.Osy().MinY, c.pevneMinimum) << c.nazev;
    EXPECT_EQ(profil.Osy().MaxY, c.pevneMaximum) << c.nazev;
  }
}

TEST(TProfil, ScalesFitTheGivenPixelsOrFollowTheGivenUnits) {
  struct Case {
    const char* nazev;
    double delka;
    TMeritka meritka;
    qint32 sloupcu, vyska;
    double kmNaSloupec, metryNaRadek;
  };
  // The climb's range is 393 .. 507.49 m, 114.49 m.
  const Case cases[] = {
      {"fit width whatever the length", 12.34, {.x = 300}, 300, 100, 12.34 / 300, 1.1449},
      {"fit width of a short route", 0.5, {.x = 300}, 300, 100, 0.5 / 300, 1.1449},
      {"fit width to a fraction", 10, {.x = 300.5}, 301, 100, 10 / 300.5, 1.1449},
      {"km per column, a fraction left", 12.34, {.autoX = false, .x = 0.1}, 124, 100, 0.1, 1.1449},
      {"km per column, none left", 10, {.autoX = false, .x = 0.5}, 20, 100, 0.5, 1.1449},
      {"fit height to a fraction", 10, {.y = 99.2}, 200, 100, 0.05, 114.49 / 99.2},
      {"metres per row", 10, {.autoY = false, .y = 2}, 200, 58, 0.05, 2},
  };
  for (const auto& c : cases) {
    TTrasaProfilu t({{0, "A", 400}, {c.delka, "B", 500}});
    TProfil profil;
    Spocitej(profil, t.Trasa, c.meritka);
    EXPECT_EQ(profil.DejPocetSloupcu(), c.sloupcu) << c.nazev;
    EXPECT_EQ(profil.Pixely().size(), size_t(c.sloupcu)) << c.nazev;
    EXPECT_EQ(profil.DejVysku(), c.vyska) << c.nazev;
    EXPECT_DOUBLE_EQ(profil.KmNaSloupec(), c.kmNaSloupec) << c.nazev;
    // The range is a difference of computed doubles, so the metres per row can miss the written
    // value by a rounding error.
    EXPECT_NEAR(profil.MetryNaRadek(), c.metryNaRadek, 1e-12) << c.nazev;
  }
}

// With 0.125 km per column and 1 m per row over a range fixed to 0 .. 200 m, a point at km k
// and elevation e stands at column 8 k and 199 - e rows from the top.
TEST(TProfil, CurveRowsFollowTheSplineFlatStretchesAndRestartsPerSegment) {
  struct Case {
    const char* nazev;
    double delka;
    std::vector<TBodTrasy> body;
    // One row per column, cut to a whole number: 106.4 m gives 199 - 106.4 = 92.6 and is stored as
    // 92.
    std::vector<qint32> radky;
  };
  // The expected rows follow a Catmull-Rom spline through each pair of points, shaped by the point
  // before and the point after. At a route's end the missing neighbour is the end point itself, so
  // a lone rise of 100 m climbs 50t + 150t² - 100t³ metres: 6.4 at t = 0.1 and 50 halfway.
  const Case cases[] = {
      {"a lone segment repeats its end points as neighbours; its end point's column lies past "
       "the plot",
       1.25,
       {{0, 100}, {1.25, 200}},
       {99, 92, 83, 73, 61, 49, 36, 24, 14, 5}},
      {"equal elevations stay flat between a much lower and a much higher neighbour, and the "
       "next segment starts again at its own point",
       1.25,
       {{0, 0}, {0.375, 100}, {0.75, 100}, {1.25, 190}},
       {199, 169, 128, 99, 99, 99, 99, 99, 80, 54}},
      {"a segment starts with its own point in the first column left unfilled, wherever that "
       "lies",
       0.625,
       {{0, 0}, {0.3125, 100}, {0.625, 0}},
       {199, 156, 107, 99, 129}},
      {"columns after the last point stay at its elevation",
       1.25,
       {{0, 100}, {0.375, 150}},
       {99, 84, 63, 49, 49, 49, 49, 49, 49, 49}},
      {"points closer than a column shape the curve only as neighbours",
       0.5,
       {{0, 0}, {0.0125, 150}, {0.025, 0}, {0.375, 100}, {0.5, 100}},
       {199, 199, 177, 127}},
  };
  // A new segment starts at its own elevation in the first free column and counts on from there.
  // In the second case the flat part fills columns 3 to 6, so the climb from 100 m begins in
  // column 7 (row 99), and column 8 is a quarter of the way up: 118.3 m, row 80.
  for (const auto& c : cases) {
    TTrasaProfilu t({{0, "A"}, {c.delka, "B"}}, c.body);
    TProfil profil;
    // Fixing both units and both ends removes the automatic margins, so the rows depend on the
    // curve alone.
    Spocitej(profil, t.Trasa,
             {.autoX = false,
              .x = 0.125,
              .autoY = false,
              .y = 1,
              .minY = true,
              .maxY = true,
              .maximum = 200});
    EXPECT_EQ(Radky(profil), c.radky) << c.nazev;
  }
}

TEST(TProfil, PlacesTakeTheColumnsOfTheSummedPathLengths) {
  struct TSloupec {
    qint32 sloupec, misto, cesta;  // indices of the place and of its path, -1 for none
    bool operator==(const TSloupec&) const = default;
  };
  struct Case {
    const char* nazev;
    std::vector<double> km;         // of the places
    double delka;                   // of the route
    std::vector<TSloupec> sloupce;  // the columns with a place; the others hold nothing
  };
  // 0.25 km per column.
  const Case cases[] = {
      {"one place per column, each with the path leaving it",
       {0, 1, 2.5, 4},
       4,
       {{0, 0, 0}, {4, 1, 1}, {10, 2, 2}, {15, 3, -1}}},
      {"the later of two places in one column wins with its path",
       {0, 1, 1.125, 4},
       4,
       {{0, 0, 0}, {4, 2, 2}, {15, 3, -1}}},
      {"the last place goes to the last column whatever its length says",
       {0, 1, 2},
       3.5,
       {{0, 0, 0}, {4, 1, 1}, {13, 2, -1}}},
      {"a place past a shorter stored length stays in the plot; the last place takes its column "
       "and leaves its path",
       {0, 0.5, 2, 3},
       1,
       {{0, 0, 0}, {2, 1, 1}, {3, 3, 2}}},
  };
  for (const auto& c : cases) {
    std::vector<TMistoTrasy> mista;
    for (const double km : c.km) mista.push_back({km, "M"});
    TTrasaProfilu t(mista, {}, c.delka);
    TProfil profil;
    Spocitej(profil, t.Trasa, {.autoX = false, .x = 0.25});
    // Compares addresses, since the samples point to the route's own objects. A null pointer
    // matches none of them and gives -1.
    const auto Index = [](const auto* prvek, const auto& prvky) {
      for (size_t i = 0; i < prvky.size(); ++i)
        if (prvky[i].get() == prvek) return qint32(i);
      return -1;
    };
    std::vector<TSloupec> sloupce;
    for (qint32 s = 0; s < profil.DejPocetSloupcu(); ++s) {
      const TPixelProfilu& p = profil.Pixely()[size_t(s)];
      // A column with a path but no place is listed as well, so a path left in a wrong column
      // would fail the comparison.
      if (p.Uzel || p.Hrana) sloupce.push_back({s, Index(p.Uzel, t.Uzly), Index(p.Hrana, t.Hrany)});
    }
    EXPECT_EQ(sloupce, c.sloupce) << c.nazev;
  }
}

TEST(TProfil, UnusableRouteOrScaleLeavesAnEmptyProfile) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* nazev;
    std::vector<TMistoTrasy> mista;
    TMeritka meritka;
    bool bezBodu = false;
  };
  // Each case spoils one thing and keeps the rest usable. NaN needs care in the code under test,
  // because every ordered comparison with it is false, so a check for x <= 0 alone would let it
  // through. The last two ask for 1e10 columns and over 1e8 rows.
  const Case cases[] = {
      {"no places", {}, {}},
      {"a single place", {{0, "A"}}, {}},
      {"zero length", {{0, "A"}, {0, "B"}}, {}},
      {"no profile points", {{0, "A"}, {1, "B"}}, {}, true},
      {"zero width", {{0, "A"}, {1, "B"}}, {.x = 0}},
      {"negative height", {{0, "A"}, {1, "B"}}, {.y = -5}},
      {"width no number", {{0, "A"}, {1, "B"}}, {.x = nan}},
      {"infinite height", {{0, "A"}, {1, "B"}}, {.y = inf}},
      {"more columns than a plot holds", {{0, "A"}, {10, "B"}}, {.autoX = false, .x = 1e-9}},
      {"more rows than a plot holds", {{0, "A", 0}, {10, "B", 1e8}}, {.autoY = false, .y = 1}},
  };
  for (const auto& c : cases) {
    TTrasaProfilu t(c.mista);
    // Clears the profile points only; the places and the route's length remain, so the missing
    // points alone have to empty the profile.
    if (c.bezBodu) t.Trasa.Profil->SmazVse();
    TProfil profil;
    Spocitej(profil, t.Trasa, c.meritka);
    EXPECT_EQ(profil.DejPocetSloupcu(), 0) << c.nazev;
    EXPECT_EQ(profil.DejVysku(), 0) << c.nazev;
    EXPECT_TRUE(profil.Pixely().empty()) << c.nazev;
    // Lookups have to cope with an empty profile too: the single search returns null, while the
    // two range searches still return a collection, with nothing in it.
    EXPECT_EQ(profil.NajdiMisto(0, 10, true), nullptr) << c.nazev;
    EXPECT_EQ(profil.MistaVOkoli(0, 10, 10)->Uzel(0), nullptr) << c.nazev;
    EXPECT_EQ(profil.CestyVOkoli(0, 10, 10)->Pocet(), 0) << c.nazev;
  }
}

TEST(TProfil, ComputingAgainStartsFromEmptySamples) {
  TTrasaProfilu t = Stoupani();
  TProfil profil;
  Spocitej(profil, t.Trasa, {.x = 50});
  // The same object is computed twice. If samples were appended to the earlier ones, 50 + 30 would
  // leave 80 instead of 30.
  profil.Spocitej(t.Trasa, 30, 100, 0, 0);
  EXPECT_EQ(profil.DejPocetSloupcu(), 30);
  EXPECT_EQ(profil.Pixely().size(), 30u);
}

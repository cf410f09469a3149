/*
 * Checks that the grid's candidates for a view leave out no box that meets it, come in ascending
 * order and hold no index twice. Three thousand generated boxes are queried with views from a line
 * of no width to more than the whole extent, and each answer is compared with a plain test of
 * every box. Extra candidates are allowed. A second test covers a grid of nothing and one whose
 * points all coincide.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "mapview/Mrizka.h"

namespace {

// Points and boxes over 13..16° E and 49..50.5° N, a few of them long and thin.
std::vector<TBoxMapy> Boxy() {
  // The fixed seed repeats the same boxes on each run, so a failing index can be looked up again.
  std::mt19937 nahoda(7);
  std::uniform_real_distribution<double> delka(13, 16), sirka(49, 50.5), kus(0, 0.05);
  std::vector<TBoxMapy> boxy;
  for (qint32 i = 0; i < 3000; ++i) {
    const double x = delka(nahoda), y = sirka(nahoda);
    // Every third box is a point. Every fiftieth is stretched to as much as 2 degrees wide unless
    // it is also a third: box 50 is long, box 150 stays a point.
    const double dx = i % 3 == 0 ? 0 : kus(nahoda) * (i % 50 == 0 ? 40 : 1);
    const double dy = i % 3 == 0 ? 0 : kus(nahoda);
    boxy.push_back({x, y, x + dx, y + dy});
  }
  return boxy;
}

TEST(Mrizka, CandidatesHoldEveryBoxMeetingTheViewInAscendingOrder) {
  struct Case {
    const char* nazev;
    TBoxMapy pohled;
    bool vse;  // every box is a candidate
  };
  const Case cases[] = {
      {"a hundredth", {14.3, 49.6, 14.6, 49.75}, false},
      {"a corner", {12, 48, 13.2, 49.1}, false},
      {"a line of no width", {15, 49, 15, 50.5}, false},
      {"beside everything", {17, 51, 18, 52}, false},
      {"most of it", {13.2, 49.1, 15.9, 50.4}, true},
      {"more than all", {10, 40, 20, 60}, true},
  };
  const auto boxy = Boxy();
  TMrizka mrizka;
  mrizka.Postav(boxy);
  for (const auto& c : cases) {
    const std::vector<qint32> kandidati = mrizka.Kandidati(c.pohled);
    EXPECT_TRUE(std::is_sorted(kandidati.begin(), kandidati.end())) << c.nazev;
    EXPECT_EQ(std::adjacent_find(kandidati.begin(), kandidati.end()), kandidati.end()) << c.nazev;
    for (qint32 i = 0; i < qint32(boxy.size()); ++i) {
      if (boxy[size_t(i)].Protina(c.pohled)) {
        EXPECT_TRUE(std::binary_search(kandidati.begin(), kandidati.end(), i)) << c.nazev << i;
      }
    }
    // Indexes are unique, so equal sizes mean that every box was returned. For "most of it" that
    // includes boxes outside the view.
    EXPECT_EQ(kandidati.size() == boxy.size(), c.vse) << c.nazev;
  }
}

TEST(Mrizka, GridOfNothingOrOfOnePointStillAnswers) {
  TMrizka prazdna;
  prazdna.Postav({});
  EXPECT_TRUE(prazdna.Kandidati({0, 0, 1, 1}).empty());
  TMrizka bod;
  // Two equal points give the grid an extent of zero in both directions, and both indexes must
  // still come back.
  bod.Postav({{15, 50, 15, 50}, {15, 50, 15, 50}});
  EXPECT_EQ(bod.Kandidati({14, 49, 16, 51}), (std::vector<qint32>{0, 1}));
  EXPECT_TRUE(bod.Kandidati({16, 49, 17, 51}).empty());
}

}  // namespace

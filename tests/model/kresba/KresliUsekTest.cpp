/*
 * Checks KresliUsek, which draws one straight segment in a given line style and updates the
 * pattern phase, down to single pixels. KresliLomenou chains such calls over the points of a
 * polyline with one phase variable, so the tests can see whether a pattern continues across a
 * joint. The expected results are rows of text, sets of pixels or the final phase. The remaining
 * tests cover odd input, such as zero length, unusable periods and huge coordinates, and the state
 * in which the painter is left.
 */
#include "model/kresba/KresliUsek.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <vector>

#include "tests/model/Platno.h"

namespace {

constexpr TColor Cerna = 0x000000;

// Draws a polyline with one phase variable, as the map draws a path; returns the phase at its end.
qint32 KresliLomenou(TPlatno& platno, const std::vector<QPoint>& body, quint8 styl, qint32 sirka,
                     qint32 perioda, qint32 faze = 0) {
  QPainter malir(&platno.obraz);
  // Each call starts with the phase the previous one left in faze. Fewer than two points draw
  // nothing and give the phase back as it came.
  for (size_t i = 1; i < body.size(); ++i)
    KresliUsek(malir, body[i - 1].x(), body[i - 1].y(), body[i].x(), body[i].y(), styl, sirka,
               perioda, faze, Cerna);
  return faze;
}

}  // namespace

TEST(KresliUsek, PatternRunsOnAcrossTheSegmentsOfAPolyline) {
  struct Case {
    const char* nazev;
    std::vector<QPoint> body;
    quint8 styl;
    qint32 perioda;
    const char* radek;
    qint32 faze;
  };
  // Dashes paint 9 of 12 pixels and run on through a joint: the one begun at x 12 crosses the
  // joint at 18 and ends at 20. Dash-dots instead start afresh at a joint, with a dash at phase 5
  // and with a dot at phase 15. The phase still counts the whole length: 25 + 20 = 45 gives 45 mod
  // 20 = 5.
  const Case cases[] = {
      {"dashes",
       {{0, 1}, {18, 1}, {48, 1}},
       CaraCarkovana,
       12,
       "#########...#########...#########...#########.....",
       0},
      {"dashes leftwards",
       {{49, 1}, {31, 1}, {1, 1}},
       CaraCarkovana,
       12,
       ".....#########...#########...#########...#########",
       0},
      {"dots", {{0, 1}, {7, 1}, {18, 1}}, CaraTeckovana, 5, "#....#....#....#..", 3},
      {"dash-dot",
       {{0, 1}, {40, 1}},
       CaraCerchovana,
       20,
       "#########....#......#########....#......",
       0},
      {"dash-dot restarts with a dash",
       {{0, 1}, {25, 1}, {45, 1}},
       CaraCerchovana,
       20,
       "#########....#......####.#########....#......",
       5},
      {"dash-dot restarts with a dot",
       {{0, 1}, {15, 1}, {40, 1}},
       CaraCerchovana,
       20,
       "#########....#.#......#########....#....",
       0},
      {"solid", {{0, 1}, {10, 1}, {20, 1}}, CaraPlna, 12, "####################..", 0},
  };
  for (const auto& c : cases) {
    TPlatno platno(int(strlen(c.radek)), 3);
    EXPECT_EQ(KresliLomenou(platno, c.body, c.styl, 1, c.perioda), c.faze) << c.nazev;
    EXPECT_EQ(platno.Radek(1), c.radek) << c.nazev;
    // A line one pixel wide must not spill into the neighbouring row.
    EXPECT_EQ(platno.Radek(0), QString(platno.obraz.width(), '.')) << c.nazev;
  }
}

TEST(KresliUsek, PhaseAfterOneSegment) {
  struct Case {
    quint8 styl;
    qint32 sirka, perioda, faze, delka, fazePo;
    bool kresli;
  };
  // For dashes, dots and dash-dots the new phase is (phase + length) mod period: 6 + 30 = 36 gives
  // 0 at period 12. Crosses keep the phase they got, so 7 stays 7 after 25 pixels at period 10.
  // Solid lines and the unknown styles 0 and 6 reset it to 0, and so does a patterned style with a
  // period of zero or less, which draws nothing.
  const Case cases[] = {
      {CaraPlna, 1, 12, 7, 10, 0, true},
      {0, 1, 12, 7, 10, 0, false},
      {6, 1, 12, 7, 10, 0, false},
      {CaraCarkovana, 2, 12, 0, 18, 6, true},
      {CaraCarkovana, 2, 12, 6, 30, 0, true},
      {CaraCarkovana, 1, 12, 0, 0, 0, true},  // a zero-length segment still gets its dash
      {CaraCarkovana, 1, 12, 5, 0, 5, true},
      {CaraTeckovana, 1, 5, 2, 11, 3, true},
      {CaraCerchovana, 1, 20, 5, 20, 5, true},
      {CaraCerchovana, 1, 1, 0, 30, 0, true},
      {CaraKrizky, 3, 10, 7, 25, 7, true},
      {CaraCarkovana, 1, 0, 4, 30, 0, false},
      {CaraTeckovana, 1, -5, 4, 30, 0, false},
      {CaraKrizky, 3, 0, 4, 30, 0, false},
  };
  for (const auto& c : cases) {
    TPlatno platno(40, 9);
    const qint32 faze =
        KresliLomenou(platno, {{2, 4}, {2 + c.delka, 4}}, c.styl, c.sirka, c.perioda, c.faze);
    EXPECT_EQ(faze, c.fazePo) << int(c.styl) << " " << c.perioda << " " << c.delka;
    EXPECT_EQ(!platno.Nakreslene().empty(), c.kresli) << int(c.styl) << " " << c.perioda;
  }
}

TEST(KresliUsek, ZeroLengthDashIsOnePixelAtTheStart) {
  TPlatno platno(9, 3);
  KresliLomenou(platno, {{4, 1}, {4, 1}}, CaraCarkovana, 1, 12);
  EXPECT_EQ(platno.Nakreslene(), (std::set<std::pair<int, int>>{{4, 1}}));
}

TEST(KresliUsek, DotsFollowASlantedSegment) {
  struct Case {
    QPoint od, po;
    std::set<std::pair<int, int>> tecky;
  };
  // The segments are 50 long with sides in the ratio 3:4:5, so a period of 10 moves each dot by
  // whole pixels, 6 and 8, and rounding plays no part. Dots fall at distances 0, 10, 20, 30 and
  // 40; the end point at 50 gets none.
  const Case cases[] = {
      {{0, 0}, {30, 40}, {{0, 0}, {6, 8}, {12, 16}, {18, 24}, {24, 32}}},
      {{40, 40}, {10, 0}, {{40, 40}, {34, 32}, {28, 24}, {22, 16}, {16, 8}}},
      {{0, 40}, {40, 10}, {{0, 40}, {8, 34}, {16, 28}, {24, 22}, {32, 16}}},
  };
  for (const auto& c : cases) {
    TPlatno platno(45, 45);
    KresliLomenou(platno, {c.od, c.po}, CaraTeckovana, 1, 10);
    EXPECT_EQ(platno.Nakreslene(), c.tecky) << c.od.x() << "," << c.od.y();
  }
}

TEST(KresliUsek, CrossesSpanTheWidthAtEveryPeriod) {
  struct Case {
    qint32 sirka, faze;
    std::set<std::pair<int, int>> body;
  };
  // The arms reach half the width, rounded down, from the centre: 1 pixel for width 3, none for
  // width 1, 2 for width 5. With phase 3 the first centre is at 10 - 3 = 7 and the next at 17. At
  // phase 0 the first centre is at x 0, so the left arms of that cross fall off the canvas.
  const Case cases[] = {
      {3, 3, {{6, 4}, {7, 5}, {8, 6}, {6, 6}, {8, 4}, {16, 4}, {17, 5}, {18, 6}, {16, 6}, {18, 4}}},
      {1, 0, {{0, 5}, {10, 5}, {20, 5}}},
      {5, 0, {{0, 5},  {1, 6},  {2, 7},  {1, 4},  {2, 3},  {8, 3},  {9, 4},  {10, 5},
              {11, 6}, {12, 7}, {8, 7},  {9, 6},  {11, 4}, {12, 3}, {18, 3}, {19, 4},
              {20, 5}, {21, 6}, {22, 7}, {18, 7}, {19, 6}, {21, 4}, {22, 3}}},
  };
  for (const auto& c : cases) {
    TPlatno platno(26, 11);
    EXPECT_EQ(KresliLomenou(platno, {{0, 5}, {25, 5}}, CaraKrizky, c.sirka, 10, c.faze), c.faze);
    EXPECT_EQ(platno.Nakreslene(), c.body) << c.sirka;
  }
}

TEST(KresliUsek, ThinLinesLeaveOutTheirEndPixelWhicheverWayTheyRun) {
  struct Case {
    QPoint od, po;
    std::set<std::pair<int, int>> body;
  };
  // Leaving out the end pixel lets the next segment of a polyline begin there without painting it
  // twice. In the steep row x is rounded for each y: at y 3 it is 2 + 3 * 2 / 7 = 2.86, so 3. A
  // segment of zero length is the exception and keeps its one pixel.
  const Case cases[] = {
      {{1, 1}, {5, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {{5, 1}, {1, 1}, {{5, 1}, {4, 1}, {3, 1}, {2, 1}}},
      {{1, 1}, {1, 4}, {{1, 1}, {1, 2}, {1, 3}}},
      {{1, 4}, {1, 1}, {{1, 4}, {1, 3}, {1, 2}}},
      {{1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
      {{4, 4}, {1, 1}, {{4, 4}, {3, 3}, {2, 2}}},
      {{2, 1}, {5, 8}, {{2, 1}, {2, 2}, {3, 3}, {3, 4}, {4, 5}, {4, 6}, {5, 7}}},
      {{3, 3}, {3, 3}, {{3, 3}}},
  };
  for (const auto& c : cases) {
    TPlatno platno(9, 9);
    KresliLomenou(platno, {c.od, c.po}, CaraPlna, 1, 0);
    EXPECT_EQ(platno.Nakreslene(), c.body)
        << c.od.x() << "," << c.od.y() << " -> " << c.po.x() << "," << c.po.y();
  }
}

TEST(KresliUsek, SegmentReachingFarOffTheCanvasDrawsItsVisiblePart) {
  // Each coordinate fits qint32, but the length of 4000000000 does not, so differences taken in 32
  // bits would overflow.
  const qint32 daleko = 2000000000;
  TPlatno platno(20, 20);
  KresliLomenou(platno, {{-daleko, 3}, {daleko, 3}}, CaraPlna, 1, 0);
  KresliLomenou(platno, {{7, daleko}, {7, -daleko}}, CaraPlna, 0, 0);
  EXPECT_EQ(platno.Radek(3), QString(20, '#'));
  for (int y = 0; y < 20; ++y) EXPECT_TRUE(platno.Nakresleno(7, y)) << y;
  // A row and a column of 20 pixels share the pixel (7, 3), hence 20 + 20 - 1.
  EXPECT_EQ(platno.Nakreslene().size(), 39u);
}

TEST(KresliUsek, WideDotsAreDiscsAtThePatternPositions) {
  TPlatno platno(40, 20);
  KresliLomenou(platno, {{5, 10}, {35, 10}}, CaraTeckovana, 4, 10);
  const auto nakreslene = platno.Nakreslene();
  for (int x : {5, 15, 25}) {
    // With an even width the disc is centred on the corner between four pixels, so the pixels at
    // offsets -1 and 0 are the ones sure to be covered.
    for (auto [dx, dy] : {std::pair{-1, -1}, {0, -1}, {-1, 0}, {0, 0}})
      EXPECT_TRUE(platno.Nakresleno(x + dx, 10 + dy)) << x;
    EXPECT_FALSE(platno.Nakresleno(x + 5, 10)) << x;
  }
  for (auto [x, y] : nakreslene) {
    // Distance to the nearest of the three centres. There is none at 35, the end of the segment,
    // so a dot drawn there would fail the limit below.
    const int odStredu = std::min({std::abs(x - 5), std::abs(x - 15), std::abs(x - 25)});
    EXPECT_LE(odStredu, 2) << x;
    EXPECT_LE(std::abs(y - 10), 2) << y;
  }
}

TEST(KresliUsek, DrawsInTheTColourAndLeavesItsPen) {
  struct Case {
    quint8 styl;
    qint32 sirka, peroSirka;
  };
  // Crosses are drawn with a pen of width 1 whatever their own width, so 7 leaves 1 behind. A
  // caller that needs its former pen has to set it again.
  const Case cases[] = {{CaraCarkovana, 3, 3}, {CaraPlna, 1, 1}, {CaraKrizky, 7, 1}};
  for (const auto& c : cases) {
    TPlatno platno(30, 9);
    QPainter malir(&platno.obraz);
    // Switched on so that the test can see KresliUsek switch it off; blended edges would break the
    // exact colours.
    malir.setRenderHint(QPainter::Antialiasing, true);
    qint32 faze = 0;
    // TColor keeps red in its lowest byte, so 0x0000FF is red and not blue.
    KresliUsek(malir, 4, 4, 24, 4, c.styl, c.sirka, 12, faze, 0x0000FF);
    EXPECT_EQ(malir.pen().width(), c.peroSirka) << int(c.styl);
    EXPECT_EQ(malir.pen().color(), QColor(255, 0, 0)) << int(c.styl);
    EXPECT_FALSE(malir.testRenderHint(QPainter::Antialiasing));
    malir.end();
    EXPECT_EQ(platno.obraz.pixel(4, 4), qRgb(255, 0, 0)) << int(c.styl);
  }
}

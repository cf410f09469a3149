/*
 * Checks the plain functions behind the drawing of lines and labels, each from a table of inputs
 * and results. Two work on segments: the direction in pixels and a quick test against a box. The
 * others pick sizes from the scale, where a size of 0 means that the item is left out, and shrink
 * labels for printed output.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "mapview/Usecky.h"
#include "mapview/VelikostiMapy.h"

namespace {

constexpr double Pi = std::numbers::pi;

TEST(UhelUsecky, MeasuresDirectionClockwiseInPixelsFromZeroToTwoPi) {
  struct Case {
    qint32 dx, dy;
    double uhel;
  };
  // Pixel y grows downward, so (0, 1) points down at π/2 and (1, −1), up to the right, gives 7π/4.
  // A segment without length gets 0.
  const Case cases[] = {
      {0, 0, 0},      {1, 0, 0},           {-1, 0, Pi},          {1, -1, 7 * Pi / 4},
      {0, 1, Pi / 2}, {0, -1, 3 * Pi / 2}, {-1, -1, 5 * Pi / 4},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(UhelUsecky(c.dx, c.dy), c.uhel, 1e-12) << c.dx << "," << c.dy;
}

TEST(UsekMuzeBytVidet, RejectsOnlySegmentsWhollyBeyondOneSide) {
  struct Case {
    double x1, y1, x2, y2;
    bool viditelny;
  };
  // The box 0..100 by 0..100.
  const Case cases[] = {
      {-5, 10, -1, 90, false}, {10, 101, 90, 150, false}, {-5, 50, 150, 50, true},
      {10, 10, 20, 20, true},  {-10, 50, 50, 150, true},  {101, -1, 150, -5, false},
  };
  // Both ends of −5,50 to 150,50 lie outside the box although the segment crosses it, so having no
  // end inside must not reject it.
  for (const auto& c : cases)
    EXPECT_EQ(UsekMuzeBytVidet(c.x1, c.y1, c.x2, c.y2, 0, 0, 100, 100), c.viditelny)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
}

TEST(RadekVelikostiPopisku, ChoosesRowByDensityAndScale) {
  struct Case {
    quint8 trida;
    double s, s2;
    TRadekVelikosti radek;
  };
  const Case cases[] = {
      {2, 5000, 5000, {17, 17, 14, 12, 10, 0}},   // elevations and importance 4, 5 left out
      {2, 100, 100, {8, 0, 0, 0, 0, 0}},          // only the most important
      {1, 9000, 11700, {14, 13, 12, 11, 10, 9}},  // a printed page: s2 = 1.3 s
      {1, 10001, 0, {16, 14, 13, 12, 11, 10}},    // the screen scale decides first
      {0, 4500, 4500, {12, 10, 9, 8, 7, 6}},      // bounds are exclusive
      {0, 600, 600, {8, 0, 0, 0, 0, 0}},
  };
  // The class is a quint8, which a stream would print as a character, hence the int.
  for (const auto& c : cases)
    EXPECT_EQ(RadekVelikostiPopisku(c.trida, c.s, c.s2), c.radek) << int(c.trida) << " " << c.s2;
}

TEST(VelikostiMapy, StepsFollowTheScale) {
  struct Case {
    double s;
    qint32 symboly, cisla, objekty;
  };
  const Case cases[] = {
      {2501, 3, 0, 0}, {2000, 2, 0, 0},    {1400, 0, 0, 0},
      {7001, 6, 8, 9}, {20001, 6, 12, 12}, {4000, 6, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SymbolovyKrok(c.s), c.symboly) << c.s;
    EXPECT_EQ(VelikostCiselTras(c.s), c.cisla) << c.s;
    EXPECT_EQ(VelikostNazvuObjektu(c.s), c.objekty) << c.s;
  }
}

TEST(VelikostNaVystupu, ShrinksPrintedLabels) {
  struct Case {
    qint32 velikost;
    double faktor;
    bool mistni;
    qint32 vysledek;
  };
  // Factor 1 leaves a size as it is; at factor 2, 20 becomes 15 with mistni set and 12 becomes 5
  // without it.
  const Case cases[] = {
      {20, 2, true, 15}, {12, 2, false, 5}, {20, 1, true, 20}, {12, 1, false, 12}};
  for (const auto& c : cases)
    EXPECT_EQ(VelikostNaVystupu(c.velikost, c.faktor, c.mistni), c.vysledek) << c.velikost;
}

}  // namespace

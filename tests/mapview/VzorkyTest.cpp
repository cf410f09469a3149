/*
 * Checks TVzorkyUsecky, which answers how near a segment's whole-pixel samples come to a pixel and
 * whether one falls inside a square around it. Short segments are compared with a plain walk over
 * every sample; segments across the whole int range, too long to walk, have expected values worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mapview/Vzorky.h"

namespace {

constexpr qint32 Max = std::numeric_limits<qint32>::max();
constexpr qint32 Min = std::numeric_limits<qint32>::min();

// Every whole-pixel sample of a short segment, as the hit tests define them.
double NejmensiZeVsech(qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 x, qint32 y) {
  // The differences are taken in qint32 before they become double, so this reference suits only
  // short segments.
  const double dx = x2 - x1, dy = y2 - y1;
  double delka = std::sqrt(dx * dx + dy * dy);
  // A segment of no length counts as length 1, which avoids dividing by zero and leaves one
  // sample, the point itself.
  if (delka == 0) delka = 1;
  const double a = std::acos(dx / delka);
  double nejmensi = -1;
  // The end is left out, and samples are cut toward zero: from (0, 0) to (1, 1) the length is
  // about 1.41, so t takes 0 and 1, and both give (0, 0).
  for (qint32 t = 0; t < delka; ++t) {
    const double sx = x1 + std::trunc(std::cos(a) * t);
    // The angle from acos lies between 0 and pi, where the sine is not negative, so the upward
    // direction has to be put back by the sign.
    const double sy = y1 + (y2 < y1 ? -1 : 1) * std::trunc(std::sin(a) * t);
    const double d = (sx - x) * (sx - x) + (sy - y) * (sy - y);
    if (nejmensi < 0 || d < nejmensi) nejmensi = d;
  }
  return nejmensi;
}

TEST(Vzorky, NearestSampleMatchesEverySampleOfTheSegment) {
  struct Case {
    qint32 x1, y1, x2, y2;
  };
  const Case cases[] = {{0, 0, 300, 0},       {0, 0, 0, -300}, {10, 20, 310, 190},
                        {300, 40, -20, -250}, {5, 5, 5, 5},    {0, 0, 1, 1}};
  const qint32 pixely[][2] = {{150, 3}, {-40, -40}, {400, 400}, {5, 6}, {160, -1000}, {-3000, 90}};
  for (const auto& c : cases)
    for (const auto& p : pixely)
      EXPECT_EQ(TVzorkyUsecky(c.x1, c.y1, c.x2, c.y2).NejmensiCtverec(p[0], p[1]),
                NejmensiZeVsech(c.x1, c.y1, c.x2, c.y2, p[0], p[1]))
          << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2 << " @ " << p[0] << " " << p[1];
}

TEST(Vzorky, SegmentsAcrossTheWholeIntRangeAreMeasuredNearThePixel) {
  struct Case {
    qint32 x1, y1, x2, y2, x, y;
    double ctverec;
  };
  const Case cases[] = {
      {Min, 0, Max, 0, 0, 3, 9},
      {0, Min, 0, Max, -4, 100, 16},
      {Min, 0, Max, 0, Max, Max, double(Max) * Max + 1},  // the far end, one past the last sample
  };
  for (const auto& c : cases)
    EXPECT_EQ(TVzorkyUsecky(c.x1, c.y1, c.x2, c.y2).NejmensiCtverec(c.x, c.y), c.ctverec)
        << c.x << " " << c.y;
}

TEST(Vzorky, SquareIsHitOnlyBySamplesStrictlyInside) {
  struct Case {
    qint32 x1, y1, x2, y2, x, y, polomer, krok;
    bool zasah;
  };
  // With step 5 the pixel (99, 0) is hit by the sample at 95, which is 4 away. On the segment from
  // 0 to 10 the samples are 0 and 5, and a radius of 1 around 7 reaches neither. Radius 0 contains
  // nothing, not even a sample at its centre.
  const Case cases[] = {
      {0, 0, 100, 0, 50, 4, 5, 5, true},   {0, 0, 100, 0, 50, 5, 5, 5, false},
      {0, 0, 100, 0, 107, 0, 5, 5, false},  // the end itself is no sample
      {0, 0, 100, 0, 99, 0, 5, 5, true},   {0, 0, 10, 0, 7, 0, 1, 5, false},  // between samples
      {7, 7, 7, 7, 9, 9, 3, 5, true},      {Min, Min, Max, Max, 0, 0, 5, 5, true},
      {0, 0, 100, 0, 50, 0, 0, 5, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TVzorkyUsecky(c.x1, c.y1, c.x2, c.y2).ZasahujeCtverec(c.x, c.y, c.polomer, c.krok),
              c.zasah)
        << c.x1 << " " << c.x2 << " @ " << c.x << " " << c.y << " r " << c.polomer;
}

}  // namespace

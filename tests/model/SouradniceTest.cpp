/*
 * Checks the conversions between decimal degrees and degrees, minutes and seconds, as text and as
 * numbers, and the distance between two points. The sign travels apart from the numbers, as a side
 * in the text or as a flag.
 */
#include "model/Souradnice.h"

#include <gtest/gtest.h>

TEST(SouradniceNaText, DegreesMinutesSecondsAndSide) {
  struct Case {
    double x;
    bool sirka;
    const char* text;
  };
  // Zero has no side, so its text ends in a space. Seconds are rounded to whole ones: 30.5 becomes
  // 31.
  const Case cases[] = {
      {49.5, true, "49°30'0'' s.š."},
      {-49.5, true, "49°30'0'' j.š."},
      {14.25, false, "14°15'0'' v.d."},
      {-14.25, false, "14°15'0'' z.d."},
      {0, true, "0°0'0'' "},
      {50.0 + 1.0 / 60 + 30.5 / 3600, true, "50°1'31'' s.š."},
      {50.0 + 59.9999 / 3600, false, "50°0'60'' v.d."},  // no carry into the minutes
  };
  for (const auto& c : cases) EXPECT_EQ(SouradniceNaText(c.x, c.sirka), QString::fromUtf8(c.text));
}

TEST(Souradnice, DmsConversions) {
  EXPECT_DOUBLE_EQ(StupneZDMS(49, 30, 0, false), 49.5);
  EXPECT_DOUBLE_EQ(StupneZDMS(14, 15, 36, true),
                   -(14 + 15 * 0.016666666666666666 + 36 * 0.0002777777777777778));

  qint32 st = 0, min = 0;
  double vt = 0, minuty = 0;
  bool zap = false;
  DMSZeStupnu(-49.5125, st, min, vt, zap);
  EXPECT_EQ(st, 49);
  EXPECT_EQ(min, 30);
  EXPECT_NEAR(vt, 45, 1e-9);
  EXPECT_TRUE(zap);
  // The call before left zap true, so this shows that the flag is also written when it is false.
  DMSZeStupnu(0, st, min, vt, zap);
  EXPECT_FALSE(zap);
  DMZeStupnu(15.75, st, minuty, zap);
  EXPECT_EQ(st, 15);
  EXPECT_DOUBLE_EQ(minuty, 45);
  EXPECT_FALSE(zap);
}

TEST(VzdalenostKm, FlatApproximation) {
  EXPECT_DOUBLE_EQ(VzdalenostKm(15, 49, 15, 50), 40074.1558891914 / 360);
  EXPECT_NEAR(VzdalenostKm(15, 49, 15, 50), 111.3171, 1e-4);
  EXPECT_DOUBLE_EQ(VzdalenostKm(0, 0, 1, 0), 6378 * 2 * 3.141592653589793 / 360);
  EXPECT_EQ(VzdalenostKm(14, 50, 14, 50), 0);
  // The latitudes differ, so a longitude scale taken from the first point alone would fail here.
  EXPECT_DOUBLE_EQ(VzdalenostKm(14, 50, 15, 50.5), VzdalenostKm(15, 50.5, 14, 50));
}

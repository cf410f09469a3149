/*
 * Checks how a view converts between degrees and canvas pixels, and what rests on that conversion:
 * the marker, the distance between two pixels and the detail level. A pixel is the distance from
 * the origin times the scale plus the drawing's offset, cut to a whole number, so only the way
 * from pixel to degrees is free of truncation. The last two tests cover what attaching an area
 * sets, what it leaves alone and how it treats an unusable output factor.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/Souradnice.h"
#include "tests/mapview/MapaPomucky.h"

namespace {

// Scale x 1000, the drawing's corner at longitude 15 and latitude 50, placed at canvas pixel
// (10, 20).
TMapa Projekce() {
  TMapa m;
  m.MeritkoX = 1000;
  m.MeritkoY = 1500;
  m.PocatekDelky = 15;
  m.PocatekSirky = 50;
  m.OffsetX = 10;
  m.OffsetY = 20;
  return m;
}

}  // namespace

TEST(TMapa, PointsProjectToPixelsTruncatedTowardZero) {
  struct Case {
    const char* nazev;
    double delka, sirka;
    qint32 x, y;
  };
  // 62.5 + 10 = 72.5 is cut to 72, and −62.5 + 10 = −52.5 to −52, where rounding down would give
  // −53. The fractions are exact in binary, so no rounding error decides a case.
  const Case cases[] = {
      {"the origin at the offset", 15, 50, 10, 20},
      {"halves cut down east and south", 15.0625, 49.96875, 72, 66},
      {"west and north of the origin cut toward zero, not down", 14.9375, 50.0625, -52, -73},
      {"south grows downward", 15, 49, 10, 1520},
  };
  const TMapa m = Projekce();
  for (const auto& c : cases) {
    qint32 x, y;
    m.SouradniceNaPixel(c.delka, c.sirka, x, y);
    EXPECT_EQ(x, c.x) << c.nazev;
    EXPECT_EQ(y, c.y) << c.nazev;
    // The way back is exact: the pixel's own point, within one pixel of the projected one.
    double delka, sirka;
    m.PixelNaSouradnice(x, y, delka, sirka);
    EXPECT_DOUBLE_EQ(delka, 15 + (x - 10) / 1000.0) << c.nazev;
    EXPECT_DOUBLE_EQ(sirka, 50 - (y - 20) / 1500.0) << c.nazev;
    EXPECT_LT(std::abs(delka - c.delka), 1 / 1000.0) << c.nazev;
    EXPECT_LT(std::abs(sirka - c.sirka), 1 / 1500.0) << c.nazev;
  }
}

TEST(TMapa, RightEdgePixelComesBackOnlyUpToTruncation) {
  const double meritka[] = {1000, 1000.0 / 3, 777.7, 48000};
  for (const double meritko : meritka) {
    TMapa m;
    m.MeritkoX = meritko;
    m.MeritkoY = 1.5 * meritko;
    m.PocatekDelky = 15.3;
    m.PocatekSirky = 50.7;
    double delka, sirka;
    m.PixelNaSouradnice(600, 0, delka, sirka);
    EXPECT_DOUBLE_EQ(delka, 15.3 + 600 / meritko) << meritko;
    EXPECT_EQ(sirka, 50.7) << meritko;
    qint32 x, y;
    m.SouradniceNaPixel(delka, sirka, x, y);
    // The sum 15.3 + 600 / scale is rounded, so projecting it again can land just under 600, which
    // truncation turns into 599. Pixel 0 adds nothing to the origin and comes back exactly.
    EXPECT_TRUE(x == 600 || x == 599) << meritko << " gave " << x;
    EXPECT_EQ(y, 0) << meritko;
  }
}

TEST(TMapa, MarkerTakesThePointUnderThePixelAndFindsItsPixelAgain) {
  TMapa m = Projekce();
  const TBod znacka = m.NastavZnacku(260, 395);
  EXPECT_DOUBLE_EQ(znacka.x, 15.25);
  EXPECT_DOUBLE_EQ(znacka.y, 49.75);
  EXPECT_DOUBLE_EQ(m.Znacka.x, 15.25);
  EXPECT_FALSE(m.ZobrazitZnacku);
  m.PocatekDelky = 15.125;  // the view moves, the marker stays on its point
  m.PrepoctiZnacku();
  // The point is now 0.125° east of the origin: 0.125 · 1000 + 10 = 135.
  EXPECT_EQ(m.ZnackaX, 135);
  EXPECT_EQ(m.ZnackaY, 395);
}

TEST(TMapa, PixelDistanceIsTheDistanceOfTheirPoints) {
  const TMapa m = Projekce();
  // At these scales 1000 pixels across and 1500 down are one degree each.
  EXPECT_DOUBLE_EQ(m.VzdalenostPixelu(10, 20, 1010, 20), VzdalenostKm(15, 50, 16, 50));
  EXPECT_DOUBLE_EQ(m.VzdalenostPixelu(10, 1520, 10, 20), VzdalenostKm(15, 49, 15, 50));
}

TEST(TMapa, DetailLevelFollowsTheScalePerOutputFactor) {
  struct Case {
    double meritko, faktor;
    qint32 uroven;
  };
  // The scale counts per unit of the factor, so 2000 at factor 2 gets the same level as 1000 at
  // factor 1. Larger scales give lower levels, down to 0.
  const Case cases[] = {
      {1000, 1, 5}, {5000, 1, 1},  {7000, 1, 0},  // 7000 gives -0.09, cut toward zero
      {2000, 2, 5}, {50000, 1, 0}, {1, 1, 7},
  };
  for (const auto& c : cases) {
    TMapa m;
    m.MeritkoX = c.meritko;
    m.Faktor = c.faktor;
    m.SpoctiUrovenDetailu();
    EXPECT_EQ(m.UrovenDetailu, c.uroven) << c.meritko << " at factor " << c.faktor;
  }
}

TEST(TMapa, AttachingTakesTheAreaBoxAndDensityAndKeepsTheView) {
  struct Case {
    qint32 dulezitych;  // places of importance 1
    quint8 trida;
  };
  // The counts stand on both sides of each bound: 40 still gives class 2, 41 to 200 give class 1
  // and 201 gives class 0.
  const Case cases[] = {{0, 2}, {40, 2}, {41, 1}, {200, 1}, {201, 0}};
  for (const auto& c : cases) {
    TOblast o;
    PridejRohy(o, Oblast1);
    for (qint32 i = 0; i < c.dulezitych; ++i) PridejMisto(o, 10 + i, "M", 16, 50.5)->Vyznam = 1;
    TMapa m;
    // Values from before the attachment: the scale and origin must survive it, while the
    // background colour must be replaced.
    m.MeritkoX = 123;
    m.PocatekDelky = 4;
    m.BarvaPozadi = 0;
    m.Nastav(&o, nullptr, nullptr, nullptr, 5, 6, 600, 400, 10, 1, nullptr, nullptr, nullptr);
    EXPECT_EQ(m.TridaHustoty, c.trida) << c.dulezitych;
    EXPECT_EQ(m.Zapad, 15);
    EXPECT_EQ(m.Sever, 51);
    EXPECT_EQ(m.Vychod, 17);
    EXPECT_EQ(m.Jih, 50);
    EXPECT_EQ(m.BarvaPozadi, 0xFFFFFFu);
    EXPECT_EQ(m.MeritkoX, 123);
    EXPECT_EQ(m.PocatekDelky, 4);
  }
}

TEST(TMapa, OutputFactorThatIsNoPositiveNumberCountsAsOne) {
  struct Case {
    double faktor, vysledek;
  };
  // A printed page narrower than 2000 pixels makes the factor 0.
  const Case cases[] = {{0, 1}, {-2, 1}, {NAN, 1}, {INFINITY, 1}, {2.5, 2.5}};
  for (const auto& c : cases) {
    TPohled p(Oblast1, 600, 400, c.faktor);
    EXPECT_EQ(p.mapa.Faktor, c.vysledek) << c.faktor;
    // A single point has no extent, so the scale goes to its cap of 50000 times the factor. A
    // factor of 0 left as it is would make that cap 0.
    p.mapa.ZobrazBod(BodGps(16, 50.5));
    EXPECT_EQ(p.mapa.MeritkoX, 50000 * c.vysledek) << c.faktor;
  }
}

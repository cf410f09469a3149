/*
 * Checks zooming in and out of a view 600 pixels wide and 400 high. The table sets a scale and an
 * origin, takes one step and compares the scale, the 1.5 ratio between the axes and the point
 * under the centre. The second test checks that a step also renews the scroll bar and the detail
 * level.
 */
#include <gtest/gtest.h>

#include "tests/mapview/MapaPomucky.h"

namespace {

// The map point at the drawing's centre.
std::pair<double, double> Stred(const TMapa& m) {
  return {m.PocatekDelky + 300 / m.MeritkoX, m.PocatekSirky - 200 / m.MeritkoY};
}

}  // namespace

TEST(TMapa, ZoomStepsByOnePointTwoAboutTheCentre) {
  struct Case {
    const char* nazev;
    bool priblizit;
    double meritkoX;      // before
    double delka, sirka;  // origin before
    double noveMeritkoX;  // after
    bool stredZustava;    // the centre stays on its point
    double novaDelka;     // checked when the centre moves
  };
  // Scale 250 shows the 2° by 1° area in 500 × 375 pixels, so no step out follows. At 280 the
  // height is 420 pixels, more than the drawing has, so the step is taken.
  const Case cases[] = {
      {"zoom in", true, 1000, 15.5, 50.75, 1200, true, 0},
      {"zoom in from 48000 passes the cap once", true, 48000, 15.5, 50.75, 57600, true, 0},
      {"no zoom in from 50000, whatever the factor", true, 50000, 15.5, 50.75, 50000, true, 0},
      {"zoom out", false, 1000, 15.5, 50.75, 1000.0 * 5 / 6, true, 0},
      {"zoom out stops once the whole area is in view", false, 250, 14.8, 51.05, 250, true, 0},
      {"zoom out of an area narrower than the drawing centres it", false, 280, 15.2, 50.9,
       280.0 * 5 / 6, false, 15 - (600 / (280.0 * 5 / 6) - 2) / 2},
  };
  for (const auto& c : cases) {
    TPohled p;
    p.Nastav(c.meritkoX, c.delka, c.sirka);
    const auto stred = Stred(p.mapa);
    c.priblizit ? p.mapa.Priblizit() : p.mapa.Oddalit();
    EXPECT_NEAR(p.mapa.MeritkoX, c.noveMeritkoX, 1e-9) << c.nazev;
    EXPECT_DOUBLE_EQ(p.mapa.MeritkoY, 1.5 * p.mapa.MeritkoX) << c.nazev;
    if (c.stredZustava) {
      EXPECT_NEAR(Stred(p.mapa).first, stred.first, 1e-12) << c.nazev;
      EXPECT_NEAR(Stred(p.mapa).second, stred.second, 1e-12) << c.nazev;
    } else {
      EXPECT_NEAR(p.mapa.PocatekDelky, c.novaDelka, 1e-12) << c.nazev;
    }
  }
}

TEST(TMapa, ZoomKeepsScrollBarsAndDetailLevelInStep) {
  TPohled p;
  p.Nastav(5000, 15.5, 50.75);
  // The level set next is stale on purpose: the step brings the scale to 4166.67 and must replace
  // 9 with 2.
  p.mapa.UrovenDetailu = 9;
  p.mapa.Oddalit();
  EXPECT_EQ(p.mapa.UrovenDetailu, 2);
  EXPECT_EQ(p.vodorovny.Pozice, qint32(p.mapa.PocatekDelky * p.mapa.MeritkoX));
}

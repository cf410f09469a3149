/*
 * Checks the link between a view and its scroll bars in both directions. Setting a view gives the
 * bars limits and positions in map pixels, PrevezmiPosuvniky turns positions back into an origin,
 * and centring on a place moves both. The vertical bar runs against latitude, so its position
 * grows southward. The last test takes a bar alone, where the limits are set before the position
 * they hold.
 */
#include <gtest/gtest.h>

#include "tests/mapview/MapaPomucky.h"

namespace {

struct TStav {
  bool povoleny;
  int minimum, maximum, pozice;
};

void Porovnej(const TPosuvnik& p, TStav s, const char* nazev) {
  EXPECT_EQ(p.Povoleny, s.povoleny) << nazev;
  EXPECT_EQ(p.Minimum, s.minimum) << nazev;
  EXPECT_EQ(p.Maximum, s.maximum) << nazev;
  EXPECT_EQ(p.Pozice, s.pozice) << nazev;
}

const TStav Vychozi = {false, 0, 100, 0};  // a disabled bar keeps what it had

}  // namespace

TEST(TMapa, ScrollBarsSpanTheAreaWithinOneMargin) {
  struct Case {
    const char* nazev;
    TBox oblast;
    double meritkoX, delka, sirka;
    TStav vodorovny, svisly;
  };
  // Horizontally the limits are 15 · 1000 − 10 = 14990 and 17 · 1000 + 10 − 600 = 16410.
  // Vertically they are 50 · 1500 − 10 + 400 = 75390 and 51 · 1500 + 10 = 76510, with the position
  // mirrored between them: 75390 + 76510 − 50.75 · 1500 = 75775.
  const Case cases[] = {
      {"area larger than the drawing",
       Oblast1,
       1000,
       15.5,
       50.75,
       {true, 14990, 16410, 15500},
       {true, 75390, 76510, 75775}},
      {"positions outside the limits are held inside",
       Oblast1,
       1000,
       20,
       52,
       {true, 14990, 16410, 16410},
       {true, 75390, 76510, 75390}},
      {"west of Greenwich and south of the equator: pixels cut toward zero",
       {-2, 1, 1, -1},
       1000.25,
       -1.5,
       0.5,
       {true, -2010, 410, -1500},
       {true, -1110, 1510, -350}},
      {"area smaller than the drawing: both disabled", Oblast1, 100, 14, 52, Vychozi, Vychozi},
  };
  for (const auto& c : cases) {
    TPohled p(c.oblast);
    // Enabled beforehand, so that the small area shows the bars being switched off.
    p.vodorovny.Povoleny = p.svisly.Povoleny = true;
    p.Nastav(c.meritkoX, c.delka, c.sirka);
    Porovnej(p.vodorovny, c.vodorovny, c.nazev);
    Porovnej(p.svisly, c.svisly, c.nazev);
  }
}

TEST(TMapa, ScrollBarPositionsMoveTheView) {
  struct Case {
    const char* nazev;
    int posunX, posunY;  // of the bars' positions
    double delka, sirka;
  };
  // A shift of 250 at scale 1000 is 0.25° of longitude; the vertical scale is 1500, so 150 pixels
  // are 0.1° of latitude.
  const Case cases[] = {
      {"unmoved bars give the view back", 0, 0, 15.5, 50.75},
      {"right moves east", 250, 0, 15.75, 50.75},
      {"down moves south", 0, 150, 15.5, 50.65},
  };
  for (const auto& c : cases) {
    TPohled p;
    p.Nastav(1000, 15.5, 50.75);
    p.vodorovny.NastavPozici(p.vodorovny.Pozice + c.posunX);
    p.svisly.NastavPozici(p.svisly.Pozice + c.posunY);
    p.mapa.PrevezmiPosuvniky();
    EXPECT_DOUBLE_EQ(p.mapa.PocatekDelky, c.delka) << c.nazev;
    EXPECT_DOUBLE_EQ(p.mapa.PocatekSirky, c.sirka) << c.nazev;
  }
}

TEST(TMapa, DisabledOrMissingScrollBarsLeaveTheView) {
  TPohled p;
  p.Nastav(100, 14, 52);
  // Taken as a position, 5 would put the origin at longitude 0.05, so an unchanged 14 shows that a
  // disabled bar is ignored.
  p.vodorovny.Pozice = p.svisly.Pozice = 5;
  p.mapa.PrevezmiPosuvniky();
  EXPECT_EQ(p.mapa.PocatekDelky, 14);
  EXPECT_EQ(p.mapa.PocatekSirky, 52);

  TMapa bez;
  bez.Nastav(&p.oblast, nullptr, nullptr, nullptr, 0, 0, 600, 400, 10, 1, nullptr, nullptr,
             nullptr);
  bez.ZobrazCelouOblast();
  bez.PocatekDelky = 3;
  bez.PrevezmiPosuvniky();
  bez.VycentrujNaUzel(p.oblast.Uzly.Prvni());
  EXPECT_EQ(bez.PocatekDelky, 3);
}

TEST(TMapa, CentringOnAPlaceHoldsOnlyTheWestAndNorthLimits) {
  struct Case {
    const char* nazev;
    double delka, sirka;  // of the place
    bool zobrazen;        // among the visible places
    double novaDelka, novaSirka;
    int poziceX;
  };
  // The origin lies half a drawing west of the place: 16 − 0.3 = 15.7. Near the west edge 15.1 −
  // 0.3 = 14.8 is held at 14.99, one margin outside the area.
  const Case cases[] = {
      {"in the middle", 16, 50.5, false, 15.7, 50.5 + 400 / 1500.0 / 2, 15700},
      {"near the north-west corner", 15.1, 50.95, false, 15 - 10 / 1000.0, 51 + 10 / 1500.0, 14990},
      {"near the south-east corner: the bars clamp, the view does not", 16.95, 50.05, false, 16.65,
       50.05 + 400 / 1500.0 / 2, 16410},
      {"already visible: nothing moves", 16, 50.5, true, 15.5, 50.75, 15500},
  };
  for (const auto& c : cases) {
    TPohled p;
    p.Nastav(1000, 15.5, 50.75);
    TUzel* u = PridejMisto(p.oblast, 10, "U", c.delka, c.sirka);
    // Nothing is drawn here, so the list of visible places is filled by hand.
    if (c.zobrazen) p.mapa.Mista.push_back({200, 500, u});
    p.mapa.VycentrujNaUzel(u);
    EXPECT_DOUBLE_EQ(p.mapa.PocatekDelky, c.novaDelka) << c.nazev;
    EXPECT_DOUBLE_EQ(p.mapa.PocatekSirky, c.novaSirka) << c.nazev;
    EXPECT_EQ(p.vodorovny.Pozice, c.poziceX) << c.nazev;
    EXPECT_EQ(p.mapa.MeritkoX, 1000) << c.nazev;
  }
  TPohled p;
  p.Nastav(1000, 15.5, 50.75);
  p.mapa.VycentrujNaUzel(nullptr);
  EXPECT_EQ(p.mapa.PocatekDelky, 15.5);
}

TEST(TPosuvnik, LimitsHoldThePositionAndNeverCross) {
  struct Case {
    int minimum, maximum, pozice;
    TStav stav;
  };
  // In the last case the maximum lies below the minimum and is raised to it, which leaves −5 as
  // the one possible position.
  const Case cases[] = {
      {10, 20, 15, {true, 10, 20, 15}},
      {10, 20, 5, {true, 10, 20, 10}},
      {10, 20, 25, {true, 10, 20, 20}},
      {-5, -10, 0, {true, -5, -5, -5}},
  };
  for (const auto& c : cases) {
    TPosuvnik p;
    p.NastavMeze(c.minimum, c.maximum);
    p.NastavPozici(c.pozice);
    Porovnej(p, c.stav, "");
  }
}

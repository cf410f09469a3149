/*
 * Draws elevation profiles of small routes and checks the resulting pixels, colour counts and
 * progress steps. In the screen tests a TTrasaProfilu holds the route and a TNastaveniKresby the
 * layers, colours and scales; NakresliProfil turns both into a picture that also carries the
 * computed profile. Expected coordinates are then built from the plot's left edge L, its top row
 * Horni and the curve rows in Pixely(). The print and small-size tests create their own QImage and
 * QPainter instead, and have to compute the profile with Spocitej before they draw it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "route/profil/Profil.h"
#include "tests/route/KresbaProfilu.h"

namespace {

// Up from 400 m to 500 m at km 5 and down again by km 10: at 200 x 100 pixels the curve climbs
// to the top of the plot in column 100.
TTrasaProfilu Vrch() {
  // The automatic range adds margins, here 393 to 507.49 m, so over 100 rows (1.1449 m each) the
  // 500 m summit lies about six rows below the plot's top row. Checks that look a few pixels above
  // the curve depend on that gap.
  return TTrasaProfilu({{0, "Start", 400}, {5, "Vrchol", 500}, {10, "Cil", 400}});
}

// Picture column = L + plot column. With a separate axis image the plot starts at column 5
// instead, so this constant holds only for pictures without one.
constexpr int L = 30;      // the plot's left edge without an axis image
constexpr int Horni = 10;  // the plot's top row

TNastaveniKresby VseZapnuto() {
  // Six layers plus the sky and the ground make the eight optional drawing steps that the progress
  // test counts; a further layer switched on here may change its expected numbers.
  TNastaveniKresby n;
  n.vrstvy = {.CykloZnaceni = true,
              .PesiZnaceni = true,
              .Nazev = true,
              .TypMista = true,
              .TypCesty = true,
              .Krivka = true};
  n.barvy.Nebe = true;
  n.barvy.Zeme = true;
  return n;
}

// 0.0625 km per column: a route of 12.5 km fills 200 columns, a place at km 6.25 column 100.
const TMeritka Presne{.autoX = false, .x = 0.0625};

// Counts anything that is not background, so it can stand for text only in a rectangle where no
// curve, grid, axis or fill is drawn.
bool Text(TColor barva) { return barva != Podklad; }
// Thresholds instead of one exact colour also catch the blended pixels at the halo's edge. White
// fails on its green part and black on its red.
bool Halo(TColor barva) {
  return CervenaSlozka(barva) > 128 && ModraSlozka(barva) > 128 && ZelenaSlozka(barva) < 100;
}

bool Blizko(TColor a, TColor b, int odchylka) {
  return std::abs(CervenaSlozka(a) - CervenaSlozka(b)) <= odchylka &&
         std::abs(ZelenaSlozka(a) - ZelenaSlozka(b)) <= odchylka &&
         std::abs(ModraSlozka(a) - ModraSlozka(b)) <= odchylka;
}

}  // namespace

// Three steps are fixed and each optional layer adds one. Step k of n reports start + share * k /
// n cut to a whole number: with n = 11, start 7 and share 30 the first is 7 + 2.7, so 9, and the
// last is exactly 37.
TEST(TProfilKresba, ScreenDrawingStepsTheProgressBarOncePerStepUpToItsShare) {
  struct Case {
    const char* nazev;
    TNastaveniKresby nastaveni;
    std::vector<int> kroky;
  };
  const Case cases[] = {
      {"every optional layer off: the clearing and the two axes", {}, {17, 27, 37}},
      {"all eight layers", VseZapnuto(), {9, 12, 15, 17, 20, 23, 26, 28, 31, 34, 37}},
  };
  const TTrasaProfilu t = Vrch();
  for (const auto& c : cases) {
    // A start other than zero shows that the drawing adds its share to the progress already made
    // and does not begin again from 0.
    TZaznamPrubehu prubeh(7);
    NakresliProfil(t.Trasa, c.nastaveni, &prubeh, 30);
    EXPECT_EQ(prubeh.Kroky, c.kroky) << c.nazev;
  }
}

TEST(TProfilKresba, PrintDrawingStepsTheProgressBarBeforeAxesCurveLayersAndTitles) {
  struct Case {
    TVrstvyProfilu vrstvy;
    bool titulky;
    std::vector<int> kroky;
  };
  // Five steps are fixed here, so a share of 30 advances by 6. The titles do not change the count,
  // as the first two cases show. Three layers make eight steps of 3.75, cut to 3, 7, 11 and so on,
  // which still end at 30.
  const Case cases[] = {
      {{.Nazev = false}, false, {6, 12, 18, 24, 30}},
      {{.Nazev = false}, true, {6, 12, 18, 24, 30}},
      {{.CykloZnaceni = true, .PesiZnaceni = true, .Nazev = true},
       true,
       {3, 7, 11, 15, 18, 22, 26, 30}},
  };
  const TTrasaProfilu t = Vrch();
  for (const auto& c : cases) {
    // The image is declared before its painter, so the painter is destroyed first; a QPainter must
    // not outlive the device it paints on.
    QImage stranka(400, 400, QImage::Format_RGB32);
    QPainter malir(&stranka);
    TZaznamPrubehu prubeh(0);
    TProfil profil;
    profil.NastavVrstvy(c.vrstvy);
    Spocitej(profil, t.Trasa, {.x = 300, .y = 300}, &malir, nullptr, &prubeh);
    profil.VykresliTisk(nullptr, 300, 300, c.titulky, c.titulky, 30);
    EXPECT_EQ(prubeh.Kroky, c.kroky);
  }
}

TEST(TProfilKresba, ElevationAxisStandsLeftOfThePlotOrInTheAxisImagesLastColumn) {
  struct Case {
    int sirkaOsy;
    int levy;  // the plot's first column
  };
  // Without an axis image the axis takes column 29, next to a plot starting at 30. With one of 24
  // columns the axis moves to that image's column 23 and the plot starts at column 5 of the main
  // picture.
  const Case cases[] = {{0, 30}, {24, 5}};
  const TTrasaProfilu t = Vrch();
  for (const auto& c : cases) {
    TNastaveniKresby n;
    n.vrstvy.Krivka = true;
    n.sirkaOsy = c.sirkaOsy;
    const auto k = NakresliProfil(t.Trasa, n);
    // Half the plot's height is free of the curve in the columns read here: with the plot at
    // column 5, picture column 29 is plot column 24, where the climb has only reached about 421 m.
    const int stred = Horni + 50;
    if (c.sirkaOsy > 0) {
      EXPECT_EQ(k->BarvaOsy(c.sirkaOsy - 1, stred), Osy);
      EXPECT_EQ(k->Barva(29, stred), Podklad);
    } else {
      EXPECT_EQ(k->Barva(29, stred), Osy);
    }
    const int r0 = k->profil.Pixely()[0].Radek;
    EXPECT_EQ(k->Barva(c.levy, Horni + r0), Krivka) << c.sirkaOsy;
    // Two columns to the left, not one, because in the first case the column right before the plot
    // belongs to the axis.
    EXPECT_EQ(k->Barva(c.levy - 2, Horni + r0), Podklad) << c.sirkaOsy;
  }
}

TEST(TProfilKresba, SkyIsOneFillForEqualColoursAndAVerticalGradientOtherwise) {
  struct Case {
    const char* nazev;
    TColor dole;
    bool prechod;
    bool jednolite;
  };
  const Case cases[] = {
      {"two colours", NebeDole, true, false},
      {"equal colours", NebeNahore, true, true},
      {"gradient switched off", NebeDole, false, true},
  };
  const TTrasaProfilu t = Vrch();
  for (const auto& c : cases) {
    TNastaveniKresby n;
    n.barvy.Nebe = true;
    n.barvy.BarvaNebe2 = c.dole;
    n.barvy.BarevnyPrechodNebe = c.prechod;
    const auto k = NakresliProfil(t.Trasa, n);
    const int vyska = k->profil.DejVysku();
    // The distance axis lies 15 rows below the plot's bottom, at row 25 + vyska. The sky reaches
    // down to the row above it and up to row 0, past the plot's top at row 10.
    const int posledni = 24 + vyska;  // the row above the distance axis
    for (int x : {L, L + 100, L + 199}) {
      EXPECT_EQ(k->Barva(x, 0), NebeNahore) << c.nazev;
      if (c.jednolite) {
        // Rows 0 to posledni are posledni + 1 pixels, so this count leaves no room for a single
        // pixel of another colour.
        EXPECT_EQ(k->Pocet(NebeNahore, x, 0, x, posledni), posledni + 1) << c.nazev;
        continue;
      }
      for (int y = 1; y <= posledni; ++y)
        EXPECT_GE(CervenaSlozka(k->Barva(x, y)), CervenaSlozka(k->Barva(x, y - 1))) << y;
      // The last row may fall just short of the gradient's end colour, hence a tolerance of 3 in
      // each component.
      EXPECT_TRUE(Blizko(k->Barva(x, posledni), NebeDole, 3)) << c.nazev;
    }
    // Only over the plot's columns, down to the axis.
    EXPECT_EQ(k->Barva(L + 200, 0), Podklad) << c.nazev;
    EXPECT_EQ(k->Barva(L + 100, posledni + 1), Osy) << c.nazev;
  }
}

TEST(TProfilKresba, GroundFillsUnderTheCurveOverTheGridAndUnderTheCurvesPen) {
  struct Case {
    bool prechod;
  };
  const TTrasaProfilu t = Vrch();
  for (const auto& c : {Case{false}, Case{true}}) {
    TNastaveniKresby n;
    n.vrstvy.Krivka = true;
    n.barvy.Zeme = true;
    n.barvy.BarevnyPrechodZeme = c.prechod;
    n.osy = {.MrizkaX = true, .MrizkaY = true};
    const auto k = NakresliProfil(t.Trasa, n);
    const int vyska = k->profil.DejVysku();
    int mrizkaNad = 0;
    for (int i = 0; i < 200; ++i) {
      // The 5 rows kept on either side of this row clear the thickness of the curve's pen. Below
      // them no grid pixel may remain, which holds only if the ground is painted after the grid;
      // the curve itself must come after the ground to keep its colour.
      const int r = k->profil.Pixely()[size_t(i)].Radek;
      EXPECT_EQ(k->Barva(L + i, Horni + r), Krivka) << i;
      EXPECT_EQ(k->Barva(L + i, 24 + vyska), ZemeDole) << i;
      EXPECT_EQ(k->Pocet(Mrizka, L + i, Horni + r + 5, L + i, 24 + vyska), 0) << i;
      if (!c.prechod) {
        EXPECT_EQ(k->Barva(L + i, Horni + r + 5), ZemeDole) << i;
      }
      // Grid pixels above the curve are summed over all columns, since a single column may hold
      // none. The sum proves that the grid was drawn at all; otherwise the zero counts below the
      // curve would mean nothing.
      mrizkaNad += k->Pocet(Mrizka, L + i, Horni, L + i, Horni + r - 5);
    }
    EXPECT_GT(mrizkaNad, 0);
    // The gradient lightens toward the curve's top.
    const int vrchol = k->profil.Pixely()[100].Radek;
    if (c.prechod) {
      EXPECT_GT(CervenaSlozka(k->Barva(L + 100, Horni + vrchol + 5)), 200);
    }
  }
}

TEST(TProfilKresba, GridLinesFollowTheirSwitchesAndLeaveOutTheStartOfTheDistanceAxis) {
  struct Case {
    bool vodorovna, svisla;
  };
  const Case cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  const TTrasaProfilu t = Vrch();
  for (const auto& c : cases) {
    TNastaveniKresby n;
    // MrizkaX switches the lines that run along the X axis, the horizontal ones, and MrizkaY the
    // vertical ones.
    n.osy = {.MrizkaX = c.vodorovna, .MrizkaY = c.svisla};
    const auto k = NakresliProfil(t.Trasa, n);
    const int vyska = k->profil.DejVysku();
    bool radek = false, sloupec = false;
    for (int y = Horni; y < Horni + vyska; ++y) radek |= k->Pocet(Mrizka, L, y, L + 199, y) == 200;
    // A vertical line runs through the plot and on to the row above the distance axis: rows 11 to
    // 24 + vyska are vyska + 14 pixels. One full column is enough to set the flag.
    for (int x = L; x < L + 200; ++x)
      sloupec |= k->Pocet(Mrizka, x, Horni + 1, x, 24 + vyska) == vyska + 14;
    EXPECT_EQ(radek, c.vodorovna) << c.vodorovna << c.svisla;
    EXPECT_EQ(sloupec, c.svisla) << c.vodorovna << c.svisla;
    // Less than a full line, not zero: horizontal grid lines also colour single pixels in the
    // plot's first column.
    EXPECT_LT(k->Pocet(Mrizka, L, Horni + 1, L, 24 + vyska), vyska + 14);
  }
}

TEST(TProfilKresba, DistanceTicksStartAtZeroAndStopBeforeTheLength) {
  const TTrasaProfilu t = Vrch();
  const auto k = NakresliProfil(t.Trasa, {});
  // One row below the distance axis, which stands at 25 + vyska, so that only the ticks show the
  // axis colour and not the axis line itself.
  const int radek = 26 + k->profil.DejVysku();
  std::vector<int> ticky;
  for (int x = L; x < k->obraz.width(); ++x)
    if (k->Barva(x, radek) == Osy) ticky.push_back(x);
  ASSERT_GE(ticky.size(), 2u);
  EXPECT_EQ(ticky.front(), L);
  EXPECT_LT(ticky.back(), L + 200);
  // Each tick is rounded to a whole column, so neighbouring gaps may differ by one pixel from the
  // first.
  for (size_t i = 2; i < ticky.size(); ++i)
    EXPECT_NEAR(ticky[i] - ticky[i - 1], ticky[1] - ticky[0], 1) << i;
}

TEST(TProfilKresba, ElevationTicksBelowSeaLevelStartAtZero) {
  const TTrasaProfilu t({{0, "A", -50}, {10, "B", 100}});
  const auto k = NakresliProfil(t.Trasa, {});
  const TProfil& p = k->profil;
  // The row of 0 m, counted up from the plot's bottom. The range here starts at -50 - 150 * 0.07 =
  // -60.5 m and spans 171.735 m; over 100 rows that gives 110 - 35.2, cut to row 74.
  const int nula = int(Horni + p.DejVysku() - (0 - p.NejnizsiVyska()) / p.MetryNaRadek());
  std::vector<int> ticky;
  for (int y = 0; y < k->obraz.height(); ++y)
    if (k->Barva(28, y) == Osy) ticky.push_back(y);
  ASSERT_FALSE(ticky.empty());
  // Rows grow downward, so the last tick found is the lowest one: the part of the range below 0 m
  // gets none.
  EXPECT_EQ(ticky.back(), nula);
}

// A flat route at 600 m with one named place in column 100 (0.0625 km per column, 200 rows).
TEST(TProfilKresba, PlaceNameStandsOnTheSideOfTheCurveWithRoomElseOnTheBottomEdge) {
  struct Case {
    const char* nazev;
    double maximum;  // of the fixed range from 0 m: where the curve runs
    QString jmeno;
    bool detail, podklad;
    bool nad, pod, halo;
  };
  const QString dlouhe = QString::fromUtf8("Dlouhý název místa na hřebeni nad údolím");
  // The range of 0 m to maximum over 200 rows sets the curve's height: 600 m lies near row 80 for
  // 1000, near row 170 for 4000 and just above the middle for 1200. In that last case the long
  // name needs more than the 100 rows below, so it starts at the bottom edge and crosses the
  // curve, which puts text on both sides.
  const Case cases[] = {
      {"upper half: below the curve", 1000, "Vrchol", false, false, false, true, false},
      {"lower half: above the curve", 4000, "Vrchol", false, false, true, false, false},
      {"no room below: on the bottom edge", 1200, dlouhe, false, false, true, true, false},
      {"with a halo", 1000, "Vrchol", false, true, false, true, true},
      {"unnamed: no label", 1000, "", false, false, false, false, false},
      {"unnamed in detail mode: its id", 1000, "", true, false, false, true, false},
  };
  for (const auto& c : cases) {
    const TTrasaProfilu t({{0, "", 600}, {6.25, c.jmeno, 600}, {12.5, "", 600}});
    TNastaveniKresby n;
    n.vrstvy.Nazev = true;
    n.vrstvy.Detail = c.detail;
    n.vrstvy.PodkladNazvu = c.podklad;
    n.meritka = {
        .autoX = false, .x = 0.0625, .y = 200, .minY = true, .maxY = true, .maximum = c.maximum};
    const auto k = NakresliProfil(t.Trasa, n);
    const int r = Horni + k->profil.Pixely()[100].Radek;
    // Names are written along the column, so 12 columns on each side hold the whole label.
    const int x1 = L + 100 - 12, x2 = L + 100 + 12;
    EXPECT_EQ(k->PocetPixelu(Text, x1, Horni, x2, r - 3) > 0, c.nad) << c.nazev;
    EXPECT_EQ(k->PocetPixelu(Text, x1, r + 3, x2, Horni + 200) > 0, c.pod) << c.nazev;
    EXPECT_EQ(k->PocetPixelu(Halo, x1 - 2, Horni, x2 + 2, Horni + 200) > 0, c.halo) << c.nazev;
  }
}

// Two names a few columns apart in the upper half: the second would overlap the first below the
// curve, so it goes above its point when there is room there and is dropped when there is none.
TEST(TProfilKresba, OverlappingPlaceNameSwapsSidesOrIsDropped) {
  struct Case {
    const char* nazev;
    double maximum;
    double kmDruheho;
    int sloupecDruheho;
    bool druhyNad, druhyPod;
  };
  // At 0.0625 km per column the first name stands in column 50 and the second in 53 or 120. A
  // maximum of 610 m puts the curve about three rows below the top, which leaves no room above;
  // with 1000 there are almost 80 rows.
  const Case cases[] = {
      {"room above", 1000, 3.3125, 53, true, false},
      {"no room above", 610, 3.3125, 53, false, false},
      {"far enough apart", 610, 7.5, 120, false, true},
  };
  for (const auto& c : cases) {
    const TTrasaProfilu t(
        {{0, "", 600}, {3.125, "Prvni", 600}, {c.kmDruheho, "Druhy", 600}, {12.5, "", 600}});
    TNastaveniKresby n;
    n.vrstvy.Nazev = true;
    n.meritka = {
        .autoX = false, .x = 0.0625, .y = 200, .minY = true, .maxY = true, .maximum = c.maximum};
    const auto k = NakresliProfil(t.Trasa, n);
    const int r = Horni + k->profil.Pixely()[50].Radek;
    const int x = L + c.sloupecDruheho;
    EXPECT_EQ(k->PocetPixelu(Text, x - 12, Horni, x + 12, r - 3) > 0, c.druhyNad) << c.nazev;
    // Right of the first name's columns.
    EXPECT_EQ(k->PocetPixelu(Text, L + 50 + 12, r + 3, x + 12, Horni + 200) > 0, c.druhyPod)
        << c.nazev;
  }
}

TEST(TProfilKresba, PictogramsShowForKindsWithAnIconAndCrossingsOnlyInDetailMode) {
  const QColor barvaIkony(10, 200, 30);
  // The list is indexed by the kind of place. It ends at 39, so kind 45 lies past it, and entry 35
  // is a null pixmap, so a kind within the list can lack an icon too.
  TIkonyMist ikony{QSize(20, 20), {}};
  for (int druh = 0; druh < 40; ++druh) {
    QPixmap ikona(20, 20);
    ikona.fill(barvaIkony);
    ikony.Ikony.append(druh == 35 ? QPixmap() : ikona);
  }
  struct Case {
    const char* nazev;
    qint32 druh;
    bool detail;
    QString certifikat;
    bool ikona, elipsa;
  };
  const Case cases[] = {
      {"a kind with an icon", 30, false, "", true, false},
      {"a crossing", 21, false, "", false, false},
      {"a crossing in detail mode", 21, true, "", true, false},
      {"a special kind", 25, true, "", false, false},
      {"kind 0", 0, true, "", false, false},
      {"a kind past the list", 45, true, "", false, false},
      {"a kind without an icon", 35, true, "", false, false},
      {"a certified place", 30, false, "C-17", true, true},
  };
  for (const auto& c : cases) {
    const TTrasaProfilu t({{0, "", 600}, {6.25, "", 600, c.druh}, {12.5, "", 600}});
    t.Misto(1)->CyklisteVitani = c.certifikat;
    TNastaveniKresby n;
    n.meritka = Presne;
    n.vrstvy.TypMista = true;
    n.vrstvy.Pohostin = true;
    n.vrstvy.Detail = c.detail;
    n.ikony = &ikony;
    const auto k = NakresliProfil(t.Trasa, n);
    const int y = Horni + k->profil.Pixely()[100].Radek;
    EXPECT_EQ(k->Barva(L + 100, y) == TColorZBarvy(barvaIkony), c.ikona) << c.nazev;
    // The icon is 20 pixels wide and centred on the place, so 11 columns to the left is just
    // outside it, where only the ellipse around a certified place can show.
    EXPECT_EQ(k->Barva(L + 100 - 11, y) == 0x00BC93, c.elipsa) << c.nazev;
  }
}

// The first path is marked, the second is not.
TEST(TProfilKresba, MarkingBandsRunUnderEachMarkedPathOnTheirRows) {
  struct Case {
    const char* nazev;
    TVrstvyProfilu vrstvy;
    qint32 rodina, hodnota, druh;
    int radek;  // below the plot's top, less the plot's height
    TColor barva;
    bool pas;
  };
  // TColor keeps red in its lowest byte and blue in its highest, the reverse of the usual RGB
  // notation.
  constexpr TColor Cervena = 0x0000FF, Fialova = 0x800080;
  const Case cases[] = {
      {"hiking", {.PesiZnaceni = true}, RodinaPesi, 1, CestaNormalni, 21, Cervena, true},
      {"hiking band off", {}, RodinaPesi, 1, CestaNormalni, 21, Cervena, false},
      {"skiing", {.CykloZnaceni = true}, RodinaLyze, 5, CestaNormalni, 15, Fialova, true},
      {"pole marking",
       {.CykloZnaceni = true},
       RodinaLyze,
       0,
       CestaTycoveZnaceni,
       9,
       0x000000,
       true},
  };
  for (const auto& c : cases) {
    const TTrasaProfilu t({{0, "", 600}, {6.25, "", 600}, {12.5, "", 600}});
    t.Cesta(0)->NastavZnaceni(c.rodina, c.hodnota);
    t.Cesta(0)->Druh = c.druh;
    TNastaveniKresby n;
    n.meritka = Presne;
    n.vrstvy = c.vrstvy;
    n.vrstvy.Nazev = false;
    const auto k = NakresliProfil(t.Trasa, n);
    // The bands have fixed rows counted from the plot's bottom at 10 + vyska: hiking 11 rows below
    // it, skiing 5 below, pole marking at the bottom itself. Skiing and pole marking both follow
    // the CykloZnaceni switch.
    const int y = c.radek + k->profil.DejVysku();
    // The paths meet in column 100; staying 10 columns away from each end keeps a band's end from
    // counting for the wrong path.
    EXPECT_EQ(k->Pocet(c.barva, L + 10, y - 3, L + 90, y + 3) > 0, c.pas) << c.nazev;
    EXPECT_EQ(k->Pocet(c.barva, L + 110, y - 3, L + 190, y + 3), 0) << c.nazev;
  }
}

TEST(TProfilKresba, PathClassCurveIsStrokedInEachClassesLayers) {
  struct Case {
    qint32 trida;
    bool bila;  // a filling around the curve
  };
  // Outlines are black whatever colour the class gives them, as the ferry's dark blue.
  const Case cases[] = {{4, true}, {1, false}, {9, false}};
  for (const auto& c : cases) {
    const TTrasaProfilu t = Vrch();
    for (const auto& h : t.Hrany) h->TypCesty = c.trida;
    TNastaveniKresby n;
    n.vrstvy.TypCesty = true;
    const auto k = NakresliProfil(t.Trasa, n);
    const int x = L + 50;
    const int r = Horni + k->profil.Pixely()[50].Radek;
    // A small window around the curve is searched instead of one pixel, because the outline and
    // the filling lie beside the curve's own row.
    EXPECT_GT(k->Pocet(0x000000, x - 3, r - 4, x + 3, r + 4), 0) << c.trida;
    EXPECT_EQ(k->Pocet(0xFFFFFF, x - 3, r - 4, x + 3, r + 4) > 0, c.bila) << c.trida;
    EXPECT_EQ(k->Pocet(0x800000, x - 3, r - 4, x + 3, r + 4), 0) << c.trida;
  }
}

TEST(TProfilKresba, ColumnStrokeDashesCarryTheirPhaseAndThickness) {
  struct Case {
    qint32 y1, y2, krok, faze, tloustka;
    const char* sloupec;  // rows 0 to 13
    qint32 fazePotom;
  };
  // A dash of krok rows is followed by a gap of 2, so the period is 6 for krok 4. The phase counts
  // rows into that period: starting at 5, row 1 is still gap, the dash begins in row 2, and (5 +
  // 12) mod 6 gives 5 again. Swapped ends run the pattern upward from y1. Thickness 2 adds the row
  // below each drawn one, 3 the rows on both sides. With krok 0 the stroke is solid, stops before
  // y2 and leaves the phase alone.
  const Case cases[] = {
      {1, 12, 4, 0, 1, ".####..####...", 0}, {12, 1, 4, 0, 1, "...####..####.", 0},
      {1, 12, 4, 5, 1, "..####..####..", 5}, {1, 6, 4, 0, 2, ".#####........", 0},
      {2, 7, 4, 0, 3, ".######.......", 0},  {3, 3, 4, 0, 1, "...#..........", 1},
      {2, 9, 0, 3, 1, "..#######.....", 3},
  };
  for (const auto& c : cases) {
    QImage obraz(1, 14, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
      QPainter malir(&obraz);
      malir.setPen(QPen(Qt::black, 1));
      TProfil profil;
      profil.NastavPlatno(&malir, nullptr, {}, nullptr);
      // Passed by reference and updated, so the next column's stroke can carry on the dash pattern
      // where this one stopped.
      qint32 faze = c.faze;
      profil.KresliSvislyUsek(0, c.y1, c.y2, c.krok, faze, c.tloustka);
      EXPECT_EQ(faze, c.fazePotom) << c.sloupec;
    }
    QString sloupec;
    for (int y = 0; y < 14; ++y) sloupec += obraz.pixel(0, y) == qRgb(0, 0, 0) ? '#' : '.';
    EXPECT_EQ(sloupec, QString(c.sloupec));
  }
}

TEST(TProfilKresba, PathTitleJoinsTheNoteAndTheDesignation) {
  struct Case {
    QString poznamka, oznaceni, titulek;
  };
  // The word before the designation is capitalised only when it opens the title.
  const Case cases[] = {
      {"Hřebenovka", "E3", "Hřebenovka, trasa E3"},
      {"", "E3", "Trasa E3"},
      {"Hřebenovka", "", "Hřebenovka"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    THrana hrana;
    hrana.Poznamka = c.poznamka;
    hrana.Oznaceni = c.oznaceni;
    EXPECT_EQ(TProfil::TitulekCesty(hrana), c.titulek);
  }
}

TEST(TProfilKresba, PrintedTitlesStandUnderTheBoxOnlyWhenAskedFor) {
  struct Case {
    bool mist, cest;
    bool nakresleno;
  };
  const Case cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
  for (const auto& c : cases) {
    const TTrasaProfilu t = Vrch();
    // Place titles are taken from KratkaPoznamka and path titles from Poznamka, so each switch has
    // a text of its own to print.
    t.Misto(1)->KratkaPoznamka = "Vrchol";
    t.Cesta(0)->Poznamka = "Stoupani";
    QImage stranka(400, 500, QImage::Format_RGB32);
    stranka.fill(Qt::white);
    {
      QPainter malir(&stranka);
      TProfil profil;
      Spocitej(profil, t.Trasa, {.x = 300, .y = 300}, &malir);
      profil.VykresliTisk(nullptr, 300, 300, c.mist, c.cest, 0);
    }
    // Titles stand on row 15 + 30 + 300 and run down from it by their length.
    int psanych = 0;
    // The count starts below everything else the print draws; the case with both switches off has
    // to find this area blank.
    for (int y = 345; y < 500; ++y)
      for (int x = 0; x < 400; ++x) psanych += stranka.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(psanych > 0, c.nakresleno) << c.mist << c.cest;
  }
}

// A route of one place has no length and so no columns. Sky, ground and layers are all on, yet the
// whole 100 x 60 picture stays background, and the progress still arrives at 5 + 20.
TEST(TProfilKresba, EmptyProfileDrawsOnlyTheClearingAndEndsTheProgressAtItsShare) {
  const TTrasaProfilu t({{0, "Samo", 500}});
  TZaznamPrubehu prubeh(5);
  const auto k = NakresliProfil(t.Trasa, VseZapnuto(), &prubeh, 20, 100, 60);
  EXPECT_EQ(k->Pocet(Podklad, 0, 0, 99, 59), 100 * 60);
  EXPECT_EQ(prubeh.Kroky.back(), 25);
}

TEST(TProfilKresba, DrawingsSmallerThanTheirMarginsStayWithinTheImage) {
  const TTrasaProfilu t = Vrch();
  // The side margins alone take 30 + 10 columns, so at sides 1 and 10 the plot begins beyond the
  // image and at 40 it has no column left for its full width.
  for (const int strana : {1, 10, 40}) {
    QImage obraz(strana, strana, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter malir(&obraz);
    TProfil profil;
    TNastaveniKresby n = VseZapnuto();
    profil.NastavVrstvy(n.vrstvy);
    // One computation serves both drawings below. The profile keeps as many columns as the side
    // has pixels, whatever the margins take.
    Spocitej(profil, t.Trasa, {.x = double(strana), .y = double(strana)}, &malir);
    profil.Vykresli(nullptr, strana, strana, 0, 10);
    profil.VykresliTisk(nullptr, strana, strana, true, true, 10);
    EXPECT_EQ(profil.DejPocetSloupcu(), strana);
  }
}

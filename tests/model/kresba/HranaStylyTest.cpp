/*
 * Checks which pen, pattern, period and colour a THrana picks for its line and its markings, and
 * that its drawing methods put exactly those on a canvas. StylCary and VzhledZnaceni are checked
 * through their output arguments, while KresliZnaceni is compared pixel by pixel with a direct
 * KresliUsek call given the values of the table row. The pattern phase goes in and out by
 * reference, so both drawings start from equal phases and must end with equal ones. Pole marking
 * is checked against crosses built by hand.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <initializer_list>
#include <limits>
#include <set>
#include <utility>

#include "model/Hrana.h"
#include "model/kresba/BarvaQt.h"
#include "model/kresba/KresliUsek.h"
#include "tests/model/Platno.h"

namespace {

// Prefilled into the outputs of StylCary, so a row that expects no drawing also proves that the
// width and step were left alone.
constexpr qint32 Nic = -99;
constexpr TColor ZadnaBarva = 0xABCDEF;

// A horizontal segment across a canvas, long enough for a few periods of every pattern.
constexpr qint32 X1 = 4, X2 = 44, Y = 8;

// Gives the reference image for KresliZnaceni. The phase is advanced in the caller's variable, so
// the caller can compare it as well as the pixels.
QImage KresliJakoUsek(quint8 styl, qint32 sirka, qint32 perioda, qint32& faze, TColor barva) {
  TPlatno platno(50, 17);
  QPainter malir(&platno.obraz);
  KresliUsek(malir, X1, Y, X2, Y, styl, sirka, perioda, faze, barva);
  // The painter has to finish with the image before the image is copied out to the caller.
  malir.end();
  return platno.obraz;
}

// Whether something was drawn, and all of it in the colour.
bool VseVBarve(const TPlatno& platno, TColor barva) {
  const auto body = platno.Nakreslene();
  for (auto [x, y] : body)
    if (platno.obraz.pixel(x, y) != BarvaZTColor(barva).rgb()) return false;
  // An empty canvas counts as a failure here, so a marking that draws nothing cannot pass for one
  // in the right colour.
  return !body.empty();
}

// The pixels of one-pixel crosses of half-width 2 centred on row 5 at the columns.
std::set<std::pair<int, int>> Krizky(std::initializer_list<int> sloupce) {
  std::set<std::pair<int, int>> body;
  for (int x : sloupce)
    for (int d = -2; d <= 2; ++d) {
      // The two diagonals meet at d = 0, where the set keeps the shared centre once, so a cross
      // has 5 + 5 - 1 = 9 pixels. Column 7 spans x 5 to 9 and y 3 to 7.
      body.insert({x + d, 5 + d});
      body.insert({x + d, 5 - d});
    }
  return body;
}

}  // namespace

TEST(HranaStyly, LineStyleGivesEachClassItsPenInEachLayer) {
  struct Case {
    qint32 trida, vrstva;
    double f, w;
    // When this is false the remaining fields hold the prefilled values, since the outputs must
    // stay unchanged.
    bool kresli;
    qint32 sirka, krok;
    TColor barva;
  };
  // Where a black layer 1 lies under a coloured layer 2, the widths differ by 2, which leaves one
  // black pixel on each side: class 8 has 13 and 11, class 7 has 5 and 3. The last rows go outside
  // the accepted classes and layers (class 11 and -1, layer 0 and 4) and must be refused.
  const Case cases[] = {
      {0, 1, 1.5, 3, true, 1, 0, 0x000000},        {1, 1, 1.5, 3, true, 2, 6, 0x000000},
      {2, 1, 1.5, 3, true, 2, 15, 0x000000},       {3, 1, 1.5, 3, true, 6, 0, 0x000000},
      {3, 2, 1.5, 3, false, Nic, Nic, ZadnaBarva}, {4, 1, 1.5, 3, true, 10, 0, 0x000000},
      {4, 2, 1.5, 3, true, 8, 0, 0xFFFFFF},        {5, 2, 1.5, 3, true, 8, 0, 0x00FFFF},
      {6, 2, 1.5, 3, true, 8, 0, 0x24BFF8},        {7, 1, 1, 0, true, 5, 0, 0x000000},
      {7, 2, 1, 0, true, 3, 0, 0x0000FF},          {7, 3, 1, 0, false, Nic, Nic, ZadnaBarva},
      {8, 1, 1.5, 3, true, 13, 0, 0x000000},       {8, 2, 1.5, 3, true, 11, 0, 0x24BFF8},
      {8, 3, 1.5, 3, true, 1, 0, 0x000000},        {9, 1, 1.5, 3, true, 2, 6, 0x800000},
      {9, 2, 1.5, 3, false, Nic, Nic, ZadnaBarva}, {10, 1, 1.5, 3, true, 1, 0, 0x000000},
      {10, 2, 1.5, 3, true, 8, 24, 0x000000},      {10, 2, 1, 0, true, 3, 10, 0x000000},
      {11, 1, 1, 0, false, Nic, Nic, ZadnaBarva},  {-1, 1, 1, 0, false, Nic, Nic, ZadnaBarva},
      {8, 0, 1, 0, false, Nic, Nic, ZadnaBarva},   {8, 4, 1, 0, false, Nic, Nic, ZadnaBarva},
  };
  for (const auto& c : cases) {
    THrana hrana;
    hrana.TypCesty = c.trida;
    // Set afresh for each row, otherwise values left by the previous row could hide an output that
    // was not written.
    qint32 sirka = Nic, krok = Nic;
    TColor barva = ZadnaBarva;
    EXPECT_EQ(hrana.StylCary(c.vrstva, c.f, c.w, sirka, krok, barva), c.kresli)
        << c.trida << "/" << c.vrstva;
    EXPECT_EQ(sirka, c.sirka) << c.trida << "/" << c.vrstva;
    EXPECT_EQ(krok, c.krok) << c.trida << "/" << c.vrstva;
    EXPECT_EQ(barva, c.barva) << c.trida << "/" << c.vrstva;
  }
}

TEST(HranaStyly, LineStyleWidthOfAHugeScaleStaysInRange) {
  THrana hrana;
  hrana.TypCesty = 8;
  qint32 sirka = 0, krok = 0;
  TColor barva = 0;
  // A width computed from 1e300 does not fit qint32, and converting such a double directly is
  // undefined in C++, so the result has to be limited before the conversion.
  ASSERT_TRUE(hrana.StylCary(1, 1e300, 0, sirka, krok, barva));
  EXPECT_EQ(sirka, std::numeric_limits<qint32>::max());
}

// Every marking value draws its segment in the style, period and colour of its row; at pen
// width 7 the periods (2.4, 1.4, 3.8 and 2.8 times the width) are truncated. The phase runs on
// from 3.
TEST(HranaStyly, MarkingDrawsEachValueInItsStyleAndColour) {
  struct Case {
    qint32 rodina, hodnota;
    quint8 styl;
    qint32 perioda;
    // barva is what VzhledZnaceni reports and what is drawn with naMape false; barvaNaMape is
    // drawn with naMape true.
    TColor barva, barvaNaMape;
  };
  // At width 7 dots repeat every trunc(9.8) = 9, dashes every trunc(16.8) = 16, crosses every
  // trunc(19.6) = 19 and dash-dots every trunc(26.6) = 26; a solid line has no period. The map
  // colour depends on the value and not just on the plain colour: RodinaPesi 2 and 6 are both
  // 0xFF0000, yet only 2 changes to 0xFF5D59 on the map.
  const Case cases[] = {
      {RodinaCyklo, 1, CaraTeckovana, 9, 0x0000FF, 0x0000FF},
      {RodinaCyklo, 2, CaraTeckovana, 9, 0xFF0000, 0xFF5D59},
      {RodinaCyklo, 3, CaraTeckovana, 9, 0x00C60E, 0x00C60E},
      {RodinaCyklo, 4, CaraTeckovana, 9, 0x24BFF8, 0x24BFF8},
      {RodinaCyklo, 5, CaraTeckovana, 9, 0x800080, 0xFF69C1},
      {RodinaCyklo, 6, CaraCarkovana, 16, 0x800080, 0xFF69C1},
      {RodinaCyklo, 7, CaraPlna, 0, 0x800080, 0xFF69C1},
      {RodinaCyklo, 8, CaraKrizky, 19, 0x0000FF, 0x0000FF},
      {RodinaCyklo, 9, CaraTeckovana, 9, 0x000000, 0x727272},
      {RodinaPesi, 1, CaraPlna, 0, 0x0000FF, 0x0000FF},
      {RodinaPesi, 2, CaraPlna, 0, 0xFF0000, 0xFF5D59},
      {RodinaPesi, 3, CaraPlna, 0, 0x00C60E, 0x00C60E},
      {RodinaPesi, 4, CaraPlna, 0, 0x24BFF8, 0x24BFF8},
      {RodinaPesi, 5, CaraCarkovana, 16, 0x0000FF, 0x0000FF},
      {RodinaPesi, 6, CaraCarkovana, 16, 0xFF0000, 0xFF0000},
      {RodinaPesi, 7, CaraCarkovana, 16, 0x00C60E, 0x00C60E},
      {RodinaPesi, 8, CaraCarkovana, 16, 0x24BFF8, 0x24BFF8},
      {RodinaPesi, 9, CaraCerchovana, 26, 0x00C60E, 0x00C60E},
      {RodinaPesi, 10, CaraPlna, 0, 0x000000, 0x727272},
      {RodinaPesi, 11, CaraCerchovana, 26, 0x000000, 0x727272},
      {RodinaLyze, 1, CaraTeckovana, 9, 0x0000FF, 0x0000FF},
      {RodinaLyze, 2, CaraTeckovana, 9, 0xFF0000, 0xFF5D59},
      {RodinaLyze, 3, CaraTeckovana, 9, 0x00C60E, 0x00C60E},
      {RodinaLyze, 4, CaraTeckovana, 9, 0x24BFF8, 0x24BFF8},
      {RodinaLyze, 5, CaraPlna, 0, 0x800080, 0xFF69C1},
      {RodinaLyze, 6, CaraCarkovana, 16, 0x800080, 0xFF69C1},
      {RodinaLyze, 7, CaraTeckovana, 9, 0x800080, 0xFF69C1},
      {RodinaLyze, 8, CaraTeckovana, 9, 0x000000, 0x727272},
      {RodinaLyze, 9, CaraTeckovana, 9, 0xFF00FF, 0xFF00FF},
  };
  for (const auto& c : cases) {
    // Neither start value occurs in the table, so an output that is not written shows up as a
    // mismatch.
    TColor barva = 1;
    quint8 styl = 0;
    EXPECT_TRUE(THrana::VzhledZnaceni(c.rodina, c.hodnota, barva, styl));
    EXPECT_EQ(barva, c.barva) << c.rodina << ":" << c.hodnota;
    EXPECT_EQ(styl, c.styl) << c.rodina << ":" << c.hodnota;
    for (const bool naMape : {false, true}) {
      // Hides the outer barva, which by now holds the output of VzhledZnaceni; from here on the
      // expected colour comes from the table alone.
      const TColor barva = naMape ? c.barvaNaMape : c.barva;
      THrana hrana;
      hrana.NastavZnaceni(c.rodina, c.hodnota);
      TPlatno platno(50, 17);
      // A start other than zero tells a phase carried on from one begun anew. The segment is 40
      // long, so a dotted row ends at (3 + 40) mod 9 = 7, while a solid one ends at 0.
      qint32 faze = 3;
      QPainter malir(&platno.obraz);
      hrana.KresliZnaceni(malir, c.rodina, X1, Y, X2, Y, 7, faze, naMape);
      malir.end();
      qint32 fazeUseku = 3;
      const QImage ocekavany = KresliJakoUsek(c.styl, 7, c.perioda, fazeUseku, barva);
      EXPECT_EQ(faze, fazeUseku) << c.rodina << ":" << c.hodnota << " " << naMape;
      EXPECT_TRUE(platno.obraz == ocekavany) << c.rodina << ":" << c.hodnota << " " << naMape;
      EXPECT_TRUE(VseVBarve(platno, barva)) << c.rodina << ":" << c.hodnota << " " << naMape;
    }
  }
}

TEST(HranaStyly, MarkingWithoutAStyleDrawsNothingAndResetsThePhase) {
  struct Case {
    qint32 rodina, hodnota, kresliRodinu;
  };
  // The first three rows are one past the last value of each family, the next three are zero or
  // negative. The last three hold a valid value but ask for another family or for one that does
  // not exist, so the value set for RodinaPesi must not leak into them.
  const Case cases[] = {
      {RodinaPesi, 12, RodinaPesi},
      {RodinaCyklo, 10, RodinaCyklo},
      {RodinaLyze, 10, RodinaLyze},
      {RodinaPesi, 0, RodinaPesi},
      {RodinaCyklo, -1, RodinaCyklo},
      {RodinaLyze, 0, RodinaLyze},
      {RodinaPesi, 1, RodinaCyklo},
      {RodinaPesi, 1, 0},
      {RodinaPesi, 1, 4},
  };
  for (const auto& c : cases) {
    THrana hrana;
    hrana.NastavZnaceni(c.rodina, c.hodnota);
    TPlatno platno(50, 17);
    qint32 faze = 5;
    QPainter malir(&platno.obraz);
    hrana.KresliZnaceni(malir, c.kresliRodinu, X1, Y, X2, Y, 5, faze, true);
    malir.end();
    EXPECT_EQ(faze, 0) << c.rodina << ":" << c.hodnota << " as " << c.kresliRodinu;
    EXPECT_TRUE(platno.Nakreslene().empty()) << c.rodina << ":" << c.hodnota;
    TColor barva = 1;
    quint8 styl = 9;
    // VzhledZnaceni takes the family and value directly, so the rows drawn as another family say
    // nothing about it: RodinaPesi 1 does have a style.
    if (c.rodina == c.kresliRodinu) {
      EXPECT_FALSE(THrana::VzhledZnaceni(c.rodina, c.hodnota, barva, styl));
      EXPECT_EQ(barva, 1u);
      EXPECT_EQ(styl, 9);
    }
  }
}

TEST(HranaStyly, PoleMarkingDrawsBlackCrossesOnlyOnItsKind) {
  // Width 4: crosses of half-width 2 every trunc(4 * 1.4) = 5 pixels.
  struct Case {
    // fazePo is the phase expected after the call; a path of another kind resets it to 0 as well
    // as drawing nothing.
    qint32 druh, faze, fazePo;
    std::set<std::pair<int, int>> body;
  };
  // The segment runs from x 2 to 17. With phase 0 the centres are 2, 7 and 12, and the one due at
  // the end point 17 is left out. With phase 3 the first centre comes 5 - 3 = 2 pixels in, at 4.
  const Case cases[] = {
      {CestaTycoveZnaceni, 0, 0, Krizky({2, 7, 12})},
      {CestaTycoveZnaceni, 3, 3, Krizky({4, 9, 14})},
      {CestaNormalni, 3, 0, {}},
      {CestaMost, 3, 0, {}},
      {CestaTunel, 3, 0, {}},
  };
  for (const auto& c : cases) {
    THrana hrana;
    hrana.Druh = c.druh;
    TPlatno platno(20, 11);
    qint32 faze = c.faze;
    QPainter malir(&platno.obraz);
    hrana.KresliTycoveZnaceni(malir, 2, 5, 17, 5, 4, faze);
    malir.end();
    EXPECT_EQ(faze, c.fazePo) << c.druh << " " << c.faze;
    EXPECT_EQ(platno.Nakreslene(), c.body) << c.druh << " " << c.faze;
    EXPECT_EQ(VseVBarve(platno, 0x000000), !c.body.empty()) << c.druh << " " << c.faze;
  }
}

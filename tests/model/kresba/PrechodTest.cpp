/*
 * Checks the colour tables that VytvorPrechod builds, the lookup in them by BarvaZTabulky, and the
 * painting of a table along a column or a row. The tables approach the second colour without
 * reaching it, and an index past the table gives its nearest entry. The painting tests use tables
 * whose red value is the entry's position, so a painted line can be read back as a list of
 * positions.
 */
#include "model/kresba/Prechod.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "tests/model/Platno.h"

namespace {

constexpr TColor Cerna = 0x000000;
constexpr TColor Bila = 0xFFFFFF;
constexpr int W = 255;  // the red of a pixel left white

}  // namespace

TEST(VytvorPrechod, EntriesGoFromTheFirstColourTowardsTheSecond) {
  struct Case {
    qint32 n;
    TColor a, b;
    TTabulkaBarev tabulka;
  };
  // Entry i is a + (b - a) * i / n with the fraction dropped: for n = 4 from black to white, 255 /
  // 4 = 63.75 gives 0x3F. The divisor is n and not n - 1, which is why the second colour itself is
  // missing. A count of zero or less gives an empty table.
  const Case cases[] = {
      {4, Cerna, Bila, {0x000000, 0x3F3F3F, 0x7F7F7F, 0xBFBFBF}},
      {4, Bila, Cerna, {0xFFFFFF, 0xBFBFBF, 0x7F7F7F, 0x3F3F3F}},
      {3,
       BarvaRGB(10, 200, 0),
       BarvaRGB(20, 100, 255),
       {BarvaRGB(10, 200, 0), BarvaRGB(13, 166, 85), BarvaRGB(16, 133, 170)}},
      {1, 0x123456, Bila, {0x123456}},
      {0, Cerna, Bila, {}},
      {-3, Cerna, Bila, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(VytvorPrechod(c.n, c.a, c.b), c.tabulka) << c.n;
}

TEST(VytvorPrechod, LongGradientStepsMonotonicallyAndStopsShortOfTheEnd) {
  const TTabulkaBarev tabulka = VytvorPrechod(100, BarvaRGB(0, 255, 40), BarvaRGB(255, 0, 40));
  ASSERT_EQ(tabulka.size(), 100u);
  for (size_t i = 1; i < tabulka.size(); ++i) {
    EXPECT_GE(CervenaSlozka(tabulka[i]), CervenaSlozka(tabulka[i - 1])) << i;
    EXPECT_LE(ZelenaSlozka(tabulka[i]), ZelenaSlozka(tabulka[i - 1])) << i;
    EXPECT_EQ(ModraSlozka(tabulka[i]), 40) << i;
  }
  // The last entry is 99 hundredths of the way: red 252.45 becomes 252 and green 2.55 becomes 2.
  EXPECT_EQ(tabulka.back(), BarvaRGB(252, 2, 40));
}

TEST(BarvaZTabulky, IndexPastEitherEndGivesThatEnd) {
  const TTabulkaBarev tabulka{1, 2, 3};
  struct Case {
    qint64 index;
    TColor barva;
  };
  const Case cases[] = {{0, 1}, {2, 3}, {3, 3}, {1000, 3}, {-1, 1}};
  for (const auto& c : cases) EXPECT_EQ(BarvaZTabulky(tabulka, c.index), c.barva) << c.index;
  // An empty table has no end to fall back on, so black is returned.
  EXPECT_EQ(BarvaZTabulky({}, 0), Cerna);
}

TEST(KreslenyPrechod, PaintsBothEndsAndRepeatsTheLastEntry) {
  struct Case {
    bool svisly;
    qint32 od, po, delkaTabulky;
    std::vector<int> cervena;  // along the painted column or row, 0 to 15
  };
  // The first entry goes to od even when od is the larger: 10 to 5 puts 1 at position 10 and 6 at
  // position 5. A short table repeats its last entry, surplus entries are unused, equal ends paint
  // one pixel and an empty table paints none.
  const Case cases[] = {
      {true, 10, 5, 6, {W, W, W, W, W, 6, 5, 4, 3, 2, 1, W, W, W, W, W}},
      {true, 5, 10, 3, {W, W, W, W, W, 1, 2, 3, 3, 3, 3, W, W, W, W, W}},
      {false, 8, 3, 6, {W, W, W, 6, 5, 4, 3, 2, 1, W, W, W, W, W, W, W}},
      {false, 2, 2, 4, {W, W, 1, W, W, W, W, W, W, W, W, W, W, W, W, W}},
      {false, 0, 15, 20, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
      {true, 3, 9, 0, {W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, W}},
  };
  const int stred = 7;
  for (const auto& c : cases) {
    TTabulkaBarev tabulka;
    for (int i = 1; i <= c.delkaTabulky; ++i) tabulka.push_back(BarvaRGB(quint8(i), 0, 0));
    TPlatno platno(16, 16);
    QPainter malir(&platno.obraz);
    // Thick and green, so a gradient drawn with the caller's pen would show; the pen must also be
    // back in place afterwards.
    const QPen pero(Qt::green, 5);
    malir.setPen(pero);
    if (c.svisly)
      KresliSvislyPrechod(malir, stred, c.od, c.po, tabulka);
    else
      KresliVodorovnyPrechod(malir, c.od, c.po, stred, tabulka);
    EXPECT_EQ(malir.pen(), pero);
    malir.end();

    std::vector<int> cervena;
    for (int i = 0; i < 16; ++i)
      cervena.push_back(
          qRed(c.svisly ? platno.obraz.pixel(stred, i) : platno.obraz.pixel(i, stred)));
    EXPECT_EQ(cervena, c.cervena) << c.svisly << " " << c.od << " " << c.po;
    // Compares the count along the line with that of the whole canvas, so paint beside the line is
    // noticed.
    const size_t namalovano =
        size_t(std::count_if(cervena.begin(), cervena.end(), [](int r) { return r != W; }));
    EXPECT_EQ(platno.Nakreslene().size(), namalovano);
  }
}

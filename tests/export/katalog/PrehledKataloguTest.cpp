/*
 * Draws area frames onto blank country pictures and probes single pixels. The tests recompute the
 * pixel positions from degrees, with the same scale and truncation the drawing is expected to use,
 * so a shift of one pixel shows up. They cover which areas are drawn for a country, that a later
 * frame leaves an earlier label readable, and that the finished picture survives being saved and
 * read back.
 */
#include <gtest/gtest.h>

#include <QImageReader>
#include <QTemporaryDir>

#include "export/katalog/PrehledKatalogu.h"
#include "model/HlavickaOblasti.h"
#include "model/oblast/Hlavicky.h"
#include "tests/export/HlavickaOblasti.h"

namespace {

// Edges come here as west, north, east, south, but HlavickaOblasti takes west, south, east, north,
// so the call reorders them. Swapping the two latitudes would turn the frame upside down.
void Oblast(THlavicky& katalog, qint32 id, qint32 zeme, double zapad, double sever, double vychod,
            double jih) {
  THlavickaOblasti* h = HlavickaOblasti(id, "", zapad, jih, vychod, sever);
  h->Soubor = QString::number(id);
  h->Zeme = zeme;
  katalog.Pridej(h);
}

// The ground must differ from BarvaRamecku, because the tests tell drawn pixels from untouched
// ones by exact colour.
constexpr QRgb Podklad = qRgb(236, 242, 226);

QImage Bily(QSize velikost) {
  QImage obraz(velikost, QImage::Format_RGB32);
  obraz.fill(Podklad);
  return obraz;
}

}  // namespace

TEST(PrehledKatalogu, FramesOfTheCountrysAreasStandWhereTheBoxPutsThem) {
  THlavicky katalog(true);
  // sx = 413 / 6.6 = 62.58, sy = 236 / 2.49153... = 94.72
  Oblast(katalog, 110, 1, 15.0, 50.9, 15.6, 50.5);
  Oblast(katalog, 300, 3, 13.0, 50.5, 14.0, 49.5);
  Oblast(katalog, 200, 2, 17.0, 49.5, 18.0, 48.7);
  QImage cr = Bily(VelikostMapyCR);
  NakresliRamecky(cr, katalog, 1, HraniceCeska);
  const double sx = 413 / (18.8 - 12.2), sy = 236 / (51.053763442 - 48.56223118);
  // Position and size are truncated separately: left = 2.8 * 62.58 = 175, top = 0.1538 * 94.72 =
  // 14. Rounding instead would give 15 for top and miss the frame.
  const int left = int((15.0 - 12.2) * sx), top = int((51.053763442 - 50.9) * sy);
  // Both sides come to 37 pixels, 0.6 * 62.58 and 0.4 * 94.72. The last frame column is therefore
  // 175 + 37 - 1 = 211 and the last row 50; 212 and 51 must stay clear.
  const int sirka = int(0.6 * sx), vyska = int(0.4 * sy);
  struct Case {
    const char* nazev;
    int x, y;
    bool ramecek;
  } const cases[] = {
      {"bottom left corner", left, top + vyska - 1, true},
      {"bottom right corner", left + sirka - 1, top + vyska - 1, true},
      {"right edge", left + sirka - 1, top + vyska / 2, true},
      {"bottom edge", left + sirka / 2, top + vyska - 1, true},
      {"inside", left + sirka / 2, top + vyska / 2, false},
      {"one pixel past the right edge", left + sirka, top + vyska / 2, false},
      {"one pixel below the bottom", left + sirka / 2, top + vyska, false},
      // Areas of other countries are not drawn; the Slovak one is not on the Czech picture.
      {"the other country's area's corner", int((13.0 - 12.2) * sx),
       int((51.053763442 - 50.5) * sy), false},
      {"the Slovak area's corner", int((17.0 - 12.2) * sx), int((51.053763442 - 49.5) * sy), false},
  };
  for (const Case& c : cases) EXPECT_EQ(cr.pixel(c.x, c.y) == BarvaRamecku, c.ramecek) << c.nazev;
  // The label's white text on the frame colour, at the top left corner.
  bool text = false;
  for (int y = top; y < top + 10; ++y)
    for (int x = left; x < left + 20; ++x) text = text || qGray(cr.pixel(x, y)) > 200;
  EXPECT_TRUE(text);
  EXPECT_EQ(cr.pixel(left, top), BarvaRamecku);

  QImage sr = Bily(VelikostMapySR);
  NakresliRamecky(sr, katalog, 2, HraniceSlovenska);
  int ramecku = 0;
  for (int y = 0; y < sr.height(); ++y)
    for (int x = 0; x < sr.width(); ++x) ramecku += sr.pixel(x, y) == BarvaRamecku;
  const double sxs = 413 / (22.572222 - 16.834444), sys = 197 / (49.615 - 47.731944);
  // The bottom left corner of area 200: x = 0.1656 * 71.98 = 11, and y = 0.915 * 104.62 = 95, less
  // one because the bottom row lies inside the frame.
  EXPECT_EQ(sr.pixel(int((17.0 - 16.834444) * sxs), int((49.615 - 48.7) * sys) - 1), BarvaRamecku);
  EXPECT_GT(ramecku, 0);
}

TEST(PrehledKatalogu, NoLaterFrameCrossesALabel) {
  THlavicky sam(true), oba(true);
  Oblast(sam, 110, 1, 15.0, 50.9, 15.6, 50.5);
  Oblast(oba, 110, 1, 15.0, 50.9, 15.6, 50.5);
  // Its west edge runs through the first area's label.
  Oblast(oba, 111, 1, 15.05, 51.0, 15.5, 50.6);
  QImage jen = Bily(VelikostMapyCR), s = Bily(VelikostMapyCR);
  NakresliRamecky(jen, sam, 1, HraniceCeska);
  NakresliRamecky(s, oba, 1, HraniceCeska);
  // Every pixel of the first label's text stays as it was with the second area drawn.
  const double sx = 413 / (18.8 - 12.2), sy = 236 / (51.053763442 - 48.56223118);
  const int left = int((15.0 - 12.2) * sx), top = int((51.053763442 - 50.9) * sy);
  // 2.85 * 62.58 = 178, three pixels right of the first frame's left edge at 175, so the second
  // frame's west edge passes through the label.
  const int x2 = int((15.05 - 12.2) * sx);
  int bilych = 0, naHrane = 0;
  for (int y = top; y < top + 12; ++y)
    for (int x = left; x < left + 25; ++x)
      if (jen.pixel(x, y) != Podklad && jen.pixel(x, y) != BarvaRamecku) {
        ++bilych;
        naHrane += x == x2;
        EXPECT_EQ(s.pixel(x, y), jen.pixel(x, y)) << x << "," << y;
      }
  EXPECT_GT(bilych, 0);
  // Guards the test itself: if a changed font left no text pixel in column x2, the comparison
  // above would prove nothing.
  EXPECT_GT(naHrane, 0) << "the second frame must run through the label's text";
}

TEST(PrehledKatalogu, TheOverviewIsWrittenAsABitmapThatReadsBack) {
  THlavicky katalog(true);
  Oblast(katalog, 110, 1, 15.0, 50.9, 15.6, 50.5);
  QImage cr = Bily(VelikostMapyCR);
  NakresliRamecky(cr, katalog, 1, HraniceCeska);
  QTemporaryDir slozka;
  // The Katalog folder does not exist yet, so saving has to create it.
  const QString soubor = slozka.filePath(QStringLiteral("Katalog/mapacr.bmp"));
  QString chyba;
  ASSERT_TRUE(UlozPrehled(cr, soubor, chyba)) << chyba.toStdString();
  QImageReader cteni(soubor);
  EXPECT_EQ(cteni.format(), "bmp");
  const QImage precteny = cteni.read();
  EXPECT_EQ(precteny.size(), QSize(413, 236));
  for (int y = 0; y < cr.height(); ++y)
    for (int x = 0; x < cr.width(); ++x)
      ASSERT_EQ(precteny.pixel(x, y), cr.pixel(x, y)) << x << "," << y;
}

/*
 * Checks the two JPEG maps drawn for an area in the catalogue, a square detail and the whole area.
 * VyskaMapyOblasti gives the height of the whole-area picture, and 0 means that no sensible
 * picture exists. The tests cover that height alone, then a full run on a sample area whose
 * pictures are read back from disk, and last an area that must be refused.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "export/katalog/MapyOblasti.h"
#include "model/oblast/Oblast.h"
#include "tests/model/OblastPomucky.h"

namespace {

struct TPrectenyObrazek {
  QByteArray Format;
  QImage Obraz;
};

// An unreadable file gives a null image of size 0 by 0, which fails the size checks and counts as
// white.
TPrectenyObrazek Precti(const QString& soubor) {
  QImageReader cteni(soubor);
  TPrectenyObrazek p{cteni.format(), {}};
  p.Obraz = cteni.read();
  return p;
}

// One pixel with a grey value under 200 is enough, so the faint noise JPEG leaves on white does
// not pass for a drawing.
bool NeniBily(const QImage& obraz) {
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x)
      if (qGray(obraz.pixel(x, y)) < 200) return true;
  return false;
}

}  // namespace

TEST(MapyOblasti, TheWholeAreaTakesTheAreasProportionUnderTheProjection) {
  struct Case {
    const char* nazev;
    double zapad, sever, vychod, jih;
    int vyska;
  } const cases[] = {
      {"twice as wide as high", 15, 51, 17, 50, 472},
      {"as wide as high", 15, 51, 16, 50, 945},
      {"one meridian", 15, 51, 15, 50, 0},
      {"east before west", 16, 51, 15, 50, 0},
      {"one parallel", 15, 50, 16, 50, 0},
      {"a hair's breadth wide", 15, 51, 15 + 1e-9, 50, 0},
  };
  // The width is fixed at 630. One degree by one gives 945, more than the width because a degree
  // of longitude is shorter here than one of latitude, and twice the longitude halves that to 472.
  // A box without width or height, or with its sides swapped, gives 0, and so does one so narrow
  // that the height would be enormous.
  for (const Case& c : cases)
    EXPECT_EQ(VyskaMapyOblasti(c.zapad, c.sever, c.vychod, c.jih), c.vyska) << c.nazev;
}

TEST(MapyOblasti, TheSampleAreaGivesADetailAndAWholeAreaJpeg) {
  TSlozkaTestu program;
  // Both files of the sample area have to be in the areas folder before Nacti is called.
  for (const char* pripona : {".obl", ".dat"})
    ASSERT_TRUE(QFile::copy(QStringLiteral(VZOROVE_OBLASTI "/110") + QLatin1String(pripona),
                            SlozkaOblasti() + QStringLiteral("110") + QLatin1String(pripona)));
  TOblast oblast;
  oblast.NastavSoubor(QStringLiteral("110"));
  ASSERT_TRUE(oblast.Nacti(true, true, {}, nullptr, 0).Precteno);
  // Without symbols: the places are drawn as the map view draws them when it has none.
  QTemporaryDir slozka;
  // The Katalog folder is not made here, so the generator has to create it.
  const QString detail = slozka.filePath(QStringLiteral("Katalog/map110.jpg"));
  const QString cela = slozka.filePath(QStringLiteral("Katalog/obl110.jpg"));
  QImage obraz;
  TZaznamPrubehu prubeh(30);
  QString chyba;
  ASSERT_TRUE(VygenerujMapyOblasti(oblast, nullptr, nullptr, TZobrazeniMapy(), obraz, &prubeh,
                                   detail, cela, chyba))
      << chyba.toStdString();
  // The progress is back at its start once both pictures are done.
  EXPECT_EQ(prubeh.Pozice(), 0);

  const int vyska = VyskaMapyOblasti(oblast.Zapad, oblast.Sever, oblast.Vychod, oblast.Jih);
  // A height of 0 would make the size checks below meaningless, so the test stops here.
  ASSERT_GT(vyska, 0);
  const TPrectenyObrazek d = Precti(detail), c = Precti(cela);
  EXPECT_EQ(d.Format, "jpeg");
  EXPECT_EQ(d.Obraz.size(), QSize(630, 630));
  EXPECT_TRUE(NeniBily(d.Obraz));
  EXPECT_EQ(c.Format, "jpeg");
  EXPECT_EQ(c.Obraz.size(), QSize(630, vyska));
  EXPECT_TRUE(NeniBily(c.Obraz));
  // The picture holds the last drawing, the whole area.
  EXPECT_EQ(obraz.size(), QSize(630, vyska));
  // These copies are for looking at by eye; their results are not checked, so a failed save does
  // not fail the test.
  obraz.save(QStringLiteral("/tmp/katalog_obl110.png"));
  d.Obraz.save(QStringLiteral("/tmp/katalog_map110.png"));
}

TEST(MapyOblasti, AnAreaWithoutEastWestExtentWritesNoPicture) {
  // One place: the box is the header's, which a country without a default box keeps.
  TOblast oblast;
  oblast.Id = 300;
  oblast.Jmeno = QStringLiteral("Jeden poledník");
  oblast.Zeme = 3;
  // West and east are the same meridian, so the height comes out as 0 although the area has a
  // north-south extent and a place.
  oblast.Zapad = oblast.Vychod = 15;
  oblast.Sever = 50.5;
  oblast.Jih = 50;
  PridejMisto(oblast, 1, "Sám", 15, 50.2);
  QTemporaryDir slozka;
  const QString detail = slozka.filePath(QStringLiteral("map300.jpg"));
  const QString cela = slozka.filePath(QStringLiteral("obl300.jpg"));
  QImage obraz;
  QString chyba;
  EXPECT_FALSE(VygenerujMapyOblasti(oblast, nullptr, nullptr, TZobrazeniMapy(), obraz, nullptr,
                                    detail, cela, chyba));
  EXPECT_TRUE(chyba.contains(QStringLiteral("Jeden poledník"))) << chyba.toStdString();
  // The detail has a fixed size of its own, yet it must not be left behind either when the whole
  // area cannot be drawn.
  EXPECT_FALSE(QFile::exists(detail));
  EXPECT_FALSE(QFile::exists(cela));
}

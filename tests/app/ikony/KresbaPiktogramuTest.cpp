/*
 * Paints short drawing texts with KresliKresbu, or turns them into icons with Piktogram, and
 * judges the result by single pixels. The painting cases pair a text with a point that must carry
 * a given colour and one that must stay transparent, so both missing and excess paint show.
 * Namaluj supplies the blank image and the painter; MaBarvu and Pruhledny read the pixels back.
 * For a malformed text KresliKresbu has to return false with the image untouched, and Piktogram a
 * null pixmap.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "app/ikony/KresbaPiktogramu.h"

namespace {

const TBarvyKresby Barvy{QColor(10, 20, 30), QColor(200, 100, 0), QColor(0, 90, 160)};

// The text painted into a transparent 16 × 16 image.
QImage Namaluj(const char* kresba, bool* platna = nullptr) {
  QImage obraz(16, 16, QImage::Format_ARGB32);
  // A new QImage holds arbitrary memory, so without this fill the checks for transparent pixels
  // would mean nothing.
  obraz.fill(Qt::transparent);
  QPainter malir(&obraz);
  malir.setRenderHint(QPainter::Antialiasing);
  const bool vysledek = KresliKresbu(malir, kresba, Barvy, false);
  if (platna) *platna = vysledek;
  return obraz;
}

// The pixel is (nearly) fully covered and in that colour.
bool MaBarvu(const QImage& obraz, QPoint bod, QColor barva) {
  // Antialiasing can leave a pixel partly covered, hence the margin in alpha; the colour itself
  // must match exactly.
  const QColor p = obraz.pixelColor(bod);
  return p.alpha() > 200 && p.red() == barva.red() && p.green() == barva.green() &&
         p.blue() == barva.blue();
}

bool Pruhledny(const QImage& obraz, QPoint bod) { return obraz.pixelColor(bod).alpha() == 0; }

TEST(KresbaPiktogramu, EachCommandAndPaintCoversWhatItDescribes) {
  struct Case {
    const char* kresba;
    QPoint uvnitr;
    QColor barva;
    QPoint venku;
  };
  // R4 4 8 8 spans 4 to 12 both ways, so (8,8) is inside and (2,2) outside. The pen of s2 along y
  // = 8 covers 7 to 9, which fills pixel row 7 and leaves row 3 clear.
  const Case cases[] = {
      {"f R4 4 8 8", {8, 8}, Barvy.Popredi, {2, 2}},
      {"F O8 8 4", {8, 8}, Barvy.Doplnek, {1, 1}},
      {"w E8 8 6 3", {8, 8}, Qt::white, {8, 2}},
      {"b U2 2 12 12 5", {8, 8}, Barvy.Podklad, {2, 2}},  // the rounded corner left out
      {"f#00ff00 M2 2 H14 V14 H2 Z", {8, 8}, QColor(0, 255, 0), {1, 8}},
      {"f M2 2 L14 2 L14 14 L2 14 Z", {8, 8}, Barvy.Popredi, {15, 15}},
      // Numbers repeated after a command continue it.
      {"f M2 2 L14 2 14 14 2 14 Z", {3, 12}, Barvy.Popredi, {15, 15}},
      {"f M2 14 C2 -2 14 -2 14 14 Z", {8, 6}, Barvy.Popredi, {1, 1}},
      {"f M2 14 Q8 -10 14 14 Z", {8, 8}, Barvy.Popredi, {1, 1}},
      // A figure inside another cuts a hole; in a layer of its own it does not.
      {"f R2 2 12 12 R5 5 6 6", {3, 3}, Barvy.Popredi, {8, 8}},
      {"f R2 2 12 12; f R5 5 6 6", {8, 8}, Barvy.Popredi, {0, 0}},
      {"s2 M2 8 H14", {8, 7}, Barvy.Popredi, {8, 3}},
      {"S3#0000ff M8 2 V14", {8, 8}, QColor(0, 0, 255), {3, 8}},
      {"W4 M8 2 V14", {8, 8}, Qt::white, {3, 8}},
      {"B4 M2 8 H14", {8, 8}, Barvy.Podklad, {8, 2}},
      {"s2 A8 8 5 0 180", {8, 3}, Barvy.Popredi, {8, 13}},
      {"s3 M8 2 V14 M2 8 H4", {2, 8}, Barvy.Popredi, {12, 12}},
  };
  for (const auto& c : cases) {
    bool platna = false;
    const QImage obraz = Namaluj(c.kresba, &platna);
    EXPECT_TRUE(platna) << c.kresba;
    EXPECT_TRUE(MaBarvu(obraz, c.uvnitr, c.barva)) << c.kresba;
    EXPECT_TRUE(Pruhledny(obraz, c.venku)) << c.kresba;
  }
}

// Two of the texts start with a valid layer that would fill the image, so the whole text has to
// prove valid before any of it is painted.
TEST(KresbaPiktogramu, MalformedTextPaintsNothing) {
  const char* cases[] = {
      "",
      ";",
      "f R0 0 16 16;",
      "x R0 0 16 16",
      "f",
      "f R0 0 16",
      "f R0 0 16 16 4",
      "f L2 2",
      "f H4",
      "f O8 8 4 L2 2",
      "f M2 2 K4 4",
      "f2 R0 0 16 16",
      "s0 M0 0 L16 16",
      "s-1 M0 0 L16 16",
      "f#12345 R0 0 16 16",
      "f#gggggg R0 0 16 16",
      "f R0 0 16 16; s M0 0 L",
  };
  for (const char* kresba : cases) {
    bool platna = true;
    const QImage obraz = Namaluj(kresba, &platna);
    EXPECT_FALSE(platna) << kresba;
    QImage prazdny(16, 16, QImage::Format_ARGB32);
    prazdny.fill(Qt::transparent);
    EXPECT_TRUE(obraz == prazdny) << kresba;
  }
}

// The bar spans x 7 to 9 and y 2 to 8. A quarter turn clockwise about (8,8) moves it to x 8 to 14
// and y 7 to 9, where (12,8) lies inside.
TEST(KresbaPiktogramu, PictogramTurnsItsDrawingClockwiseAboutTheCentre) {
  struct Case {
    int otoceni;
    QPoint konec;
  };
  // A bar from the centre upward.
  const Case cases[] = {{0, {8, 3}}, {90, {12, 8}}, {180, {8, 12}}, {270, {3, 8}}};
  for (const auto& c : cases) {
    const QImage obraz = Piktogram(TTvar::Volny, Qt::black, {}, "f R7 2 2 6", c.otoceni).toImage();
    EXPECT_TRUE(MaBarvu(obraz, c.konec, Qt::black)) << c.otoceni;
    EXPECT_TRUE(Pruhledny(obraz, {1, 1})) << c.otoceni;
  }
}

TEST(KresbaPiktogramu, SignsStandUnderAWhiteDrawingAndFreeDrawingsGetAWhiteRim) {
  const QColor modra(30, 90, 180);
  struct Case {
    TTvar tvar;
    QPoint podklad;
    QColor barvaPodkladu;
    QPoint roh;
  };
  const Case cases[] = {
      {TTvar::Znacka, {3, 3}, modra, {0, 0}},
      {TTvar::Kruh, {3, 8}, modra, {1, 1}},
      {TTvar::Volny, {5, 8}, Qt::white, {1, 1}},
  };
  for (const auto& c : cases) {
    const QPixmap ikona = Piktogram(c.tvar, modra, {}, "f R6 6 4 4");
    ASSERT_EQ(ikona.size(), QSize(16, 16));
    const QImage obraz = ikona.toImage();
    const QColor kresba = c.tvar == TTvar::Volny ? modra : QColor(Qt::white);
    EXPECT_TRUE(MaBarvu(obraz, {8, 8}, kresba)) << int(c.tvar);
    const QColor p = obraz.pixelColor(c.podklad);
    // The white rim may cover its pixel only partly, so this bound is lower than the one in
    // MaBarvu.
    EXPECT_GT(p.alpha(), 150) << int(c.tvar);
    EXPECT_EQ(p.rgb() & 0xFFFFFF, c.barvaPodkladu.rgb() & 0xFFFFFF) << int(c.tvar);
    EXPECT_TRUE(Pruhledny(obraz, c.roh)) << int(c.tvar);
  }
}

// R takes four numbers and the first text gives two. The second differs just in having them all,
// which shows that the null comes from the text and not from the shape or colour.
TEST(KresbaPiktogramu, PictogramOfAMalformedTextIsNull) {
  EXPECT_TRUE(Piktogram(TTvar::Znacka, Qt::blue, {}, "f R0 0").isNull());
  EXPECT_FALSE(Piktogram(TTvar::Znacka, Qt::blue, {}, "f R0 0 1 1").isNull());
}

}  // namespace

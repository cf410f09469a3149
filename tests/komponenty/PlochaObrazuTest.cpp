/*
 * Checks the TPlochaObrazu control through what it shows and what it signals. The fixture gives
 * each test a 200 × 150 control whose bitmap is one flat colour, so a pixel of another colour in a
 * grab comes from the outline or from the owner's KresliNad. Two tests count or list signals
 * instead and show the widget first.
 */
#include "komponenty/PlochaObrazu.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPainter>
#include <QTest>

namespace {

// Grabs what the control paints rather than reading its bitmap. RGB32 pixels are opaque, so
// pixel() compares equal to a qRgb value.
QImage Obrazovka(TPlochaObrazu& plocha) {
  return plocha.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct TPlocha : ::testing::Test {
  // The order matters: PrizpusobBitmapu takes the size set just before it and leaves the bitmap
  // white, so the fill has to come last.
  void SetUp() override {
    plocha.resize(200, 150);
    plocha.PrizpusobBitmapu();
    plocha.Bitmapa().fill(qRgb(200, 40, 10));
  }
  TPlocha() : plocha(QStringLiteral("PBMapa")) {}
  TPlochaObrazu plocha;
};

TEST_F(TPlocha, OutlineInvertsTheBitmapAlongItsEdgesOnlyUntilItIsRemoved) {
  // Inversion takes each channel from 255: 200, 40, 10 become 55, 215, 245.
  const QRgb barva = qRgb(200, 40, 10), obracena = qRgb(55, 215, 245);
  struct Case {
    const char* nazev;
    QPoint a, b;
    QPoint naHrane, uvnitr;
  };
  const Case cases[] = {
      {"down and right", {20, 20}, {150, 120}, {80, 20}, {80, 70}},
      {"up and left", {150, 120}, {20, 20}, {150, 60}, {80, 70}},
      {"a line", {20, 50}, {150, 50}, {100, 50}, {100, 90}},
  };
  for (const auto& c : cases) {
    plocha.NastavRamecek(c.a, c.b);
    const QImage s = Obrazovka(plocha);
    EXPECT_EQ(s.pixel(c.naHrane), obracena) << c.nazev;
    EXPECT_EQ(s.pixel(c.naHrane + QPoint(0, 2)), obracena) << c.nazev;
    EXPECT_EQ(s.pixel(c.uvnitr), barva) << c.nazev;
    plocha.ZrusRamecek();
    EXPECT_EQ(Obrazovka(plocha).pixel(c.naHrane), barva) << c.nazev;
  }
}

TEST_F(TPlocha, OwnersDrawingComesOverTheBitmap) {
  plocha.KresliNad = [](QPainter& malir) { malir.fillRect(10, 10, 5, 5, Qt::black); };
  const QImage s = Obrazovka(plocha);
  EXPECT_EQ(s.pixel(12, 12), qRgb(0, 0, 0));
  EXPECT_EQ(s.pixel(30, 30), qRgb(200, 40, 10));
}

TEST_F(TPlocha, DoubleClickIsFollowedByThePressThatBelongsToIt) {
  QStringList udalosti;
  QObject::connect(&plocha, &TPlochaObrazu::MysStisknuta, [&] { udalosti += "press"; });
  QObject::connect(&plocha, &TPlochaObrazu::MysUvolnena, [&] { udalosti += "release"; });
  QObject::connect(&plocha, &TPlochaObrazu::MysDvojklik, [&] { udalosti += "double"; });
  plocha.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&plocha));
  // Through the window, as the system delivers a double click.
  QTest::mouseDClick(plocha.windowHandle(), Qt::LeftButton, {}, {50, 50});
  EXPECT_EQ(udalosti, (QStringList{"press", "release", "double", "press", "release"}));
}

TEST_F(TPlocha, BitmapFollowsTheControlsSizeAndResizingIsReported) {
  int zmen = 0;
  QObject::connect(&plocha, &TPlochaObrazu::ZmenaVelikosti, [&] { ++zmen; });
  plocha.show();
  plocha.resize(240, 90);
  QCoreApplication::processEvents();
  // Showing the control may report a size as well, so only a lower bound holds.
  EXPECT_GE(zmen, 1);
  plocha.PrizpusobBitmapu();
  EXPECT_EQ(plocha.Bitmapa().size(), QSize(240, 90));
  EXPECT_EQ(plocha.Bitmapa().pixel(5, 5), qRgb(255, 255, 255));
}

}  // namespace

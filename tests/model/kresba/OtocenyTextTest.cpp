/*
 * Checks that KresliOtocenyText draws text turned to read upwards, by measuring where its pixels
 * fall. The text is drawn in a known font, and its pixels must stay in a box as wide as the font
 * is high and as tall as the text is long, with the start point at the bottom left.
 */
#include "model/kresba/OtocenyText.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>

#include "tests/model/Platno.h"

TEST(KresliOtocenyText, TextRunsUpwardFromItsStartWithItsTopToTheLeft) {
  struct Case {
    QString text;
    int x, y;
  };
  const Case cases[] = {{"Vrchol", 20, 90}, {QString::fromUtf8("Ždár"), 5, 60}, {"Ag", 40, 30}};
  for (const auto& c : cases) {
    TPlatno platno(100, 100);
    QFont pismo;
    pismo.setPointSize(10);
    {
      QPainter malir(&platno.obraz);
      malir.setFont(pismo);
      malir.setPen(Qt::black);
      KresliOtocenyText(malir, c.x, c.y, c.text);
    }
    // Measured for the image itself, so that the point size is turned into pixels at the same
    // resolution as when drawing.
    const QFontMetrics metriky(pismo, &platno.obraz);
    const int w = metriky.horizontalAdvance(c.text);
    const int h = metriky.height();
    const auto body = platno.Nakreslene();
    ASSERT_FALSE(body.empty()) << c.text.toStdString();
    // Both start at the opposite extreme, so the first pixel replaces them; the lowest pixel has
    // the largest y.
    int nejnizsi = 0, nejvyssi = 100;
    for (const auto& [x, y] : body) {
      EXPECT_GE(x, c.x) << c.text.toStdString();
      EXPECT_LE(x, c.x + h) << c.text.toStdString();
      EXPECT_GE(y, c.y - w - 1) << c.text.toStdString();  // a glyph may overhang its advance
      EXPECT_LE(y, c.y) << c.text.toStdString();
      nejnizsi = std::max(nejnizsi, y);
      nejvyssi = std::min(nejvyssi, y);
    }
    // Longer than it is wide: the text runs up the image.
    EXPECT_GT(nejnizsi - nejvyssi, w / 2) << c.text.toStdString();
  }
}

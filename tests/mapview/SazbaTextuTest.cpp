/*
 * Checks that texts drawn through TSazbaTextu give the same pixels as PisText and measure the same
 * as QFontMetrics reports. Both ways run through one lambda with the same font, positions and
 * order, for two font families and point sizes from 1 to 22.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "mapview/Obrazce.h"
#include "mapview/SazbaTextu.h"

namespace {

TEST(SazbaTextu, LaidOutTextsLookAndMeasureAsWrittenOnes) {
  const QString texty[] = {"Rozcestí pod Tůní", "Žďár u Chalupy", "608", "(12)", "", "Ať"};
  for (const char* rodina : {"Arial", "Serif"}) {
    for (qint32 velikost = 1; velikost <= 24; velikost += 3) {
      QFont pismo{QString::fromLatin1(rodina)};
      pismo.setPointSize(velikost);
      TSazbaTextu sazba;
      auto kresli = [&](auto&& pis) {
        QImage obraz(320, 60, QImage::Format_RGB32);
        obraz.fill(Qt::white);
        QPainter malir(&obraz);
        malir.setFont(pismo);
        // The column grows by 7 with each text, from -21 up to 56, so the first texts start off
        // the left edge.
        qint32 x = -3;
        // Twice each, the second from what the first laid out.
        for (qint32 kolo = 0; kolo < 2; ++kolo)
          for (const QString& t : texty) pis(malir, x++ * 7, kolo * 25 - 2, t);
        return obraz;
      };
      const QImage napsane = kresli(
          [](QPainter& m, qint32 x, qint32 y, const QString& t) { PisText(m, x, y, t, 0x203040); });
      const QImage vysazene = kresli([&](QPainter& m, qint32 x, qint32 y, const QString& t) {
        sazba.Pis(m, x, y, t, 0x203040);
        const QFontMetrics metriky(m.font());
        // The width is the advance, not the box of the ink, so the empty text measures zero wide
        // but a full line high.
        EXPECT_EQ(sazba.Velikost(m, t), QSize(metriky.horizontalAdvance(t), metriky.height()));
      });
      EXPECT_TRUE(napsane == vysazene) << rodina << " " << velikost;
    }
  }
}

}  // namespace

/*
 * Converts colours between TColor numbers and QColor in both directions.
 */
#include <gtest/gtest.h>

#include "model/kresba/BarvaQt.h"

TEST(BarvaZTColor, RedIsInTheLowByte) {
  struct Case {
    TColor tcolor;
    QColor barva;
  };
  // In 0x123456 the low byte 0x56 is red, 0x34 green and 0x12 blue.
  const Case cases[] = {
      {0x0000FF, QColor(255, 0, 0)}, {0x00FF00, QColor(0, 255, 0)},
      {0xFF0000, QColor(0, 0, 255)}, {0x123456, QColor(0x56, 0x34, 0x12)},
      {0x000000, QColor(0, 0, 0)},   {0xFFFFFF, QColor(255, 255, 255)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BarvaZTColor(c.tcolor), c.barva) << std::hex << c.tcolor;
    EXPECT_EQ(TColorZBarvy(c.barva), c.tcolor) << std::hex << c.tcolor;
  }
}

TEST(BarvaZTColor, IgnoresTheHighByte) { EXPECT_EQ(BarvaZTColor(0xFF0000FF), QColor(255, 0, 0)); }

TEST(TColorZBarvy, TakesAnyColourSpecAndDropsAlpha) {
  // Hue 0 at full saturation is pure red. In the next line the alpha 0x40 leaves no trace.
  EXPECT_EQ(TColorZBarvy(QColor::fromHsv(0, 255, 255)), 0x0000FFu);
  EXPECT_EQ(TColorZBarvy(QColor(0x10, 0x20, 0x30, 0x40)), 0x302010u);
}

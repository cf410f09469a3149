/*
 * Checks the icon lists behind the itinerary and the statistics by index, size and colour. The
 * indexes are fixed bases plus a number, so a shifted picture would show the wrong icon without
 * any other error.
 */
#include "app/IkonyItinerare.h"

#include <gtest/gtest.h>

#include <QImage>

#include "model/BarvaQt.h"

namespace {

// Only fully opaque pixels count, so a colour blended at a soft edge neither matches nor hides the
// one looked for.
bool MaBarvu(const QPixmap& obrazek, TColor barva) {
  const QImage obraz = obrazek.toImage();
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x)
      if (obraz.pixelColor(x, y).alpha() == 255 && TColorZBarvy(obraz.pixelColor(x, y)) == barva)
        return true;
  return false;
}

// The ranges cover all 140 indexes without a gap, and the empty ones must stay empty. Ski marking
// n stands at 113 + n and path class n at 122 + n, so marking 9 and class 0 share index 122.
TEST(IkonyItinerare, PicturesStandAtTheIndexesTheListsUse) {
  const TIkonyMist ikony = IkonyItinerare();
  ASSERT_EQ(ikony.Ikony.size(), 140);
  EXPECT_EQ(ikony.Velikost, QSize(16, 16));
  struct Case {
    const char* nazev;
    int od, po;
    bool obrazek;
  } const cases[] = {
      {"place kinds", 0, 90, true},
      {"after the place kinds", 91, 100, false},
      {"hiking marking 0", 101, 101, false},
      {"hiking markings", 102, 112, true},
      {"ski marking 0", 113, 113, false},
      {"ski markings 1 to 9, the last in the place of path class 0", 114, 122, true},
      {"path classes", 123, 132, true},
      {"picture, text and fill patterns", 133, 139, true},
  };
  for (const auto& c : cases)
    for (int i = c.od; i <= c.po; ++i) {
      EXPECT_EQ(!ikony.Ikony[i].isNull(), c.obrazek) << c.nazev << " " << i;
      if (c.obrazek) {
        EXPECT_EQ(ikony.Ikony[i].size(), QSize(16, 16)) << c.nazev << " " << i;
      }
    }
}

TEST(IkonyItinerare, MarkingsAndClassesShowThePathDrawingsColours) {
  const TIkonyMist ikony = IkonyItinerare();
  struct Case {
    const char* nazev;
    int index;
    // The red value is in the lowest byte: 0x0000FF is red and 0x00FFFF is yellow.
    TColor barva;
  } const cases[] = {
      {"red hiking marking", 101 + 1, 0x0000FF},
      {"green hiking marking", 101 + 3, 0x00C60E},
      {"yellow ski marking", 113 + 4, 0x24BFF8},
      {"road of class 5: yellow-white filling", 122 + 5, 0x00FFFF},
      {"motorway: yellow filling", 122 + 8, 0x24BFF8},
  };
  for (const auto& c : cases) EXPECT_TRUE(MaBarvu(ikony.Ikony[c.index], c.barva)) << c.nazev;
}

// Compares one pixel of each icon with the next, so kinds further apart may share a colour.
TEST(IkonyItinerare, EveryPlaceKindHasAColourOfItsOwnAmongItsNeighbours) {
  const TIkonyMist ikony = IkonyItinerare();
  for (int druh = 1; druh < 90; ++druh)
    EXPECT_NE(ikony.Ikony[druh].toImage().pixelColor(4, 8),
              ikony.Ikony[druh + 1].toImage().pixelColor(4, 8))
        << druh;
}

TEST(IkonyStatistiky, EveryStatisticsRowHasAnIcon) {
  const TIkonyMist ikony = IkonyStatistiky();
  ASSERT_EQ(ikony.Ikony.size(), 20);
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(ikony.Ikony[i].isNull()) << i;
  // The path classes look as in the itinerary.
  EXPECT_EQ(ikony.Ikony[6].toImage(), IkonyItinerare().Ikony[122 + 6].toImage());
}

}  // namespace

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "app/ikony/IkonyItinerare.h"
#include "mapview/Mapa.h"
#include "mapview/TypyObjektu.h"
#include "model/Slozky.h"
#include "model/kresba/BarvaQt.h"
#include "model/oblast/Oblast.h"

namespace {

// The list is made once for the suite, as the main window makes it once, and let go before the
// application ends.
class SeznamyIkon : public testing::Test {
 protected:
  static void SetUpTestSuite() { ikony_ = new TIkonyMist(::IkonyItinerare()); }
  static void TearDownTestSuite() {
    delete ikony_;
    ikony_ = nullptr;
  }
  static const TIkonyMist& Itinerar() { return *ikony_; }
  static QColor Pixel(int index, QPoint bod) {
    return Itinerar().Ikony[index].toImage().pixelColor(bod);
  }

 private:
  static inline TIkonyMist* ikony_ = nullptr;
};

TEST_F(SeznamyIkon, HoldAnIconAtEveryIndexInUseAndNoneInTheGaps) {
  struct Case {
    int od, po;
    bool ikona;
  };
  const Case cases[] = {
      {0, 90, true},      // place kinds
      {91, 101, false},   // 101: no hiking marking
      {102, 112, true},   // hiking markings 1 to 11
      {113, 113, false},  // no ski marking
      {114, 122, true},   // ski markings 1 to 9
      {123, 132, true},   // path classes 1 to 10
      {133, 134, true},   // picture, text
      {135, 139, true},   // fill patterns
  };
  const TIkonyMist& ikony = Itinerar();
  ASSERT_EQ(ikony.Ikony.size(), PocetIkonItinerare);
  EXPECT_EQ(ikony.Velikost, QSize(16, 16));
  for (const auto& c : cases)
    for (int i = c.od; i <= c.po; ++i) {
      EXPECT_EQ(!ikony.Ikony[i].isNull(), c.ikona) << i;
      if (c.ikona) {
        EXPECT_EQ(ikony.Ikony[i].size(), ikony.Velikost) << i;
      }
    }
}

TEST_F(SeznamyIkon, NoTwoIconsLookAlike) {
  const TIkonyMist& ikony = Itinerar();
  QList<std::pair<int, QImage>> obrazky;
  for (int i = 0; i < ikony.Ikony.size(); ++i)
    if (!ikony.Ikony[i].isNull()) obrazky.append({i, ikony.Ikony[i].toImage()});
  for (qsizetype a = 0; a < obrazky.size(); ++a)
    for (qsizetype b = a + 1; b < obrazky.size(); ++b)
      EXPECT_FALSE(obrazky[a].second == obrazky[b].second)
          << obrazky[a].first << " and " << obrazky[b].first;
}

// Hiking marks show the map's colour in the mark's coloured field, ski signs in the sign.
TEST_F(SeznamyIkon, MarkingsTakeTheColoursTheMapDrawsThemIn) {
  struct Case {
    int index;
    QPoint bod;
    TColor barva;
  };
  const Case cases[] = {
      {102, {8, 8}, 0x0000FF},                             // red stripe
      {103, {8, 8}, 0xFF0000},                             // blue stripe
      {105, {8, 8}, 0x24BFF8},                             // yellow stripe
      {106, {12, 12}, 0x0000FF},                           // red local mark, its lower corner
      {106, {4, 4}, 0xFFFFFF},   {110, {8, 8}, 0x00C60E},  // educational trail
      {110, {12, 4}, 0xFFFFFF},  {111, {8, 8}, 0x000000},  // black stripe
      {114, {1, 6}, 0x0000FF},                             // red ski trail
      {118, {1, 6}, 0x800080},                             // purple ski trail
      {122, {1, 6}, 0xFF00FF},                             // ski touring
  };
  for (const auto& c : cases) {
    const QColor p = Pixel(c.index, c.bod);
    EXPECT_EQ(p.alpha(), 255) << c.index;
    EXPECT_EQ(TColorZBarvy(p), c.barva) << c.index << " at " << c.bod.x() << "," << c.bod.y();
  }
}

// Down the middle column: the casing, filling and centre line the map gives the class.
TEST_F(SeznamyIkon, PathClassesAreStrokesInTheMapsStyle) {
  struct Case {
    int trida;
    QList<std::pair<int, TColor>> radky;  // row, colour; rows not named are empty
  };
  const Case cases[] = {
      {3, {{7, 0x000000}, {8, 0x000000}}},
      {5, {{6, 0x000000}, {7, 0x00FFFF}, {8, 0x00FFFF}, {9, 0x00FFFF}, {10, 0x000000}}},
      {7, {{6, 0x000000}, {7, 0x0000FF}, {8, 0x0000FF}, {9, 0x0000FF}, {10, 0x000000}}},
      {8,
       {{5, 0x000000},
        {6, 0x24BFF8},
        {7, 0x24BFF8},
        {8, 0x000000},
        {9, 0x24BFF8},
        {10, 0x24BFF8},
        {11, 0x000000}}},
  };
  for (const auto& c : cases) {
    const QImage obraz = Itinerar().Ikony[122 + c.trida].toImage();
    for (int y = 0; y < 16; ++y) {
      const QColor p = obraz.pixelColor(8, y);
      auto radek =
          std::find_if(c.radky.begin(), c.radky.end(), [y](const auto& r) { return r.first == y; });
      if (radek == c.radky.end()) {
        EXPECT_EQ(p.alpha(), 0) << c.trida << " row " << y;
      } else {
        EXPECT_EQ(p.alpha(), 255) << c.trida << " row " << y;
        EXPECT_EQ(TColorZBarvy(p), radek->second) << c.trida << " row " << y;
      }
    }
  }
}

TEST_F(SeznamyIkon, FillPatternsAreOpaqueTilesOnTheirTypesColour) {
  struct Case {
    int typ;
    TColor podklad;
  };
  const Case cases[] = {
      {5, 0xFFFFFF}, {8, 0xD6F5C3}, {9, 0xD6F5C3}, {10, 0xD6F5C3}, {15, 0xD6F5C3}};
  for (const auto& c : cases) {
    const QImage obraz = Itinerar().Ikony[IndexVzoru(c.typ)].toImage();
    bool nepruhledny = true, vzor = false;
    for (int y = 0; y < obraz.height(); ++y)
      for (int x = 0; x < obraz.width(); ++x) {
        nepruhledny = nepruhledny && obraz.pixelColor(x, y).alpha() == 255;
        vzor = vzor || TColorZBarvy(obraz.pixelColor(x, y)) != c.podklad;
      }
    EXPECT_TRUE(nepruhledny) << c.typ;
    EXPECT_TRUE(vzor) << c.typ;
    EXPECT_EQ(TColorZBarvy(obraz.pixelColor(0, 0)), c.podklad) << c.typ;
  }
}

TEST_F(SeznamyIkon, StatisticsHoldAnIconForEveryRowTheClassRowsShowingTheClasses) {
  const TIkonyMist ikony = IkonyStatistiky();
  ASSERT_EQ(ikony.Ikony.size(), 20);
  EXPECT_EQ(ikony.Velikost, QSize(16, 16));
  for (int i = 0; i < 20; ++i) {
    ASSERT_FALSE(ikony.Ikony[i].isNull()) << i;
    EXPECT_EQ(ikony.Ikony[i].size(), ikony.Velikost) << i;
    for (int j = 0; j < i; ++j)
      EXPECT_FALSE(ikony.Ikony[i].toImage() == ikony.Ikony[j].toImage()) << i << " and " << j;
  }
  for (int trida = 1; trida <= 10; ++trida)
    EXPECT_TRUE(ikony.Ikony[trida].toImage() == Itinerar().Ikony[122 + trida].toImage()) << trida;
}

// The sample area drawn with and without the list: the pictograms appear at the places and the
// patterned areas are filled. The drawing is left in the temporary folder for a look.
TEST_F(SeznamyIkon, SampleAreaMapShowsThePictograms) {
  const QString data = QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../data")) + "/";
  if (!QFile::exists(data + "Oblasti/110.obl")) GTEST_SKIP() << "no sample area";
  NastavSlozkuProgramu(data);
  TOblast oblast;
  ASSERT_TRUE(oblast.NastavSoubor("110"));
  ASSERT_TRUE(oblast.Nacti(true, true, QString(), nullptr, 0).Precteno);
  NastavSlozkuProgramu(QString());
  const auto kresli = [&](const TIkonyMist* ikony) {
    QImage obraz(800, 600, QImage::Format_RGB32);
    TMapa mapa;
    mapa.Nastav(&oblast, nullptr, &obraz, ikony, 0, 0, 800, 600, 10, 1, nullptr, nullptr, nullptr);
    mapa.ZobrazCelouOblast();
    mapa.Priblizit();
    mapa.Vykresli(nullptr, nullptr, true, 0);
    return std::pair(obraz, mapa.Mista);
  };
  const auto [s, mista] = kresli(&Itinerar());
  const auto [bez, mistaBez] = kresli(nullptr);
  s.save(QDir::temp().filePath("mapa_ikony.png"));
  ASSERT_FALSE(mista.empty());
  // A place drawn with a pictogram changes the pixels about its point.
  int sIkonou = 0;
  for (const TUzelMapy& m : mista) {
    if (m.X < 8 || m.Y < 8 || m.X > 792 || m.Y > 592) continue;
    bool jine = false;
    for (int dy = -3; dy <= 3 && !jine; ++dy)
      for (int dx = -3; dx <= 3 && !jine; ++dx)
        jine = s.pixel(m.X + dx, m.Y + dy) != bez.pixel(m.X + dx, m.Y + dy);
    sIkonou += jine;
  }
  EXPECT_GT(sIkonou, 0);
}

}  // namespace

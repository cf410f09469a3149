/*
 * Covers TEntita::NastavPero, which sets up a painter for an object from its kind, its type, a
 * background colour, z and f. PoNastaveni gives the painter a known pen, brush and antialiasing
 * before the call and returns what it holds afterwards, so the tests can tell a changed setting
 * from one left alone. Area objects get a brush and a thin pen by type, line objects a pen whose
 * width depends on z and f. The last test paints with the brush and checks the pixels.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "model/Entita.h"
#include "model/kresba/BarvaQt.h"
#include "tests/model/Platno.h"

namespace {

// Its three bytes differ, so swapped colour channels would show in the types that take the
// background colour.
constexpr TColor Pozadi = 0x123456;

// What the painter holds before the call, so that what the call leaves alone shows.
const QPen PuvodniPero(QColor(255, 0, 255), 7, Qt::DashLine);
const QBrush PuvodniStetec(QColor(0, 128, 0), Qt::Dense4Pattern);

struct TPeroPoVolani {
  QPen pero;
  QBrush stetec;
  bool vyhlazovani;
};

TPeroPoVolani PoNastaveni(quint8 druh, qint32 typ, double z, double f) {
  TEntita entita;
  entita.Druh = druh;
  entita.Typ = typ;
  // Nothing is drawn here; the painter just needs a surface to be active on while its settings are
  // made and read back.
  TPlatno platno(8, 8);
  QPainter malir(&platno.obraz);
  malir.setRenderHint(QPainter::Antialiasing, true);
  malir.setPen(PuvodniPero);
  malir.setBrush(PuvodniStetec);
  entita.NastavPero(malir, Pozadi, z, f);
  return {malir.pen(), malir.brush(), malir.testRenderHint(QPainter::Antialiasing)};
}

}  // namespace

TEST(EntitaPero, AreaObjectGetsThePenAndBrushOfItsType) {
  // The same style as PuvodniStetec. No type in the table sets it, so finding it means the brush
  // was not replaced.
  constexpr Qt::BrushStyle Ponechany = Qt::Dense4Pattern;
  struct Case {
    qint32 typ;
    Qt::BrushStyle stetec;  // Ponechany: the painter's brush stays
    Qt::PenStyle pero;
    TColor barva;
  };
  const Case cases[] = {
      {0, Qt::SolidPattern, Qt::SolidLine, 0xBDEFA1},
      {1, Qt::SolidPattern, Qt::SolidLine, Pozadi},
      {2, Qt::SolidPattern, Qt::SolidLine, 0xC0C0FF},
      {3, Qt::SolidPattern, Qt::SolidLine, 0xFFB15D},
      {4, Qt::BDiagPattern, Qt::NoPen, 0x808080},
      {5, Ponechany, Qt::NoPen, Pozadi},
      {6, Qt::HorPattern, Qt::NoPen, 0xFFB15D},
      {7, Qt::CrossPattern, Qt::NoPen, 0xFFB15D},
      {8, Ponechany, Qt::SolidLine, 0xD6F5C3},
      {9, Ponechany, Qt::SolidLine, 0xD6F5C3},
      {10, Ponechany, Qt::SolidLine, 0xD6F5C3},
      {11, Qt::SolidPattern, Qt::SolidLine, Pozadi},
      {12, Qt::BDiagPattern, Qt::SolidLine, 0xFF0000},
      {13, Qt::BDiagPattern, Qt::SolidLine, 0x0000FF},
      {14, Qt::BDiagPattern, Qt::SolidLine, 0x000000},
      {15, Ponechany, Qt::SolidLine, 0xD6F5C3},
      {16, Qt::SolidPattern, Qt::SolidLine, 0xD3D3D3},
      {17, Qt::SolidPattern, Qt::SolidLine, 0x6994CF},
      {18, Qt::SolidPattern, Qt::SolidLine, 0xFF7C3F},
      {19, Qt::FDiagPattern, Qt::SolidLine, 0x008000},
  };
  for (const auto& c : cases) {
    // The values 3 and 2 must have no effect on area objects: the pen stays one pixel wide for
    // every type.
    const auto po = PoNastaveni(EntitaPlocha, c.typ, 3, 2);
    EXPECT_EQ(po.pero.width(), 1) << c.typ;
    EXPECT_EQ(po.pero.style(), c.pero) << c.typ;
    EXPECT_EQ(po.pero.color(), BarvaZTColor(c.barva)) << c.typ;
    EXPECT_EQ(po.stetec.style(), c.stetec) << c.typ;
    // A brush that stays must keep its colour as well, even where the pen takes a colour from the
    // type.
    EXPECT_EQ(po.stetec.color(),
              c.stetec == Ponechany ? PuvodniStetec.color() : BarvaZTColor(c.barva))
        << c.typ;
    EXPECT_FALSE(po.vyhlazovani) << c.typ;
  }
}

TEST(EntitaPero, AreaObjectOfUnknownTypeGetsOnlyAThinSolidPen) {
  // The values -1 and 20 lie just outside the known types 0 to 19. Width and style are reset even
  // then, while the pen colour and the brush stay as they were.
  for (const qint32 typ : {-1, 20, 1000}) {
    const auto po = PoNastaveni(EntitaPlocha, typ, 3, 2);
    EXPECT_EQ(po.pero.width(), 1) << typ;
    EXPECT_EQ(po.pero.style(), Qt::SolidLine) << typ;
    EXPECT_EQ(po.pero.color(), PuvodniPero.color()) << typ;
    EXPECT_EQ(po.stetec, PuvodniStetec) << typ;
  }
}

TEST(EntitaPero, LineObjectWidthFollowsZoomAndSizeFactor) {
  struct Case {
    qint32 typ;
    double z, f;
    qint32 sirka;
    TColor barva;
  };
  // The width column holds the value before the lower limit is applied. Type 0 at factor 1 goes
  // from 5 to 7 as z goes from 0 to 2. Type 6 with factor 0 or -1 is listed as 0 and must end as
  // the one-pixel pen.
  const Case cases[] = {
      {0, 2, 1, 7, 0x8080FF},    {0, 0, 1, 5, 0x8080FF},    {1, 2, 2, 12, 0x007800},
      {2, 2.25, 1, 6, 0x05DA00}, {3, 6, 0.5, 4, 0x00F4A1},  {4, 7, 1, 6, 0x808080},
      {5, 2, 2, 3, 0xFFB15D},    {6, 2.5, 2, 9, 0xFFB15D},  {7, 7, 1.5, 6, 0x00F4A1},
      {8, 4, 1, 1, 0x000000},    {8, 6, 3, 6, 0x000000},    {9, 11, 1, 3, 0x8080FF},
      {10, 4, 2, 6, 0x808080},   {11, 1.5, 1, 1, 0xFFB15D}, {6, 2, 0, 0, 0xFFB15D},
      {6, 2, -1, 0, 0xFFB15D},
  };
  for (const auto& c : cases) {
    const auto po = PoNastaveni(EntitaLinie, c.typ, c.z, c.f);
    // Widths up to 1 are the one-pixel pen.
    EXPECT_EQ(po.pero.width(), std::max(c.sirka, 1)) << c.typ << " z=" << c.z << " f=" << c.f;
    EXPECT_EQ(po.pero.style(), Qt::SolidLine) << c.typ;
    EXPECT_EQ(po.pero.color(), BarvaZTColor(c.barva)) << c.typ;
    EXPECT_EQ(po.stetec, PuvodniStetec) << c.typ;
    EXPECT_FALSE(po.vyhlazovani) << c.typ;
  }
}

TEST(EntitaPero, UnknownLineTypeOrKindLeavesThePainterAlone) {
  struct Case {
    quint8 druh;
    qint32 typ;
  };
  // Line types run from 0 to 11, so -1 and 12 lie just outside, and kinds 2 and 255 are unknown
  // whatever the type. Unlike an unknown area type, these leave even the antialiasing switched on.
  const Case cases[] = {{EntitaLinie, -1}, {EntitaLinie, 12}, {2, 0}, {255, 3}};
  for (const auto& c : cases) {
    const auto po = PoNastaveni(c.druh, c.typ, 3, 2);
    EXPECT_EQ(po.pero, PuvodniPero) << int(c.druh) << "/" << c.typ;
    EXPECT_EQ(po.stetec, PuvodniStetec) << int(c.druh) << "/" << c.typ;
    EXPECT_TRUE(po.vyhlazovani) << int(c.druh) << "/" << c.typ;
  }
}

// The form library's back diagonal runs from lower left to upper right, its forward diagonal
// from upper left to lower right; the hatches keep the gaps between their lines.
TEST(EntitaPero, HatchesRunAsTheFormLibraryDrawsThem) {
  struct Case {
    qint32 typ;
    int dx, dy;  // a drawn pixel's neighbour along the hatch line
  };
  // Rows count downwards, so (1, -1) is the next pixel up and to the right, (1, 1) the next down
  // and to the right, and (1, 0) the next along a level line.
  const Case cases[] = {{4, 1, -1}, {19, 1, 1}, {6, 1, 0}};
  for (const auto& c : cases) {
    TEntita entita;
    // Druh keeps its default, which has to be the area kind, since only area objects get a hatch
    // brush.
    entita.Typ = c.typ;
    TPlatno platno(24, 24);
    QPainter malir(&platno.obraz);
    // An opaque black background would fill the gaps of a hatch with black. The gaps must still
    // come out white, so NastavPero has to override this setting.
    malir.setBackgroundMode(Qt::OpaqueMode);
    malir.setBackground(Qt::black);
    entita.NastavPero(malir, Pozadi, 1, 1);
    malir.fillRect(platno.obraz.rect(), malir.brush());
    // Read while the painter is still active, because its brush is no longer available after
    // end().
    const QRgb barva = malir.brush().color().rgb();
    malir.end();
    int nakreslenych = 0;
    // The window stays 8 pixels away from the edges, so the neighbour looked up below is still on
    // the canvas.
    for (int y = 8; y < 16; ++y)
      for (int x = 8; x < 16; ++x) {
        const QRgb bod = platno.obraz.pixel(x, y);
        EXPECT_TRUE(bod == barva || bod == qRgb(255, 255, 255)) << c.typ << " " << x << "," << y;
        if (bod != barva) continue;
        ++nakreslenych;
        EXPECT_EQ(platno.obraz.pixel(x + c.dx, y + c.dy), barva) << c.typ << " " << x << "," << y;
      }
    // Of the 64 pixels in the window some must be drawn and some not, which rules out both an
    // empty and a solid fill.
    EXPECT_GT(nakreslenych, 0) << c.typ;
    EXPECT_LT(nakreslenych, 64) << c.typ;
  }
}

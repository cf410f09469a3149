/*
 * Compares two ways of drawing the same line segments pixel by pixel: directly with KresliUsek,
 * and through TPlneCary for solid lines or TZaznamCar for patterned ones. Each comparison runs
 * over several canvases, some of which allow stamps and some of which do not, and the image must
 * be the same in both cases. Kresba prepares a canvas and painter and runs the given drawing on
 * them, so both ways start from the same state.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <functional>
#include <random>

#include "mapview/PlneCary.h"
#include "mapview/ZaznamCar.h"
#include "model/kresba/KresliUsek.h"

namespace {

constexpr qint32 Sirka = 160;
constexpr qint32 Vyska = 120;

struct TUsek {
  qint32 x1, y1, x2, y2, sirka;
};

// Short and long segments of every width, some of no length, some reaching off the canvas.
std::vector<TUsek> Useky() {
  std::mt19937 nahoda(20140214);
  // Both bounds can come up: mezi(-20, 180) picks among 201 values. Plain modulo on the generator
  // gives the same segments with every standard library, which the standard distributions do not
  // promise.
  auto mezi = [&](qint32 od, qint32 po) { return od + qint32(nahoda() % quint32(po - od + 1)); };
  std::vector<TUsek> useky;
  for (qint32 sirka = 0; sirka <= 13; ++sirka) {
    for (qint32 i = 0; i < 25; ++i) {
      const qint32 x = mezi(-20, Sirka + 20), y = mezi(-20, Vyska + 20);
      // Every fifth segment may reach 120 pixels along each axis, the others 40; every seventh is
      // vertical.
      const qint32 dosah = i % 5 == 0 ? 120 : 40;
      const qint32 dx = i % 7 == 0 ? 0 : mezi(-dosah, dosah), dy = mezi(-dosah, dosah);
      useky.push_back({x, y, x + dx, y + dy, sirka});
    }
  }
  useky.push_back({5, 5, 5, 5, 9});
  useky.push_back({-5000, 60, 5000, 70, 4});
  return useky;
}

// A canvas and what is set on its painter before drawing.
struct TPlatno {
  const char* nazev;
  QImage::Format format;
  std::function<void(QPainter&)> priprav;
  bool razitkuje;
};

// Stamps are expected on 32-bit images whose painter is at most shifted by whole pixels. A clip, a
// scale or a 16-bit format rules them out, and the result must still match.
const TPlatno Platna[] = {
    {"plain image", QImage::Format_RGB32, [](QPainter&) {}, true},
    {"image with alpha", QImage::Format_ARGB32_Premultiplied, [](QPainter&) {}, true},
    {"shifted painter", QImage::Format_RGB32, [](QPainter& m) { m.translate(7, -3); }, true},
    {"clipped painter", QImage::Format_RGB32, [](QPainter& m) { m.setClipRect(20, 10, 90, 70); },
     false},
    {"scaled painter", QImage::Format_RGB32, [](QPainter& m) { m.scale(1.5, 1.5); }, false},
    {"16-bit image", QImage::Format_RGB16, [](QPainter&) {}, false},
};

QImage Kresba(const TPlatno& p, const std::function<void(QPainter&)>& kresli) {
  QImage obraz(Sirka, Vyska, p.format);
  // A new QImage has undefined contents, so without the fill two equal drawings could differ.
  obraz.fill(Qt::white);
  QPainter malir(&obraz);
  p.priprav(malir);
  kresli(malir);
  // The painter has to finish before the image is returned, because it would otherwise still be
  // active on it at that moment.
  malir.end();
  return obraz;
}

TEST(PlneCary, StampedSegmentsCoverThePixelsTheSegmentDrawingCovers) {
  const auto useky = Useky();
  for (const auto& p : Platna) {
    TRazitkaCar razitka;
    bool razitkuje = false;
    const QImage razitkem = Kresba(p, [&](QPainter& m) {
      TPlneCary plne(m, razitka);
      razitkuje = plne.Razitkuje();
      for (const auto& u : useky) plne.Kresli(u.x1, u.y1, u.x2, u.y2, u.sirka, 0x2060A0);
    });
    const QImage primo = Kresba(p, [&](QPainter& m) {
      for (const auto& u : useky) {
        // The phase starts at zero for each segment, which is harmless because a solid line has no
        // pattern to carry on.
        qint32 faze = 0;
        KresliUsek(m, u.x1, u.y1, u.x2, u.y2, CaraPlna, u.sirka, 0, faze, 0x2060A0);
      }
    });
    EXPECT_EQ(razitkuje, p.razitkuje) << p.nazev;
    EXPECT_TRUE(razitkem == primo) << p.nazev;
  }
}

TEST(PlneCary, CanvasOtherThanAnImageGetsNoStamps) {
  QPixmap pixmapa(Sirka, Vyska);
  QPainter malir(&pixmapa);
  TRazitkaCar razitka;
  TPlneCary plne(malir, razitka);
  EXPECT_FALSE(plne.Razitkuje());
  TZaznamCar zaznam(malir, razitka);
  // Without stamps the recorder hands out the very painter it was given, so drawing goes straight
  // to the canvas.
  EXPECT_EQ(&zaznam.Malir(), &malir);
}

TEST(ZaznamCar, PatternedSegmentsPassedOnMatchDrawingThemDirectly) {
  struct Case {
    quint8 styl;
    qint32 sirka, perioda;
  };
  const Case cases[] = {
      {CaraCarkovana, 1, 6},   {CaraCarkovana, 2, 6}, {CaraCarkovana, 5, 15},
      {CaraTeckovana, 1, 4},   {CaraTeckovana, 4, 9}, {CaraCerchovana, 1, 20},
      {CaraCerchovana, 3, 20}, {CaraKrizky, 5, 7},    {CaraPlna, 3, 0},
  };
  const auto useky = Useky();
  for (const auto& p : Platna) {
    for (const auto& c : cases) {
      // Each drawing carries its own phase along the segments as along one polyline.
      auto kresli = [&](QPainter& m, const std::function<void()>& predej) {
        qint32 faze = 0;
        // The recorder passes its lines on after every segment, while the direct drawing gets an
        // empty step. The phase runs on through all segments, so an error in one would shift the
        // pattern in those after it.
        for (const auto& u : useky) {
          KresliUsek(m, u.x1, u.y1, u.x2, u.y2, c.styl, c.sirka, c.perioda, faze, 0x00A000);
          predej();
        }
      };
      TRazitkaCar razitka;
      const QImage pres = Kresba(p, [&](QPainter& m) {
        TZaznamCar zaznam(m, razitka);
        kresli(zaznam.Malir(), [&] { zaznam.Predej(); });
      });
      const QImage primo = Kresba(p, [&](QPainter& m) { kresli(m, [] {}); });
      EXPECT_TRUE(pres == primo) << p.nazev << " style " << int(c.styl) << " width " << c.sirka;
    }
  }
}

}  // namespace

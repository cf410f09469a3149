/*
 * Covers TData::Vykresli, which takes a JPEG item out of a blob, fits it into a frame, paints it
 * centred and reports whether it drew anything. Nakresli builds the blob and the item and paints
 * on a white canvas, and the tests then sample pixels of that canvas.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "model/Data.h"

namespace {

QByteArray Jpeg(QSize velikost) {
  QImage obrazek(velikost, QImage::Format_RGB32);
  obrazek.fill(Qt::red);
  QByteArray bajty;
  QBuffer proud(&bajty);
  proud.open(QIODevice::WriteOnly);
  obrazek.save(&proud, "JPG");
  return bajty;
}

// JPEG is lossy, so the red that was filled in may come back slightly changed; the limits allow
// for that.
bool JeObrazek(QRgb barva) { return qRed(barva) > 200 && qGreen(barva) < 60 && qBlue(barva) < 60; }

struct TKresba {
  QImage platno{400, 400, QImage::Format_RGB32};
  bool vykresleno = false;
};

// The item lies in the blob behind a few bytes of another one.
TKresba Nakresli(const QByteArray& bajty, const QRect& ramecek, bool sData = true) {
  // The three bytes in front match Offset, so reading from the start of the blob would not find
  // the JPEG.
  const QByteArray data = "xyz" + bajty;
  TData d;
  d.Offset = 3;
  d.Velikost = qint32(bajty.size());
  d.Typ = TypZimniFoto;
  TKresba k;
  k.platno.fill(Qt::white);
  QPainter p(&k.platno);
  k.vykresleno = d.Vykresli(p, ramecek, sData ? &data : nullptr);
  return k;
}

}  // namespace

TEST(DataKresba, VykresliCentresPictureAndFitsItsLongerSide) {
  struct Case {
    QSize obrazek;
    QRect ramecek;
    QRect cil;
  };
  // A 400 by 300 picture in a 200 by 200 frame becomes 200 wide and 300 * 200 / 400 = 150 high,
  // and its top is 100 + (200 - 150) / 2 = 125. In a frame only 99 high the offset is (99 - 150) /
  // 2 = -25, so the top is 75. For 300 by 299 the height 199.33 is cut to 199.
  const Case cases[] = {
      {{400, 300}, {100, 100, 200, 200}, {100, 125, 200, 150}},  // landscape fitted to width
      {{300, 300}, {100, 100, 200, 200}, {50, 50, 300, 300}},    // square never scaled
      {{100, 50}, {100, 100, 200, 200}, {150, 175, 100, 50}},    // never enlarged
      {{100, 400}, {100, 100, 200, 200}, {175, 100, 50, 200}},   // portrait fitted to height
      {{300, 299}, {100, 100, 200, 200}, {100, 100, 200, 199}},  // fitted height truncated
      // Still too high after fitting: over the edges, the odd offset truncated toward zero.
      {{400, 300}, {100, 100, 200, 99}, {100, 75, 200, 150}},
      {{101, 51}, {0, 0, 200, 200}, {49, 74, 101, 51}},
  };
  for (const auto& c : cases) {
    const TKresba k = Nakresli(Jpeg(c.obrazek), c.ramecek);
    ASSERT_TRUE(k.vykresleno);
    const QRect& r = c.cil;
    // The four corners must be red and the pixels just outside two of them white, which fixes both
    // the position and the size to the pixel.
    for (const QPoint bod : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
      EXPECT_TRUE(JeObrazek(k.platno.pixel(bod)))
          << c.obrazek.width() << " " << bod.x() << "," << bod.y();
    for (const QPoint bod : {r.topLeft() - QPoint(1, 0), r.topLeft() - QPoint(0, 1),
                             r.bottomRight() + QPoint(1, 0), r.bottomRight() + QPoint(0, 1)}) {
      if (!k.platno.rect().contains(bod)) continue;
      EXPECT_EQ(k.platno.pixel(bod), qRgb(255, 255, 255))
          << c.obrazek.width() << " " << bod.x() << "," << bod.y();
    }
  }
}

TEST(DataKresba, VykresliDrawsNothingWithoutAPicture) {
  struct Case {
    const char* popis;
    QByteArray bajty;
    bool sData;
  };
  const Case cases[] = {
      {"no media file", Jpeg({10, 10}), false},
      {"not a JPEG", "Chata u lesa", true},
      {"truncated JPEG header", Jpeg({10, 10}).left(20), true},
      {"empty item", "", true},
  };
  for (const auto& c : cases) {
    const TKresba k = Nakresli(c.bajty, {0, 0, 400, 400}, c.sData);
    EXPECT_FALSE(k.vykresleno) << c.popis;
    QImage bila(k.platno.size(), k.platno.format());
    bila.fill(Qt::white);
    // A false result is not enough: the whole canvas must still be white, so nothing may be
    // painted before a failure is noticed.
    EXPECT_EQ(k.platno, bila) << c.popis;
  }
}

TEST(DataKresba, VykresliOfItemBeyondTheBlobDrawsNothing) {
  const QByteArray jpeg = Jpeg({10, 10});
  const QByteArray data = jpeg.left(jpeg.size() / 2);  // a media file cut short
  TData d;
  // Velikost still states the full length, about twice what the blob holds, so the item would end
  // beyond the data.
  d.Velikost = qint32(jpeg.size());
  QImage platno(20, 20, QImage::Format_RGB32);
  QPainter p(&platno);
  EXPECT_FALSE(d.Vykresli(p, {0, 0, 20, 20}, &data));
}

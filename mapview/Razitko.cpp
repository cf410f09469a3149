/*
 * Turns a small drawing into runs of covered pixels and writes those runs into an image's memory.
 * NaucRazitko paints the drawing once on a transparent image and scans it by rows. TPrimyZapis
 * decides in its constructor whether the painter's canvas can be written directly, and Razituj
 * then shifts the runs to their place and fills them with one colour.
 */
#include "mapview/Razitko.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "model/kresba/BarvaQt.h"

TRazitko NaucRazitko(QSize velikost, QPoint pocatek, const std::function<void(QPainter&)>& kresli) {
  QImage obraz(velikost, QImage::Format_ARGB32_Premultiplied);
  obraz.fill(Qt::transparent);
  {
    // The block ends the painter before the pixels are read.
    QPainter malir(&obraz);
    malir.translate(pocatek);
    kresli(malir);
  }
  TRazitko razitko;
  for (qint32 y = 0; y < obraz.height(); ++y) {
    const auto* radek = reinterpret_cast<const QRgb*>(obraz.constScanLine(y));
    for (qint32 x = 0; x < obraz.width();) {
      // Any alpha above 0 counts as covered; its degree is not kept, and the stamp is later
      // written in the full colour.
      if (qAlpha(radek[x]) == 0) {
        ++x;
        continue;
      }
      const qint32 od = x;
      while (x < obraz.width() && qAlpha(radek[x]) != 0) ++x;
      // Stored relative to the origin: with the origin at column 8, covered columns 5 to 7 become
      // X -3, Delka 3.
      razitko.Behy.push_back({y - pocatek.y(), od - pocatek.x(), x - od});
    }
  }
  for (const TBehPixelu& b : razitko.Behy) {
    // The first run replaces the empty box's defaults; otherwise 0 and -1 would be mixed into the
    // limits.
    const bool prvni = &b == &razitko.Behy.front();
    razitko.Vlevo = prvni ? b.X : std::min(razitko.Vlevo, b.X);
    razitko.Vpravo = prvni ? b.X + b.Delka - 1 : std::max(razitko.Vpravo, b.X + b.Delka - 1);
    razitko.Nahore = prvni ? b.Y : std::min(razitko.Nahore, b.Y);
    razitko.Dole = prvni ? b.Y : std::max(razitko.Dole, b.Y);
  }
  return razitko;
}

TPrimyZapis::TPrimyZapis(QPainter& malir) {
  QPaintDevice* zarizeni = malir.device();
  const QPaintEngine* stroj = malir.paintEngine();
  if (!zarizeni || zarizeni->devType() != QInternal::Image || !stroj ||
      stroj->type() != QPaintEngine::Raster)
    return;
  const auto* obraz = static_cast<const QImage*>(zarizeni);
  const QImage::Format format = obraz->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied)
    return;
  // The painter's state is read once here, so its transform, clip, opacity and composition must
  // stay as they are while stamps are written.
  const QTransform t = malir.deviceTransform();
  if (t.type() > QTransform::TxTranslate || t.dx() != std::trunc(t.dx()) ||
      t.dy() != std::trunc(t.dy()))
    return;
  if (malir.hasClipping() || malir.opacity() != 1 ||
      malir.compositionMode() != QPainter::CompositionMode_SourceOver)
    return;
  // The raster engine writes into the image's own pixels, detached when painting began; these
  // are the same pixels.
  bity_ = const_cast<uchar*>(obraz->constBits());
  radek_ = obraz->bytesPerLine();
  sirka_ = obraz->width();
  vyska_ = obraz->height();
  posun_ = QPoint(qint32(t.dx()), qint32(t.dy()));
}

void TPrimyZapis::Razituj(const TRazitko& razitko, qint32 x, qint32 y, TColor barva) {
  const QRgb pixel = BarvaZTColor(barva).rgba();
  // 64-bit sums keep a far-off point from overflowing before the bounds tests.
  const qint64 x0 = qint64(x) + posun_.x(), y0 = qint64(y) + posun_.y();
  if (x0 + razitko.Vlevo >= 0 && x0 + razitko.Vpravo < sirka_ && y0 + razitko.Nahore >= 0 &&
      y0 + razitko.Dole < vyska_) {
    // Wholly on the canvas, as nearly every stamp is.
    for (const TBehPixelu& b : razitko.Behy) {
      auto* pixely = reinterpret_cast<QRgb*>(bity_ + (y0 + b.Y) * radek_) + x0 + b.X;
      std::fill(pixely, pixely + b.Delka, pixel);
    }
    return;
  }
  for (const TBehPixelu& b : razitko.Behy) {
    const qint64 r = y0 + b.Y;
    if (r < 0 || r >= vyska_) continue;
    // Cuts the run to columns from 0 up to, not including, sirka_: a run of 5 from column -2
    // writes columns 0 to 2. A run wholly outside ends with od >= po.
    const qint64 od = std::max<qint64>(0, x0 + b.X);
    const qint64 po = std::min<qint64>(sirka_, x0 + b.X + b.Delka);
    if (od >= po) continue;
    auto* pixely = reinterpret_cast<QRgb*>(bity_ + r * radek_);
    std::fill(pixely + od, pixely + po, pixel);
  }
}

#include "mapview/PlneCary.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "model/BarvaQt.h"
#include "model/KresliUsek.h"

namespace {

// Bounds the memory of the stamps a long session of zooming and printing may learn.
constexpr size_t NejvicRazitek = 50000;

quint32 Klic(qint32 sirka, qint32 dx, qint32 dy) {
  constexpr qint32 n = 2 * TRazitkaCar::NejvetsiRozmer + 1;
  return quint32((sirka * n + dx + TRazitkaCar::NejvetsiRozmer) * n + dy +
                 TRazitkaCar::NejvetsiRozmer);
}

bool VejdeSe(qint32 sirka, qint64 dx, qint64 dy) {
  constexpr qint32 m = TRazitkaCar::NejvetsiRozmer;
  return sirka >= 0 && sirka <= m && std::abs(dx) <= m && std::abs(dy) <= m;
}

}  // namespace

const std::vector<TRazitkaCar::TBeh>& TRazitkaCar::Razitko(qint32 sirka, qint32 dx, qint32 dy) {
  const quint32 klic = Klic(sirka, dx, dy);
  if (auto it = razitka_.find(klic); it != razitka_.end()) return it->second;
  if (razitka_.size() >= NejvicRazitek) razitka_.clear();

  const qint32 okraj = sirka / 2 + 2;
  const QPoint zacatek(okraj + std::max(0, -dx), okraj + std::max(0, -dy));
  QImage obraz(std::abs(dx) + 2 * okraj + 1, std::abs(dy) + 2 * okraj + 1,
               QImage::Format_ARGB32_Premultiplied);
  obraz.fill(Qt::transparent);
  {
    QPainter malir(&obraz);
    qint32 faze = 0;
    KresliUsek(malir, zacatek.x(), zacatek.y(), zacatek.x() + dx, zacatek.y() + dy, CaraPlna, sirka,
               0, faze, 0);
  }
  std::vector<TBeh> behy;
  for (qint32 y = 0; y < obraz.height(); ++y) {
    const auto* radek = reinterpret_cast<const QRgb*>(obraz.constScanLine(y));
    for (qint32 x = 0; x < obraz.width();) {
      if (qAlpha(radek[x]) == 0) {
        ++x;
        continue;
      }
      const qint32 od = x;
      while (x < obraz.width() && qAlpha(radek[x]) != 0) ++x;
      behy.push_back({y - zacatek.y(), od - zacatek.x(), x - od});
    }
  }
  return razitka_.emplace(klic, std::move(behy)).first->second;
}

TPlneCary::TPlneCary(QPainter& malir, TRazitkaCar& razitka) : malir_(malir), razitka_(razitka) {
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
  sirkaObrazu_ = obraz->width();
  vyskaObrazu_ = obraz->height();
  posun_ = QPoint(qint32(t.dx()), qint32(t.dy()));
}

void TPlneCary::Kresli(qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 sirka, TColor barva) {
  const qint64 dx = qint64(x2) - x1, dy = qint64(y2) - y1;
  if (!bity_ || !VejdeSe(sirka, dx, dy)) {
    qint32 faze = 0;
    KresliUsek(malir_, x1, y1, x2, y2, CaraPlna, sirka, 0, faze, barva);
    return;
  }
  const QRgb pixel = BarvaZTColor(barva).rgba();
  const qint64 x0 = qint64(x1) + posun_.x(), y0 = qint64(y1) + posun_.y();
  for (const TRazitkaCar::TBeh& b : razitka_.Razitko(sirka, qint32(dx), qint32(dy))) {
    const qint64 y = y0 + b.Y;
    if (y < 0 || y >= vyskaObrazu_) continue;
    const qint64 od = std::max<qint64>(0, x0 + b.X);
    const qint64 po = std::min<qint64>(sirkaObrazu_, x0 + b.X + b.Delka);
    if (od >= po) continue;
    auto* radek = reinterpret_cast<QRgb*>(bity_ + y * radek_);
    std::fill(radek + od, radek + po, pixel);
  }
}

/*
 * Draws shapes and text given in edge coordinates by converting them to what QPainter expects.
 * Rectangles and ellipses pass through Obrys, which allows for the pen; fills and text are
 * converted on their own.
 */
#include "mapview/Obrazce.h"

#include <QFontMetrics>
#include <QPainter>

#include "model/kresba/BarvaQt.h"
#include "model/kresba/PeroGdi.h"

namespace {

// The outline of a one-pixel pen runs on the last row and column inside the shape.
QRect Obrys(const QPainter& malir, qint32 l, qint32 t, qint32 r, qint32 b) {
  // With l 10 and r 20 a pen gets width 9, as QPainter outlines one pixel beyond it, and so ends
  // on column 19; without a pen width 10 fills the same columns.
  const bool pero = malir.pen().style() != Qt::NoPen;
  return QRect(l, t, r - l - (pero ? 1 : 0), b - t - (pero ? 1 : 0));
}

}  // namespace

void Obdelnik(QPainter& malir, qint32 l, qint32 t, qint32 r, qint32 b) {
  malir.drawRect(Obrys(malir, l, t, r, b));
}

void Elipsa(QPainter& malir, qint32 l, qint32 t, qint32 r, qint32 b) {
  malir.drawEllipse(Obrys(malir, l, t, r, b));
}

void VyplnObdelnik(QPainter& malir, qint32 l, qint32 t, qint32 r, qint32 b, TColor barva) {
  malir.fillRect(QRect(l, t, r - l, b - t), BarvaZTColor(barva));
}

void OznacBod(QPainter& malir, qint32 x, qint32 y) {
  malir.setPen(PeroGdi(Qt::black, 1));
  malir.setBrush(QBrush(Qt::red));
  Elipsa(malir, x - 3, y - 3, x + 3, y + 3);
}

void PisText(QPainter& malir, qint32 x, qint32 y, const QString& text, TColor barva) {
  malir.setPen(BarvaZTColor(barva));
  // drawText places the baseline, so the ascent moves the cell's top to y.
  malir.drawText(x, y + QFontMetrics(malir.font()).ascent(), text);
}

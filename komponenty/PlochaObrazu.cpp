/*
 * Paints in layers: a dark background, the bitmap unscaled from the top left corner, the inverted
 * outline and finally KresliNad. Mouse and resize events leave as signals, and a resize does not
 * change the bitmap until PrizpusobBitmapu is called.
 */
#include "komponenty/PlochaObrazu.h"

#include <QMouseEvent>
#include <QPainter>

#include "model/kresba/PeroGdi.h"

namespace {

constexpr int SirkaRamecku = 5;

}  // namespace

TPlochaObrazu::TPlochaObrazu(const QString& jmeno, QWidget* parent) : QWidget(parent) {
  setObjectName(jmeno);
  setMouseTracking(true);
  // Qt then does not erase the background, so paintEvent has to cover the whole control, which its
  // fillRect does.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPlochaObrazu::PrizpusobBitmapu() {
  if (bitmapa_.size() == size()) return;
  // A QImage with a zero side is null and cannot be painted on, so a control of 0 by 300 gets a
  // bitmap of 1 by 300.
  bitmapa_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  bitmapa_.fill(Qt::white);
  update();
}

void TPlochaObrazu::NastavRamecek(QPoint a, QPoint b) {
  ramecek_ = {a, b};
  update();
}

void TPlochaObrazu::ZrusRamecek() {
  if (!ramecek_) return;
  ramecek_.reset();
  update();
}

void TPlochaObrazu::paintEvent(QPaintEvent*) {
  QPainter malir(this);
  malir.fillRect(rect(), palette().color(QPalette::Dark));
  malir.drawImage(0, 0, bitmapa_);
  if (ramecek_) {
    malir.save();
    malir.setCompositionMode(QPainter::RasterOp_NotDestination);
    malir.setPen(PeroGdi(Qt::black, SirkaRamecku));
    malir.setBrush(Qt::NoBrush);
    // One closed polyline through the four corners, so each pixel is inverted once.
    const auto [a, b] = *ramecek_;
    const QPoint rohy[] = {a, {b.x(), a.y()}, b, {a.x(), b.y()}, a};
    malir.drawPolyline(rohy, 5);
    malir.restore();
  }
  if (KresliNad) KresliNad(malir);
}

void TPlochaObrazu::resizeEvent(QResizeEvent* udalost) {
  QWidget::resizeEvent(udalost);
  emit ZmenaVelikosti();
}

void TPlochaObrazu::mousePressEvent(QMouseEvent* udalost) { emit MysStisknuta(udalost); }
void TPlochaObrazu::mouseMoveEvent(QMouseEvent* udalost) { emit MysPohyb(udalost); }
void TPlochaObrazu::mouseReleaseEvent(QMouseEvent* udalost) { emit MysUvolnena(udalost); }

void TPlochaObrazu::mouseDoubleClickEvent(QMouseEvent* udalost) {
  emit MysDvojklik(udalost);
  // Qt sends the double click in place of the second press, so handlers of MysStisknuta would
  // otherwise miss that press.
  emit MysStisknuta(udalost);
}

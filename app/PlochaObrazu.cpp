/*
 * Shows a bitmap with an optional outline and line painted over it, and forwards mouse events as
 * signals. The setters only store the overlay and request a repaint; paintEvent draws it on the
 * widget, so the bitmap stays unchanged.
 */
#include "app/PlochaObrazu.h"

#include <QMouseEvent>
#include <QPainter>

TPlochaObrazu::TPlochaObrazu(const QString& jmeno, QWidget* parent) : QWidget(parent) {
  setObjectName(jmeno);
  // Without tracking, moves would arrive only while a button is held.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPlochaObrazu::PrizpusobBitmapu() {
  if (bitmapa_.size() == size()) return;
  // A control without area still gets one pixel, because a painter cannot open a null image.
  bitmapa_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  bitmapa_.fill(Qt::white);
  update();
}

void TPlochaObrazu::NastavRamecek(const QRect& ramecek, const QPen& pero) {
  ramecek_ = ramecek;
  // The outline and the line share this pen, so the last setter decides the look of both.
  pero_ = pero;
  update();
}

void TPlochaObrazu::NastavCaru(const QLine& cara, const QPen& pero) {
  cara_ = cara;
  pero_ = pero;
  update();
}

void TPlochaObrazu::ZrusPrekryv() {
  ramecek_.reset();
  cara_.reset();
  update();
}

void TPlochaObrazu::paintEvent(QPaintEvent*) {
  QPainter malir(this);
  malir.fillRect(rect(), palette().color(QPalette::Dark));
  malir.drawImage(0, 0, bitmapa_);
  malir.setPen(pero_);
  malir.setBrush(Qt::NoBrush);
  // A rectangle dragged up or to the left has negative sizes until normalized.
  if (ramecek_) malir.drawRect(ramecek_->normalized());
  if (cara_) malir.drawLine(*cara_);
}

void TPlochaObrazu::mousePressEvent(QMouseEvent* udalost) { emit MysStisknuta(udalost); }
void TPlochaObrazu::mouseMoveEvent(QMouseEvent* udalost) { emit MysPohyb(udalost); }
void TPlochaObrazu::mouseReleaseEvent(QMouseEvent* udalost) { emit MysUvolnena(udalost); }
void TPlochaObrazu::mouseDoubleClickEvent(QMouseEvent* udalost) { emit MysDvojklik(udalost); }

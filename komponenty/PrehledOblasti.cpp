/*
 * Places areas as pixel rectangles over a country's map and paints them. NastavZemi fixes the
 * scale and origin that UmistiRamecek projects with, so it has to come first. Frames are stored
 * already projected, so a later NastavZemi neither moves nor removes them; SkryjRamecky clears
 * them.
 */
#include "komponenty/PrehledOblasti.h"

#include <QPainter>

TPrehledOblasti::TPrehledOblasti(QWidget* parent) : QWidget(parent) { setFixedSize(260, 150); }

void TPrehledOblasti::NastavZemi(const THraniceZeme& hranice, const QImage* podklad) {
  // Only the pointer is kept, so the picture must live as long as paintEvent may draw it.
  podklad_ = podklad;
  // Pixels per degree: a country 13 degrees wide gives 260 / 13 = 20.
  meritkoX_ = width() / (hranice.Vychod - hranice.Zapad);
  meritkoY_ = height() / (hranice.Sever - hranice.Jih);
  zapad_ = hranice.Zapad;
  sever_ = hranice.Sever;
  update();
}

void TPrehledOblasti::SkryjRamecky() {
  ramecky_.fill(std::nullopt);
  update();
}

void TPrehledOblasti::UmistiRamecek(int cislo, double zapad, double sever, double vychod,
                                    double jih) {
  // Truncation towards zero, as the frames of the original were placed.
  ramecky_[cislo] = QRect(int((zapad - zapad_) * meritkoX_), int((sever_ - sever) * meritkoY_),
                          int((vychod - zapad) * meritkoX_), int((sever - jih) * meritkoY_));
  update();
}

void TPrehledOblasti::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (podklad_)
    p.drawImage(rect(), *podklad_);
  else
    p.fillRect(rect(), QColor(236, 242, 226));
  p.setPen(QColor(90, 110, 90));
  // A one-pixel pen draws the right and bottom edges at x + width and y + height, outside the
  // widget without this.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  // Neighbours first so that the area's own frame stays on top.
  for (int i = PocetSousedu; i >= 0; --i) {
    if (!ramecky_[i]) continue;
    const QColor barva = i == 0 ? Qt::black : Qt::yellow;
    p.setPen(barva);
    p.setBrush(QBrush(barva, Qt::DiagCrossPattern));
    p.drawRect(*ramecky_[i]);
  }
}

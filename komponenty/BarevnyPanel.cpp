/*
 * Keeps a TColor and paints it as the background of a small sunken frame. A click is passed on as
 * Klik and leaves the colour alone, which changes through NastavBarvu.
 */
#include "komponenty/BarevnyPanel.h"

#include <QMouseEvent>

#include "model/kresba/BarvaQt.h"

TBarevnyPanel::TBarevnyPanel(const QString& jmeno, QWidget* parent) : QFrame(parent) {
  setObjectName(jmeno);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setFixedSize(41, 17);
  setAutoFillBackground(true);
  setCursor(Qt::PointingHandCursor);
  NastavBarvu(0);
}

void TBarevnyPanel::NastavBarvu(TColor barva) {
  barva_ = barva;
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, BarvaZTColor(barva));
  setPalette(paleta);
}

void TBarevnyPanel::mouseReleaseEvent(QMouseEvent* udalost) {
  QFrame::mouseReleaseEvent(udalost);
  // A press dragged off the swatch and released outside it gives no Klik.
  if (udalost->button() == Qt::LeftButton && rect().contains(udalost->position().toPoint()))
    emit Klik();
}

/*
 * Couples a scroll bar with Hodnoty: Ukaz writes those values into the bar and Prevezmi takes the
 * slider's position back. KonecPosunu follows a mouse release on an enabled bar.
 */
#include "komponenty/PosuvnikMapy.h"

#include <QSignalBlocker>
#include <QWheelEvent>

TPosuvnikMapy::TPosuvnikMapy(Qt::Orientation smer, const QString& jmeno, QWidget* parent)
    : QScrollBar(smer, parent) {
  setObjectName(jmeno);
  // Its "scroll here" commands would move the bar without an end of the scroll.
  setContextMenuPolicy(Qt::NoContextMenu);
  Hodnoty.Povoleny = false;
  Ukaz();
}

void TPosuvnikMapy::Ukaz() {
  const QSignalBlocker ticho(this);
  // The range goes first, because setValue clamps to the range in force.
  setRange(Hodnoty.Minimum, Hodnoty.Maximum);
  setValue(Hodnoty.Pozice);
  setEnabled(Hodnoty.Povoleny);
}

void TPosuvnikMapy::Prevezmi() { Hodnoty.NastavPozici(sliderPosition()); }

void TPosuvnikMapy::mouseReleaseEvent(QMouseEvent* udalost) {
  QScrollBar::mouseReleaseEvent(udalost);
  if (isEnabled()) emit KonecPosunu();
}

void TPosuvnikMapy::wheelEvent(QWheelEvent* udalost) {
  const int predtim = value();
  QScrollBar::wheelEvent(udalost);
  // A wheel turn at the end of the range moves nothing and reports nothing.
  if (value() != predtim) emit KonecPosunu();
}

/*
 * Shifts the origin to the point and turns the axes, so the text's cell starts there; restore
 * brings back the caller's transform.
 */
#include "model/kresba/OtocenyText.h"

#include <QFontMetrics>
#include <QPainter>

void KresliOtocenyText(QPainter& malir, qint32 x, qint32 y, const QString& text) {
  malir.save();
  malir.translate(x, y);
  malir.rotate(-90);
  malir.drawText(QPoint(0, malir.fontMetrics().ascent()), text);
  malir.restore();
}

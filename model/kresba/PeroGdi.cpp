/*
 * Widths of 1 and below, zero and negatives included, give a cosmetic pen, which the painter's
 * scaling never thickens.
 */
#include "model/kresba/PeroGdi.h"

QPen PeroGdi(const QColor& barva, qint32 sirka) {
  QPen pero(barva);
  if (sirka > 1) {
    pero.setWidth(sirka);
    pero.setCapStyle(Qt::RoundCap);
    pero.setJoinStyle(Qt::RoundJoin);
  } else {
    pero.setCosmetic(true);
    pero.setCapStyle(Qt::FlatCap);
  }
  return pero;
}

/*
 * Converts any colour model to RGB first; alpha is dropped.
 */
#include "model/kresba/BarvaQt.h"

TColor TColorZBarvy(const QColor& barva) {
  const QColor rgb = barva.toRgb();
  return BarvaRGB(quint8(rgb.red()), quint8(rgb.green()), quint8(rgb.blue()));
}

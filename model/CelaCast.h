#pragma once
// A computed width or period as an int32: truncated toward zero, held to the int32 range, and
// 0 for a value that is no number, so that no conversion leaves the defined range.

#include <QtGlobal>
#include <cmath>
#include <limits>

inline qint32 CelaCast(double v) {
  if (std::isnan(v)) return 0;
  if (v >= double(std::numeric_limits<qint32>::max())) return std::numeric_limits<qint32>::max();
  if (v <= double(std::numeric_limits<qint32>::min())) return std::numeric_limits<qint32>::min();
  return qint32(v);
}

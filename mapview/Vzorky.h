#pragma once
// A drawn segment as the hit tests sample it: points at whole-pixel steps from its start,
// truncated toward the start, along acos(dx / length) with the segment's vertical sign; a
// segment of no length counts as length 1 and offers only its start.

#include <QtGlobal>

class TVzorkyUsecky {
 public:
  TVzorkyUsecky(qint32 x1, qint32 y1, qint32 x2, qint32 y2);

  // Whether a sample at t = 0, krok, 2 krok, ... lies in the strict square of the radius.
  bool ZasahujeCtverec(qint32 x, qint32 y, qint32 polomer, qint32 krok) const;
  // The squared distance from the pixel to the nearest sample at a whole t.
  double NejmensiCtverec(qint32 x, qint32 y) const;

 private:
  void Vzorek(double t, qint64& x, qint64& y) const;

  qint64 x1_, y1_;
  double delka_;
  double cos_, sin_;  // sin_ carries the vertical sign
};

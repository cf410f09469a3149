#pragma once
// The made-up landscape of the sample areas: a smooth elevation over longitude and latitude,
// the same at a point whichever area asks, so that neighbouring areas meet at the same height.

#include <QtGlobal>

class TTeren {
 public:
  explicit TTeren(quint64 semeno) : semeno_(semeno) {}

  // Metres above sea level, between about 350 and 1400.
  double Vyska(double x, double y) const;

 private:
  // Smooth noise in [0, 1] over a lattice of the given cell size in degrees.
  double Sum(double x, double y, double bunka, quint64 vrstva) const;
  double Uzel(qint64 i, qint64 j, quint64 vrstva) const;

  quint64 semeno_;
};

#include "tools/Teren.h"

#include <cmath>

#include "tools/Nahoda.h"

namespace {

// Flat at both ends of a cell, so that the surface has no creases along the lattice lines.
double Hladce(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

double TTeren::Vyska(double x, double y) const {
  // Broad ranges, then hills on them, then the small undulation of the slopes.
  return 350 + 750 * Sum(x, y, 0.09, 1) + 240 * Sum(x, y, 0.03, 2) + 60 * Sum(x, y, 0.01, 3);
}

double TTeren::Sum(double x, double y, double bunka, quint64 vrstva) const {
  const double u = x / bunka;
  const double v = y / bunka;
  const double fu = std::floor(u);
  const double fv = std::floor(v);
  const qint64 i = qint64(fu);
  const qint64 j = qint64(fv);
  const double tu = Hladce(u - fu);
  const double tv = Hladce(v - fv);
  const double dole = Uzel(i, j, vrstva) + (Uzel(i + 1, j, vrstva) - Uzel(i, j, vrstva)) * tu;
  const double nahore =
      Uzel(i, j + 1, vrstva) + (Uzel(i + 1, j + 1, vrstva) - Uzel(i, j + 1, vrstva)) * tu;
  return dole + (nahore - dole) * tv;
}

double TTeren::Uzel(qint64 i, qint64 j, quint64 vrstva) const {
  // Each lattice point its own seed, so that the value depends on the point alone.
  TNahoda n(semeno_ ^ (quint64(i) * 0x9E3779B97F4A7C15ull) ^ (quint64(j) * 0xC2B2AE3D27D4EB4Full) ^
            (vrstva << 56));
  return n.Cislo();
}

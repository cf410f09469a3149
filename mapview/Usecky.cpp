/*
 * Works out a segment's angle by quadrant and rejects segments by comparing side codes of their
 * ends.
 */
#include "mapview/Usecky.h"

#include <cmath>
#include <numbers>

double UhelUsecky(qint32 dx, qint32 dy) {
  constexpr double pi = std::numbers::pi;
  if (dx == 0) return dy > 0 ? pi / 2 : dy < 0 ? 3 * pi / 2 : 0;
  const double a = std::atan(double(dy) / dx);
  // atan covers only the right half-plane: dx -1, dy 1 gives -π/4, turned here into 3π/4.
  if (dx < 0) return a + pi;
  return dy < 0 ? a + 2 * pi : a;
}

namespace {

int Kod(double x, double y, double zapad, double jih, double vychod, double sever) {
  int kod = x < zapad ? 8 : x > vychod ? 4 : 0;
  kod += y > sever ? 2 : y < jih ? 1 : 0;
  return kod;
}

}  // namespace

bool UsekMuzeBytVidet(double x1, double y1, double x2, double y2, double zapad, double jih,
                      double vychod, double sever) {
  // Each side has its own bit: 4 and 6 share the east bit and are rejected, 4 and 2 share none.
  return (Kod(x1, y1, zapad, jih, vychod, sever) & Kod(x2, y2, zapad, jih, vychod, sever)) == 0;
}

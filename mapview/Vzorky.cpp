#include "mapview/Vzorky.h"

#include <algorithm>
#include <cmath>

// Only the samples near the pixel are visited, so that a segment running far outside the view
// costs no more than one inside it: a truncated sample lies less than 1 px from the exact point
// on each axis, which bounds where a hit or the nearest sample can be.

TVzorkyUsecky::TVzorkyUsecky(qint32 x1, qint32 y1, qint32 x2, qint32 y2) : x1_(x1), y1_(y1) {
  const double dx = double(x2) - x1, dy = double(y2) - y1;
  delka_ = std::sqrt(dx * dx + dy * dy);
  if (delka_ == 0) delka_ = 1;
  const double a = std::acos(std::clamp(dx / delka_, -1.0, 1.0));
  cos_ = std::cos(a);
  sin_ = y2 < y1 ? -std::sin(a) : std::sin(a);
}

void TVzorkyUsecky::Vzorek(double t, qint64& x, qint64& y) const {
  x = x1_ + qint64(std::trunc(cos_ * t));
  y = y1_ + qint64(std::trunc(sin_ * t));
}

namespace {

// Narrows [od, do_] to the t where p + v t lies within [min, max] on one axis.
bool Orizni(double p, double v, double min, double max, double& od, double& do_) {
  if (v == 0) return p >= min && p <= max;
  double t1 = (min - p) / v, t2 = (max - p) / v;
  if (t1 > t2) std::swap(t1, t2);
  od = std::max(od, t1);
  do_ = std::min(do_, t2);
  return od <= do_;
}

}  // namespace

bool TVzorkyUsecky::ZasahujeCtverec(qint32 x, qint32 y, qint32 polomer, qint32 krok) const {
  if (polomer <= 0 || krok <= 0) return false;
  const double r = double(polomer) + 1;
  double od = 0, do_ = delka_;
  if (!Orizni(double(x1_), cos_, x - r, x + r, od, do_) ||
      !Orizni(double(y1_), sin_, y - r, y + r, od, do_))
    return false;
  for (double t = std::ceil(od / krok) * krok; t < delka_ && t <= do_ + 1; t += krok) {
    qint64 sx, sy;
    Vzorek(t, sx, sy);
    if (qint64(x) - polomer < sx && sx < qint64(x) + polomer && qint64(y) - polomer < sy &&
        sy < qint64(y) + polomer)
      return true;
  }
  return false;
}

double TVzorkyUsecky::NejmensiCtverec(qint32 x, qint32 y) const {
  const double px = double(x) - double(x1_), py = double(y) - double(y1_);
  const double posledni = std::ceil(delka_) - 1;
  const double tp = px * cos_ + py * sin_;
  const double kolmo2 = std::max(0.0, px * px + py * py - tp * tp);
  const double tc = std::clamp(tp, 0.0, posledni);
  const double dc = std::sqrt(kolmo2 + (tc - tp) * (tc - tp));
  // Samples whose exact point is 3 px farther than the nearest exact point cannot win.
  const double rozsah = std::sqrt((dc + 3) * (dc + 3) - kolmo2);
  const double od = std::max(0.0, std::floor(tp - rozsah) - 1);
  const double do_ = std::min(posledni, std::ceil(tp + rozsah) + 1);
  double nejmensi = -1;
  for (double t = od; t <= do_; ++t) {
    qint64 sx, sy;
    Vzorek(t, sx, sy);
    const double dx = double(sx - x), dy = double(sy - y);
    const double d = dx * dx + dy * dy;
    if (nejmensi < 0 || d < nejmensi) nejmensi = d;
  }
  return nejmensi;
}

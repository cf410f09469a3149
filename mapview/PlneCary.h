#pragma once
// Solid segments drawn exactly as KresliUsek draws them, the short ones stamped straight into an
// image canvas.

#include <QtGlobal>
#include <memory>
#include <vector>

#include "mapview/Razitko.h"

class QPainter;

// The stamps of solid segments by width and the offset of the end from the start, learnt from
// KresliUsek the first time each is asked for.
class TRazitkaCar {
 public:
  // Offsets and widths beyond this are drawn directly.
  static constexpr qint32 NejvetsiRozmer = 64;

  // A copy learns its stamps anew, as a map view copied for its geometry needs none of them.
  TRazitkaCar() = default;
  TRazitkaCar(const TRazitkaCar&) {}
  TRazitkaCar& operator=(const TRazitkaCar&) {
    razitka_.clear();
    pocet_ = 0;
    return *this;
  }

  // Within NejvetsiRozmer each way, the width from 0.
  const TRazitko& Razitko(qint32 sirka, qint32 dx, qint32 dy);

 private:
  // By width, then by offset; a width's table is made when first asked for.
  std::vector<std::vector<std::unique_ptr<TRazitko>>> razitka_;
  size_t pocet_ = 0;
};

// One drawing pass of solid segments onto one painter: stamps where TPrimyZapis allows them,
// KresliUsek for everything else. Unlike KresliUsek, a stamped segment leaves the painter's pen
// and hints as they were.
class TPlneCary {
 public:
  TPlneCary(QPainter& malir, TRazitkaCar& razitka);
  void Kresli(qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 sirka, TColor barva);
  bool Razitkuje() const { return zapis_.Lze(); }

 private:
  QPainter& malir_;
  TRazitkaCar& razitka_;
  TPrimyZapis zapis_;
};

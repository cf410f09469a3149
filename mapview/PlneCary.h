#pragma once
// Solid segments drawn exactly as KresliUsek draws them, the short ones written straight into an
// image canvas from the pixels that a segment of that width and direction covers.

#include <QPoint>
#include <QtGlobal>
#include <unordered_map>
#include <vector>

#include "model/Barva.h"

class QImage;
class QPainter;

// The pixels of one solid segment by its width and the offset of its end from its start, learnt
// from KresliUsek the first time each is asked for. Qt's raster engine covers the same pixels
// wherever a segment lies, its ends being whole pixels.
class TRazitkaCar {
 public:
  // Offsets and widths beyond this are drawn directly.
  static constexpr qint32 NejvetsiRozmer = 64;

  // One run of pixels, from the segment's start.
  struct TBeh {
    qint32 Y;
    qint32 X;
    qint32 Delka;
  };

  const std::vector<TBeh>& Razitko(qint32 sirka, qint32 dx, qint32 dy);

 private:
  std::unordered_map<quint32, std::vector<TBeh>> razitka_;
};

// One drawing pass of solid segments onto one painter. Stamps go straight into the canvas when
// it is a 32-bit image painted by the raster engine with no more than a whole-pixel shift, no
// clip, full opacity and plain composition; on any other canvas every segment goes to KresliUsek.
// Unlike KresliUsek, a stamped segment leaves the painter's pen and hints as they were.
class TPlneCary {
 public:
  TPlneCary(QPainter& malir, TRazitkaCar& razitka);
  void Kresli(qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 sirka, TColor barva);
  // Whether the canvas takes stamps.
  bool Razitkuje() const { return bity_ != nullptr; }

 private:
  QPainter& malir_;
  TRazitkaCar& razitka_;
  uchar* bity_ = nullptr;  // null when the canvas takes no stamps
  qsizetype radek_ = 0;    // bytes per row
  qint32 sirkaObrazu_ = 0;
  qint32 vyskaObrazu_ = 0;
  QPoint posun_;  // from the painter's coordinates to the image's
};

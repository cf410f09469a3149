#pragma once
// Stamps: the pixels that a small drawing covers, learnt once by letting the painter draw it,
// and written again anywhere straight into an image canvas. Qt's raster engine covers the same
// pixels wherever a drawing lies as long as it moves by whole pixels, so a stamp stands for the
// drawing at any such place.

#include <QPoint>
#include <QSize>
#include <QtGlobal>
#include <functional>
#include <vector>

#include "model/Barva.h"

class QPainter;

// One run of pixels of a row, from the drawing's origin.
struct TBehPixelu {
  qint32 Y;
  qint32 X;
  qint32 Delka;
};
struct TRazitko {
  std::vector<TBehPixelu> Behy;
  // The box of the runs, from the drawing's origin; empty (Vlevo > Vpravo) without runs.
  qint32 Vlevo = 0, Nahore = 0, Vpravo = -1, Dole = -1;
};

// The pixels that kresli covers in an image of the size, drawn on a fresh painter with the
// drawing's origin at the point of the image.
TRazitko NaucRazitko(QSize velikost, QPoint pocatek, const std::function<void(QPainter&)>& kresli);

// Writes stamps into the painter's canvas when it is a 32-bit image painted by the raster
// engine with no more than a whole-pixel shift, no clip, full opacity and plain composition.
class TPrimyZapis {
 public:
  explicit TPrimyZapis(QPainter& malir);
  // Whether the canvas takes stamps.
  bool Lze() const { return bity_ != nullptr; }
  // The stamp in the colour with its origin at the painter's point; only when Lze().
  void Razituj(const TRazitko& razitko, qint32 x, qint32 y, TColor barva);

 private:
  uchar* bity_ = nullptr;
  qsizetype radek_ = 0;  // bytes per row
  qint32 sirka_ = 0;
  qint32 vyska_ = 0;
  QPoint posun_;  // from the painter's coordinates to the image's
};

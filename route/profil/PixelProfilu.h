#pragma once
// The sample of one pixel column of an elevation profile.

#include <QtGlobal>

class THrana;
class TUzel;

// Neither the place nor the path is owned: they belong to the route's area.
struct TPixelProfilu {
  qint32 Radek = 0;         // row of the curve, 0 at the top of the plot
  TUzel* Uzel = nullptr;    // the route's place that falls into this column
  THrana* Hrana = nullptr;  // the path leaving that place
};

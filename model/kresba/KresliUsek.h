#pragma once
// One straight segment in one of five line styles, its pattern running on along a polyline.

#include <QtGlobal>

#include "model/Barva.h"

class QPainter;

enum : quint8 {
  CaraPlna = 1,
  CaraCarkovana = 2,
  CaraTeckovana = 3,
  CaraCerchovana = 4,
  CaraKrizky = 5,
};

// `faze` is the caller's position in the pattern, in pixels along the polyline and 0 at its
// start: dashes, dots and dash-dots advance it by the segment's length, crosses only read it,
// and a solid line or a style outside 1..5 (which draws nothing) resets it. The patterned styles
// draw nothing and reset it when `perioda` is below 1. One-pixel lines leave out their end
// pixel, wider ones have round ends, and a zero-length line is a dot of the pen's width. Turns
// the painter's antialiasing off and leaves it off, with the pen it set.
void KresliUsek(QPainter& malir, qint32 x1, qint32 y1, qint32 x2, qint32 y2, quint8 styl,
                qint32 sirka, qint32 perioda, qint32& faze, TColor barva);

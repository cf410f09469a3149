#pragma once
// The program's TColor values as Qt colours and back, for everything that paints.

#include <QColor>

#include "model/Barva.h"

// The high byte carries no colour and is ignored. Inline: the map asks for a colour for every
// segment it draws.
inline QColor BarvaZTColor(TColor barva) {
  return QColor(CervenaSlozka(barva), ZelenaSlozka(barva), ModraSlozka(barva));
}
TColor TColorZBarvy(const QColor& barva);

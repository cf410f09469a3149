#pragma once
// The program's TColor values as Qt colours and back, for everything that paints.

#include <QColor>

#include "model/Barva.h"

// The high byte carries no colour and is ignored.
QColor BarvaZTColor(TColor barva);
TColor TColorZBarvy(const QColor& barva);

#pragma once
// A label font with its colour, as the settings hold it and lend it to the drawings.

#include <QFont>

#include "model/Barva.h"

struct TPismo {
  QFont Font;
  TColor Barva = 0;
};

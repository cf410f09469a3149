#pragma once
// A font as the settings keep it for place names on the map and the profile: face, size in
// points and colour.

#include <QString>

#include "model/Barva.h"

struct TPismo {
  QString Nazev;
  qint32 Velikost = 0;
  TColor Barva = 0;

  bool operator==(const TPismo&) const = default;
};

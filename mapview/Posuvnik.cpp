/*
 * Keeps the limits in order for std::clamp and refits the position to them.
 */
#include "mapview/Posuvnik.h"

#include <algorithm>

void TPosuvnik::NastavMeze(int minimum, int maximum) {
  Minimum = minimum;
  Maximum = std::max(minimum, maximum);
  NastavPozici(Pozice);
}

void TPosuvnik::NastavPozici(int pozice) { Pozice = std::clamp(pozice, Minimum, Maximum); }

#pragma once
// The extent of a set of points, which parts of the set gathered apart join into the same
// extent as one pass over all of them.

#include <limits>

struct TRozsahBodu {
  double Zapad = std::numeric_limits<float>::max();
  double Jih = std::numeric_limits<float>::max();
  double Vychod = -std::numeric_limits<float>::max();
  double Sever = -std::numeric_limits<float>::max();

  void Zahrn(double x, double y) {
    if (x < Zapad) Zapad = x;
    if (x > Vychod) Vychod = x;
    if (y < Jih) Jih = y;
    if (y > Sever) Sever = y;
  }
  void Zahrn(const TRozsahBodu& cast) {
    if (cast.Zapad < Zapad) Zapad = cast.Zapad;
    if (cast.Vychod > Vychod) Vychod = cast.Vychod;
    if (cast.Jih < Jih) Jih = cast.Jih;
    if (cast.Sever > Sever) Sever = cast.Sever;
  }
  // Without extent, or without a point at all: an empty or inverted box.
  bool Prazdny() const { return Jih >= Sever || Zapad >= Vychod; }
};

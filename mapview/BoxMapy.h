#pragma once
// A box in degrees, longitudes from west to east and latitudes from south to north; a point is a
// box with no extent.

struct TBoxMapy {
  double Zapad = 0;
  double Jih = 0;
  double Vychod = 0;
  double Sever = 0;

  // Edges included.
  bool Protina(const TBoxMapy& jiny) const {
    return !(Vychod < jiny.Zapad || Zapad > jiny.Vychod || Sever < jiny.Jih || Jih > jiny.Sever);
  }
};

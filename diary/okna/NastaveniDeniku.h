#pragma once
// What the diary window takes from the settings object for the route of the selected trip:
// the profile's layers, colours, axes and scales, and whether unnamed places are listed.

#include "route/profil/NastaveniProfilu.h"

struct TNastaveniTrasyVyletu {
  TVrstvyProfilu Vrstvy;
  TBarvyProfilu Barvy;
  TOsyProfilu Osy;
  // Km per pixel: the settings object's own, which the zoom changes for the main window too.
  double* X = nullptr;
  double Y = 2;  // m per pixel
  double MinY = 0;
  double MaxY = 1000;
  bool Nepojmenovane = true;
};

#pragma once
// How an export draws a route's profile and map, as the settings give it: the profile's
// layers, colours, grids and fixed elevations, the map's display, and whether the itinerary
// lists unnamed places.

#include "mapview/ZobrazeniMapy.h"
#include "route/profil/NastaveniProfilu.h"

struct TNastaveniKresby {
  TVrstvyProfilu Vrstvy;
  TBarvyProfilu Barvy;
  TOsyProfilu Osy;  // the scale modes are the export's own: the image's size in pixels
  double HodnotaMinY = 0;
  double HodnotaMaxY = 1000;
  TZobrazeniMapy Mapa;  // other areas, the administration view and marking objects are off
  bool Nepojmenovane = true;
};

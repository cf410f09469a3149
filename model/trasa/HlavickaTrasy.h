#pragma once
// A route's header: its id among the stored routes of its area, name, note and length; what the
// diary lists of the routes of an area without reading their ways.

#include "model/ZakladniInfo.h"

// Text holds the note; IdMedii stays empty for routes and is copied with the header.
struct THlavickaTrasy : TRozsireneInfo {
  double Delka = 0;  // km, the sum of the lengths of the route's paths
};

#pragma once
// The main window's pictograms, drawn in code: the icon list of place kinds, markings and path
// classes that the map, the profile and the route lists share, and the icons of the statistics
// rows.

#include "route/IkonyMist.h"

// 16 × 16 pixels each: place kinds at their kind (0 to 90), hiking markings at 101 + value, ski
// markings at 113 + value, path classes at 122 + class, a picture at 133, a text at 134 and the
// fill patterns of orchards, vineyards, hop fields, parks and dwarf pine at 135 to 139. Null
// pixmaps fill the gaps and the marking value 0.
TIkonyMist IkonyItinerare();

// One icon per statistics row, 0 to 19: the length, the path classes 1 to 10, the climbing and
// descending parts, the highest and lowest points, the height difference, the metres climbed and
// descended and the steepest climb and descent.
TIkonyMist IkonyStatistiky();

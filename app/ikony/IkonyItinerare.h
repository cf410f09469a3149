#pragma once
// The main window's two icon lists, each made once when the window is created and lent to
// whoever draws: the symbol list that the itinerary, the place lists, the map, the profile and
// the legend share, and the icons of the statistics rows.

#include "route/IkonyMist.h"

// One past the last index of the symbol list.
inline constexpr int PocetIkonItinerare = 140;

// 16 × 16 pixels each: place kinds at the kind (0 to 90), hiking markings at 101 + value, ski
// markings at 113 + value, path classes at 122 + class, a picture at 133, a text at 134 and the
// area fill patterns at 135 to 139; every other index holds a null pixmap.
TIkonyMist IkonyItinerare();

// One icon per statistics row, 0 to 19: the route's length, the path classes 1 to 10 as the
// itinerary shows them, the climbing and descending sections, the highest and lowest point, the
// elevation range, the metres climbed and descended and the steepest grades up and down.
TIkonyMist IkonyStatistiky();

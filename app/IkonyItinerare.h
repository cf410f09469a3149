#pragma once
// The main window's symbol list, shared by the itinerary, the place lists, the map, the profile
// and the legend; made once, when the window is created, and lent to whoever draws.

#include "route/IkonyMist.h"

// One past the last index of the list.
inline constexpr int PocetIkonItinerare = 140;

// Place kinds at the kind (0 to 90), hiking markings at 101 + value, ski markings at 113 + value,
// path classes at 122 + class, a picture at 133, a text at 134 and the area fill patterns at 135
// to 139; every other index holds a null pixmap.
TIkonyMist VytvorIkonyItinerare();

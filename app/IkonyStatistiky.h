#pragma once
// The main window's list of the statistics rows' icons; made once, when the window is created.

#include "route/IkonyMist.h"

// One icon per row, 0 to 19: the route's length, the path classes 1 to 10 as the itinerary
// shows them, the climbing and descending sections, the highest and lowest point, the elevation
// range, the metres climbed and descended and the steepest grades up and down.
TIkonyMist VytvorIkonyStatistiky();

#pragma once
// GPS tracks and routes as the GPS window reads them: each one list of its points.

#include "model/gps/Plt.h"
#include "model/gps/VlastnickySeznam.h"

// One track (all its segments joined) or one route, its points in file order. Its name and
// whether it is a track or a route are kept only by the GPS window's list row.
class TTrack final : public TVlastnickySeznam<TPlt> {};

// The tracks and routes together, in the order the reader closed them.
class TTracks final : public TVlastnickySeznam<TTrack> {};

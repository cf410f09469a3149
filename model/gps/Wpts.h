#pragma once
// GPS waypoints as the GPS window reads them, in reading order.

#include "model/gps/Plt.h"
#include "model/gps/VlastnickySeznam.h"

class TWpts final : public TVlastnickySeznam<TWpt> {};

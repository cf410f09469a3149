#pragma once
// GPS waypoints as the GPS window reads them, in reading order.

#include "export/Plt.h"
#include "export/VlastnickySeznam.h"

class TWpts final : public TVlastnickySeznam<TWpt> {};

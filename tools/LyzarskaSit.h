#pragma once
// The ski trails a ski area grooms: main trails across the area west to east and south to
// north, and touring trails that bring every place onto them, so that a search over ski-marked
// paths alone joins any two places.

#include "tools/SitOblasti.h"

// Marks on top of the trails the network already has; the places, the paths and their other
// values stay.
void ZnacLyzarskouSit(const TSit& sit);

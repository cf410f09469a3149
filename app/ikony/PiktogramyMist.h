#pragma once
// The pictograms of the 91 place kinds, as the map, the profile, the lists and the legend show
// them.

#include <QPixmap>

// A null pixmap for a kind outside 0 to 90.
QPixmap PiktogramMista(int druh);

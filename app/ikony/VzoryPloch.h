#pragma once
// The tiles that the map and the legend fill some area types with: orchards, vineyards, hop
// fields, parks and dwarf pine.

#include <QPixmap>

// An opaque 16 × 16 tile on the type's own colour; a null pixmap for a type filled otherwise.
QPixmap VzorPlochy(int typ);

#pragma once
// The pictograms of the path classes: a short stroke across the middle in the map's style.

#include <QPixmap>

// A null pixmap for a class the map does not draw.
QPixmap IkonaTypuCesty(int trida);

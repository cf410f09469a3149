#pragma once
// The pictograms of the trail markings that the itinerary and the path lists show: hiking marks
// as they are painted on trees, ski marks as signs, both in the colours the map draws them in.

#include <QPixmap>

// A null pixmap for a value the family does not draw, 0 among them.
QPixmap IkonaZnaceniPesi(int hodnota);
QPixmap IkonaZnaceniLyze(int hodnota);

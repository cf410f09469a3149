#pragma once
// Plane geometry of the map layers: a segment's direction and the quick test whether a segment
// may show in a box.

#include <QtGlobal>

// The direction of a segment with pixel differences dx, dy, in radians 0..2π, y downward; 0 for a
// segment of no length.
double UhelUsecky(qint32 dx, qint32 dy);

// False only when both ends lie beyond one and the same side of the box; a segment passing
// outside a corner counts as visible. Pixel boxes pass 0, 0, width, height.
bool UsekMuzeBytVidet(double x1, double y1, double x2, double y2, double zapad, double jih,
                      double vychod, double sever);

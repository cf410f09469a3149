#pragma once
// Text turned by 90 degrees: it runs upward from its starting point, its top toward the left.

#include <QString>
#include <QtGlobal>

class QPainter;

// With the painter's font and pen, like unturned text whose cell's top left corner is at (x, y):
// the cell then covers columns x to x + text height and rows y - text width to y.
void KresliOtocenyText(QPainter& malir, qint32 x, qint32 y, const QString& text);

#pragma once
// What the profile's layers draw with: the canvas's one-pixel lines, its texts and its font.

#include <QFont>
#include <QString>
#include <QtGlobal>

#include "model/Barva.h"

class QPainter;

// A line along a row or a column that leaves out its end pixel, as the canvas's lines do, so
// a line to its own start draws nothing. Leaves the painter's pen alone.
void CaraProfilu(QPainter& malir, qint32 x1, qint32 y1, qint32 x2, qint32 y2, TColor barva);

// "Arial" of the given size in points, without style.
QFont PismoArial(int velikost);
// The font of the axes' labels: "Arial" 8.
inline QFont PismoOs() { return PismoArial(8); }

// Text in the painter's font and pen whose cell's top left corner is at (x, y), on a background.
void TextNaPodkladu(QPainter& malir, qint32 x, qint32 y, const QString& text, TColor podklad);
// The same without a background.
void TextOdRohu(QPainter& malir, qint32 x, qint32 y, const QString& text);

#pragma once
// The form library's canvas shapes on a QPainter: rectangles and ellipses given by their left,
// top, right and bottom edges, the right and bottom edges outside the shape, and text placed by
// the top left corner of its cell.

#include <QString>
#include <QtGlobal>

#include "model/Barva.h"

class QPainter;

// With the painter's pen and brush.
void Obdelnik(QPainter& malir, qint32 l, qint32 t, qint32 r, qint32 b);
void Elipsa(QPainter& malir, qint32 l, qint32 t, qint32 r, qint32 b);
// Without an outline.
void VyplnObdelnik(QPainter& malir, qint32 l, qint32 t, qint32 r, qint32 b, TColor barva);
// Red dots in black rings, radius 3, around points drawn at canvas pixels.
void OznacBod(QPainter& malir, qint32 x, qint32 y);
// In the painter's font.
void PisText(QPainter& malir, qint32 x, qint32 y, const QString& text, TColor barva);

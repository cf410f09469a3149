#pragma once
// Colour gradients: a table of colours between two colours, painted along a column or a row.

#include <vector>

#include "model/Barva.h"

class QPainter;

using TTabulkaBarev = std::vector<TColor>;

// n entries going from a towards b; entry i is i/n of the way, truncated per channel, so b
// itself is never reached. n <= 0 gives an empty table.
TTabulkaBarev VytvorPrechod(qint32 n, TColor a, TColor b);

// An index past either end gives the entry at that end; an empty table gives black.
TColor BarvaZTabulky(const TTabulkaBarev& tabulka, qint64 index);

// Paints column x from row y1 to row y2, both included, entry i at the i-th pixel from y1; the
// pixels past the table's end get its last entry. An empty table paints nothing.
void KresliSvislyPrechod(QPainter& malir, qint32 x, qint32 y1, qint32 y2,
                         const TTabulkaBarev& tabulka);
// The same along row y from column x1 to column x2.
void KresliVodorovnyPrechod(QPainter& malir, qint32 x1, qint32 x2, qint32 y,
                            const TTabulkaBarev& tabulka);

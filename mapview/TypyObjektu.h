#pragma once
// The order in which the map draws the types of map objects, and the pattern bitmaps some area
// types are filled with, shared by the map and the legend so that both look alike.

#include <QtGlobal>

class QPainter;
struct TIkonyMist;

inline constexpr qint32 PoradiPlosnych[] = {0, 5, 8,  9,  10, 1,  2,  16, 15, 6,
                                            7, 3, 11, 17, 4,  18, 12, 13, 14, 19};
inline constexpr qint32 PoradiLiniovych[] = {7, 3, 2, 1, 0, 5, 6, 11, 9, 4, 10, 8};

// The pattern bitmap an area type is filled with, as an index of the symbol list; -1 for none.
qint32 IndexVzoru(qint32 typ);

// Makes the painter's brush tile the type's pattern bitmap; false, the brush untouched, for a
// type without a pattern or a symbol list that lacks the bitmap.
bool NastavVzorPlochy(QPainter& malir, const TIkonyMist* ikony, qint32 typ);

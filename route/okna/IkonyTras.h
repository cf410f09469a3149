#pragma once
// The small pictures of the route windows, painted in code: the mark of a stored route and the
// marks of the route difficulties and route types.

#include <QPixmap>

// 16 × 16 pixels.
QPixmap IkonaTrasy();
// Difficulties 1 to 3 and route types 1 to 3; a null pixmap for any other value, 0 among them.
QPixmap IkonaNarocnosti(int narocnost);
QPixmap IkonaTypuTrasy(int typ);

#pragma once
// The diary's pictures painted in code: the weather and wind list (images 0 to 5 weather 1 to
// 6, images 6 to 10 wind 1 to 5) and the diary window's nine command pictures.

#include <QIcon>
#include <QList>

QList<QIcon> IkonyPocasiAVetru();

// 0 new, 1 open, 2 save, 3 settings, 4 edit, 5 show route, 6 remove, 7 add, 8 statistics.
QList<QIcon> IkonyDeniku();

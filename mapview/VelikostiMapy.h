#pragma once
// What the map shows at which scale: the symbol step, the sizes of route numbers, object names
// and place labels. s is the screen scale (scale x over the output factor), s2 the label scale.

#include <QtGlobal>
#include <array>

// One font size per place importance 0..5; 0 leaves that importance unlabelled.
using TRadekVelikosti = std::array<qint32, 6>;

// 0..6: places up to this importance get symbols; 0 for none.
qint32 SymbolovyKrok(double s);
// 0 when the layer is left out.
qint32 VelikostCiselTras(double s2);
qint32 VelikostNazvuObjektu(double s);
// By the density class 0..2 of the area's important places.
TRadekVelikosti RadekVelikostiPopisku(quint8 trida, double s, double s2);
// A size as printed pages and exported images write it: place labels shrink by 0.7, the smaller
// object names and route numbers by 0.4; on the screen (factor exactly 1) it stays.
qint32 VelikostNaVystupu(qint32 velikost, double faktor, bool mistni);

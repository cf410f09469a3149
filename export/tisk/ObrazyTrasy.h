#pragma once
// The route's elevation profile and its map drawn into a picture by views of their own, as the
// picture and XML exports make them.

#include <QImage>

#include "export/tisk/TiskMapyAProfilu.h"

class TOblast;
class TPrubeh;
class TStat;
class TTrasa;
struct TIkonyMist;

// A white picture of the size given; null when one so large cannot be made.
QImage NovyObrazek(int sirka, int vyska);

// The curve fitted into the picture less the margins of its labels (40 pixels each way at
// 96 dpi). The bar moves by its share.
void VykresliProfil(QImage& obraz, const TTrasa& trasa, const TIkonyMist* ikony,
                    const TNastaveniProfilu& nastaveni, TPrubeh* prubeh, int podil);
// The route fitted into the picture less a margin of 10 pixels, at output factor 1.
void VykresliMapu(QImage& obraz, TTrasa& trasa, TOblast* oblast, TStat* stat,
                  const TIkonyMist* ikony, const TZobrazeniMapy& zobrazeni, TPrubeh* prubeh,
                  int podil);

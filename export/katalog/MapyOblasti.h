#pragma once
// Two JPEG pictures of an area for its catalogue page: the surroundings of its first place,
// zoomed out five steps, and the whole area, 630 pixels wide and as high as the area's own
// proportion under the map projection.

#include <QImage>
#include <QString>

#include "mapview/ZobrazeniMapy.h"

class TOblast;
class TPrubeh;
class TStat;
struct TIkonyMist;

inline constexpr int SirkaMapyKatalogu = 630;
inline constexpr int KvalitaMapyKatalogu = 70;

// The whole area's picture height for the box, 0 when the box has no east-west extent (or is
// no box) and so gives no proportion.
int VyskaMapyOblasti(double zapad, double sever, double vychod, double jih);

// Draws into obraz, which holds the last picture drawn afterwards, and writes the detail to
// souborDetailu and the whole area to souborOblasti. False with the reason when the area gives
// no picture of the whole (nothing is then written) or a file was not written. The bar ends at 0.
bool VygenerujMapyOblasti(TOblast& oblast, TStat* stat, const TIkonyMist* ikony,
                          const TZobrazeniMapy& zobrazeni, QImage& obraz, TPrubeh* prubeh,
                          const QString& souborDetailu, const QString& souborOblasti,
                          QString& chyba);

#pragma once
// The seams that a neighbouring area's places hold to the open area, copied back onto the open
// area's places, so that both areas name the same pairs.

#include <QString>

class TOblast;
class TPrubeh;

struct TVysledekImportuSvu {
  // False when the neighbour could not be read whole: Chyba says why and no seam changed.
  bool Provedeno = false;
  QString Chyba;
  qint32 Pocet = 0;  // seams taken
};

// Reads the area of that file base name with its places. Every seam of the open area's places
// to it goes; each of its places holding a seam to an open area's place gives that place one
// seam back, in the neighbour's display-name order. The bar moves 70 over the reading.
TVysledekImportuSvu ImportujSvy(TOblast& oblast, const QString& kodOblasti, TPrubeh* prubeh);

// "Z oblasti 111 zkopírováno do oblasti 110 celkem 4 švů."
QString ZpravaImportuSvu(const QString& kodOblasti, qint32 idOblasti, qint32 pocet);

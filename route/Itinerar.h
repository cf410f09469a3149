#pragma once
// The itinerary and statistics of a route: the rows of its two report lists, from one walk over
// its profile points, places and paths.

#include <QList>
#include <QString>
#include <QStringList>

class TNazvyKonstant;
class TPrubeh;
class TTrasa;
class TUzel;

// Images of the itinerary's list (the place kinds are 0 to 90).
enum : int {
  ObrazekZnaceniPesi = 101,  // + the hiking marking
  ObrazekZnaceniLyze = 113,  // + the ski marking
  ObrazekTypuCesty = 122,    // + the path class
  ObrazekFoto = 133,
  ObrazekText = 134,
};

// One row per listed place: the caption, its image (-1 for none), the 21 sub-items of the
// columns after the caption with their images (-1 for none), only 7 of them for the last place,
// and the place, null when the route names one that the area no longer has.
struct TRadekItinerare {
  QString Titulek;
  int Obrazek = -1;
  QStringList Podpolozky;
  QList<int> Obrazky;
  TUzel* Uzel = nullptr;
};

// The caption, its image, the value (none in the row that stands for statistics that cannot be
// shown) and the place the row names, if any.
struct TRadekStatistiky {
  QString Titulek;
  int Obrazek = -1;
  QStringList Podpolozky;
  TUzel* Uzel = nullptr;
};

struct TItinerar {
  QList<TRadekItinerare> Radky;
  QList<TRadekStatistiky> Statistika;
};

// With nepojmenovana the unnamed places get rows of their own and the rows describe the path
// that leaves their place; the first and last places always get a row. The bar, which may be
// null, moves from where it stands by its share over the walk.
TItinerar VypisItinerarAStatistiku(const TTrasa& trasa, const TNazvyKonstant& nazvy,
                                   bool nepojmenovana, TPrubeh* prubeh, int podil);

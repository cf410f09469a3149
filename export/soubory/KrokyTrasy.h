#pragma once
// A route walked as the GPS files list it: its first place, then per path the shape points in
// travel order and the place at the path's far end.

#include <QList>

struct TBod;
class THrana;
class TTrasa;
class TUzel;

// One path of the route and the place it leads to; the first step holds only the first place.
// Hrana and Uzel are null where an incomplete route misses them.
struct TKrokTrasy {
  const THrana* Hrana = nullptr;
  // The shape points walked from the place where the route enters the path.
  QList<const TBod*> Tvar;
  const TUzel* Uzel = nullptr;
  bool Posledni = false;  // the route's last path
};

// Empty for a route without places.
QList<TKrokTrasy> KrokyTrasy(const TTrasa& trasa);

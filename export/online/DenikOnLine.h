#pragma once
// The diary window as the on-line upload sees it: its trips in the order its list shows them,
// each trip's row, and the route it loads for a trip.

#include "export/online/RadkyOnLine.h"

class TOblast;
class TPrubeh;
class TTrasa;

class TDenikOnLine {
 public:
  virtual ~TDenikOnLine() = default;
  virtual int PocetVyletu() const = 0;
  virtual TVyletOnLine Vylet(int radek) const = 0;
  // The row's route loaded without messages, route files with the areas they need; null for a
  // trip without a route or one that could not be loaded. The route and OblastTrasy() stay the
  // window's until its next load.
  virtual TTrasa* NactiTrasu(int radek, TPrubeh* prubeh) = 0;
  virtual TOblast* OblastTrasy() = 0;
};

#pragma once
// A list of paths with one cursor: an area's master list of its paths, the paths of a route in
// travel order, the paths read from a GPS file.

#include "model/SeznamUkazatelu.h"

class THrana;

class TUkazateleNaHrany : public TSeznamUkazatelu<THrana> {
 public:
  // NejvyssiId and Kopie walk the whole list and leave the cursor cleared.

  // The highest id among the listed paths but the ignored one (which may be null); -1 when
  // there is none.
  qint32 NejvyssiId(const THrana* ignorovana);
  // The same pointers in a new list owned by the caller.
  TUkazateleNaHrany* Kopie();
};

extern template class TSeznamUkazatelu<THrana>;

#pragma once
// The points a path is drawn through: end A, the shape points, end B.

#include "model/Hrana.h"
#include "model/Uzel.h"

// Walked by index without copying; an end without its place is left out.
class TBodyCesty {
 public:
  explicit TBodyCesty(const THrana* h)
      : tvar_(*h->Tvar), a_(h->Uzel(1)), b_(h->Uzel(2)), prvni_(a_ ? 1 : 0) {}
  qint32 Pocet() const { return prvni_ + tvar_.Pocet() + (b_ ? 1 : 0); }
  void Bod(qint32 i, double& x, double& y) const {
    const qint32 k = i - prvni_;
    const TUzel* u = k < 0 ? a_ : k >= tvar_.Pocet() ? b_ : nullptr;
    if (u) {
      x = u->Delka, y = u->Sirka;
    } else {
      x = tvar_.BodNa(k)->x, y = tvar_.BodNa(k)->y;
    }
  }

 private:
  const TBody& tvar_;
  const TUzel* a_;
  const TUzel* b_;
  qint32 prvni_;
};

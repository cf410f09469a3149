#pragma once
// Moves a progress bar through its share as an operation works through its elements.

#include <QtGlobal>

#include "model/Prubeh.h"

class TPosunPrubehu {
 public:
  // Starts from where the bar stands; the bar may be null.
  TPosunPrubehu(TPrubeh* prubeh, int podil, qint64 celkem)
      : prubeh_(prubeh), start_(prubeh ? prubeh->Pozice() : 0), podil_(podil), celkem_(celkem) {}

  // The bar at start + share × hotovo ÷ celkem, in whole numbers.
  void Nastav(qint64 hotovo) {
    if (prubeh_ && celkem_ > 0) prubeh_->Nastav(start_ + int(podil_ * hotovo / celkem_));
  }

 private:
  TPrubeh* prubeh_;
  int start_;
  qint64 podil_;
  qint64 celkem_;
};

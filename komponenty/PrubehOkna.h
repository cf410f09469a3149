#pragma once
// A window's progress bar as the model's TPrubeh: the model reads and sets it as it works.

#include "model/Prubeh.h"

class QProgressBar;

// Positions outside the bar's range are held at its ends; a bar without a value reads as its
// minimum. Each new position is painted at once, since the operations that move the bar keep the
// event loop waiting; the position the bar shows already paints nothing.
class TPrubehOkna : public TPrubeh {
 public:
  explicit TPrubehOkna(QProgressBar* pruh) : pruh_(pruh) {}
  int Pozice() const override;
  void Nastav(int pozice) override;

 private:
  QProgressBar* pruh_;
};

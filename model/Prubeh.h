#pragma once
// The main window's progress bar as the model sees it: read where it stands, set it as work goes.

class TPrubeh {
 public:
  virtual ~TPrubeh() = default;
  virtual int Pozice() const = 0;
  virtual void Nastav(int pozice) = 0;
};

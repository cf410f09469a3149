#pragma once
// The main window's progress bar, 0 to 100, as the model's long operations move it.

#include <QProgressBar>

#include "model/Prubeh.h"

class TProgress : public QProgressBar, public TPrubeh {
 public:
  explicit TProgress(QWidget* parent = nullptr) : QProgressBar(parent) {
    setObjectName(QStringLiteral("Progress"));
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
  }

  int Pozice() const override { return value(); }
  // Painted at once, since the operations that move it block the event loop; only when it
  // moved, as they set it far more often than it moves.
  void Nastav(int pozice) override {
    if (pozice == value()) return;
    setValue(pozice);
    repaint();
  }
};

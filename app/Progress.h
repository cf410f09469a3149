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
  // Painted at once: the operations that move it block the event loop.
  void Nastav(int pozice) override {
    setValue(pozice);
    repaint();
  }
};

#pragma once
// The main window's progress bar, 0 to 100, as the model's long operations move it.

#include <QProgressBar>

#include "komponenty/PrubehOkna.h"

class TProgress : public QProgressBar, public TPrubehOkna {
 public:
  explicit TProgress(QWidget* parent = nullptr);
};

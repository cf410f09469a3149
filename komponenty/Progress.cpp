/*
 * Sets up a textless bar that is its own TPrubehOkna target.
 */
#include "komponenty/Progress.h"

TProgress::TProgress(QWidget* parent) : QProgressBar(parent), TPrubehOkna(this) {
  setObjectName(QStringLiteral("Progress"));
  setRange(0, 100);
  setValue(0);
  setTextVisible(false);
}

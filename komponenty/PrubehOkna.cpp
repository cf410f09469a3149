#include "komponenty/PrubehOkna.h"

#include <QProgressBar>

#include <algorithm>

int TPrubehOkna::Pozice() const { return std::max(pruh_->value(), pruh_->minimum()); }

void TPrubehOkna::Nastav(int pozice) {
  const int hodnota = std::clamp(pozice, pruh_->minimum(), pruh_->maximum());
  // Loops set the bar once per place or path; a repaint that shows nothing new costs them most
  // of their time.
  if (hodnota == pruh_->value()) return;
  pruh_->setValue(hodnota);
  pruh_->repaint();
}

#include "komponenty/PrubehOkna.h"

#include <QProgressBar>

#include <algorithm>

int TPrubehOkna::Pozice() const { return std::max(pruh_->value(), pruh_->minimum()); }

void TPrubehOkna::Nastav(int pozice) {
  pruh_->setValue(std::clamp(pozice, pruh_->minimum(), pruh_->maximum()));
  pruh_->repaint();
}

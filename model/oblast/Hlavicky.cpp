/*
 * Keeps plain pointers in the order they were added, nulls and repeats included. Lookups hand out
 * pointers without passing on ownership, and the ownership flag matters only when everything is
 * deleted.
 */
#include "model/oblast/Hlavicky.h"

#include <algorithm>

#include "model/HlavickaOblasti.h"

THlavickaOblasti* THlavicky::Hlavicka(qint32 index) const {
  if (index < 0 || index >= Pocet()) return nullptr;
  return hlavicky_[size_t(index)];
}

THlavickaOblasti* THlavicky::NajdiHlavicku(qint32 id) const {
  const auto h = std::find_if(hlavicky_.begin(), hlavicky_.end(),
                              [id](const THlavickaOblasti* h) { return h && h->Id == id; });
  return h == hlavicky_.end() ? nullptr : *h;
}

void THlavicky::Vyprazdni() {
  hlavicky_.clear();
  hlavicky_.shrink_to_fit();
}

void THlavicky::SmazVse() {
  if (vlastni_) {
    // The unsigned index is tested before it is decremented, so entry 0 is still handled and an
    // empty list skipped.
    for (auto i = hlavicky_.size(); i-- > 0;) {
      THlavickaOblasti* h = hlavicky_[i];
      // A header listed again earlier is deleted when the walk reaches that entry.
      if (std::find(hlavicky_.begin(), hlavicky_.begin() + qsizetype(i), h) ==
          hlavicky_.begin() + qsizetype(i))
        delete h;
    }
  }
  hlavicky_.clear();
}

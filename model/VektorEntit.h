#pragma once
// The map objects found by a hit test; borrowed, never owned.

#include <QtGlobal>
#include <vector>

class TEntita;

class TVektorEntit {
 public:
  void Pridej(TEntita* entita) { entity_.push_back(entita); }
  qint32 Pocet() const { return qint32(entity_.size()); }
  // Null for an index outside the vector, a negative one included.
  TEntita* Dej(qint32 index) const {
    return index >= 0 && index < Pocet() ? entity_[size_t(index)] : nullptr;
  }

 private:
  std::vector<TEntita*> entity_;
};

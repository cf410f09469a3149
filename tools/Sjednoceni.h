#pragma once
// Disjoint sets of the numbers 0 .. pocet - 1, joined one pair at a time: which places a set of
// paths already connects.

#include <QtGlobal>
#include <numeric>
#include <vector>

class TSjednoceni {
 public:
  explicit TSjednoceni(qint32 pocet) : rodic_(size_t(pocet)) {
    std::iota(rodic_.begin(), rodic_.end(), 0);
  }
  // False when both were joined already.
  bool Spoj(qint32 a, qint32 b) {
    a = Koren(a);
    b = Koren(b);
    if (a == b) return false;
    rodic_[size_t(a)] = b;
    return true;
  }

 private:
  qint32 Koren(qint32 x) {
    while (rodic_[size_t(x)] != x) x = rodic_[size_t(x)] = rodic_[size_t(rodic_[size_t(x)])];
    return x;
  }
  std::vector<qint32> rodic_;
};

#pragma once
// A seeded pseudo-random sequence (splitmix64) that gives the same numbers on every machine, so
// that the generated sample areas are the same wherever they are made.

#include <QtGlobal>
#include <utility>

class TNahoda {
 public:
  explicit TNahoda(quint64 semeno) : stav_(semeno) {}

  quint64 Dalsi() {
    quint64 z = (stav_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // In [0, 1), from the top 53 bits.
  double Cislo() { return double(Dalsi() >> 11) * 0x1.0p-53; }
  double Mezi(double od, double po) { return od + (po - od) * Cislo(); }
  // In [0, pocet); 0 for a count below 1.
  qint32 Pod(qint32 pocet) { return pocet < 1 ? 0 : qint32(Dalsi() % quint64(pocet)); }
  bool Sance(double p) { return Cislo() < p; }

  template <class T>
  void Zamichej(T& prvky) {
    for (qsizetype i = prvky.size() - 1; i > 0; --i) std::swap(prvky[i], prvky[Pod(qint32(i + 1))]);
  }

 private:
  quint64 stav_;
};

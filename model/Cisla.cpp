#include "model/Cisla.h"

#include <cmath>
#include <iterator>

double Zaokrouhli(double v, int desetinnych) {
  const double f = std::pow(10.0, -desetinnych);
  return v >= 0 ? std::trunc(v / f + 0.5) * f : std::trunc(v / f - 0.5) * f;
}

double KrokMeritka(double x) {
  static const double rada[] = {20000, 10000, 5000, 2000, 1000, 500, 200, 100,  50,   20,
                                10,    5,     2,    1,    0.5,  0.2, 0.1, 0.05, 0.02, 0.01};
  // Each member but the last is the step for values strictly above the member after it.
  for (int i = 0; i + 1 < int(std::size(rada)); ++i)
    if (x > rada[i + 1]) return rada[i];
  return 0.01;
}

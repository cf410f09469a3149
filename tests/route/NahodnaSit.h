#pragma once
// Random path networks and route settings for comparing the route search with its plain form.

#include <algorithm>
#include <random>

#include "tests/route/SitHledani.h"

struct TDruhSite {
  int Mist;
  int Cest;
  double Rozptyl;   // degrees of longitude the places spread over, two thirds of it in latitude
  int Casti;        // separate parts that no path joins
  double Soubezne;  // share of paths beside an earlier one between the same places
  double Zaporne;   // share of paths of a negative length
};

inline TSit NahodnaSit(std::mt19937& g, const TDruhSite& druh) {
  const auto nahoda = [&g](double p) { return std::bernoulli_distribution(p)(g); };
  const auto z = [&g](auto... moznosti) {
    const double vyber[] = {double(moznosti)...};
    return vyber[std::uniform_int_distribution<size_t>(0, sizeof...(moznosti) - 1)(g)];
  };
  TSit sit;
  for (int i = 1; i <= druh.Mist; ++i) {
    sit.Mista.push_back({i, 15 + std::uniform_real_distribution<>(0, druh.Rozptyl)(g),
                         50 + std::uniform_real_distribution<>(0, druh.Rozptyl * 2 / 3)(g),
                         z(400, 450, 500, 550)});
  }
  std::uniform_int_distribution<int> misto(1, druh.Mist);
  for (int id = 1; id <= druh.Cest; ++id) {
    TCestaSite c{id, misto(g), misto(g)};
    if (!sit.Cesty.empty() && nahoda(druh.Soubezne)) {
      const TCestaSite& vzor =
          sit.Cesty[std::uniform_int_distribution<size_t>(0, sit.Cesty.size() - 1)(g)];
      c.A = nahoda(0.5) ? vzor.A : vzor.B;
      c.B = c.A == vzor.A ? vzor.B : vzor.A;
    }
    // Places of one part share their number modulo the count of parts.
    while (c.A == c.B || (c.A - c.B) % druh.Casti != 0) c.B = misto(g);
    c.Delka = nahoda(druh.Zaporne) ? z(-0.5, -1) : z(0, 0.5, 1, 1.5, 2, 3);
    c.Typ = int(z(-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 11, 12));
    if (nahoda(0.5)) c.Lyze.append(int(z(1, 2, 3, 5, 9, 10, 29, 31)));
    if (nahoda(0.2)) c.Lyze.append(int(z(1, 4, 8)));
    for (int i = int(z(0, 0, 1, 2)); i > 0; --i) c.Profil.append(z(380, 450, 500, 620));
    sit.Cesty.push_back(c);
  }
  std::shuffle(sit.Mista.begin(), sit.Mista.end(), g);
  return sit;
}

inline TFiltrHledani NahodnyFiltr(std::mt19937& g) {
  std::bernoulli_distribution casto(0.7);
  TFiltrHledani f;
  for (quint8& typ : f.Typy) typ = casto(g);
  for (quint8& z : f.Znaceni) z = casto(g);
  f.PouzeZnacene = std::bernoulli_distribution(0.5)(g);
  f.Preference = quint8(std::uniform_int_distribution<int>(0, 3)(g));
  return f;
}

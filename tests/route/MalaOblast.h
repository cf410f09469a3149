#pragma once
// A tiny area for the route tests, and routes built in it by ids.

#include <QList>
#include <initializer_list>
#include <utility>
#include <vector>

#include "model/Hrana.h"
#include "model/UkazateleNaHrany.h"
#include "model/UkazateleNaUzly.h"
#include "model/Uzel.h"
#include "model/trasa/Trasa.h"

// Places 12 (500 m), 40 (560 m), 41 (530 m) and 50 (600 m); path 7 from 12 to 40, 1.25 km, over
// a 580 m rise; path 9 from 41 to 40, 2 km, climbing evenly; path 8 from 40 to 50, 0.5 km,
// without profile points. Id 99 is neither a place nor a path.
class TMalaOblast {
 public:
  TMalaOblast() {
    Misto(12, 500);
    Misto(40, 560);
    Misto(41, 530);
    Misto(50, 600);
    Cesta(7, 12, 40, 1.25, {{0, 500}, {0.5, 580}, {1.25, 560}});
    Cesta(9, 41, 40, 2.0, {{0, 530}, {1.0, 545}, {2.0, 560}});
    Cesta(8, 40, 50, 0.5, {});
  }
  ~TMalaOblast() {
    Hrany.SmazVse();
    Uzly.SmazVse();
  }

  TUkazateleNaUzly Uzly;
  TUkazateleNaHrany Hrany;

 private:
  void Misto(qint32 id, double vyska) {
    auto* u = new TUzel;
    u->Id = id;
    u->Vyska = vyska;
    Uzly.Pridej(u);
  }
  void Cesta(qint32 id, qint32 a, qint32 b, double delka,
             std::initializer_list<std::pair<double, double>> profil) {
    auto* h = new THrana;
    h->Id = id;
    h->NastavUzel(1, Uzly.Najdi(a));
    h->NastavUzel(2, Uzly.Najdi(b));
    h->IdUzluA = a;
    h->IdUzluB = b;
    h->Delka = delka;
    for (const auto& [x, y] : profil) h->Profil->Pridej(new TBod{x, y, false});
    Hrany.Pridej(h);
  }
};

// The way of a route by ids: the first place, then path and place per step.
struct TCesta {
  qint32 Start = -1;  // no place at all: the route stays empty
  std::vector<std::pair<qint32, qint32>> Kroky;
};

inline void Postav(TTrasa& trasa, TMalaOblast& oblast, const TCesta& cesta) {
  if (cesta.Start < 0) return;
  trasa.Zacni(oblast.Uzly.Najdi(cesta.Start));
  for (const auto& [hrana, uzel] : cesta.Kroky)
    trasa.PridejHranu(oblast.Hrany.Najdi(hrana), oblast.Uzly.Najdi(uzel));
}

// Ids in travel order, -1 for a missing place or path.
template <class T>
std::vector<qint32> Idy(const QList<T*>& prvky) {
  std::vector<qint32> idy;
  for (const T* p : prvky) idy.push_back(p ? p->Id : -1);
  return idy;
}

inline std::vector<qint32> IdyUzlu(const TTrasa& t) { return Idy(t.VsechnyUzly()); }
inline std::vector<qint32> IdyHran(const TTrasa& t) { return Idy(t.VsechnyHrany()); }

struct TBodProfilu {
  double x, y;
  bool uMista;
  bool operator==(const TBodProfilu&) const = default;
};

inline std::vector<TBodProfilu> Profil(const TTrasa& t) {
  std::vector<TBodProfilu> body;
  for (qint32 i = 0; i < t.Profil->Pocet(); ++i) {
    const TBod* b = t.Profil->BodNa(i);
    body.push_back({b->x, b->y, b->Priznak});
  }
  return body;
}

inline void PrintTo(const TBodProfilu& b, std::ostream* os) {
  *os << "(" << b.x << ", " << b.y << ", " << b.uMista << ")";
}

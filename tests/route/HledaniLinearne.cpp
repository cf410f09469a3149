/*
 * Finds a route between two nodes by a shortest-path search that picks each next node by scanning
 * the whole node list. NajdiTrasuLinearne first looks for a finished route, then for a direct
 * edge, and only then calls Pruchod, once within a window around both ends and once without it.
 * Pruchod leaves its result in the nodes' own fields, from which the new route is built before
 * another search resets them.
 */
#include "tests/route/HledaniLinearne.h"

#include <limits>

#include "model/Hrana.h"
#include "model/Prvky.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "route/FiltrHledani.h"

namespace {

constexpr double Nedosazeno = std::numeric_limits<float>::max();

TUzel* DalsiKonec(THrana* h, TUzel* x) { return h->Uzel(1) == x ? h->Uzel(2) : h->Uzel(1); }

// Searches from b, so each PredchoziUzel points toward b and the route can be read from a in
// walking order.
bool Pruchod(const QList<TUzel*>& uzly, TUzel* a, TUzel* b, bool sOknem,
             const TFiltrHledani& filtr) {
  const double zapad = std::min(a->Delka, b->Delka) - 0.075;
  const double vychod = std::max(a->Delka, b->Delka) + 0.075;
  const double jih = std::min(a->Sirka, b->Sirka) - 0.05;
  const double sever = std::max(a->Sirka, b->Sirka) + 0.05;
  for (TUzel* u : uzly) {
    const bool vOkne =
        u->Delka >= zapad && u->Delka <= vychod && u->Sirka >= jih && u->Sirka <= sever;
    // Nodes outside the window start as visited and are never expanded.
    u->Navstiveny = sOknem && !vOkne;
    u->Cena = Nedosazeno;
    u->PredchoziUzel = nullptr;
    u->PrichoziHrana = nullptr;
  }
  b->Cena = 0;
  TUzel* x = b;
  while (x) {
    x->Navstiveny = true;
    for (qint32 i = 1; i <= x->PocetHran(); ++i) {
      THrana* h = x->Hrana(i);
      if (!filtr.Propousti(*h)) continue;
      TUzel* f = DalsiKonec(h, x);
      const double kandidat = x->Cena + filtr.Cena(*h, f);
      if (f->Cena > kandidat) {
        f->Cena = kandidat;
        f->PredchoziUzel = x;
        f->PrichoziHrana = h;
      }
    }
    // The strict comparison keeps unreached nodes from being picked; when none is left, x stays
    // null and the search ends.
    double nejmensi = Nedosazeno;
    x = nullptr;
    for (TUzel* u : uzly) {
      if (!u->Navstiveny && u->Cena < nejmensi) {
        nejmensi = u->Cena;
        x = u;
      }
    }
  }
  TUzel* y = a;
  // Negative costs can relink visited nodes into a loop, so the walk is limited to as many steps
  // as there are nodes.
  for (qsizetype kroku = 0; y && y != b && kroku < uzly.size(); ++kroku) y = y->PredchoziUzel;
  return y == b;
}

}  // namespace

TTrasa* NajdiTrasuLinearne(TOblast& oblast, TUzel* a, TUzel* b, const TFiltrHledani& filtr,
                           TUkazateleNaHrany& prime) {
  for (TTrasa* r = oblast.Useky->Prvni(); r; r = oblast.Useky->Dalsi()) {
    if (r->Uzly->Prvni() == a && r->Uzly->Posledni() == b) return r;
    if (r->Uzly->Prvni() == b && r->Uzly->Posledni() == a && r->Hrany->Pocet() > 1)
      return r->Otoc();
  }
  // With several direct edges the result is null and prime holds them all. The count includes
  // whatever prime held before, so it must come in empty.
  for (qint32 i = 1; i <= a->PocetHran(); ++i) {
    THrana* h = a->Hrana(i);
    if (filtr.Propousti(*h) && DalsiKonec(h, a) == b) prime.Pridej(h);
  }
  if (prime.Pocet() > 1) return nullptr;
  if (prime.Pocet() == 1) {
    // Unlike a searched route, this one is not added to oblast.Useky.
    auto* t = new TTrasa;
    t->Zacni(a);
    t->PridejHranu(prime.Prvni(), b);
    return t;
  }
  const QList<TUzel*> uzly = Prvky(oblast.Uzly);
  if (!Pruchod(uzly, a, b, true, filtr) && !Pruchod(uzly, a, b, false, filtr)) return nullptr;
  auto* t = new TTrasa;
  t->Zacni(a);
  for (TUzel* x = a; x != b; x = x->PredchoziUzel)
    t->PridejHranu(x->PrichoziHrana, x->PredchoziUzel);
  oblast.Useky->Pridej(t);
  return t;
}

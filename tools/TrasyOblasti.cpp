/*
 * Finds shortest ways with Dijkstra's algorithm and turns them into stored routes. PridejTrasy
 * draws pairs of places, asks NejkratsiCesta for the paths between them and replays these from the
 * start, place by place, into a route. The search relies on ids running from 1 in list order, as
 * it keeps its distances by id.
 */
#include "tools/TrasyOblasti.h"

#include <QString>
#include <functional>
#include <limits>
#include <memory>
#include <queue>
#include <utility>
#include <vector>

#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "tools/Nahoda.h"

using namespace Qt::StringLiterals;

QList<THrana*> NejkratsiCesta(const TSit& sit, const TUzel* a, const TUzel* b) {
  const size_t mist = size_t(sit.Mista.size());
  std::vector<double> vzdalenost(mist, std::numeric_limits<double>::max());
  std::vector<THrana*> prichozi(mist, nullptr);
  using TPolozka = std::pair<double, const TUzel*>;
  std::priority_queue<TPolozka, std::vector<TPolozka>, std::greater<>> fronta;
  vzdalenost[size_t(a->Id - 1)] = 0;
  fronta.push({0, a});
  while (!fronta.empty()) {
    const auto [d, u] = fronta.top();
    fronta.pop();
    // The nearest open place leaves the queue first and lengths are above zero, so the distance of
    // b is final here.
    if (u == b) break;
    // An improved place is queued again instead of being moved, so its older, longer entries are
    // skipped.
    if (d > vzdalenost[size_t(u->Id - 1)]) continue;
    for (qint32 i = 1; i <= u->PocetHran(); ++i) {
      THrana* h = u->Hrana(i);
      const TUzel* dal = h->Uzel(h->Uzel(1) == u ? 2 : 1);
      const double nova = d + h->Delka;
      if (nova < vzdalenost[size_t(dal->Id - 1)]) {
        vzdalenost[size_t(dal->Id - 1)] = nova;
        prichozi[size_t(dal->Id - 1)] = h;
        fronta.push({nova, dal});
      }
    }
  }
  QList<THrana*> cesty;
  // Walks back from b along the arriving paths. Equal ends give an empty list, as does a b that
  // was not reached.
  for (const TUzel* u = b; u != a;) {
    THrana* h = prichozi[size_t(u->Id - 1)];
    if (!h) return {};
    cesty.prepend(h);
    u = h->Uzel(h->Uzel(1) == u ? 2 : 1);
  }
  return cesty;
}

void PridejTrasy(TOblast& oblast, const TSit& sit, TNahoda& n, qint32 pocet) {
  oblast.Trasy = std::make_unique<TUkazateleNaTrasy>();
  const qint32 mist = qint32(sit.Mista.size());
  // A network too small for ways of three paths gets fewer routes rather than an endless search.
  for (qint32 id = 1, pokusu = 0; id <= pocet && pokusu < 100 * pocet; ++pokusu) {
    TUzel* a = sit.Mista[n.Pod(mist)];
    TUzel* b = sit.Mista[n.Pod(mist)];
    const QList<THrana*> cesty = NejkratsiCesta(sit, a, b);
    // Drops equal or close pairs without using up an id, so the ids stay consecutive.
    if (cesty.size() < 3) continue;
    auto trasa = std::make_unique<TTrasa>();
    trasa->Id = id;
    trasa->Jmeno = a->Jmeno + u" – "_s + b->Jmeno;
    trasa->Narocnost = 1 + n.Pod(3);
    trasa->TypTrasy = n.Pod(4);
    if (id == 1) trasa->Text = u"Vhodná i pro začátečníky.\r\nZa mlhy dbejte na značení."_s;
    trasa->Zacni(a);
    TUzel* u = a;
    // u runs ahead to the far end of each path, since a path may be stored against the direction
    // of travel.
    for (THrana* h : cesty) {
      u = h->Uzel(h->Uzel(1) == u ? 2 : 1);
      trasa->PridejHranu(h, u);
    }
    oblast.Trasy->Pridej(trasa.release());
    ++id;
  }
}

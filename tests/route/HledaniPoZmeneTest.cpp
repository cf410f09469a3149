// The route search keeps a copy of the network: after every kind of edit it must still settle
// each leg as the plain scan does over the edited area.

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "model/trasa/UkazateleNaTrasy.h"
#include "tests/route/HledaniLinearne.h"
#include "tests/route/NahodnaSit.h"

namespace {

// Folds k onto an id from 1 to Pocet: with 24 paths, k = 1000 gives 1 + 1000 % 24 = 17. The list
// must not be empty, since k % 0 is undefined.
THrana* KtaCesta(TOblast& o, int k) { return o.Hrany.Najdi(1 + k % o.Hrany.Pocet()); }
TUzel* KteMisto(TOblast& o, int k) { return o.Uzly.Najdi(1 + k % o.Uzly.Pocet()); }

// What a leg gives: its places and paths, the direct paths, and the start's distance.
struct TUsek {
  std::vector<qint32> Mista, Cesty, Prime;
  // Stays 0 when the leg left no route in Useky.
  double Cena;
  // The defaulted comparison takes Cena exactly, without tolerance, so both searches must arrive
  // at the very same double.
  bool operator==(const TUsek&) const = default;
};

// Runs one leg with the given search and copies out ids before anything is freed. Useky is emptied
// at the end, so that the next leg has to search again and a count above zero means this very leg
// stored its route.
template <class Hledej>
TUsek Usek(TOblast& o, qint32 a, qint32 b, Hledej hledej) {
  TUkazateleNaHrany prime;
  TUzel* ua = o.Uzly.Najdi(a);
  TTrasa* trasa = hledej(ua, o.Uzly.Najdi(b), prime);
  TUsek u{IdyMist(trasa), IdyCest(trasa), IdyCest(prime), o.Useky->Pocet() > 0 ? ua->Cena : 0};
  // With Useky empty the route belongs to the caller; deleting a null one is harmless.
  if (o.Useky->Pocet() == 0) delete trasa;
  o.Useky->SmazVse();
  return u;
}

// Each edit is made as the editors make it: a change of a field is followed by ZmenaSite, a
// change of a list or of a place's paths is noticed by the copy itself.
struct TZmena {
  const char* nazev;
  std::function<void(TOblast&, int)> proved;
};

void ZmenPole(TOblast& o, const std::function<void()>& zmena) {
  zmena();
  o.ZmenaSite();
}

// An edit draws its choices from k and the area alone. It is run once on each of two equal areas,
// and a random draw inside it would make them differ for reasons other than the search.
const TZmena Zmeny[] = {
    {"class", [](TOblast& o, int k) { ZmenPole(o, [&] { KtaCesta(o, k)->TypCesty = k % 12; }); }},
    {"ski markings",
     [](TOblast& o, int k) {
       ZmenPole(o, [&] {
         // Works as a switch: a path without ski markings gets one numbered 1 to 9, a marked path
         // loses them all.
         TZnaceni& lyze = *KtaCesta(o, k)->SeznamZnaceni(RodinaLyze);
         if (lyze.isEmpty())
           lyze.append(1 + k % 9);
         else
           lyze.clear();
       });
     }},
    {"length",
     [](TOblast& o, int k) { ZmenPole(o, [&] { KtaCesta(o, k)->Delka = k % 5 * 0.7; }); }},
    {"profile",
     [](TOblast& o, int k) {
       ZmenPole(o, [&] {
         THrana* h = KtaCesta(o, k);
         h->Profil->Pridej(new TBod{h->Delka / 2, 300.0 + k % 7 * 100, false});
       });
     }},
    {"end elevation",
     [](TOblast& o, int k) { ZmenPole(o, [&] { KteMisto(o, k)->Vyska += 50 + k % 300; }); }},
    {"coordinates",
     [](TOblast& o, int k) {
       ZmenPole(o, [&] {
         TUzel* u = KteMisto(o, k);
         u->Delka += (k % 2 ? 0.3 : -0.3);
         u->Sirka += (k % 3 ? 0.2 : -0.2);
       });
     }},
    {"renamed, so placed elsewhere in the list",
     [](TOblast& o, int k) {
       TUzel* u = KteMisto(o, k);
       // Taken out before the new name is set and put back after it, so that the list can place it
       // by that name.
       o.Uzly.Odeber(u);
       u->Jmeno = QString::number(k % 10);
       o.Uzly.Pridej(u);
     }},
    {"a place's path order",
     [](TOblast& o, int k) {
       TUzel* u = KteMisto(o, k);
       // A place without paths is left as it is. Otherwise the same path is taken out and put
       // back, which leaves the set of paths unchanged and touches just their order.
       if (THrana* h = u->Hrana(1)) {
         u->OdeberHranu(h);
         u->PridejHranu(h);
       }
     }},
    {"a path's end moved",
     [](TOblast& o, int k) {
       THrana* h = KtaCesta(o, k);
       TUzel* novy = KteMisto(o, k / 3);
       // Moving the end to a place the path already touches would either change nothing or make a
       // path from a place to itself.
       if (novy == h->Uzel(1) || novy == h->Uzel(2)) return;
       // The old end has to let go of the path before NastavUzel, because afterwards Uzel(2) is
       // the new place. Both places' lists, the pointer and IdUzluB must all change together.
       h->Uzel(2)->OdeberHranu(h);
       novy->PridejHranu(h);
       h->NastavUzel(2, novy);
       h->IdUzluB = novy->Id;
     }},
    {"a path split at a new place",
     [](TOblast& o, int k) {
       THrana* h = KtaCesta(o, k);
       auto* u = new TUzel;
       u->Id = o.Uzly.NoveId();
       u->Delka = h->Uzel(1)->Delka;
       u->Sirka = h->Uzel(2)->Sirka;
       // The new place joins the area under its fresh id before the path is split at it, a third
       // of the way along.
       o.Uzly.Pridej(u);
       o.RozdelHranu(h, u, h->Delka / 3);
     }},
    {"a path removed",
     [](TOblast& o, int k) {
       THrana* h = KtaCesta(o, k);
       // Both ends drop the path first, or they would keep pointing at it after Smaz.
       for (qint32 konec : {1, 2}) h->Uzel(konec)->OdeberHranu(h);
       o.Hrany.Smaz(h);
     }},
};

TEST(HledaniPoZmene, EveryKindOfEditIsSearchedAsThePlainScanSearchesIt) {
  const TDruhSite druh{12, 24, 0.4, 1, 0.15, 0.03};
  std::mt19937 g(35);
  for (const TZmena& zmena : Zmeny) {
    for (int n = 0; n < 100; ++n) {
      const TSit sit = NahodnaSit(g, druh);
      const TFiltrHledani filtr = NahodnyFiltr(g);
      // Two areas from one description, because a search leaves distances and stored routes in its
      // area that the other must not see.
      auto rychla = Postav(sit);
      auto prosta = Postav(sit);
      // Ends are drawn from the original number of places, so a place added by the edit is met on
      // the way and not picked as an end.
      std::uniform_int_distribution<qint32> misto(1, druh.Mist);
      const auto porovnej = [&](const char* kdy) {
        for (int usek = 0; usek < 12; ++usek) {
          const qint32 a = misto(g);
          qint32 b = misto(g);
          while (b == a) b = misto(g);
          const TUsek v = Usek(*rychla, a, b, [&](TUzel* x, TUzel* y, TUkazateleNaHrany& p) {
            return rychla->NajdiTrasu(x, y, filtr, p, nullptr, 0);
          });
          const TUsek w = Usek(*prosta, a, b, [&](TUzel* x, TUzel* y, TUkazateleNaHrany& p) {
            return NajdiTrasuLinearne(*prosta, x, y, filtr, p);
          });
          // A failed ASSERT inside the lambda leaves just the lambda; the edit and the following
          // areas still run.
          ASSERT_EQ(v, w) << zmena.nazev << " " << kdy << ", area " << n << ": " << a << " -> "
                          << b;
        }
      };
      // The first legs build the copy that the edit then outdates.
      porovnej("before");
      const int k = std::uniform_int_distribution<int>(0, 1000)(g);
      for (auto* o : {rychla.get(), prosta.get()}) zmena.proved(*o, k);
      porovnej("after");
    }
  }
}

}  // namespace

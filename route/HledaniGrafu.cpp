#include "route/HledaniGrafu.h"

#include <algorithm>
#include <limits>

#include "model/Hrana.h"
#include "model/Prubeh.h"
#include "model/UkazateleNaUzly.h"
#include "model/Uzel.h"

namespace {

constexpr double Nedosazeno = std::numeric_limits<float>::max();
constexpr qint32 Davka = 8;

// The heap's top is the smallest distance, of equal ones the earliest position.
struct TPozdeji {
  template <class T>
  bool operator()(const T& x, const T& y) const {
    return x.Vzdalenost > y.Vzdalenost || (x.Vzdalenost == y.Vzdalenost && x.Pozice > y.Pozice);
  }
};

TUzel* DalsiKonec(const THrana& hrana, const TUzel* odkud) {
  return hrana.Uzel(1) == odkud ? hrana.Uzel(2) : hrana.Uzel(1);
}

}  // namespace

THledaniGrafu::THledaniGrafu(TUkazateleNaUzly& uzly, const TFiltrHledani& filtr, TPrubeh* prubeh,
                             int podil)
    : filtr_(filtr),
      prubeh_(prubeh),
      podil_(podil),
      start_(prubeh ? prubeh->Pozice() : 0),
      naposledy_(start_) {
  stav_.reserve(size_t(uzly.Pocet()));
  for (qint32 i = 0; i < uzly.Pocet(); ++i)
    stav_.push_back({Nedosazeno, nullptr, i == 0 ? uzly.Prvni() : uzly.Dalsi(), -1, true, false});
  uzly.Dalsi();
}

qint32 THledaniGrafu::Pozice(const TUzel* uzel) const {
  if (!uzel) return -1;
  // A place outside the list still holds whatever its Cena held before.
  const double cena = uzel->Cena;
  if (!(cena >= 0 && cena < double(stav_.size()))) return -1;
  const auto pozice = qint32(cena);
  return Uzel(pozice) == uzel ? pozice : -1;
}

void THledaniGrafu::Priprav(const TUzel* a, const TUzel* b) {
  const double zapad = std::min(a->Delka, b->Delka) - 0.075;
  const double vychod = std::max(a->Delka, b->Delka) + 0.075;
  const double jih = std::min(a->Sirka, b->Sirka) - 0.05;
  const double sever = std::max(a->Sirka, b->Sirka) + 0.05;
  // From the end, so that a place listed twice keeps the first of its positions.
  for (size_t i = stav_.size(); i-- > 0;) {
    TUzel* u = stav_[i].Uzel;
    if (!u) continue;
    stav_[i].VOkne =
        u->Delka >= zapad && u->Delka <= vychod && u->Sirka >= jih && u->Sirka <= sever;
    u->Cena = double(i);
  }
}

bool THledaniGrafu::Najdi(TUzel* a, TUzel* b) {
  Priprav(a, b);
  const qint32 pa = Pozice(a), pb = Pozice(b);
  const bool nalezeno = pa >= 0 && pb >= 0 && (Pruchod(pa, pb, true) || Pruchod(pa, pb, false));
  Vrat();
  return nalezeno;
}

bool THledaniGrafu::Pruchod(qint32 a, qint32 b, bool vOkne) {
  for (TStav& s : stav_) {
    s.Vzdalenost = Nedosazeno;
    s.Hrana = nullptr;
    s.Predchozi = -1;
    s.Navstiveny = !s.Uzel || (vOkne && !s.VOkne);
  }
  halda_.clear();
  stav_[size_t(b)].Vzdalenost = 0;
  qint32 aktualni = b;
  do {
    Rozvin(aktualni);
    Posun();
    if (aktualni == a && BezZapornychCen(b, vOkne)) break;
  } while (Vybrano(aktualni));
  return RetezDoCile(a, b);
}

void THledaniGrafu::Rozvin(qint32 pozice) {
  TStav& s = stav_[size_t(pozice)];
  s.Navstiveny = true;
  const TUzel* uzel = s.Uzel;
  const qint32 pocet = uzel->PocetHran();
  for (qint32 prvni = 1; prvni <= pocet; prvni += Davka) {
    const qint32 posledni = std::min(pocet, prvni + Davka - 1);
    // The paths and their far ends lie all over memory: asking for a few of them at once
    // overlaps the waits that one after another would add up.
    for (qint32 i = prvni; i <= posledni; ++i) __builtin_prefetch(uzel->Hrana(i));
    for (qint32 i = prvni; i <= posledni; ++i) {
      const THrana* h = uzel->Hrana(i);
      if (!h) continue;
      if (const TUzel* konec = DalsiKonec(*h, uzel)) __builtin_prefetch(&konec->Cena);
      __builtin_prefetch(h->SeznamZnaceni(RodinaLyze));
    }
    for (qint32 i = prvni; i <= posledni; ++i) Uvolni(pozice, s, uzel->Hrana(i));
  }
}

void THledaniGrafu::Uvolni(qint32 pozice, const TStav& s, THrana* hrana) {
  if (!hrana || !filtr_.Propousti(*hrana)) return;
  const TUzel* konec = DalsiKonec(*hrana, s.Uzel);
  const qint32 k = Pozice(konec);
  if (k < 0) return;
  const double kandidat = s.Vzdalenost + filtr_.Cena(*hrana, konec);
  TStav& cil = stav_[size_t(k)];
  if (!(cil.Vzdalenost > kandidat)) return;
  cil.Vzdalenost = kandidat;
  cil.Predchozi = pozice;
  cil.Hrana = hrana;
  // A visited place or one outside the box takes the smaller distance but is never expanded.
  if (!cil.Navstiveny) {
    halda_.push_back({kandidat, k});
    std::push_heap(halda_.begin(), halda_.end(), TPozdeji{});
  }
}

bool THledaniGrafu::Vybrano(qint32& pozice) {
  while (!halda_.empty()) {
    std::pop_heap(halda_.begin(), halda_.end(), TPozdeji{});
    const TKandidat kandidat = halda_.back();
    halda_.pop_back();
    const TStav& s = stav_[size_t(kandidat.Pozice)];
    // Entries left behind by a later, smaller distance, or by an expansion, are stale.
    if (s.Navstiveny || s.Vzdalenost != kandidat.Vzdalenost) continue;
    pozice = kandidat.Pozice;
    return true;
  }
  return false;
}

bool THledaniGrafu::RetezDoCile(qint32 a, qint32 b) const {
  // More steps than places means the links run in a circle.
  qint32 x = a;
  for (size_t kroku = 0; x != b; ++kroku) {
    if (x < 0 || kroku >= stav_.size()) return false;
    x = stav_[size_t(x)].Predchozi;
  }
  return true;
}

bool THledaniGrafu::BezZapornychCen(qint32 b, bool vOkne) {
  int& zapornych = zapornych_[vOkne];
  if (zapornych < 0) {
    // Only the paths of the places that the pass can expand are ever walked in it.
    zapornych = 0;
    for (size_t i = 0; i < stav_.size() && zapornych == 0; ++i) {
      const TUzel* u = stav_[i].Uzel;
      if (!u || (vOkne && !stav_[i].VOkne && qint32(i) != b)) continue;
      for (qint32 k = 1; k <= u->PocetHran(); ++k) {
        const THrana* h = u->Hrana(k);
        if (h && filtr_.MuzeBytZaporna(*h) && filtr_.Propousti(*h)) zapornych = 1;
      }
    }
  }
  return zapornych == 0;
}

void THledaniGrafu::Posun() {
  ++rozvinuto_;
  if (!prubeh_ || stav_.empty()) return;
  // Counted on from pass 1 into pass 2, but never beyond the leg's share.
  const auto mist = qint64(stav_.size());
  const int pozice = start_ + int(podil_ * std::min(rozvinuto_, mist) / mist);
  if (pozice != naposledy_) prubeh_->Nastav(naposledy_ = pozice);
}

void THledaniGrafu::Vrat() {
  for (size_t i = stav_.size(); i-- > 0;) {
    const TStav& s = stav_[i];
    TUzel* u = s.Uzel;
    if (!u) continue;
    u->Navstiveny = s.Navstiveny;
    u->Cena = s.Vzdalenost;
    u->PredchoziUzel = s.Predchozi < 0 ? nullptr : Uzel(s.Predchozi);
    u->PrichoziHrana = s.Hrana;
  }
}

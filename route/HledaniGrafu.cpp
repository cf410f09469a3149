#include "route/HledaniGrafu.h"

#include <algorithm>
#include <limits>

#include "model/Hrana.h"
#include "model/Prubeh.h"
#include "model/UkazateleNaHrany.h"
#include "model/UkazateleNaUzly.h"
#include "model/Uzel.h"

namespace {

constexpr double Nedosazeno = std::numeric_limits<float>::max();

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

template <class TSeznam>
auto Vektor(TSeznam& seznam) {
  std::vector<decltype(seznam.Prvni())> prvky;
  prvky.reserve(size_t(seznam.Pocet()));
  for (qint32 i = 0; i < seznam.Pocet(); ++i)
    prvky.push_back(i == 0 ? seznam.Prvni() : seznam.Dalsi());
  seznam.Dalsi();
  return prvky;
}

}  // namespace

THledaniGrafu::THledaniGrafu(TUkazateleNaUzly& uzly, TUkazateleNaHrany& hrany,
                             const TFiltrHledani& filtr, TPrubeh* prubeh, int podil)
    : hrany_(hrany),
      filtr_(filtr),
      prubeh_(prubeh),
      podil_(podil),
      start_(prubeh ? prubeh->Pozice() : 0),
      naposledy_(start_),
      uzly_(Vektor(uzly)) {}

qint32 THledaniGrafu::Pozice(const TUzel* uzel) const {
  if (!uzel) return -1;
  // A place outside the list still holds whatever its Cena held before.
  const double cena = uzel->Cena;
  if (!(cena >= 0 && cena < double(uzly_.size()))) return -1;
  const auto pozice = qint32(cena);
  return uzly_[size_t(pozice)] == uzel ? pozice : -1;
}

void THledaniGrafu::Priprav(const TUzel* a, const TUzel* b) {
  const double zapad = std::min(a->Delka, b->Delka) - 0.075;
  const double vychod = std::max(a->Delka, b->Delka) + 0.075;
  const double jih = std::min(a->Sirka, b->Sirka) - 0.05;
  const double sever = std::max(a->Sirka, b->Sirka) + 0.05;
  stav_.assign(uzly_.size(), {Nedosazeno, nullptr, -1, false, false});
  // From the end, so that a place listed twice keeps the first of its positions.
  for (size_t i = uzly_.size(); i-- > 0;) {
    TUzel* u = uzly_[i];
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
    s.Navstiveny = vOkne && !s.VOkne;
  }
  halda_.clear();
  stav_[size_t(b)].Vzdalenost = 0;
  qint32 aktualni = b;
  do {
    Rozvin(aktualni);
    Posun();
    if (aktualni == a && BezZapornychCen()) break;
  } while (Vybrano(aktualni));
  return RetezDoCile(a, b);
}

void THledaniGrafu::Rozvin(qint32 pozice) {
  TStav& s = stav_[size_t(pozice)];
  s.Navstiveny = true;
  const TUzel* uzel = uzly_[size_t(pozice)];
  for (qint32 i = 1; i <= uzel->PocetHran(); ++i) {
    THrana* hrana = uzel->Hrana(i);
    if (!hrana || !filtr_.Propousti(*hrana)) continue;
    const TUzel* konec = DalsiKonec(*hrana, uzel);
    const qint32 k = Pozice(konec);
    if (k < 0) continue;
    const double kandidat = s.Vzdalenost + filtr_.Cena(*hrana, konec);
    TStav& cil = stav_[size_t(k)];
    if (!(cil.Vzdalenost > kandidat)) continue;
    cil.Vzdalenost = kandidat;
    cil.Predchozi = pozice;
    cil.Hrana = hrana;
    // A visited place or one outside the box takes the smaller distance but is never expanded.
    if (!cil.Navstiveny) {
      halda_.push_back({kandidat, k});
      std::push_heap(halda_.begin(), halda_.end(), TPozdeji{});
    }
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

bool THledaniGrafu::BezZapornychCen() {
  if (zapornych_ < 0) {
    zapornych_ = 0;
    for (qint32 i = 0; i < hrany_.Pocet(); ++i) {
      const THrana* h = i == 0 ? hrany_.Prvni() : hrany_.Dalsi();
      if (h && filtr_.MuzeBytZaporna(*h) && filtr_.Propousti(*h)) zapornych_ = 1;
    }
    hrany_.Dalsi();
  }
  return zapornych_ == 0;
}

void THledaniGrafu::Posun() {
  ++rozvinuto_;
  if (!prubeh_ || uzly_.empty()) return;
  // Counted on from pass 1 into pass 2, but never beyond the leg's share.
  const qint64 hotovo = std::min<qint64>(rozvinuto_, qint64(uzly_.size()));
  const int pozice = start_ + int(qint64(podil_) * hotovo / qint64(uzly_.size()));
  if (pozice != naposledy_) prubeh_->Nastav(naposledy_ = pozice);
}

void THledaniGrafu::Vrat() {
  for (size_t i = uzly_.size(); i-- > 0;) {
    TUzel* u = uzly_[i];
    if (!u) continue;
    const TStav& s = stav_[i];
    u->Navstiveny = s.Navstiveny;
    u->Cena = s.Vzdalenost;
    u->PredchoziUzel = s.Predchozi < 0 ? nullptr : uzly_[size_t(s.Predchozi)];
    u->PrichoziHrana = s.Hrana;
  }
}

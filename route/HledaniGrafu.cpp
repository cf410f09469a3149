#include "route/HledaniGrafu.h"

#include <algorithm>
#include <limits>

#include "model/Prubeh.h"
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

}  // namespace

THledaniGrafu::THledaniGrafu(TSitHledani& sit, const TFiltrHledani& filtr, TPrubeh* prubeh,
                             int podil)
    : sit_(sit),
      filtr_(filtr),
      prubeh_(prubeh),
      podil_(podil),
      start_(prubeh ? prubeh->Pozice() : 0),
      naposledy_(start_) {
  const std::vector<TSitHledani::TDruh>& druhy = sit.Druhy();
  propousti_.reserve(druhy.size());
  vahy_.reserve(druhy.size());
  for (const TSitHledani::TDruh& d : druhy) {
    propousti_.push_back(filtr.PropoustiDruh(d.Trida, d.Lyze));
    vahy_.push_back(filtr.Preference == CenaSilnice ? 11.0 - d.Trida : double(d.Trida));
  }
  if (filtr.Preference == CenaStoupani) stoupani_ = &sit.Stoupani();
}

bool THledaniGrafu::Najdi(TUzel* a, TUzel* b) {
  const qint32 pa = sit_.Pozice(a), pb = sit_.Pozice(b);
  if (pa < 0 || pb < 0) return false;
  okno_ = {std::min(a->Delka, b->Delka) - 0.075, std::max(a->Delka, b->Delka) + 0.075,
           std::min(a->Sirka, b->Sirka) - 0.05, std::max(a->Sirka, b->Sirka) + 0.05};
  const bool nalezeno = Pruchod(pa, pb, true) || Pruchod(pa, pb, false);
  Vrat(pa, pb, nalezeno);
  return nalezeno;
}

bool THledaniGrafu::VOkne(qint32 pozice) const {
  const double x = sit_.DelkaMista(pozice), y = sit_.SirkaMista(pozice);
  return x >= okno_.Zapad && x <= okno_.Vychod && y >= okno_.Jih && y <= okno_.Sever;
}

inline THledaniGrafu::TStav& THledaniGrafu::Stav(qint32 pozice) {
  TStav& s = sit_.Stav[size_t(pozice)];
  if (s.Generace != generace_) [[unlikely]]
    Poprve(pozice, s);
  return s;
}

void THledaniGrafu::Poprve(qint32 pozice, TStav& s) const {
  // A place outside the box takes distances but is never expanded.
  s = {Nedosazeno, -1, -1, generace_, sOknem_ && !VOkne(pozice)};
}

bool THledaniGrafu::Pruchod(qint32 a, qint32 b, bool vOkne) {
  generace_ = sit_.NovaGenerace();
  sOknem_ = vOkne;
  halda_.clear();
  Stav(b).Vzdalenost = 0;
  qint32 aktualni = b;
  do {
    Rozvin(aktualni);
    Posun();
    if (aktualni == a && BezZapornychCen(b, vOkne)) break;
  } while (Vybrano(aktualni));
  return RetezDoCile(a, b);
}

void THledaniGrafu::Rozvin(qint32 pozice) {
  switch (filtr_.Preference) {
    case CenaStoupani:
      return Rozvin<CenaStoupani>(pozice);
    case CenaSilnice:
    case CenaTeren:
      return Rozvin<CenaSilnice>(pozice);
    default:
      return Rozvin<CenaDelka>(pozice);
  }
}

template <quint8 Preference>
void THledaniGrafu::Rozvin(qint32 pozice) {
  TStav& s = sit_.Stav[size_t(pozice)];
  s.Navstiveny = true;
  const qint32 konec = sit_.Zacatek(pozice + 1);
  for (qint32 i = sit_.Zacatek(pozice); i < konec; ++i) {
    const TSitHledani::TVstup& v = sit_.Vstup(i);
    if (v.Soused < 0 || !propousti_[v.Druh]) continue;
    double cena;
    if constexpr (Preference == CenaStoupani)
      cena = (*stoupani_)[size_t(i)];
    else if constexpr (Preference == CenaSilnice)
      cena = vahy_[v.Druh] * v.Delka;
    else
      cena = v.Delka;
    // Read anew for every path: a path back to the place itself may have lowered it.
    const double kandidat = s.Vzdalenost + cena;
    TStav& cil = Stav(v.Soused);
    if (!(cil.Vzdalenost > kandidat)) continue;
    cil.Vzdalenost = kandidat;
    cil.Predchozi = pozice;
    cil.Vstup = i;
    // A visited place or one outside the box takes the smaller distance but is never expanded.
    if (!cil.Navstiveny) {
      halda_.push_back({kandidat, v.Soused});
      std::push_heap(halda_.begin(), halda_.end(), TPozdeji{});
    }
  }
}

bool THledaniGrafu::Vybrano(qint32& pozice) {
  while (!halda_.empty()) {
    std::pop_heap(halda_.begin(), halda_.end(), TPozdeji{});
    const TKandidat kandidat = halda_.back();
    halda_.pop_back();
    const TStav& s = sit_.Stav[size_t(kandidat.Pozice)];
    // Entries left behind by a later, smaller distance, or by an expansion, are stale.
    if (s.Navstiveny || s.Vzdalenost != kandidat.Vzdalenost) continue;
    pozice = kandidat.Pozice;
    return true;
  }
  return false;
}

bool THledaniGrafu::RetezDoCile(qint32 a, qint32 b) {
  // More steps than places means the links run in a circle.
  qint32 x = a;
  for (qint32 kroku = 0; x != b; ++kroku) {
    if (x < 0 || kroku >= sit_.Pocet()) return false;
    x = Stav(x).Predchozi;
  }
  return true;
}

double THledaniGrafu::Cena(qint32 vstup) const {
  const TSitHledani::TVstup& v = sit_.Vstup(vstup);
  if (filtr_.Preference == CenaSilnice || filtr_.Preference == CenaTeren)
    return vahy_[v.Druh] * v.Delka;
  return v.Delka;
}

bool THledaniGrafu::BezZapornychCen(qint32 b, bool vOkne) {
  int& zapornych = zapornych_[vOkne];
  if (zapornych < 0) {
    zapornych = 0;
    // A climb is never negative; the other costs are the same both ways.
    if (!sit_.MuzeBytZaporna() || filtr_.Preference == CenaStoupani) return true;
    // Only the paths of the places that the pass can expand are ever walked in it.
    for (qint32 p = 0; p < sit_.Pocet() && zapornych == 0; ++p) {
      if (!sit_.Uzel(p) || (vOkne && !VOkne(p) && p != b)) continue;
      for (qint32 i = sit_.Zacatek(p); i < sit_.Zacatek(p + 1); ++i)
        if (Cena(i) < 0 && propousti_[sit_.Vstup(i).Druh]) zapornych = 1;
    }
  }
  return zapornych == 0;
}

void THledaniGrafu::Posun() {
  ++rozvinuto_;
  if (!prubeh_ || sit_.Pocet() == 0) return;
  // Counted on from pass 1 into pass 2, but never beyond the leg's share.
  const auto mist = qint64(sit_.Pocet());
  const int pozice = start_ + int(podil_ * std::min(rozvinuto_, mist) / mist);
  if (pozice != naposledy_) prubeh_->Nastav(naposledy_ = pozice);
}

void THledaniGrafu::Vrat(qint32 a, qint32 b, bool nalezeno) {
  for (qint32 x = a;; x = Stav(x).Predchozi) {
    const TStav& s = Stav(x);
    TUzel* u = sit_.Uzel(x);
    u->Navstiveny = s.Navstiveny;
    u->Cena = s.Vzdalenost;
    u->PredchoziUzel = s.Predchozi < 0 ? nullptr : sit_.Uzel(s.Predchozi);
    u->PrichoziHrana = s.Vstup < 0 ? nullptr : sit_.Hrana(s.Vstup);
    if (!nalezeno || x == b) return;
  }
}

#include "model/oblast/SitHledani.h"

#include <algorithm>

#include "model/Hrana.h"
#include "model/Znaceni.h"
#include "model/oblast/Oblast.h"

namespace {

const TUzel* DalsiKonec(const THrana& hrana, const TUzel* odkud) {
  return hrana.Uzel(1) == odkud ? hrana.Uzel(2) : hrana.Uzel(1);
}

// Calls f with each path of the place at the position p, or with none beyond the list.
template <class F>
void ProCesty(const std::vector<TUzel*>& uzly, qint32 p, F f) {
  if (const TUzel* u = size_t(p) < uzly.size() ? uzly[size_t(p)] : nullptr)
    for (THrana* h : u->Hrany())
      if (h) f(*u, *h);
}

}  // namespace

TSitHledani::TSitHledani(TOblast& oblast) : klic_(KlicOblasti(oblast)) {
  const qint32 n = oblast.Uzly.Pocet();
  uzly_.reserve(size_t(n));
  souradnice_.reserve(size_t(n));
  for (qint32 p = 0; p < n; ++p) {
    TUzel* u = p == 0 ? oblast.Uzly.Prvni() : oblast.Uzly.Dalsi();
    uzly_.push_back(u);
    souradnice_.push_back(u ? TSouradnice{u->Delka, u->Sirka} : TSouradnice{0, 0});
  }
  oblast.Uzly.Dalsi();
  // Each place's search cost holds its position while the copy is made, from the end so that a
  // place listed twice keeps the first; a place off the list holds whatever it held before.
  for (qint32 p = n; p-- > 0;)
    if (TUzel* u = uzly_[size_t(p)]) u->Cena = p;
  QHash<quint64, quint32> druhy;
  zacatky_.reserve(size_t(n) + 1);
  for (qint32 p = 0; p < n; ++p) {
    Nachystej(p);
    zacatky_.push_back(qint32(vstupy_.size()));
    const TUzel* u = uzly_[size_t(p)];
    if (!u || PoziceBehemStavby(u) != p) continue;
    poradi_.push_back({u, p});
    ProCesty(uzly_, p, [&](const TUzel& odkud, THrana& h) {
      vstupy_.push_back({PoziceBehemStavby(DalsiKonec(h, &odkud)), DruhCesty(h, druhy), h.Delka});
      hrany_.push_back(&h);
      zaporna_ = zaporna_ || h.Delka < 0 || h.TypCesty < 0 || h.TypCesty > 11;
    });
  }
  zacatky_.push_back(qint32(vstupy_.size()));
  std::sort(poradi_.begin(), poradi_.end());
  Stav.resize(size_t(n));
}

void TSitHledani::Nachystej(qint32 p) const {
  // The places' lists of paths, the paths and their far ends lie all over memory: each is asked
  // for some places before it is read, so that the waits for them overlap.
  if (size_t(p) + 24 < uzly_.size() && uzly_[size_t(p) + 24])
    __builtin_prefetch(uzly_[size_t(p) + 24]->Hrany().constData());
  ProCesty(uzly_, p + 16, [](const TUzel&, const THrana& h) {
    __builtin_prefetch(&h.Delka);
    __builtin_prefetch(h.SeznamZnaceni(RodinaLyze));
  });
  ProCesty(uzly_, p + 8, [](const TUzel& odkud, const THrana& h) {
    if (const TUzel* konec = DalsiKonec(h, &odkud)) __builtin_prefetch(&konec->Cena);
    __builtin_prefetch(h.SeznamZnaceni(RodinaLyze)->constData());
  });
}

qint32 TSitHledani::PoziceBehemStavby(const TUzel* uzel) const {
  const double cena = uzel ? uzel->Cena : -1;
  if (!(cena >= 0 && cena < double(uzly_.size()))) return -1;
  const auto p = qint32(cena);
  return uzly_[size_t(p)] == uzel ? p : -1;
}

qint32 TSitHledani::Pozice(const TUzel* uzel) const {
  const auto misto = std::lower_bound(poradi_.begin(), poradi_.end(), std::pair{uzel, qint32(-1)});
  return misto != poradi_.end() && misto->first == uzel ? misto->second : -1;
}

TSitHledani::TKlic TSitHledani::KlicOblasti(const TOblast& oblast) {
  return {oblast.RevizeSite(), oblast.Uzly.Zmeny(), oblast.Hrany.Zmeny(), TUzel::ZmenyHran()};
}

bool TSitHledani::Plati(const TOblast& oblast) const { return KlicOblasti(oblast) == klic_; }

quint32 TSitHledani::BityLyze(const THrana& hrana) {
  quint32 lyze = 0;
  for (const qint32 v : *hrana.SeznamZnaceni(RodinaLyze))
    if (v >= 0 && v < BituLyze) lyze |= 1u << v;
  return lyze;
}

quint32 TSitHledani::DruhCesty(const THrana& hrana, QHash<quint64, quint32>& druhy) {
  const quint32 lyze = BityLyze(hrana);
  const quint64 klic = quint64(quint32(hrana.TypCesty)) << 32 | lyze;
  const auto misto = druhy.constFind(klic);
  if (misto != druhy.cend()) return *misto;
  druhy.insert(klic, quint32(druhy_.size()));
  druhy_.push_back({hrana.TypCesty, lyze});
  return quint32(druhy_.size() - 1);
}

const std::vector<double>& TSitHledani::Stoupani() {
  if (!maStoupani_) {
    stoupani_.resize(vstupy_.size());
    for (size_t i = 0; i < vstupy_.size(); ++i) {
      const qint32 soused = vstupy_[i].Soused;
      stoupani_[i] = soused < 0 ? 0 : hrany_[i]->Stoupani(uzly_[size_t(soused)]);
    }
    maStoupani_ = true;
  }
  return stoupani_;
}

quint32 TSitHledani::NovaGenerace() {
  if (++generace_ == 0) {
    // After four billion passes the stamps begin again from a clean slate.
    for (TStav& s : Stav) s.Generace = 0;
    generace_ = 1;
  }
  return generace_;
}

TSitHledani& TOblast::SitHledani() {
  if (!sitHledani_ || !sitHledani_->Plati(*this)) {
    sitHledani_.reset();
    sitHledani_ = std::make_unique<TSitHledani>(*this);
  }
  return *sitHledani_;
}

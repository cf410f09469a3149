#include "model/oblast/SitHledani.h"

#include <algorithm>

#include "model/Hrana.h"
#include "model/Znaceni.h"
#include "model/oblast/Oblast.h"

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
  const auto pozice = [this](const TUzel* u) {
    const double cena = u ? u->Cena : -1;
    if (!(cena >= 0 && cena < double(uzly_.size()))) return -1;
    const auto p = qint32(cena);
    return uzly_[size_t(p)] == u ? p : -1;
  };
  // The paths and their far ends lie all over memory: they are asked for two places ahead and
  // one place ahead, so that the waits for them overlap.
  const auto cesty = [this, n](qint32 p, auto&& f) {
    const TUzel* u = p < n ? uzly_[size_t(p)] : nullptr;
    if (!u) return;
    for (qint32 i = 1; i <= u->PocetHran(); ++i)
      if (const THrana* h = u->Hrana(i)) f(u, h);
  };
  QHash<quint64, quint32> druhy;
  zacatky_.reserve(size_t(n) + 1);
  for (qint32 p = 0; p < n; ++p) {
    cesty(p + 2, [](const TUzel*, const THrana* h) { __builtin_prefetch(h); });
    cesty(p + 1, [](const TUzel* u, const THrana* h) {
      if (const TUzel* konec = h->Uzel(1) == u ? h->Uzel(2) : h->Uzel(1))
        __builtin_prefetch(&konec->Cena);
    });
    zacatky_.push_back(qint32(vstupy_.size()));
    const TUzel* u = uzly_[size_t(p)];
    if (!u || pozice(u) != p) continue;
    poradi_.push_back({u, p});
    for (qint32 i = 1; i <= u->PocetHran(); ++i) {
      THrana* h = u->Hrana(i);
      if (!h) continue;
      const TUzel* konec = h->Uzel(1) == u ? h->Uzel(2) : h->Uzel(1);
      vstupy_.push_back({pozice(konec), DruhCesty(*h, druhy), h->Delka});
      hrany_.push_back(h);
      zaporna_ = zaporna_ || h->Delka < 0 || h->TypCesty < 0 || h->TypCesty > 11;
    }
  }
  zacatky_.push_back(qint32(vstupy_.size()));
  std::sort(poradi_.begin(), poradi_.end());
  Stav.resize(size_t(n));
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

#pragma once
// Routes for the profile tests, owning their places and paths, and a profile computed on one.

#include <QString>
#include <memory>
#include <vector>

#include "model/Hrana.h"
#include "model/Prubeh.h"
#include "model/Uzel.h"
#include "model/trasa/Trasa.h"
#include "route/profil/Profil.h"

struct TMistoTrasy {
  double km;
  QString jmeno;
  double vyska = 500;
  qint32 druh = 0;
};

struct TBodTrasy {
  double km, vyska;
};

// The places stand at their km and the paths between them are as long as the gaps. The profile
// points are the places' own unless given; the route's length is the last place's km unless
// given.
class TTrasaProfilu {
 public:
  explicit TTrasaProfilu(const std::vector<TMistoTrasy>& mista,
                         const std::vector<TBodTrasy>& body = {}, double delka = -1) {
    for (size_t i = 0; i < mista.size(); ++i) {
      auto& uzel = Uzly.emplace_back(std::make_unique<TUzel>());
      uzel->Id = qint32(i + 1);
      uzel->Jmeno = mista[i].jmeno;
      uzel->Vyska = mista[i].vyska;
      uzel->Druh = mista[i].druh;
      Trasa.Uzly->Pridej(uzel.get());
      if (i == 0) continue;
      auto& hrana = Hrany.emplace_back(std::make_unique<THrana>());
      hrana->Id = qint32(100 + i);
      hrana->Delka = mista[i].km - mista[i - 1].km;
      hrana->NastavUzel(1, Uzly[i - 1].get());
      hrana->NastavUzel(2, uzel.get());
      Trasa.Hrany->Pridej(hrana.get());
    }
    if (body.empty())
      for (const auto& m : mista) Trasa.Profil->Pridej(new TBod{m.km, m.vyska, true});
    for (const auto& b : body) Trasa.Profil->Pridej(new TBod{b.km, b.vyska, false});
    Trasa.Delka = delka >= 0 ? delka : mista.empty() ? 0 : mista.back().km;
  }

  TUzel* Misto(size_t i) const { return Uzly[i].get(); }
  THrana* Cesta(size_t i) const { return Hrany[i].get(); }

  std::vector<std::unique_ptr<TUzel>> Uzly;
  std::vector<std::unique_ptr<THrana>> Hrany;
  TTrasa Trasa;
};

// Scales and range of one computation; the defaults fit 200 x 100 pixels.
struct TMeritka {
  bool autoX = true;
  double x = 200;
  bool autoY = true;
  double y = 100;
  bool minY = false;
  double minimum = 0;
  bool maxY = false;
  double maximum = 0;
};

inline void Spocitej(TProfil& profil, const TTrasa& trasa, const TMeritka& m,
                     QPainter* platno = nullptr, QPainter* platnoOsy = nullptr,
                     TPrubeh* prubeh = nullptr, TOsyProfilu osy = {}) {
  osy.AutoX = m.autoX;
  osy.AutoY = m.autoY;
  osy.MinY = m.minY;
  osy.MaxY = m.maxY;
  profil.NastavPlatno(platno, platnoOsy, osy, prubeh);
  profil.Spocitej(trasa, m.x, m.y, m.minimum, m.maximum);
}

// Every position the progress bar was set to.
class TZaznamPrubehu : public TPrubeh {
 public:
  explicit TZaznamPrubehu(int zacatek) : pozice_(zacatek) {}
  int Pozice() const override { return pozice_; }
  void Nastav(int pozice) override {
    pozice_ = pozice;
    Kroky.push_back(pozice);
  }
  std::vector<int> Kroky;

 private:
  int pozice_;
};

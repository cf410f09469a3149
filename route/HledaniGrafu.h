#pragma once
// The graph search of one leg: Dijkstra's algorithm run from the target over the paths that
// pass the filter, first inside a box around both places, then over the whole area.

#include <QtGlobal>
#include <vector>

#include "model/oblast/SitHledani.h"
#include "route/FiltrHledani.h"

class TPrubeh;
class TUzel;

// Works on the area's copy of the network (TSitHledani) and touches only the places that a
// pass reaches. Selects by (distance, position in the area's place list), so that ties go to the
// place that comes first in the list, and keeps the first way by which a place was reached. A
// pass stops once the start is expanded only when no path that the pass can walk costs less
// than nothing, since only then can no later expansion change the start's links.
//
// When it ends, the start and every place of the way found carry the search fields as the last
// pass left them. Places that no list entry holds take no part, and a chain of links that runs
// in a circle (negative costs) is a failed pass.
class THledaniGrafu {
 public:
  THledaniGrafu(TSitHledani& sit, const TFiltrHledani& filtr, TPrubeh* prubeh, int podil);

  // True when the links lead from a to b.
  bool Najdi(TUzel* a, TUzel* b);

 private:
  using TStav = TSitHledani::TStav;
  struct TKandidat {
    double Vzdalenost;
    qint32 Pozice;
  };
  struct TOkno {
    double Zapad, Vychod, Jih, Sever;
  };

  TStav& Stav(qint32 pozice);
  [[gnu::noinline]] void Poprve(qint32 pozice, TStav& s) const;
  bool Pruchod(qint32 a, qint32 b, bool vOkne);
  template <quint8 Preference>
  void Rozvin(qint32 pozice);
  void Rozvin(qint32 pozice);
  bool Vybrano(qint32& pozice);
  bool RetezDoCile(qint32 a, qint32 b);
  bool BezZapornychCen(qint32 b, bool vOkne);
  bool VOkne(qint32 pozice) const;
  double Cena(qint32 vstup) const;
  void Posun();
  void Vrat(qint32 a, qint32 b, bool nalezeno);

  TSitHledani& sit_;
  const TFiltrHledani& filtr_;
  TPrubeh* prubeh_;
  int podil_;
  int start_ = 0;
  int naposledy_ = 0;
  qint64 rozvinuto_ = 0;
  quint32 generace_ = 0;
  bool sOknem_ = false;
  TOkno okno_{};
  int zapornych_[2] = {-1, -1};  // for pass 2 and pass 1; unknown until asked for
  // By the kinds of the copy: whether the filter lets such a path pass, and what its km weigh.
  std::vector<quint8> propousti_;
  std::vector<double> vahy_;
  const std::vector<double>* stoupani_ = nullptr;
  std::vector<TKandidat> halda_;
};

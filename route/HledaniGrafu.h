#pragma once
// The graph search of one leg: Dijkstra's algorithm run from the target over the paths that
// pass the filter, first inside a box around both places, then over the whole area.

#include <QtGlobal>
#include <vector>

#include "route/FiltrHledani.h"

class TPrubeh;
class TUkazateleNaUzly;
class TUzel;
class THrana;

// Selects by (distance, position in the area's place list), so that ties go to the place that
// comes first in the list, and keeps the first way by which a place was reached. A pass stops
// once the start is expanded only when no path that the pass can walk costs less than nothing,
// since only then can no later expansion change the start's links.
//
// While it runs, each place's Cena holds the place's position in the list; when it ends, every
// listed place carries the search fields as the last pass left them. Places that no list entry
// holds take no part, and a chain of links that runs in a circle (negative costs) is a failed
// pass.
class THledaniGrafu {
 public:
  THledaniGrafu(TUkazateleNaUzly& uzly, const TFiltrHledani& filtr, TPrubeh* prubeh, int podil);

  // True when the links lead from a to b.
  bool Najdi(TUzel* a, TUzel* b);

 private:
  // Everything a relaxation reads of the place at one position, on one cache line.
  struct TStav {
    double Vzdalenost;
    THrana* Hrana;
    TUzel* Uzel;       // listed at this position, null for a null entry
    qint32 Predchozi;  // position, -1 for none
    bool Navstiveny;
    bool VOkne;
  };
  struct TKandidat {
    double Vzdalenost;
    qint32 Pozice;
  };

  qint32 Pozice(const TUzel* uzel) const;
  TUzel* Uzel(qint32 pozice) const { return stav_[size_t(pozice)].Uzel; }
  void Priprav(const TUzel* a, const TUzel* b);
  bool Pruchod(qint32 a, qint32 b, bool vOkne);
  void Rozvin(qint32 pozice);
  void Uvolni(qint32 pozice, const TStav& s, THrana* hrana);
  bool Vybrano(qint32& pozice);
  bool RetezDoCile(qint32 a, qint32 b) const;
  bool BezZapornychCen(qint32 b, bool vOkne);
  void Posun();
  void Vrat();

  const TFiltrHledani& filtr_;
  TPrubeh* prubeh_;
  int podil_;
  int start_ = 0;
  int naposledy_ = 0;
  qint64 rozvinuto_ = 0;
  int zapornych_[2] = {-1, -1};  // for pass 2 and pass 1; unknown until asked for
  std::vector<TStav> stav_;      // by position in the list
  std::vector<TKandidat> halda_;
};

#pragma once
// The graph search of one leg: Dijkstra's algorithm run from the target over the paths that
// pass the filter, first inside a box around both places, then over the whole area.

#include <QtGlobal>
#include <vector>

#include "route/FiltrHledani.h"

class TPrubeh;
class TUkazateleNaHrany;
class TUkazateleNaUzly;
class TUzel;
class THrana;

// Selects by (distance, position in the area's place list), so that ties go to the place that
// comes first in the list, and keeps the first way by which a place was reached. A pass stops
// once the start is expanded only when no path of the area can cost less than nothing, since
// only then can no later expansion change the start's links.
//
// While it runs, each place's Cena holds the place's position in the list; when it ends, every
// listed place carries the search fields as the last pass left them. Places that no list entry
// holds take no part, and a chain of links that runs in a circle (negative costs) is a failed
// pass.
class THledaniGrafu {
 public:
  THledaniGrafu(TUkazateleNaUzly& uzly, TUkazateleNaHrany& hrany, const TFiltrHledani& filtr,
                TPrubeh* prubeh, int podil);

  // True when the links lead from a to b.
  bool Najdi(TUzel* a, TUzel* b);

 private:
  struct TStav {
    double Vzdalenost;
    THrana* Hrana;
    qint32 Predchozi;  // position, -1 for none
    bool Navstiveny;
    bool VOkne;
  };
  struct TKandidat {
    double Vzdalenost;
    qint32 Pozice;
  };

  qint32 Pozice(const TUzel* uzel) const;
  void Priprav(const TUzel* a, const TUzel* b);
  bool Pruchod(qint32 a, qint32 b, bool vOkne);
  void Rozvin(qint32 pozice);
  bool Vybrano(qint32& pozice);
  bool RetezDoCile(qint32 a, qint32 b) const;
  bool BezZapornychCen();
  void Posun();
  void Vrat();

  TUkazateleNaHrany& hrany_;
  const TFiltrHledani& filtr_;
  TPrubeh* prubeh_;
  int podil_;
  int start_ = 0;
  int naposledy_ = 0;
  qint64 rozvinuto_ = 0;
  int zapornych_ = -1;  // unknown until asked for
  std::vector<TUzel*> uzly_;
  std::vector<TStav> stav_;
  std::vector<TKandidat> halda_;
};

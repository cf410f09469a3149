#pragma once
// What the walk over a route's profile gathers for its statistics.

#include <QList>
#include <QString>
#include <array>

#include "route/Itinerar.h"

// A steepest segment (its grade in per cent and its length in km), or the highest or lowest
// point: the text and the place that its statistics row names.
struct TMistoTrasy {
  double Sklon = 0;
  double Delka = 0;
  QString Text;
  TUzel* Uzel = nullptr;
};

struct TUdajeTrasy {
  double MaxVyska = 0;
  double MinVyska = 0;
  double Nastoupano = 0;  // m
  double NahoruKm = 0;
  double Sjeto = 0;  // m
  double DoluKm = 0;
  TMistoTrasy NejvyssiBod, NejnizsiBod, NejprudsiStoupani, NejprudsiKlesani;
  std::array<double, 11> KmTypu{};  // by path class
};

// The rows of the statistics list; a route whose complete flag is cleared gets one row saying
// that they cannot be shown.
QList<TRadekStatistiky> RadkyStatistiky(const TTrasa& trasa, const TUdajeTrasy& udaje,
                                        const TNazvyKonstant& nazvy);

// A number rounded by the program's rule, in the shortest general form.
QString Zaokrouhlene(double v, int desetinnych);

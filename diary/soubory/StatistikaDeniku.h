#pragma once
// The diary summed up per year, per month of one year or per day of one month: the distance
// and one second quantity of the chart, in single precision as the chart has always summed.

#include <QString>

#include <array>
#include <map>

class TDenik;

// 0 the distance in km, 1 the weight of an average (hours or minutes ridden), 2 the sum of the
// quantity (weighted for averages), 3 the average itself.
using THodnota = std::array<float, 4>;
// Period key (a year, a month 1 to 12 or a day 1 to 31) to its values.
using TObdobi = std::map<int, THodnota>;

struct TFiltrStatistiky {
  enum TRezim { Celkova, Rocni, Mesicni };
  TRezim Rezim = Celkova;
  // In the yearly totals only the trips up to this day of the year.
  bool KDatu = false;
  int MesicDatumu = 1;
  int DenDatumu = 1;
  int Rok = 2000;  // of the months or days
  int Mesic = 1;   // of the days, 1 to 12
  int Graf = 0;    // the second quantity, 0 to 6
  QString Kolo;    // only this bike's trips, whole text in any case; empty for all
};

// The quantities 0 (average speed), 5 (cadence) and 6 (pulse) are averages of the period.
bool GrafJePrumer(int graf);
// The periods of the trips that pass the filter, in diary order; prosel is false when none
// passed. Averages are not yet divided out.
TObdobi SectiObdobi(const TDenik& denik, const TFiltrStatistiky& filtr, bool& prosel);

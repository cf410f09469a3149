/*
 * Converts decimal degrees to and from degrees, minutes and seconds, writes them as text and
 * measures flat distances. The splitting functions work on the absolute value and give the sign
 * apart, so the parts are not negative and -0.5 keeps its side although its degrees are 0.
 */
#include "model/Souradnice.h"

#include <cmath>
#include <numbers>

double StupneZDMS(qint32 stupne, double minuty, double vteriny, bool zaporne) {
  const double x = stupne + minuty * 0.016666666666666666 + vteriny * 0.0002777777777777778;
  return zaporne ? -x : x;
}

void DMSZeStupnu(double x, qint32& stupne, qint32& minuty, double& vteriny, bool& zaporne) {
  const double a = std::fabs(x);
  stupne = qint32(std::trunc(a));
  minuty = qint32(std::trunc((a - stupne) * 60));
  vteriny = std::fabs(((a - stupne) * 60 - minuty) * 60);
  zaporne = !(x >= 0);
}

void DMZeStupnu(double x, qint32& stupne, double& minuty, bool& zaporne) {
  const double a = std::fabs(x);
  stupne = qint32(std::trunc(a));
  minuty = (a - stupne) * 60;
  zaporne = !(x >= 0);
}

QString SouradniceNaText(double x, bool sirka) {
  const double a = std::fabs(x);
  const qint32 stupne = qint32(std::trunc(a));
  const qint32 minuty = qint32(std::trunc((a - stupne) * 60));
  // Seconds that round up to 60 stay 60: there is no carry into the minutes.
  const qint32 vteriny = qint32(std::round(((a - stupne) * 60 - minuty) * 60));
  QString text = QStringLiteral("%1°%2'%3'' ").arg(stupne).arg(minuty).arg(vteriny);
  // Exactly 0 gets no side word, and the text then ends with the blank after the seconds.
  if (x > 0) text += sirka ? QStringLiteral("s.š.") : QStringLiteral("v.d.");
  if (x < 0) text += sirka ? QStringLiteral("j.š.") : QStringLiteral("z.d.");
  return text;
}

// One degree of latitude is about 111.3 km; a degree of longitude is shortened by the cosine of
// the mean latitude, to about 55.7 km at 60 degrees.
double VzdalenostKm(double lon1, double lat1, double lon2, double lat2) {
  const double stred = (lat1 + lat2) / 2;
  const double dy = (lat2 - lat1) * 40074.1558891914 / 360;
  const double dx = std::cos(stred * 2 * std::numbers::pi / 360) * 6378 * 2 * std::numbers::pi *
                    (lon2 - lon1) / 360;
  return std::sqrt(dx * dx + dy * dy);
}

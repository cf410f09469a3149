/*
 * Turns decimal degrees into the texts of the two split notations and back. Going out, the model
 * splits the value and the last part gets fixed decimals; coming back, the texts are read as
 * numbers, joined and written as one decimal value.
 */
#include "admin/ZapisSouradnic.h"

#include <cmath>

#include "model/Cisla.h"
#include "model/Souradnice.h"
#include "platform/CisloText.h"

namespace {

// An empty part of a view counts as 0.
bool CtiCast(const QString& text, double& v, QString& spatne) {
  if (text.isEmpty()) {
    v = 0;
    return true;
  }
  if (TextNaCislo(text, v)) return true;
  spatne = text;
  return false;
}

}  // namespace

QString PevneDesetinne(double v, int desetinnych) {
  return QString::number(Zaokrouhli(v, desetinnych), 'f', desetinnych);
}

TZapisVteriny VterinyZeStupnu(double v) {
  qint32 stupne = 0;
  qint32 minuty = 0;
  double vteriny = 0;
  bool zaporne = false;
  DMSZeStupnu(v, stupne, minuty, vteriny, zaporne);
  return {QString::number(stupne), QString::number(minuty), PevneDesetinne(vteriny, DesetinVterin),
          zaporne};
}

TZapisMinuty MinutyZeStupnu(double v, int desetinnych) {
  qint32 stupne = 0;
  double minuty = 0;
  bool zaporne = false;
  DMZeStupnu(v, stupne, minuty, zaporne);
  return {QString::number(stupne), PevneDesetinne(minuty, desetinnych), zaporne};
}

bool StupneZVterin(const TZapisVteriny& zapis, QString& stupne, QString& spatne) {
  double d = 0;
  double m = 0;
  double s = 0;
  // Reading stops at the first bad part, so spatne names the leftmost one and stupne stays
  // untouched.
  if (!CtiCast(zapis.Stupne, d, spatne) || !CtiCast(zapis.Minuty, m, spatne) ||
      !CtiCast(zapis.Vteriny, s, spatne))
    return false;
  // A fraction typed in the degrees is dropped, not passed to the minutes: 49.9 with 30 minutes
  // gives 49.500000.
  stupne = PevneDesetinne(StupneZDMS(qint32(std::trunc(d)), m, s, zapis.Zaporne), DesetinStupnu);
  return true;
}

bool CtiStupne(const QString& text, double& v) { return TextNaCislo(text, v); }

#pragma once
// The three notations in which a position is typed: decimal degrees, whole degrees with
// decimal minutes, and whole degrees and minutes with decimal seconds, each with its
// hemisphere. The decimal value is the master; the other two are views of it, given and taken
// here as the texts of the dialogs' fields.

#include <QString>

// The hemisphere is told by the flag (south or west), never by a sign.
struct TZapisVteriny {
  QString Stupne;
  QString Minuty;
  QString Vteriny;
  bool Zaporne = false;
};

struct TZapisMinuty {
  QString Stupne;
  QString Minuty;
  bool Zaporne = false;
};

// Decimals of the fixed notation: the decimal value, the minutes of a latitude and of a
// longitude, the seconds.
enum : int {
  DesetinStupnu = 6,
  DesetinMinutSirky = 4,
  DesetinMinutDelky = 2,
  DesetinVterin = 2,
};

// Rounded half away from zero and written with exactly that many digits after ".".
QString PevneDesetinne(double v, int desetinnych);

// Seconds or minutes that round up to 60 show as 60: nothing is carried into the next unit.
TZapisVteriny VterinyZeStupnu(double v);
TZapisMinuty MinutyZeStupnu(double v, int desetinnych);

// The decimal value of a view in fixed notation with 6 decimals; the minutes view is a seconds
// view with empty seconds. An empty part counts as 0 and parts out of range are taken as they
// are (75 minutes are one degree and 15 minutes). False, with the part's text in spatne, for a
// part that is no number.
bool StupneZVterin(const TZapisVteriny& zapis, QString& stupne, QString& spatne);

// A decimal field's number, "." the only separator; false for anything else, an empty text too.
bool CtiStupne(const QString& text, double& v);

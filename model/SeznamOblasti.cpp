/*
 * Splits, checks and trims area lists; the check trims first, so one closing ";" is accepted.
 */
#include "model/SeznamOblasti.h"

#include "model/NazevSouboruOblasti.h"

QStringList NazvySeznamuOblasti(const QString& seznam) {
  return seznam.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

bool JeSeznamOblasti(const QString& seznam) {
  return JeNazevSouboruOblasti(BezKoncovehoStredniku(seznam));
}

// Drops one ";" at most: "110;;" becomes "110;".
QString BezKoncovehoStredniku(const QString& seznam) {
  return seznam.endsWith(QLatin1Char(';')) ? seznam.chopped(1) : seznam;
}

#pragma once
// The messages of the file readers and writers, each naming the file and, for a broken file,
// the byte where reading stopped.

#include <QString>

#include "model/Polozky.h"

QString ZpravaNelzeOtevrit(const QString& soubor);
QString ZpravaNelzeUlozit(const QString& soubor, const QString& duvod);
// A value that its field cannot take, or a file ending inside a record.
QString ZpravaChybyCteni(const QString& soubor, const TChybaCteni& chyba);
QString ZpravaNeniOblast(const QString& soubor);
QString ZpravaNeznamyTyp(const QString& soubor, int typ, qsizetype pozice);
// The stored-routes file is not written over routes that were never read, or read only in part.
QString ZpravaTrasyNenacteny(const QString& soubor);
QString ZpravaTrasyNeuplne(const QString& soubor);
// The stored routes read only in part were saved after their file was kept as the copy.
QString ZpravaTrasyUschovany(const QString& soubor, const QString& kopie);
// A route file that names no areas, or names them in no area file base name form.
QString ZpravaBezOblastiTrasy(const QString& soubor);

// A GPS file that could not be read whole: the line, the column when it is above 0, and the
// reason; nothing of the file was added.
QString ZpravaChybyGps(const QString& soubor, qint64 radek, qint64 sloupec, const QString& duvod);
// A GPS file that ended early, a logger's file cut off as it lost power: what stood whole before
// the place was added.
QString ZpravaGpsZkraceny(const QString& soubor, qint64 radek, qint64 sloupec);
// A GPS file without waypoints, one with tracks or routes but no waypoints, without a track or
// route with points, without coordinate pairs.
QString ZpravaBezBodu(const QString& soubor);
QString ZpravaJenStopy(const QString& soubor);
QString ZpravaBezStop(const QString& soubor);
QString ZpravaBezSouradnic(const QString& soubor);
// New paths of a GPS file whose ids would pass the largest id.
QString ZpravaDosloId(const QString& soubor);

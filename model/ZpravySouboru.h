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

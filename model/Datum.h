#pragma once
// Czech month names and the program's build date.

#include <QDate>
#include <QString>

// "Leden" .. "Prosinec" for 1 to 12, "" otherwise.
QString NazevMesice(int mesic);

// The last-modified date of the executable as a short date, e.g. "5.3.2009".
QString DatumVerze();

// The short date form of the program's own files: day.month.year without leading zeros.
QString DatumNaText(const QDate& datum);

#pragma once
// Area file base names as installed areas and joins make them: digits, or digits joined by ";"
// ("110", "110;111"). Only such a name builds a path, so no name read from a file can reach
// outside the area folder.

#include <QString>

bool JeNazevSouboruOblasti(const QString& nazev);
// The message for a name that is none.
QString ChybaNazvuSouboru(const QString& nazev);

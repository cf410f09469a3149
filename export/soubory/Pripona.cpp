/*
 * Appends an extension unless the name already ends with it.
 */
#include "export/soubory/Pripona.h"

QString SPriponou(const QString& soubor, QStringView pripona) {
  return soubor.endsWith(pripona, Qt::CaseInsensitive) ? soubor : soubor + pripona.toString();
}

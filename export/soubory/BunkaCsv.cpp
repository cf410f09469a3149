/*
 * Returns the text unchanged unless a special character occurs; a"b becomes "a""b".
 */
#include "export/soubory/BunkaCsv.h"

QString BunkaCsv(const QString& text) {
  static const QString Zvlastni = QStringLiteral(";\"\r\n");
  for (const QChar z : text)
    if (Zvlastni.contains(z))
      return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
  return text;
}

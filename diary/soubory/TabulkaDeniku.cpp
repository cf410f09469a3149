/*
 * Appends header and rows through the same routine to one byte buffer, quoting each value as text
 * before it is converted to Windows-1250.
 */
#include "diary/soubory/TabulkaDeniku.h"

#include "platform/Cp1250.h"

namespace {

void PridejRadek(QByteArray& tabulka, const QStringList& hodnoty) {
  for (const QString& h : hodnoty) {
    PridejCp1250(tabulka, PoleTabulky(h));
    tabulka += ';';
  }
  tabulka += "\r\n";
}

}  // namespace

QString PoleTabulky(const QString& hodnota) {
  const bool uvozovky = hodnota.contains(u';') || hodnota.contains(u'"') ||
                        hodnota.contains(u'\n') || hodnota.contains(u'\r');
  if (!uvozovky) return hodnota;
  QString pole = hodnota;
  // Inner quotes are doubled before the outer pair is added, or that pair would be doubled too:
  // a"b becomes "a""b".
  pole.replace(u'"', QStringLiteral("\"\""));
  return u'"' + pole + u'"';
}

QByteArray TabulkaDeniku(const QStringList& hlavicka, const QList<QStringList>& radky) {
  QByteArray tabulka;
  PridejRadek(tabulka, hlavicka);
  for (const QStringList& r : radky) PridejRadek(tabulka, r);
  return tabulka;
}

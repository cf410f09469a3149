/*
 * Loads and saves item lists as Windows-1250 text, one item per line, and finds an item regardless
 * of letter case.
 */
#include "diary/soubory/SeznamPolozek.h"

#include <QFile>

#include "model/ZapisSouboru.h"
#include "platform/Cp1250.h"

bool NactiPolozky(const QString& soubor, QStringList& polozky) {
  QFile f(soubor);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray data = f.readAll();
  if (f.error() != QFileDevice::NoError) return false;
  // Items are collected aside, so a failed read leaves the caller's list as it was.
  QStringList nove;
  qsizetype zacatek = 0;
  for (qsizetype i = 0; i < data.size(); ++i) {
    if (data[i] != '\r' && data[i] != '\n') continue;
    nove += ZCp1250(QByteArrayView(data).sliced(zacatek, i - zacatek));
    // Skips the second half of "\r\n", which would otherwise add an empty item after every line.
    if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
    zacatek = i + 1;
  }
  // Keeps a last line that has no line end.
  if (zacatek < data.size()) nove += ZCp1250(QByteArrayView(data).sliced(zacatek));
  polozky = nove;
  return true;
}

bool UlozPolozky(const QString& soubor, const QStringList& polozky, QString& chyba) {
  QByteArray data;
  for (const QString& p : polozky) {
    PridejCp1250(data, p);
    data += "\r\n";
  }
  return UlozCele(soubor, data, chyba);
}

qsizetype NajdiPolozku(const QStringList& polozky, const QString& text) {
  // Empty text never matches, even if the list holds an empty item.
  if (text.isEmpty()) return -1;
  const QString hledany = text.toLower();
  for (qsizetype i = 0; i < polozky.size(); ++i)
    if (polozky[i].toLower() == hledany) return i;
  return -1;
}

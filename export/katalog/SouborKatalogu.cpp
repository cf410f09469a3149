/*
 * Encodes lines to bytes and hands the file's whole content to UlozCele. Both writers meet in
 * Zapis: ZapisRadky starts from nothing, PripojRadky from the bytes already in the file, so
 * appending also rewrites the file.
 */
#include "export/katalog/SouborKatalogu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "model/ZapisSouboru.h"
#include "model/ZpravySouboru.h"
#include "platform/Cp1250.h"

namespace {

bool Zapis(const QString& soubor, QByteArray obsah, const QStringList& radky, QString& chyba) {
  for (const QString& radek : radky) {
    PridejCp1250(obsah, radek);
    obsah.append("\r\n");
  }
  PripravSlozku(soubor);
  return UlozCele(soubor, obsah, chyba);
}

}  // namespace

void PripravSlozku(const QString& soubor) { QDir().mkpath(QFileInfo(soubor).absolutePath()); }

bool ZapisRadky(const QString& soubor, const QStringList& radky, QString& chyba) {
  return Zapis(soubor, {}, radky, chyba);
}

bool PripojRadky(const QString& soubor, const QStringList& radky, QString& chyba) {
  QFile stary(soubor);
  QByteArray obsah;
  if (stary.exists()) {
    // A table that cannot be read whole is not replaced by its tail.
    if (!stary.open(QIODevice::ReadOnly)) {
      chyba = ZpravaNelzeUlozit(soubor, stary.errorString());
      return false;
    }
    // The file is opened without text mode, so its CR LF pairs come back unchanged.
    obsah = stary.readAll();
    // readAll returns what it got even after a failure; error() tells a partial read from a whole
    // one.
    if (stary.error() != QFileDevice::NoError) {
      chyba = ZpravaNelzeUlozit(soubor, stary.errorString());
      return false;
    }
  }
  return Zapis(soubor, obsah, radky, chyba);
}

/*
 * Encodes a picture in memory and hands the finished bytes to UlozCele, so a picture that fails to
 * encode never reaches the target file.
 */
#include "export/tisk/UlozeniObrazku.h"

#include <QBuffer>
#include <QImageWriter>

#include "model/ZapisSouboru.h"
#include "model/ZpravySouboru.h"

namespace {

bool Uloz(const QImage& obraz, const QString& soubor, const char* format, int kvalita,
          QString& chyba) {
  QByteArray obsah;
  QBuffer buffer(&obsah);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter zapis(&buffer, format);
  zapis.setQuality(kvalita);
  // A null picture is caught before the writer runs, so it gets a message of its own instead of
  // the writer's.
  if (obraz.isNull() || !zapis.write(obraz)) {
    chyba = ZpravaNelzeUlozit(
        soubor, obraz.isNull() ? QString::fromUtf8("obrázek není nakreslen") : zapis.errorString());
    return false;
  }
  return UlozCele(soubor, obsah, chyba);
}

}  // namespace

bool UlozJpeg(const QImage& obraz, const QString& soubor, int kvalita, QString& chyba) {
  return Uloz(obraz, soubor, "jpeg", kvalita, chyba);
}

bool UlozBmp(const QImage& obraz, const QString& soubor, QString& chyba) {
  // Quality -1 is Qt's value for the format's default.
  return Uloz(obraz, soubor, "bmp", -1, chyba);
}

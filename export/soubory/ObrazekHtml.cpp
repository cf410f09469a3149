/*
 * Encodes an image as JPEG or BMP in memory and then hands the finished bytes to UlozCele. An
 * encoding failure returns before that call, so a file already there is not touched.
 */
#include "export/soubory/ObrazekHtml.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

#include "export/soubory/VolbyHtml.h"
#include "model/ZapisSouboru.h"

bool UlozObrazek(const QString& soubor, const QImage& obrazek, bool prepsat,
                 const TVolbyHtml& volby, QString& chyba) {
  if (!prepsat && QFileInfo::exists(soubor)) return true;
  QByteArray obsah;
  QBuffer buffer(&obsah);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter zapis(&buffer, volby.Jpeg ? "jpeg" : "bmp");
  // The quality setting is passed on for JPEG only.
  if (volby.Jpeg) zapis.setQuality(volby.Komprese);
  // JPEG has no alpha: an icon's transparent pixels would turn black.
  if (!zapis.write(obrazek.convertToFormat(QImage::Format_RGB32))) {
    chyba = zapis.errorString();
    return false;
  }
  return UlozCele(soubor, obsah, chyba);
}

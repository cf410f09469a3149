/*
 * Gives a sample area two media items, a drawn JPEG picture and a text, and attaches both to one
 * place. The bytes of both lie one after the other in a single blob, and each record finds its own
 * by offset and size. The picture is encoded before the area or the place is touched, so a failure
 * leaves both as they were.
 */
#include "tools/MediaOblasti.h"

#include <QBuffer>
#include <QImage>
#include <cmath>
#include <memory>

#include "model/Data.h"
#include "model/oblast/Oblast.h"
#include "platform/Cp1250.h"

using namespace Qt::StringLiterals;

namespace {

// A winter view: a pale sky over two snowy ridges with a dark band of forest between them.
QImage Vyhled() {
  constexpr int Sirka = 160, Vyska = 120;
  QImage obraz(Sirka, Vyska, QImage::Format_RGB32);
  for (int x = 0; x < Sirka; ++x) {
    const double zadni = 55 + 12 * std::sin(x / 23.0) + 5 * std::sin(x / 7.0);
    const double predni = 85 + 10 * std::sin(x / 31.0 + 2);
    for (int y = 0; y < Vyska; ++y) {
      QRgb barva;
      // The bands are tested from the top down, y growing downwards, so each test need only give
      // its lower edge.
      if (y < zadni)
        barva = qRgb(150 + y, 190 + y / 2, 235);
      else if (y < zadni + 8)
        barva = qRgb(235, 240, 248);
      else if (y < predni)
        barva = qRgb(40, 70 + (x % 7) * 4, 50);
      else
        barva = qRgb(245 - (y - 85) / 2, 248 - (y - 85) / 2, 252);
      obraz.setPixel(x, y, barva);
    }
  }
  return obraz;
}

}  // namespace

bool PridejMedia(TOblast& oblast, TUzel& misto, QString& chyba) {
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  if (!Vyhled().save(&buffer, "JPG", 85)) {
    chyba = u"Obrázek nelze uložit jako JPEG: chybí zásuvný modul formátu."_s;
    return false;
  }
  const QByteArray text =
      DoCp1250(u"Výhled z místa "_s + misto.Jmeno +
               u"\r\nZa jasného počasí je vidět celý hřeben i údolí pod ním.\r\n"_s);

  auto blob = std::make_unique<QByteArray>(jpeg + text);
  auto* foto = new TData;
  foto->Id = 1;
  foto->Offset = 0;
  foto->Velikost = qint32(jpeg.size());
  foto->Typ = TypZimniFoto;
  foto->Soubor = u"vyhled.jpg"_s;
  foto->Poznamka = u"Zimní výhled"_s;
  auto* popis = new TData;
  popis->Id = 2;
  // The text follows the picture directly: after a picture of 5000 bytes it starts at offset 5000.
  popis->Offset = foto->Velikost;
  popis->Velikost = qint32(text.size());
  popis->Typ = TypText;
  popis->Soubor = u"popis.txt"_s;
  oblast.Data = std::move(blob);
  oblast.Media.Pridej(foto);
  oblast.Media.Pridej(popis);
  misto.Media.Zmen().Pridej(foto);
  misto.Media.Zmen().Pridej(popis);
  return true;
}

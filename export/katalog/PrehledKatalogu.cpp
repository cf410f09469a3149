/*
 * Draws labelled area frames onto an overview picture and saves it as a bitmap. NakresliRamecky
 * derives the scale from the picture and the country's box, and Ramecek turns an area's bounds
 * into pixels with it in both passes. UlozPrehled makes the folder before it writes.
 */
#include "export/katalog/PrehledKatalogu.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "export/katalog/NastaveniKatalogu.h"
#include "export/katalog/SouborKatalogu.h"
#include "export/tisk/UlozeniObrazku.h"
#include "model/HlavickaOblasti.h"
#include "model/oblast/Hlavicky.h"

namespace {

// Truncated toward zero, as the frames of the area chooser are placed.
QRect Ramecek(const THlavickaOblasti& h, const THraniceZeme& hranice, double sx, double sy) {
  // Y grows downward, so the top is measured from the northern edge. Position and size are
  // truncated separately: a left of 25.7 and a width of 10.6 give 25 and 10, so the frame covers
  // pixels 25 to 34 though its true edge lies at 36.3.
  return {int((h.Zapad - hranice.Zapad) * sx), int((hranice.Sever - h.Sever) * sy),
          int((h.Vychod - h.Zapad) * sx), int((h.Sever - h.Jih) * sy)};
}

// One pixel wide, inside the rectangle.
void Oramuj(QPainter& p, const QRect& r) {
  if (r.width() < 1 || r.height() < 1) return;
  p.fillRect(r.left(), r.top(), r.width(), 1, BarvaRamecku);
  p.fillRect(r.left(), r.bottom(), r.width(), 1, BarvaRamecku);
  p.fillRect(r.left(), r.top(), 1, r.height(), BarvaRamecku);
  p.fillRect(r.right(), r.top(), 1, r.height(), BarvaRamecku);
}

void Popis(QPainter& p, const QRect& r, const QString& text) {
  // The 1000 by 1000 box only gives room to measure; the fill covers just the text.
  const QRect misto = p.fontMetrics().boundingRect(QRect(r.topLeft(), QSize(1000, 1000)),
                                                   Qt::AlignLeft | Qt::AlignTop, text);
  p.fillRect(misto, BarvaRamecku);
  p.drawText(misto, Qt::AlignLeft | Qt::AlignTop, text);
}

}  // namespace

void NakresliRamecky(QImage& obraz, const THlavicky& katalog, qint32 zeme,
                     const THraniceZeme& hranice) {
  const double sx = obraz.width() / (hranice.Vychod - hranice.Zapad);
  const double sy = obraz.height() / (hranice.Sever - hranice.Jih);
  QList<const THlavickaOblasti*> oblasti;
  for (qint32 i = 0; i < katalog.Pocet(); ++i)
    if (katalog.Hlavicka(i)->Zeme == zeme) oblasti << katalog.Hlavicka(i);
  QPainter p(&obraz);
  for (const THlavickaOblasti* h : oblasti) Oramuj(p, Ramecek(*h, hranice, sx, sy));
  QFont pismo(QStringLiteral("Arial"));
  pismo.setPointSize(7);
  p.setFont(pismo);
  p.setPen(Qt::white);
  for (const THlavickaOblasti* h : oblasti)
    Popis(p, Ramecek(*h, hranice, sx, sy), ZakladOblasti(*h));
}

bool UlozPrehled(const QImage& obraz, const QString& soubor, QString& chyba) {
  PripravSlozku(soubor);
  return UlozBmp(obraz, soubor, chyba);
}

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRect>

#include "model/Data.h"

bool TData::Vykresli(QPainter& platno, const QRect& ramecek, const QByteArray* data) const {
  if (!data) return false;
  QByteArray bajty = Bajty(*data);
  QBuffer proud(&bajty);
  QImageReader ctec(&proud, "jpeg");
  const QImage obrazek = ctec.read();
  if (obrazek.isNull()) return false;

  const int sirka = ramecek.width();
  const int vyska = ramecek.height();
  int w = obrazek.width();
  int h = obrazek.height();
  if (w > h && w > sirka) {
    w = sirka;
    h = int(double(sirka) / obrazek.width() * h);
  }
  if (h > w && h > vyska) {
    h = vyska;
    w = int(double(vyska) / obrazek.height() * w);
  }
  // A picture that still overflows the box after fitting its longer side is drawn centred
  // over the box edges.
  const QRect cil(ramecek.left() + (sirka - w) / 2, ramecek.top() + (vyska - h) / 2, w, h);
  platno.drawImage(cil, obrazek);
  return true;
}

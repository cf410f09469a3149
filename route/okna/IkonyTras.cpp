/*
 * Paints the marks for a route, its difficulty and its type from plain shapes at run time. Each
 * picture is a lambda that Namaluj hands on to NamalujIkonu with the common size, so the shapes
 * are laid out within 16 units each way. The two functions that take a number check it before
 * painting and return an empty pixmap outside 1 to 3.
 */
#include "route/okna/IkonyTras.h"

#include <QPainter>
#include <QPainterPath>

#include "model/kresba/Ikona.h"

namespace {

constexpr int Velikost = 16;

QPixmap Namaluj(const std::function<void(QPainter&)>& kresba) {
  return NamalujIkonu(Velikost, kresba);
}

}  // namespace

QPixmap IkonaTrasy() {
  return Namaluj([](QPainter& malir) {
    QPainterPath cesta(QPointF(2, 13));
    cesta.cubicTo(QPointF(6, 2), QPointF(9, 15), QPointF(14, 3));
    malir.setPen(QPen(QColor(0xA6, 0xA6, 0xFF), 4, Qt::SolidLine, Qt::RoundCap));
    malir.drawPath(cesta);
    // The thin dark line follows the same path on top of the wide pale one, which stays visible as
    // a border; in the reverse order it would be covered.
    malir.setPen(QPen(Qt::darkBlue, 1.5, Qt::SolidLine, Qt::RoundCap));
    malir.drawPath(cesta);
  });
}

// Green, orange and red discs, one, two and three white bars in them.
QPixmap IkonaNarocnosti(int narocnost) {
  static const QColor barvy[] = {QColor(0x2E, 0x9D, 0x3A), QColor(0xF0, 0x8C, 0x00),
                                 QColor(0xD0, 0x21, 0x21)};
  if (narocnost < 1 || narocnost > 3) return {};
  return Namaluj([narocnost](QPainter& malir) {
    malir.setPen(QPen(Qt::black, 1));
    malir.setBrush(barvy[narocnost - 1]);
    malir.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    malir.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < narocnost; ++i) {
      // The bars stand 3 apart and centred on 8: one at 8, two at 6.5 and 9.5, three at 5, 8 and
      // 11.
      const double x = 8 + (i - (narocnost - 1) / 2.0) * 3;
      malir.drawLine(QPointF(x, 5.5), QPointF(x, 10.5));
    }
  });
}

// A road, a track and a mountain.
QPixmap IkonaTypuTrasy(int typ) {
  if (typ < 1 || typ > 3) return {};
  return Namaluj([typ](QPainter& malir) {
    switch (typ) {
      case 1:
        malir.setPen(QPen(Qt::darkGray, 4));
        malir.drawLine(QPointF(8, 1), QPointF(8, 15));
        malir.setPen(QPen(Qt::white, 1, Qt::DashLine));
        malir.drawLine(QPointF(8, 1), QPointF(8, 15));
        break;
      case 2:
        malir.setPen(QPen(QColor(0x8B, 0x5A, 0x2B), 2, Qt::DashLine));
        malir.drawLine(QPointF(2, 14), QPointF(14, 2));
        break;
      default:
        malir.setPen(QPen(Qt::black, 1));
        malir.setBrush(QColor(0x70, 0x70, 0x70));
        malir.drawPolygon(QPolygonF(
            {QPointF(1, 14), QPointF(6, 4), QPointF(9, 9), QPointF(11, 6), QPointF(15, 14)}));
        break;
    }
  });
}

/*
 * Paints the diary's pictures at run time. Nakresli supplies a transparent square with a ready
 * painter, runs the drawing function it is given and turns the result into an icon; the sun, cloud
 * and drops are pieces the weather pictures combine. A picture is known by its position in the
 * returned list, so entries cannot be reordered without changing the image numbers given in the
 * header.
 */
#include "diary/okna/IkonyDeniku.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

#include "komponenty/Komponenty.h"

namespace {

constexpr int Strana = 16;

QIcon Nakresli(const std::function<void(QPainter&)>& kresba) {
  QPixmap obraz(Strana, Strana);
  obraz.fill(Qt::transparent);
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  kresba(p);
  return QIcon(obraz);
}

void Slunce(QPainter& p, QPointF stred, double r) {
  p.setPen(QPen(QColor(230, 160, 0), 1.2));
  p.setBrush(QColor(255, 210, 40));
  p.drawEllipse(stred, r, r);
}

void Mrak(QPainter& p, QColor barva) {
  p.setPen(QPen(barva.darker(140), 1));
  p.setBrush(barva);
  QPainterPath mrak;
  mrak.addEllipse(QRectF(2, 5, 7, 6));
  mrak.addEllipse(QRectF(5, 3, 8, 7));
  mrak.addRoundedRect(QRectF(2, 7, 12, 4), 2, 2);
  p.drawPath(mrak.simplified());
}

void Kapky(QPainter& p, QColor barva) {
  p.setPen(QPen(barva, 1.4));
  // The drops start at y 12.5, below the cloud, whose lowest shape ends at 11.
  for (int x : {4, 8, 12}) p.drawLine(QPointF(x, 12.5), QPointF(x - 1, 15));
}

// Wind: as many lines as its strength, longer the stronger.
QIcon Vitr(int sila) {
  return Nakresli([sila](QPainter& p) {
    p.setPen(QPen(QColor(40, 90, 160), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < sila; ++i) {
      // Strength 5 gives lines at y 3 to 13 ending at x 15, still inside the 16 pixel square; a
      // sixth would run out of it.
      const double y = 3 + i * 2.5;
      p.drawLine(QPointF(2, y), QPointF(6 + sila * 1.8, y));
    }
  });
}

}  // namespace

QList<QIcon> IkonyPocasiAVetru() {
  QList<QIcon> ikony{
      Nakresli([](QPainter& p) { Slunce(p, {8, 8}, 5); }),
      Nakresli([](QPainter& p) {
        // The sun goes first so that the cloud covers part of it.
        Slunce(p, {10, 6}, 4);
        Mrak(p, QColor(235, 235, 240));
      }),
      Nakresli([](QPainter& p) { Mrak(p, QColor(170, 175, 185)); }),
      Nakresli([](QPainter& p) {
        Mrak(p, QColor(150, 155, 165));
        Kapky(p, QColor(30, 90, 200));
      }),
      Nakresli([](QPainter& p) {
        Mrak(p, QColor(110, 110, 125));
        p.setPen(QPen(QColor(240, 200, 0), 1.6));
        p.drawPolyline(QPolygonF({{9, 10}, {6, 13}, {9, 13}, {6, 16}}));
      }),
      Nakresli([](QPainter& p) {
        Mrak(p, QColor(200, 205, 215));
        p.setPen(QPen(QColor(80, 130, 220), 1.2));
        for (int x : {4, 8, 12}) {
          p.drawLine(QPointF(x - 1.5, 13.5), QPointF(x + 1.5, 13.5));
          p.drawLine(QPointF(x, 12), QPointF(x, 15));
        }
      }),
  };
  // Wind follows the six weather pictures, so strength 1 is image 6 and strength 5 is image 10.
  for (int sila = 1; sila <= 5; ++sila) ikony += Vitr(sila);
  return ikony;
}

QList<QIcon> IkonyDeniku() {
  QList<QIcon> ikony;
  for (const char* znak : {"+", "O", "S", "N", "U", "T", "-", "V", "%"})
    ikony += IkonaZnaku(QString::fromLatin1(znak));
  return ikony;
}

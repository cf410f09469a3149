/*
 * Draws in code the 16 by 16 pixmaps of two icon lists, one for the itinerary and one for the
 * statistics rows. Each drawing function hands a lambda to Nakresli, which supplies the pixmap and
 * the painter. Marking and path icons are painted through a temporary THrana, so they follow the
 * styles that class gives. The two list functions at the end place the results by index, and a
 * slot that nothing is written to stays a null pixmap.
 */
#include "app/IkonyItinerare.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

#include "mapview/TypyObjektu.h"
#include "model/BarvaQt.h"
#include "model/Hrana.h"
#include "route/Itinerar.h"

namespace {

constexpr int Strana = 16;
constexpr int PocetIkon = 140;
constexpr int PocetDruhuMist = 91;
// This count and the next two include value 0, for which the loops below draw nothing: 12 means
// icons for values 1 to 11.
constexpr int PocetZnaceniPesi = 12;
constexpr int PocetZnaceniLyze = 10;
constexpr int PocetTypuCest = 11;
constexpr int PocetRadkuStatistiky = 20;

QPixmap Nakresli(const std::function<void(QPainter&)>& kresba) {
  QPixmap obraz(Strana, Strana);
  // A new QPixmap has undefined content, so it is cleared before anything is drawn.
  obraz.fill(Qt::transparent);
  QPainter malir(&obraz);
  kresba(malir);
  return obraz;
}

// A disc in a colour of its own for each kind, grey for the unknown kind 0.
QPixmap IkonaDruhu(int druh) {
  // 47 and 360 share no factor, so no two of the kinds 1 to 90 get the same hue, and neighbouring
  // kinds lie 47 degrees apart. Kind 8 gets hue 376 % 360 = 16 and value 215 - 2 * 30 = 155.
  const QColor barva = druh == 0 ? QColor(150, 150, 150)
                                 : QColor::fromHsv((druh * 47) % 360, 170, 215 - (druh % 3) * 30);
  return Nakresli([&](QPainter& m) {
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(barva.darker(170), 1.2));
    m.setBrush(barva);
    m.drawEllipse(QRectF(3, 3, 10, 10));
    m.setBrush(Qt::white);
    m.setPen(Qt::NoPen);
    m.drawEllipse(QRectF(6.5, 6.5, 3, 3));
  });
}

// The white sign with the marking's stripe across it, as the path drawing paints that marking.
QPixmap IkonaZnaceni(qint32 rodina, qint32 hodnota) {
  THrana hrana;
  hrana.NastavZnaceni(rodina, hodnota);
  return Nakresli([&](QPainter& m) {
    m.fillRect(QRect(0, 3, Strana, 10), Qt::white);
    qint32 faze = 0;
    hrana.KresliZnaceni(m, rodina, 1, 8, Strana - 1, 8, 4, faze, false);
    m.setPen(QColor(128, 128, 128));
    m.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one pixel more than its size each way, so 15 by 9
    // frames the 16 by 10 fill exactly, rows 3 to 12. Drawn last, it stays on top of the stripe.
    m.drawRect(QRect(0, 3, Strana - 1, 9));
  });
}

// A piece of the path in the three layers in which the map draws its class.
QPixmap IkonaTypuCesty(qint32 typ) {
  THrana hrana;
  hrana.TypCesty = typ;
  return Nakresli([&](QPainter& m) {
    m.fillRect(QRect(0, 0, Strana, Strana), Qt::white);
    for (qint32 vrstva = 1; vrstva <= 3; ++vrstva) {
      qint32 sirka = 0, krok = 0;
      TColor barva = 0;
      if (!hrana.StylCary(vrstva, 1.0, 2, sirka, krok, barva)) continue;
      // The step only chooses between dashes and a solid line; its length is not used. Flat caps
      // keep the dashes from growing into the gaps.
      QPen pero(BarvaZTColor(barva), std::max(1, sirka), krok > 0 ? Qt::DashLine : Qt::SolidLine,
                Qt::FlatCap);
      m.setPen(pero);
      m.drawLine(0, Strana / 2, Strana, Strana / 2);
    }
    m.setPen(QColor(128, 128, 128));
    m.drawRect(QRect(0, 0, Strana - 1, Strana - 1));
  });
}

QPixmap IkonaFotky() {
  return Nakresli([](QPainter& m) {
    m.fillRect(QRect(1, 3, 14, 10), QColor(150, 200, 255));
    QPainterPath kopec;
    kopec.moveTo(1, 13);
    kopec.lineTo(6, 7);
    kopec.lineTo(10, 10);
    kopec.lineTo(15, 6);
    kopec.lineTo(15, 13);
    // The outline is left open at the lower right corner; filling closes it along the bottom edge.
    m.fillPath(kopec, QColor(60, 150, 60));
    m.setPen(QColor(60, 60, 60));
    m.drawRect(QRect(1, 3, 13, 9));
  });
}

QPixmap IkonaTextu() {
  return Nakresli([](QPainter& m) {
    m.setPen(QColor(90, 90, 90));
    m.setBrush(Qt::white);
    m.drawRect(QRect(3, 1, 10, 13));
    for (int y = 4; y <= 11; y += 2) m.drawLine(5, y, 11, y);
  });
}

// The tile a fill of its area type repeats; transparent between its marks.
QPixmap Vzor(qint32 typ) {
  return Nakresli([typ](QPainter& m) {
    m.setPen(QPen(QColor(40, 100, 40), 1));
    switch (typ) {
      case 8:  // orchard: trees in rows
        for (const QPoint p : {QPoint(3, 3), QPoint(11, 3), QPoint(7, 11)}) m.drawEllipse(p, 1, 1);
        break;
      case 9:  // vineyard: rows of stakes
        // The spacing carries on across tile edges: after the row at 10 the next tile's first is
        // at 16 + 2 = 18, again 8 further, and the stakes keep their step of 4.
        for (int x : {2, 10})
          for (int y = 1; y < Strana; y += 4) m.drawLine(x, y, x, y + 1);
        break;
      case 10:  // hop field: the wire frame
        m.drawLine(0, 4, Strana, 4);
        m.drawLine(0, 12, Strana, 12);
        m.drawLine(4, 0, 4, Strana);
        m.drawLine(12, 0, 12, Strana);
        break;
      case 15:  // park: round trees
        m.drawEllipse(QRect(2, 2, 4, 4));
        m.drawEllipse(QRect(10, 10, 4, 4));
        break;
      // Of the types IkonyItinerare asks for, only 5 ends here.
      default:  // dwarf pine: low tufts
        for (const QPoint p : {QPoint(4, 5), QPoint(12, 13)}) {
          m.drawLine(p.x() - 2, p.y() - 2, p.x(), p.y());
          m.drawLine(p.x(), p.y(), p.x() + 2, p.y() - 2);
        }
        break;
    }
  });
}

// An arrow up or down over a slope line.
QPixmap IkonaSklonu(bool nahoru, const QColor& barva) {
  return Nakresli([&](QPainter& m) {
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(QColor(90, 90, 90), 1));
    m.drawLine(1, nahoru ? 14 : 2, 14, nahoru ? 2 : 14);
    m.setPen(Qt::NoPen);
    m.setBrush(barva);
    // y grows downwards, so the upward arrow has its tip at 4 and its base at 11; the downward one
    // is its mirror image about y = 8, with 12 and 5.
    const QPolygonF sipka =
        nahoru ? QPolygonF{{8, 4}, {14, 11}, {2, 11}} : QPolygonF{{8, 12}, {14, 5}, {2, 5}};
    m.drawPolygon(sipka);
  });
}

// A hill with its top or its foot marked.
QPixmap IkonaVysky(bool nejvyssi) {
  return Nakresli([nejvyssi](QPainter& m) {
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(Qt::NoPen);
    m.setBrush(QColor(130, 110, 80));
    m.drawPolygon(QPolygonF{{0, 15}, {8, 4}, {16, 15}});
    m.setBrush(QColor(220, 40, 40));
    m.drawEllipse(nejvyssi ? QRectF(6, 1, 4, 4) : QRectF(0, 11, 4, 4));
  });
}

QPixmap IkonaDelky() {
  return Nakresli([](QPainter& m) {
    m.fillRect(QRect(0, 5, Strana, 6), QColor(255, 230, 120));
    m.setPen(QColor(90, 90, 90));
    m.drawRect(QRect(0, 5, Strana - 1, 5));
    // Ticks stand at 3, 6, 9, 12 and 15; those at 6 and 12 are the long ones.
    for (int x = 3; x < Strana; x += 3) m.drawLine(x, 5, x, x % 6 == 0 ? 9 : 7);
  });
}

QPixmap IkonaPrevyseni() {
  return Nakresli([](QPainter& m) {
    m.setPen(QPen(QColor(40, 80, 160), 2));
    m.drawLine(8, 2, 8, 14);
    m.drawLine(4, 2, 12, 2);
    m.drawLine(4, 14, 12, 14);
  });
}

}  // namespace

TIkonyMist IkonyItinerare() {
  TIkonyMist ikony{QSize(Strana, Strana), QList<QPixmap>(PocetIkon)};
  for (int druh = 0; druh < PocetDruhuMist; ++druh) ikony.Ikony[druh] = IkonaDruhu(druh);
  for (int v = 1; v < PocetZnaceniPesi; ++v)
    ikony.Ikony[ObrazekZnaceniPesi + v] = IkonaZnaceni(RodinaPesi, v);
  // Class 0 is never shown: its place holds the last ski marking.
  for (int typ = 1; typ < PocetTypuCest; ++typ)
    ikony.Ikony[ObrazekTypuCesty + typ] = IkonaTypuCesty(typ);
  for (int v = 1; v < PocetZnaceniLyze; ++v)
    ikony.Ikony[ObrazekZnaceniLyze + v] = IkonaZnaceni(RodinaLyze, v);
  ikony.Ikony[ObrazekFoto] = IkonaFotky();
  ikony.Ikony[ObrazekText] = IkonaTextu();
  for (const qint32 typ : {5, 8, 9, 10, 15}) ikony.Ikony[IndexVzoru(typ)] = Vzor(typ);
  return ikony;
}

TIkonyMist IkonyStatistiky() {
  TIkonyMist ikony{QSize(Strana, Strana), QList<QPixmap>(PocetRadkuStatistiky)};
  ikony.Ikony[0] = IkonaDelky();
  // The classes 1 to 10 take the slots of their own numbers, directly before the fixed slots from
  // 11 on. One more class would have its icon overwritten by the arrow at 11, so those slots would
  // have to move with it.
  for (int typ = 1; typ < PocetTypuCest; ++typ) ikony.Ikony[typ] = IkonaTypuCesty(typ);
  const QColor nahoru(200, 60, 40), dolu(40, 120, 200);
  ikony.Ikony[11] = IkonaSklonu(true, nahoru);
  ikony.Ikony[12] = IkonaSklonu(false, dolu);
  ikony.Ikony[13] = IkonaVysky(true);
  ikony.Ikony[14] = IkonaVysky(false);
  ikony.Ikony[15] = IkonaPrevyseni();
  ikony.Ikony[16] = IkonaSklonu(true, nahoru.darker(130));
  ikony.Ikony[17] = IkonaSklonu(false, dolu.darker(130));
  ikony.Ikony[18] = IkonaSklonu(true, QColor(160, 0, 0));
  ikony.Ikony[19] = IkonaSklonu(false, QColor(0, 60, 160));
  return ikony;
}

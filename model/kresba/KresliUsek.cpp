#include "model/kresba/KresliUsek.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "model/kresba/BarvaQt.h"
#include "model/kresba/PeroGdi.h"

namespace {

// The device's pixels in the painter's coordinates, with a pixel to spare on each side.
QRect Okno(const QPainter& malir) {
  const QPaintDevice* zarizeni = malir.device();
  bool invertovatelna = false;
  const QTransform zpet = malir.deviceTransform().inverted(&invertovatelna);
  if (!zarizeni || !invertovatelna) return {};
  return zpet.mapRect(QRect(0, 0, zarizeni->width(), zarizeni->height())).adjusted(-1, -1, 1, 1);
}

// Qt's one-pixel lines leave out the pixel at their right or lower end whichever way they run,
// but dashes and crosses stay in place only when a segment leaves out its own end. So thin lines
// are stepped here, over the columns (or rows) the device shows, which also bounds the work for
// a segment reaching far off the device.
void TenkaCara(QPainter& malir, QPoint a, QPoint b) {
  const qint64 dx = qint64(b.x()) - a.x();
  const qint64 dy = qint64(b.y()) - a.y();
  const bool podelX = std::abs(dx) >= std::abs(dy);
  const qint64 n = podelX ? std::abs(dx) : std::abs(dy);
  if (n == 0) {
    malir.drawPoint(a);
    return;
  }
  const QRect okno = Okno(malir);
  const qint64 zacatek = podelX ? a.x() : a.y();
  const qint64 od = podelX ? okno.left() : okno.top();
  const qint64 po = podelX ? okno.right() : okno.bottom();
  const bool kladne = (podelX ? dx : dy) > 0;
  const qint64 prvni = std::max<qint64>(0, kladne ? od - zacatek : zacatek - po);
  const qint64 posledni = std::min<qint64>(n - 1, kladne ? po - zacatek : zacatek - od);
  QPolygon body;
  for (qint64 i = prvni; i <= posledni; ++i)
    body << QPoint(int(a.x() + std::llround(double(i) * double(dx) / double(n))),
                   int(a.y() + std::llround(double(i) * double(dy) / double(n))));
  malir.drawPoints(body);
}

// The pieces of one segment, drawn with the pen that the call set.
struct TKresba {
  QPainter& malir;
  qint32 sirka;
  QColor barva;

  void NastavPero() const { malir.setPen(PeroGdi(barva, sirka)); }

  void Cara(QPoint a, QPoint b) const {
    if (sirka <= 1) {
      TenkaCara(malir, a, b);
    } else if (a == b) {
      // Qt draws nothing for a zero-length wide line, where a dot of the pen's width belongs.
      QPainterPath kotouc;
      kotouc.addEllipse(QPointF(a), sirka / 2.0, sirka / 2.0);
      malir.fillPath(kotouc, barva);
    } else {
      malir.drawLine(a, b);
    }
  }
};

// A segment measured from its start: the point t pixels along it, whole pixels by truncation.
struct TUsek {
  QPoint zacatek;
  double delka;  // 1 for a zero-length segment, so that the pattern still starts on it
  int smer;      // -1 when the segment runs leftwards
  double kosinus, sinus;

  TUsek(qint32 x1, qint32 y1, qint32 x2, qint32 y2, double skutecnaDelka)
      : zacatek(x1, y1), delka(skutecnaDelka == 0 ? 1 : skutecnaDelka), smer(x2 >= x1 ? 1 : -1) {
    const double uhel = std::asin((double(y2) - y1) / delka);
    kosinus = std::cos(uhel);
    sinus = std::sin(uhel);
  }

  QPoint Bod(qint64 t) const {
    return QPoint(int(zacatek.x() + smer * qint64(double(t) * kosinus)),
                  int(zacatek.y() + qint64(double(t) * sinus)));
  }
  qint64 Cela() const { return qint64(delka); }
};

// Where the first full period starts on this segment.
qint64 PrvniPerioda(qint32 perioda, qint32 faze) { return (qint64(perioda) - faze) % perioda; }

void Carky(const TKresba& k, const TUsek& u, qint32 perioda, qint32 faze) {
  const qint64 carka = qint64(perioda * 0.8333333333333334 - k.sirka);
  const auto konecCarky = [&](qint64 e) { return u.delka <= e ? u.Cela() : e; };
  // The dash that the previous segment began is finished first.
  if (faze > 0 && faze < carka) k.Cara(u.Bod(0), u.Bod(konecCarky(carka - faze)));
  for (qint64 t = PrvniPerioda(perioda, faze); t < u.delka; t += perioda)
    k.Cara(u.Bod(t), u.Bod(konecCarky(carka + t)));
}

void Tecky(const TKresba& k, const TUsek& u, qint32 perioda, qint32 faze) {
  for (qint64 t = PrvniPerioda(perioda, faze); t < u.delka; t += perioda)
    k.Cara(u.Bod(t), u.Bod(t));
}

void Cerchy(const TKresba& k, const TUsek& u, qint32 perioda, qint32 faze) {
  const qint64 carka = qint64(perioda * 0.5263157894736842 - k.sirka);
  const qint64 poTecce = qint64(perioda) * 7 / 20;
  // At a period of 1 both steps would be 0 and the pattern would never leave its start.
  const qint64 poCarce = std::max<qint64>(1, qint64(perioda) * 13 / 20);
  bool tecka = faze > qint64(perioda) * 13 / 20;
  for (qint64 t = 0; t < u.delka; tecka = !tecka) {
    if (tecka) {
      k.Cara(u.Bod(t), u.Bod(t));
      t += poTecce;
    } else {
      const qint64 e = carka + t;
      k.Cara(u.Bod(t), u.Bod(u.delka <= e ? qint64(u.delka - 1) : e));
      t += poCarce;
    }
  }
}

// h is half the width: the crosses are drawn with a one-pixel pen and span the width.
void Krizky(const TKresba& k, const TUsek& u, qint32 h, qint32 perioda, qint32 faze) {
  for (qint64 t = PrvniPerioda(perioda, faze); t < u.delka; t += perioda) {
    const QPoint p = u.Bod(t);
    k.Cara(QPoint(p.x() - h, p.y() - h), QPoint(p.x() + h + 1, p.y() + h + 1));
    k.Cara(QPoint(p.x() - h, p.y() + h), QPoint(p.x() + h + 1, p.y() - h - 1));
  }
}

}  // namespace

void KresliUsek(QPainter& malir, qint32 x1, qint32 y1, qint32 x2, qint32 y2, quint8 styl,
                qint32 sirka, qint32 perioda, qint32& faze, TColor barva) {
  if (styl < CaraPlna || styl > CaraKrizky || (styl != CaraPlna && perioda < 1)) {
    faze = 0;
    return;
  }
  malir.setRenderHint(QPainter::Antialiasing, false);
  const TKresba kresba{malir, styl == CaraKrizky ? 1 : sirka, BarvaZTColor(barva)};
  kresba.NastavPero();
  if (styl == CaraPlna) {
    kresba.Cara(QPoint(x1, y1), QPoint(x2, y2));
    faze = 0;
    return;
  }
  const double dx = double(x2) - x1;
  const double dy = double(y2) - y1;
  const double delka = std::sqrt(dx * dx + dy * dy);
  const TUsek usek(x1, y1, x2, y2, delka);
  switch (styl) {
    case CaraCarkovana:
      Carky(kresba, usek, perioda, faze);
      break;
    case CaraTeckovana:
      Tecky(kresba, usek, perioda, faze);
      break;
    case CaraCerchovana:
      Cerchy(kresba, usek, perioda, faze);
      break;
    default:
      Krizky(kresba, usek, sirka / 2, perioda, faze);
      return;
  }
  // The true length, not the 1 that stands in for a zero-length segment.
  faze = qint32((qint64(delka) + faze) % perioda);
}

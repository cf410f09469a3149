/*
 * Builds a colour table once and paints it along any column or row. Both directions share one
 * routine, which takes a start, a unit step and a pixel count, so a run going up or left takes the
 * table in the same order from its own start. Lengths and indexes are 64-bit, as a run between two
 * 32-bit coordinates can exceed 32 bits.
 */
#include "model/kresba/Prechod.h"

#include <QPainter>
#include <algorithm>

#include "model/kresba/BarvaQt.h"

namespace {

// The product is taken in double, so it can't overflow and falling channels work too: from 200 to
// 100 with n = 3 the entries are 200, 166 and 133.
quint8 Mezi(quint8 a, quint8 b, qint32 i, qint32 n) {
  return quint8(a + double(i) * (int(b) - int(a)) / n);
}

// The pixels from `zacatek` to `konec` along one column or row, as one rectangle.
void Vypln(QPainter& malir, QPoint zacatek, QPoint konec, TColor barva) {
  const QPoint levyHorni(std::min(zacatek.x(), konec.x()), std::min(zacatek.y(), konec.y()));
  const QPoint pravyDolni(std::max(zacatek.x(), konec.x()), std::max(zacatek.y(), konec.y()));
  // fillRect rather than pixels through the pen, so the painter's pen stays the caller's.
  malir.fillRect(QRect(levyHorni, pravyDolni), BarvaZTColor(barva));
}

void KresliPrechod(QPainter& malir, QPoint zacatek, QPoint krok, qint64 pocet,
                   const TTabulkaBarev& tabulka) {
  if (tabulka.empty()) return;
  const auto bod = [&](qint64 i) {
    return QPoint(int(zacatek.x() + krok.x() * i), int(zacatek.y() + krok.y() * i));
  };
  // A table longer than the run is cut off, not squeezed. With 3 entries and 10 pixels, pixels 0
  // to 2 are filled singly and 3 to 9 as one rectangle.
  const qint64 zTabulky = std::min<qint64>(pocet, qint64(tabulka.size()));
  for (qint64 i = 0; i < zTabulky; ++i) Vypln(malir, bod(i), bod(i), tabulka[size_t(i)]);
  if (pocet > zTabulky) Vypln(malir, bod(zTabulky), bod(pocet - 1), tabulka.back());
}

// Both ends count, so equal coordinates give one pixel.
qint64 DelkaBehu(qint32 od, qint32 po) { return std::abs(qint64(po) - od) + 1; }
int Smer(qint32 od, qint32 po) { return po < od ? -1 : 1; }

}  // namespace

TTabulkaBarev VytvorPrechod(qint32 n, TColor a, TColor b) {
  TTabulkaBarev tabulka;
  for (qint32 i = 0; i < n; ++i)
    tabulka.push_back(BarvaRGB(Mezi(CervenaSlozka(a), CervenaSlozka(b), i, n),
                               Mezi(ZelenaSlozka(a), ZelenaSlozka(b), i, n),
                               Mezi(ModraSlozka(a), ModraSlozka(b), i, n)));
  return tabulka;
}

TColor BarvaZTabulky(const TTabulkaBarev& tabulka, qint64 index) {
  if (tabulka.empty()) return 0;
  return tabulka[size_t(std::clamp<qint64>(index, 0, qint64(tabulka.size()) - 1))];
}

void KresliSvislyPrechod(QPainter& malir, qint32 x, qint32 y1, qint32 y2,
                         const TTabulkaBarev& tabulka) {
  KresliPrechod(malir, QPoint(x, y1), QPoint(0, Smer(y1, y2)), DelkaBehu(y1, y2), tabulka);
}

void KresliVodorovnyPrechod(QPainter& malir, qint32 x1, qint32 x2, qint32 y,
                            const TTabulkaBarev& tabulka) {
  KresliPrechod(malir, QPoint(x1, y), QPoint(Smer(x1, x2), 0), DelkaBehu(x1, x2), tabulka);
}

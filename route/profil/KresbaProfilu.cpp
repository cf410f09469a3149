/*
 * Paints straight lines as filled rectangles one pixel thick and places text by its top left
 * corner, with or without a filled background.
 */
#include "route/profil/KresbaProfilu.h"

#include "model/kresba/PismoQt.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "model/kresba/BarvaQt.h"

void CaraProfilu(QPainter& malir, qint32 x1, qint32 y1, qint32 x2, qint32 y2, TColor barva) {
  if (x1 == x2 && y1 == y2) return;
  // The end pixel is left out by stepping it one pixel back toward the start.
  const qint64 x = x1 == x2 ? x2 : qint64(x2) + (x2 > x1 ? -1 : 1);
  const qint64 y = y1 == y2 ? y2 : qint64(y2) + (y2 > y1 ? -1 : 1);
  const qint64 levy = std::min<qint64>(x1, x), horni = std::min<qint64>(y1, y);
  const qint64 pravy = std::max<qint64>(x1, x), dolni = std::max<qint64>(y1, y);
  // QRect includes both corners, so they must be ordered and already exclude the end pixel: from x
  // 10 to 13 columns 10 to 12 are filled, from 10 to 7 columns 8 to 10.
  malir.fillRect(QRect(QPoint(int(levy), int(horni)), QPoint(int(pravy), int(dolni))),
                 BarvaZTColor(barva));
}

QFont PismoArial(int velikost) { return FontZPisma({QStringLiteral("Arial"), velikost, 0}); }

void TextNaPodkladu(QPainter& malir, qint32 x, qint32 y, const QString& text, TColor podklad) {
  const QFontMetrics metriky = malir.fontMetrics();
  malir.fillRect(QRect(x, y, metriky.horizontalAdvance(text), metriky.height()),
                 BarvaZTColor(podklad));
  TextOdRohu(malir, x, y, text);
}

void TextOdRohu(QPainter& malir, qint32 x, qint32 y, const QString& text) {
  // drawText expects the baseline, which lies the font's ascent below the cell's top.
  malir.drawText(QPoint(x, y + malir.fontMetrics().ascent()), text);
}

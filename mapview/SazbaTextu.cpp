/*
 * Caches laid-out texts by font and then by string, so that measuring a label with Velikost and
 * writing it with Pis share one layout. Both go through Text, which makes a missing entry; its
 * reference holds only until the next call, as the hash may move or drop entries.
 */
#include "mapview/SazbaTextu.h"

#include <QFontMetrics>
#include <QPainter>

#include "model/kresba/BarvaQt.h"

namespace {

// Bounds the memory of the layouts that a long session of zooming may learn.
constexpr qsizetype NejvicTextu = 20000;

}  // namespace

const TSazbaTextu::TText& TSazbaTextu::Text(const QFont& pismo, const QString& text) {
  auto& texty = texty_[pismo];
  if (auto it = texty.constFind(text); it != texty.constEnd()) return *it;
  if (pocet_ >= NejvicTextu) {
    texty_.clear();
    pocet_ = 0;
    // Clearing texty_ destroyed the table that texty refers to, so the lookup starts again; with
    // the count at 0 it cannot come back here.
    return Text(pismo, text);
  }
  const QFontMetrics metriky(pismo);
  TText novy{QStaticText(text), QSize(metriky.horizontalAdvance(text), metriky.height())};
  novy.Sazba.setTextFormat(Qt::PlainText);
  novy.Sazba.prepare(QTransform(), pismo);
  ++pocet_;
  return *texty.insert(text, std::move(novy));
}

void TSazbaTextu::Pis(QPainter& malir, qint32 x, qint32 y, const QString& text, TColor barva) {
  malir.setPen(BarvaZTColor(barva));
  malir.drawStaticText(x, y, Text(malir.font(), text).Sazba);
}

QSize TSazbaTextu::Velikost(const QPainter& malir, const QString& text) {
  return Text(malir.font(), text).Velikost;
}

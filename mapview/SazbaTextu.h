#pragma once
// The map labels' texts laid out once for each font and drawn again from that layout, pixel for
// pixel as QPainter::drawText writes them.

#include <QFont>
#include <QHash>
#include <QSize>
#include <QStaticText>
#include <QString>

#include "model/Barva.h"

class QPainter;

class TSazbaTextu {
 public:
  // Writes the text in the painter's font and the colour, its top-left corner at the point.
  void Pis(QPainter& malir, qint32 x, qint32 y, const QString& text, TColor barva);
  // The text's width (its advance) and height in the painter's font, as QFontMetrics gives them.
  QSize Velikost(const QPainter& malir, const QString& text);

 private:
  struct TText {
    QStaticText Sazba;
    QSize Velikost;
  };
  const TText& Text(const QFont& pismo, const QString& text);

  QHash<QFont, QHash<QString, TText>> texty_;
  qsizetype pocet_ = 0;
};

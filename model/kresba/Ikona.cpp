/*
 * Fills the pixmap before the callback paints, since a new QPixmap starts with undefined contents.
 */
#include "model/kresba/Ikona.h"

#include <QPainter>

QPixmap NamalujIkonu(int velikost, const std::function<void(QPainter&)>& kresba) {
  QPixmap obraz(velikost, velikost);
  obraz.fill(Qt::transparent);
  QPainter malir(&obraz);
  malir.setRenderHint(QPainter::Antialiasing);
  kresba(malir);
  return obraz;
}

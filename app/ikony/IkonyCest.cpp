#include "app/ikony/IkonyCest.h"

#include "app/ikony/KresbaPiktogramu.h"
#include "model/Hrana.h"
#include "model/kresba/Ikona.h"

QPixmap IkonaTypuCesty(int trida) {
  THrana cesta;
  cesta.TypCesty = trida;
  constexpr qint32 stred = VelikostPiktogramu / 2;
  // Started left of the picture, so that the long dashes of a field road leave their gap in it.
  constexpr qint32 zacatek = -5;
  bool nakresleno = false;
  const QPixmap obraz = NamalujIkonu(VelikostPiktogramu, [&](QPainter& malir) {
    nakresleno = cesta.KresliUkazkuTypu(malir, zacatek, stred, VelikostPiktogramu - zacatek, stred);
  });
  return nakresleno ? obraz : QPixmap();
}

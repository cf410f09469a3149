/*
 * A size of zero or below keeps the size Qt gives a new font.
 */
#include "model/kresba/PismoQt.h"

QFont FontZPisma(const TPismo& pismo) {
  QFont font(pismo.Nazev);
  if (pismo.Velikost > 0) font.setPointSize(pismo.Velikost);
  return font;
}

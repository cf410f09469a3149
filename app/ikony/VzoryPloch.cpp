#include "app/ikony/VzoryPloch.h"

#include <QPainter>

#include "app/ikony/KresbaPiktogramu.h"
#include "mapview/TypyObjektu.h"
#include "model/Entita.h"

namespace {

// Symbols kept clear of the tile's edges, so that the tiles join without seams.
const char* Kresba(int typ) {
  switch (typ) {
    case 5:  // dwarf pine: low sprigs
      return "s1.1#2e6b30 M1.5 6.5 L4 3 L6.5 6.5 M4 3 V7 M9.5 14.5 L12 11 L14.5 14.5 M12 11 V15";
    case 8:  // orchard: trees in rows
      return "f#7cb85c O4 4 1.8 O12 12 1.8; s0.8#2e6b30 O4 4 1.8 O12 12 1.8";
    case 9:  // vineyard: bunches of grapes on their stakes
      return "s0.7#2e6b30 M4 1 V2.5 M12 9 V10.5;"
             "f#7b4a9c O3 3.3 1 O5 3.3 1 O4 5.1 1 O12 11.3 1 O14 11.3 1 O13 13.1 1";
    case 10:  // hop field: poles with climbing bines
      return "s0.8#5d4037 M4 1 V7.5 M12 8.5 V15;"
             "f#4c9a3a E4 2.8 1.5 0.9 E4 5.3 1.5 0.9 E12 10.8 1.5 0.9 E12 13.3 1.5 0.9";
    case 15:  // park: broad trees
      return "f#6d4c2f R3.6 5 0.8 2.8 R11.6 13 0.8 2.5; f#3f8f3a O4 3.8 2.3 O12 11.8 2.3";
  }
  return nullptr;
}

// The colour the map gives the type, which a patterned type shows only through its tile.
QColor BarvaTypu(int typ) {
  QImage misto(1, 1, QImage::Format_ARGB32);
  QPainter malir(&misto);
  TEntita objekt;
  objekt.Druh = EntitaPlocha;
  objekt.Typ = typ;
  objekt.NastavPero(malir, 0xFFFFFF, 0.0, 1.0);
  QColor barva = malir.pen().color();
  barva.setAlpha(255);
  return barva;
}

}  // namespace

QPixmap VzorPlochy(int typ) {
  const char* kresba = Kresba(typ);
  if (IndexVzoru(typ) < 0 || !kresba) return {};
  QPixmap dlazdice(VelikostPiktogramu, VelikostPiktogramu);
  dlazdice.fill(BarvaTypu(typ));
  QPainter malir(&dlazdice);
  malir.setRenderHint(QPainter::Antialiasing);
  KresliKresbu(malir, kresba, {}, false);
  return dlazdice;
}

/*
 * Maps five area types to bitmaps of the symbol list and sets the matching one as the texture of
 * the painter's brush.
 */
#include "mapview/TypyObjektu.h"

#include <QPainter>

#include "route/IkonyMist.h"

qint32 IndexVzoru(qint32 typ) {
  switch (typ) {
    case 5:
      return 139;
    case 8:
      return 135;
    case 9:
      return 136;
    case 10:
      return 137;
    case 15:
      return 138;
    default:
      return -1;
  }
}

bool NastavVzorPlochy(QPainter& malir, const TIkonyMist* ikony, qint32 typ) {
  const qint32 vzor = IndexVzoru(typ);
  // The null test must precede the reading of the list's size.
  if (vzor < 0 || !ikony || vzor >= ikony->Ikony.size() || ikony->Ikony[vzor].isNull())
    return false;
  QBrush stetec = malir.brush();
  stetec.setTexture(ikony->Ikony[vzor]);
  malir.setBrush(stetec);
  return true;
}

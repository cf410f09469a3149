#pragma once
// Geocaches as places of the open area: read ones added where they lie in it, the area's own
// gathered for a cache file. A cache is a place of the cache kind and never enters the area
// file.

#include <QList>
#include <QStringList>

#include "export/soubory/Kese.h"

class THlavicky;
class TOblast;
class TUzel;

struct TKeseVOblasti {
  QList<TUzel*> Pridane;  // appended to the area's places, in file order
  qint32 Mimo = 0;        // caches outside the area's box, left out
  QStringList Oblasti;    // installed areas holding those, each once, in the order met
};

// Every cache inside the area's box, edges included, becomes a place appended to the area: the
// code as its name, the text as its base text, the link, importance 1 and the position rounded
// to 6 decimals. No duplicate test.
TKeseVOblasti PridejKese(TOblast& oblast, const THlavicky& instalovane, const QList<TKes>& kese);
// The area's caches in place-list order.
QList<TKes> KeseOblasti(TOblast& oblast);

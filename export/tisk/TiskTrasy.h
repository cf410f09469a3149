#pragma once
// The printed route description: a row per place and a row per path in travel order, under a
// two-line heading on every landscape page.

#include <QString>

class QPrinter;
class TNazvyKonstant;
class TTrasa;
struct TIkonyMist;

// The places and paths an incomplete route misses are left out. False, with the reason, when
// the printer took no document.
bool TiskniTrasu(const TTrasa& trasa, QPrinter& tiskarna, const TIkonyMist& ikony,
                 const TNazvyKonstant& nazvy, QString& chyba);

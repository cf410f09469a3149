#pragma once
// The lowest id that the "Min" buttons of the path and object editors offer.

#include <QSet>
#include <QtGlobal>

#include "model/Prvky.h"

// With n listed items, the edited one among them: the smallest i from 0 to n - 2 that no item
// carries, n - 1 when all of them are taken (0 for a list of one). The cursor ends cleared.
template <class TSeznam>
qint32 NejnizsiVolneId(TSeznam& seznam) {
  QSet<qint32> pouzita;
  for (const auto* prvek : Prvky(seznam))
    if (prvek) pouzita.insert(prvek->Id);
  const qint32 n = seznam.Pocet();
  for (qint32 i = 0; i < n - 1; ++i)
    if (!pouzita.contains(i)) return i;
  return qMax(n - 1, 0);
}

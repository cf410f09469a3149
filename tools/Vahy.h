#pragma once
// Picking one row of a table: any row alike, or by the weights in its Vaha column.

#include <iterator>

#include "tools/Nahoda.h"

template <class TTabulka>
const auto& Nektery(TNahoda& nahoda, const TTabulka& radky) {
  return radky[nahoda.Pod(qint32(std::size(radky)))];
}

template <class TTabulka>
const auto& PodleVahy(TNahoda& nahoda, const TTabulka& radky) {
  int celkem = 0;
  for (const auto& r : radky) celkem += r.Vaha;
  qint32 los = nahoda.Pod(celkem);
  for (const auto& r : radky) {
    if (los < r.Vaha) return r;
    los -= r.Vaha;
  }
  return radky[std::size(radky) - 1];
}

#pragma once
// How a window's list is sorted: the column from 0 and the direction.

#include <QtGlobal>

struct TRazeni {
  qint32 Sloupec = 0;
  bool Vzestupne = true;
};

#pragma once
// How a window's list is sorted: the column from 0 and the direction.

#include <QtGlobal>

struct TRazeni {
  qint32 Sloupec = 0;
  bool Vzestupne = true;

  // A click on a column's title: the sort column turns its direction round, another column
  // becomes the sort column, ascending.
  void Klik(qint32 sloupec) {
    if (sloupec == Sloupec) Vzestupne = !Vzestupne;
    else *this = {sloupec, true};
  }
};

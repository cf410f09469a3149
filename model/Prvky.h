#pragma once
// The elements of a list with a built-in cursor, walked by count: a null entry reads the same as
// the end of a cursor walk, so counting is the only walk that sees every element.

#include <QList>

// The list's cursor ends cleared.
template <class TSeznam>
auto Prvky(TSeznam& seznam) {
  QList<decltype(seznam.Prvni())> prvky;
  prvky.reserve(seznam.Pocet());
  for (qint32 i = 0; i < seznam.Pocet(); ++i)
    prvky.append(i == 0 ? seznam.Prvni() : seznam.Dalsi());
  seznam.Dalsi();
  return prvky;
}

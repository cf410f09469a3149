#pragma once
// One row of a report list as data, for a window to show: the caption, the further cells with
// an image each, and the record the row stands for.

#include <QList>
#include <QString>
#include <QStringList>

template <class T>
struct TRadekSeznamu {
  QString Titulek;
  QStringList Bunky;
  QList<int> Obrazky;  // one per cell, -1 for none
  T* Data = nullptr;
};

#pragma once
// Record bytes written out by hand: control bytes as numbers, values as texts.

#include <QByteArray>
#include <QString>
#include <initializer_list>

#include "platform/Cp1250.h"

struct TKus {
  TKus(int bajt) : Bajty(1, char(bajt)) {}
  TKus(const char* text) : Bajty(DoCp1250(QString::fromUtf8(text))) {}
  QByteArray Bajty;
};

inline QByteArray Bajty(std::initializer_list<TKus> kusy) {
  QByteArray bajty;
  for (const TKus& k : kusy) bajty += k.Bajty;
  return bajty;
}

// The record of the worked example: places 12, 40, 41, paths 7, 9, named Okruh, 3.25 km, no note,
// difficulty 1, type 0.
inline QByteArray ZaznamOkruhu() {
  return Bajty({0, "12", 2, 1, "Okruh", 2, 2,   "3.25", 2,    3, 2,   4, "1",  2,
                5, "0",  2, 6, "12",    3, "7", 3,      "40", 3, "9", 3, "41", 1});
}

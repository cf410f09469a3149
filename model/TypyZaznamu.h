#pragma once
// The record-type bytes that open the blocks of an area file and of a single-route file.

#include <QtGlobal>

enum : quint8 {
  TypHlavicka = 0,
  TypMisto = 1,
  TypCesta = 2,
  TypMedium = 3,
  TypEntita = 4,
  TypTrasa = 5,  // only in a single-route file, as its last block
};

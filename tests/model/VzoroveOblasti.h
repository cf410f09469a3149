#pragma once
// The sample areas that the program ships with, copied into a test's area folder.

#include <QString>

#include "OblastPomucky.h"

// The area file, media file and stored-routes file of a sample area.
inline const char* const PriponyVzoru[] = {".obl", ".dat", ".lzk"};

inline QString Vzor(const char* nazev, const char* pripona) {
  return QStringLiteral(VZOROVE_OBLASTI "/") + nazev + pripona;
}

// Into the area folder of the test's program folder (TSlozkaTestu).
inline void ZkopirujVzor(const char* nazev) {
  for (const char* pripona : PriponyVzoru)
    ZapisSoubor(SouborOblasti(pripona, nazev), CtiSoubor(Vzor(nazev, pripona)));
}

#pragma once
// The sample areas that the program ships with, copied into a test's area folder.

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "tests/model/OblastPomucky.h"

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

// A sample area copied before, read as the main window reads it: linked when it is opened, not
// linked when it is to be joined into the open one.
inline std::unique_ptr<TOblast> CtiVzor(const char* nazev, bool propojit) {
  auto o = std::make_unique<TOblast>();
  o->NastavSoubor(nazev);
  const TNacteniOblasti cteni = o->Nacti(propojit, true, QString(), nullptr, 85);
  EXPECT_TRUE(cteni.Precteno) << nazev << cteni.Zprava.toStdString();
  return o;
}

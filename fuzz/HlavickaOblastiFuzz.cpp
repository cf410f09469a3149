// The header of an area file as the catalogue reads it when it scans the area folder.

#include "fuzz/Vstup.h"
#include "model/Slozky.h"
#include "model/Stat.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  ZapisVstup(SlozkaOblasti() + QStringLiteral("110.obl"), data, velikost);
  TStat stat;
  stat.NactiHlavickyOblasti();
  return 0;
}

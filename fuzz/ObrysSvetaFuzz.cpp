// The territory outline "svet.map" as the catalogue reads it at start.

#include "fuzz/Vstup.h"
#include "model/Slozky.h"
#include "model/oblast/Stat.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  ZapisVstup(SlozkaProgramu() + QStringLiteral("svet.map"), data, velikost);
  TStat stat;
  stat.NactiObrysSveta();
  return 0;
}

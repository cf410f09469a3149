// The headers of a stored-routes file, read without an area.

#include "fuzz/Vstup.h"
#include "model/Slozky.h"
#include "model/trasa/HlavickyTras.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  const QString soubor = SlozkaTras() + QStringLiteral("110.lzk");
  ZapisVstup(soubor, data, velikost);
  THlavickyTras hlavicky;
  TChybaCteni chyba;
  hlavicky.NactiZeSouboru(soubor, chyba);
  return 0;
}

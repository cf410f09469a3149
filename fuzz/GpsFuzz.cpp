// A GPS-utility track file imported as one new path.

#include "fuzz/SeznamyGps.h"
#include "fuzz/Vstup.h"
#include "model/Slozky.h"

namespace {

QString Soubor;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  Soubor = SlozkaProgramu() + QStringLiteral("stopa.gps");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  ZapisVstup(Soubor, data, velikost);
  QString chyba;
  TCestyVstupu cesty;
  cesty.ImportGps(Soubor, 0, chyba);
  return 0;
}

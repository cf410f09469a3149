// An OziExplorer track file imported as new paths, and its coordinate pairs read as a shape the
// way shape text files are read; an odd-sized input keeps the first and the last pair.

#include "fuzz/SeznamyGps.h"
#include "fuzz/Vstup.h"
#include "model/Body.h"
#include "model/Slozky.h"

namespace {

QString Soubor;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  Soubor = SlozkaProgramu() + QStringLiteral("stopa.plt");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  ZapisVstup(Soubor, data, velikost);
  QString chyba;
  TCestyVstupu cesty;
  cesty.ImportPlt(Soubor, 0, chyba);
  TBody tvar;
  tvar.NactiBodyZeSouboru(Soubor, velikost % 2 == 1, chyba);
  return 0;
}

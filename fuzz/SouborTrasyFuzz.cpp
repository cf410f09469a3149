// A single-route file (".t") opened as the program opens one: the area it names is read from
// the area folder into a new area, then the route file into that open area.

#include "fuzz/MalaOblast.h"
#include "fuzz/Vstup.h"
#include "model/Slozky.h"
#include "model/Stat.h"
#include "route/Trasa.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  NainstalujMalouOblast();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  const QString soubor = SlozkaProgramu() + QStringLiteral("trasa.t");
  ZapisVstup(soubor, data, velikost);
  // A new area each time: the route file's places and paths are read into the open area.
  TOblast oblast;
  TStat stat;
  delete stat.OtevriTrasu(soubor, oblast, nullptr).Trasa;
  return 0;
}

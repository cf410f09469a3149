// A bare route file, whose name ends with the id of the area it needs, read into that area
// while it is open: all its route records make one route.

#include "fuzz/MalaOblast.h"
#include "fuzz/Vstup.h"
#include "model/Slozky.h"
#include "model/Stat.h"
#include "route/Trasa.h"

namespace {

TOblast* Oblast = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  NainstalujMalouOblast();
  // Kept for the whole run: a bare route file only resolves its ids in the area.
  Oblast = OtevriMalouOblast().release();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  const QString soubor = SlozkaProgramu() + QStringLiteral("trasa.110");
  ZapisVstup(soubor, data, velikost);
  TStat stat;
  delete stat.OtevriTrasu(soubor, *Oblast, nullptr).Trasa;
  return 0;
}

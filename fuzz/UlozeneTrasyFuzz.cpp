// The stored routes of the open area, read from its ".lzk" file into its places and paths.

#include "fuzz/MalaOblast.h"
#include "fuzz/Vstup.h"
#include "model/Slozky.h"

namespace {

TOblast* Oblast = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  NainstalujMalouOblast();
  // Kept for the whole run: reading the stored routes replaces them and leaves the rest alone.
  Oblast = OtevriMalouOblast().release();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  ZapisVstup(SlozkaTras() + QStringLiteral("110.lzk"), data, velikost);
  Oblast->NactiTrasy(QString(), nullptr, nullptr, 0);
  return 0;
}

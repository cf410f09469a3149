// A diary file (".dnk") as the diary window reads it: its trips completed, written and read
// back.

#include "diary/soubory/Denik.h"
#include "fuzz/DvojiZapis.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  ZapisDvakrat<TDenik>(data, velikost, QStringLiteral("vstup.dnk"));
  return 0;
}

// A service log file (".svs") as the service log window reads it, written and read back.

#include "diary/soubory/Servis.h"
#include "fuzz/DvojiZapis.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  ZapisDvakrat<TServis>(data, velikost, QStringLiteral("vstup.svs"));
  return 0;
}

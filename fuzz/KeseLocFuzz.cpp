// A geocache .loc file read into a small area and written back.

#include "fuzz/KeseFuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  return CtiAZapisKese(data, velikost, true);
}

#pragma once
// Place and path lists that delete what a GPS reader appended to them when the input is done.

#include "model/UkazateleNaHrany.h"
#include "model/UkazateleNaUzly.h"

struct TMistaVstupu : TUkazateleNaUzly {
  ~TMistaVstupu() { SmazVse(); }
};

struct TCestyVstupu : TUkazateleNaHrany {
  ~TCestyVstupu() { SmazVse(); }
};

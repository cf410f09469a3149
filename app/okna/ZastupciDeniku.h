#pragma once
// The diary and service-log windows until their work is built: named, captioned and holding
// the controls and message texts that the language file and the window state reach.

#include "app/okna/Zastupce.h"

class TFStatistika : public TZastupce {
 public:
  TFStatistika();
};

extern TFStatistika* FStatistika;

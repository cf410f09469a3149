#pragma once
// The route and map windows until their work is built, one small class each: named,
// captioned and holding the controls and message texts that the language file and the window
// state reach.

#include "app/TextyOken.h"
#include "app/Zastupce.h"

class QCheckBox;
class QTreeWidget;

class TFPravitko : public TZastupce {
 public:
  TFPravitko();
  QTreeWidget* LV;
};

class TFVysvetlivky : public TZastupce {
 public:
  TFVysvetlivky();
};

class TFViceCest : public TZastupce {
 public:
  TFViceCest();
};

class TFTrasa : public TZastupce {
 public:
  TFTrasa();
  TTextyTrasa Texty;
  QCheckBox* CBDetaily;
  QTreeWidget* LVTrasy;
};

class TFDetailTrasy : public TZastupce {
 public:
  TFDetailTrasy();
};

class TFCesty : public TZastupce {
 public:
  TFCesty();
};

extern TFPravitko* FPravitko;
extern TFVysvetlivky* FVysvetlivky;
extern TFViceCest* FViceCest;
extern TFTrasa* FTrasa;
extern TFDetailTrasy* FDetailTrasy;
extern TFCesty* FCesty;

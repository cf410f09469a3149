#pragma once
// The route windows until their work is built, one small class each: named,
// captioned and holding the controls and message texts that the language file and the window
// state reach.

#include "app/TextyOken.h"
#include "app/Zastupce.h"

class QCheckBox;
class QTreeWidget;
class TTrasa;

class TFTrasa : public TZastupce {
 public:
  TFTrasa();
  TTextyTrasa Texty;
  QCheckBox* CBDetaily;
  QTreeWidget* LVTrasy;
  TRazeni RazeniTras;
};

class TFDetailTrasy : public TZastupce {
 public:
  TFDetailTrasy();
};

class TFCesty : public TZastupce {
 public:
  TFCesty();
};

extern TFTrasa* FTrasa;
extern TFDetailTrasy* FDetailTrasy;
extern TFCesty* FCesty;

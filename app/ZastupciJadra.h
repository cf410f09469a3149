#pragma once
// The route and bubble windows until their work is built, one small class each: named,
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

class TFBublina : public TZastupce {
 public:
  TFBublina();
};

class TFBublinaOblasti : public TZastupce {
 public:
  TFBublinaOblasti();
};

extern TFTrasa* FTrasa;
extern TFDetailTrasy* FDetailTrasy;
extern TFCesty* FCesty;
extern TFBublina* FBublina;
extern TFBublinaOblasti* FBublinaOblasti;

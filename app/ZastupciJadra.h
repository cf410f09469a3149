#pragma once
// The bubble windows until their work is built, one small class each: named and without
// controls of their own.

#include "app/Zastupce.h"

class TFBublina : public TZastupce {
 public:
  TFBublina();
};

class TFBublinaOblasti : public TZastupce {
 public:
  TFBublinaOblasti();
};

extern TFBublina* FBublina;
extern TFBublinaOblasti* FBublinaOblasti;

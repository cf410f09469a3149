#pragma once
// The settings dialog until it is built: the window of the settings object FNast, named and
// captioned, with the check lists the main window fills at its first activation, the sample
// text and the message text of the reset.

#include "app/TextyOken.h"
#include "app/Zastupce.h"

class QLineEdit;
class QListWidget;

class TFNastOkno : public TZastupce {
 public:
  TFNastOkno();
  TTextyNast Texty;
  // One row per itinerary column, per path class and per ski-trail marking value 1 to 9.
  QListWidget* CLBItinerar;
  QListWidget* CLBTrasaTyp;
  QListWidget* CLBTrasaZnaceniSport;
  QLineEdit* EMUkazkovyText;
};

extern TFNastOkno* FNastOkno;

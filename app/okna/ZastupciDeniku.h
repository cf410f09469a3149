#pragma once
// The diary and service-log windows until their work is built: named, captioned and holding
// the controls and message texts that the language file and the window state reach.

#include "app/jazyk/TextyOken.h"
#include "app/okna/Zastupce.h"

class QTreeWidget;

class TFNastDeniku : public TZastupce {
 public:
  TFNastDeniku();
};

class TFDenik : public TZastupce {
 public:
  TFDenik();
  TTextyDenik Texty;
  // Empty: no diary file.
  QString NazevDeniku;
  TRazeni RazeniVyletu;
  QTreeWidget* LVVylety;
  QTreeWidget* LVStatistika;
  // The itinerary columns as the settings size them; Tag -1 keeps it out of the window state.
  QTreeWidget* LVItinerar;
  QWidget* PDolni;
};

class TFVylet : public TZastupce {
 public:
  TFVylet();
  TTextyVylet Texty;
};

class TFStatistika : public TZastupce {
 public:
  TFStatistika();
};

extern TFNastDeniku* FNastDeniku;
extern TFDenik* FDenik;
extern TFVylet* FVylet;
extern TFStatistika* FStatistika;

#pragma once
// The export, GPS and geocaching windows until their work is built: named, captioned and
// holding the controls and message texts that the language file and the window state reach.

#include "app/jazyk/TextyOken.h"
#include "app/okna/Zastupce.h"

class QTreeWidget;

class TFGeocaching : public TZastupce {
 public:
  TFGeocaching();
  QTreeWidget* LVKese;
  TRazeni RazeniKesi;
};

class TFGps : public TZastupce {
 public:
  TFGps();
  QTreeWidget* LVTracks;
  QTreeWidget* LVRoutes;
  QTreeWidget* LVWpts;
  TRazeni RazeniWpts;
  TRazeni RazeniRoutes;
  TRazeni RazeniTracks;
};

class TFStopa : public TZastupce {
 public:
  TFStopa();
  QTreeWidget* LVTrack;
};

extern TFGeocaching* FGeocaching;
extern TFGps* FGps;
extern TFStopa* FStopa;

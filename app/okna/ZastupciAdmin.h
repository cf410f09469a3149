#pragma once
// The administration's windows until their work is built: named, captioned and holding the
// controls and message texts that the language file and the window state reach.

#include "app/jazyk/TextyOken.h"
#include "app/okna/Zastupce.h"
#include "admin/okna/RezimEditoru.h"
#include "nazvy/NazvyKonstant.h"

class QTreeWidget;

class TFAdmin : public TZastupce {
 public:
  TFAdmin();
  QTreeWidget* LVUzly;
  QTreeWidget* LVHrany;
  QTreeWidget* LVEntity;
  QTreeWidget* LVOblasti;
  // The lists of places, paths and objects.
  TRazeni RazeniMist;
  TRazeni RazeniCest;
  TRazeni RazeniObjektu;
};

extern TFAdmin* FAdmin;

#pragma once
// The export, GPS and geocaching windows until their work is built: named, captioned and
// holding the controls and message texts that the language file and the window state reach.

#include <QList>

#include <array>

#include "app/jazyk/TextyOken.h"
#include "app/okna/Zastupce.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QTreeWidget;

// The colour panels and the check boxes are listed by their names in the window state's order.
class TFExportHtml : public TZastupce {
 public:
  TFExportHtml();
  TTextyExportHtml Texty;
  // One row per itinerary column, filled by the main window at its first activation.
  QListWidget* CLBItinerar;
  std::array<QLineEdit*, 4> EFont;
  QLineEdit* EAdresar;
  QSpinBox* SEKomprese;
  std::array<QSpinBox*, 4> SEVelikost;
  QSpinBox* SESirkaProfilu;
  QSpinBox* SEVyskaProfilu;
  QSpinBox* SESirkaMapy;
  QSpinBox* SEVyskaMapy;
  QSpinBox* SESirkaPlochy;
  QList<QCheckBox*> Volby;
  QRadioButton* RBJpeg;
  QRadioButton* RBBmp;
  QRadioButton* RBStejnyNazev;
  QRadioButton* RBDefinovanyNazev;
  QList<QWidget*> Barvy;
};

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

extern TFExportHtml* FExportHtml;
extern TFGeocaching* FGeocaching;
extern TFGps* FGps;
extern TFStopa* FStopa;

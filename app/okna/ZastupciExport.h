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

class TFExport : public TZastupce {
 public:
  TFExport();
  TTextyExport Texty;
  QSpinBox* SESirkaProfilu;
  QSpinBox* SEVyskaProfilu;
  QSpinBox* SESirkaMapy;
  QSpinBox* SEVyskaMapy;
  QSpinBox* SEKomprese;
};

class TFExportObr : public TZastupce {
 public:
  TFExportObr();
  TTextyExportObr Texty;
  QRadioButton* RBProfil;
  QRadioButton* RBMapa;
  QSpinBox* SESirka;
  QSpinBox* SEVyska;
  QSpinBox* SEKomprese;
};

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

class TFExportGPX : public TZastupce {
 public:
  TFExportGPX();
  // Which route points are written; what is written: waypoints, route, track.
  qint32 CoExportovat = 0;
  std::array<quint8, 3> KamExportovat{};
};

extern TFExport* FExport;
extern TFExportObr* FExportObr;
extern TFExportHtml* FExportHtml;
extern TFExportGPX* FExportGPX;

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

extern TFExport* FExport;
extern TFExportObr* FExportObr;

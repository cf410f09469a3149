#pragma once
// The GPX options of a route export: which sections the file holds and which points its route
// section lists. The choice is kept for the whole run and in the window state between runs.

#include <QDialog>

#include "export/soubory/ExportGpx.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TFExportGPX : public QDialog {
  Q_OBJECT

 public:
  explicit TFExportGPX(QWidget* parent = nullptr);

  // Shows the kept choice modally; true when confirmed with OK, the new choice then kept.
  // Any combination may be confirmed, also no section at all.
  bool Proved();

  // The route-point buttons are enabled exactly while the route is written.
  void CBTrasaClick();
  void BOKClick();
  void BStornoClick();

  bool Potvrzeno = false;
  qint32 CoExportovat = GpxVsechnyBody;
  TSekceGpx KamExportovat = {0, 1, 0};

  QLabel* LExportovat;
  QCheckBox* CBBody;
  QCheckBox* CBStopa;
  QCheckBox* CBTrasa;
  QRadioButton* RBVse;
  QRadioButton* RBKrizovatky;
  QRadioButton* RBPojmenovanaMista;
  QPushButton* BOK;
  QPushButton* BStorno;
};

extern TFExportGPX* FExportGPX;

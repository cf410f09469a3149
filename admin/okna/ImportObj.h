#pragma once
// The bulk object import: GPS track files listed by the user become new map objects of the
// open area, all of the one class and kind chosen here, named and noted from the fields or from
// their file names, and listed in the administration panel's object list.

#include <QDialog>

#include "admin/ImportObjektu.h"
#include "admin/okna/SouboryImportu.h"
#include "nazvy/NazvyKonstant.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TOblast;

class TFImportObj : public QDialog {
  Q_OBJECT

 public:
  explicit TFImportObj(QWidget* parent = nullptr);

  // True when "&Start" ran to the end; a row is appended to seznam for every new object.
  bool Proved(TOblast* oblast, QTreeWidget* seznam, TNazvyKonstant nazvy);

  void CTypSelect();
  void BOKClick();
  TVolbyImportuObjektu Volby() const;

  QComboBox* CTyp;
  QComboBox* CDruh;
  QLineEdit* ENazev;
  QLineEdit* EPoznamka;
  QCheckBox* CBNazev;
  QCheckBox* CBPoznamka;
  QPushButton* BOK;
  QPushButton* BStorno;
  TSouboryImportu* Soubory;

 private:
  TOblast* oblast_ = nullptr;
  QTreeWidget* seznam_ = nullptr;
  TNazvyKonstant nazvy_;
  bool provedeno_ = false;
};

extern TFImportObj* FImportObj;

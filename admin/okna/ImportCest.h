#pragma once
// The bulk path import: GPS track files listed by the user become new paths of the open area,
// all with the one class, note, designation and markings chosen here, each joined at both ends
// to the nearest places and listed in the administration panel's path list.

#include <QDialog>

#include "admin/ImportCest.h"
#include "admin/okna/SouboryImportu.h"
#include "nazvy/NazvyKonstant.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class TOblast;
struct TIkonyMist;

class TFImportCest : public QDialog {
  Q_OBJECT

 public:
  explicit TFImportCest(QWidget* parent = nullptr);

  // True when "&Start" ran, whether or not a path was added; a row is appended to seznam for
  // every new path.
  bool Proved(TOblast* oblast, QTreeWidget* seznam, TNazvyKonstant nazvy);

  void BOKClick();
  // What the dialog's fields ask of every new path.
  TVolbyImportuCest Volby() const;

  // The symbol list of the class and marking images; none without it.
  const TIkonyMist* Ikony = nullptr;

  QComboBox* CTyp;
  QListWidget* LVZnaceniPesi;
  QListWidget* LVZnaceniSport;
  QLineEdit* MPoznamka;
  QLineEdit* ECislaTras;
  QSpinBox* SEKoeficientDelky;
  QPushButton* BOK;
  QPushButton* BStorno;
  TSouboryImportu* Soubory;

 private:
  TOblast* oblast_ = nullptr;
  QTreeWidget* seznam_ = nullptr;
  TNazvyKonstant nazvy_;
  bool provedeno_ = false;
};

extern TFImportCest* FImportCest;

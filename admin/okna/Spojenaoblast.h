#pragma once
// The area-link dialog: on which side a neighbouring area lies, its id, and whether line
// objects are cut at the seam when the two are joined.

#include <QDialog>

#include "nazvy/NazvyKonstant.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TStat;
struct TSpojOblast;

class TFSpojenaOblast : public QDialog {
  Q_OBJECT

 public:
  explicit TFSpojenaOblast(QWidget* parent = nullptr);

  // True when confirmed; only then are side, id (unless its field is empty) and clip flag
  // written into the link. An id below 0 shows as an empty field, 0 as "0". The side names
  // come from the names table.
  bool Uprav(TSpojOblast* spoj, TStat* stat, TNazvyKonstant nazvy);

  void BOblastiClick();
  // Refused, with the dialog left open, while the id field holds something that is no whole
  // number.
  void BOKClick();
  void BStornoClick();

  bool Potvrzeno = false;

  QLabel* LIDOblasti;
  QLineEdit* EIDOblasti;
  QPushButton* BOblasti;
  QLabel* LPoloha;
  QComboBox* CPoloha;
  QCheckBox* CBOdstranitHranicniObj;
  QPushButton* BOK;
  QPushButton* BStorno;

 private:
  TStat* stat_ = nullptr;
};

extern TFSpojenaOblast* FSpojenaOblast;

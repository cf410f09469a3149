#pragma once
// The split-path dialog: where along a path a new place lies, typed in km from either end place.
// The caller creates the place and splits the path itself.

#include <QDialog>

#include "admin/okna/TextyRozdeleni.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFRozdeleni : public QDialog {
  Q_OBJECT

 public:
  explicit TFRozdeleni(QWidget* parent = nullptr);

  // The ends' display names and the path's length in km; true when a distance below the length
  // was confirmed, then read from Vzdalenost.
  bool Proved(const QString& nazevA, const QString& nazevB, double delka);

  // Refused, with the dialog left open, while the field is empty or holds a lone "." or the
  // distance reaches the path's end.
  void BOKClick();
  void BStornoClick();

  // Km from end A; a distance typed from end B is turned round and rounded to metres.
  double Vzdalenost = 0;
  TTextyRozdeleni Texty;

  QLabel* LDelka;
  QLineEdit* EDelka;
  QLabel* Label1;
  QRadioButton* RBMisto1;
  QRadioButton* RBMisto2;
  QLabel* LDelkaCesty2;
  QLabel* LDelkaCesty;
  QPushButton* BOK;
  QPushButton* BStorno;

 private:
  bool potvrzeno_ = false;
  double delka_ = 0;
};

extern TFRozdeleni* FRozdeleni;

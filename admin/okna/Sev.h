#pragma once
// The seam dialog: the neighbouring area and the place there that is the same place as the
// one being edited.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TStat;
struct TSev;

class TFSev : public QDialog {
  Q_OBJECT

 public:
  explicit TFSev(QWidget* parent = nullptr);

  // True when confirmed; only then are the non-empty fields written into the seam, an id of 0
  // or less showing as an empty field. The catalogue feeds the area chooser.
  bool Uprav(TSev* sev, TStat* stat);

  void BOblastiClick();
  // Refused, with the dialog left open, while a field holds something that is no whole number.
  void BOKClick();
  void BStornoClick();

  bool Potvrzeno = false;

  QLabel* Label2;
  QLineEdit* EIDOblasti;
  QPushButton* BOblasti;
  QLabel* Label3;
  QLineEdit* EIDUzlu;
  QPushButton* BOK;
  QPushButton* BStorno;

 private:
  TStat* stat_ = nullptr;
};

extern TFSev* FSev;

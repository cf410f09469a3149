#pragma once
// The name prompt of the service log's Save as: it offers the name entered at its last use.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

class TFUlozit : public QDialog {
 public:
  explicit TFUlozit(QWidget* parent = nullptr);

  // Whether the user confirmed; the entered text is then in Nazev.
  bool Proved();

  bool Potvrzeno = false;
  QString Nazev;

  QLabel* Label1;
  QLineEdit* ENazev;
  QPushButton* BOK;
  QPushButton* BStorno;
};

extern TFUlozit* FUlozit;

#pragma once
// The diary's column settings: which of the trip list's columns are shown.

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class TFNastDeniku : public QDialog {
 public:
  explicit TFNastDeniku(QWidget* parent = nullptr);

  // Whether the user confirmed.
  bool Proved();

  bool Potvrzeno = false;
  QLabel* Label1;
  // One checkable item per trip-list column.
  QListWidget* CLBSloupce;
  QPushButton* BOK;
  QPushButton* BStorno;
};

extern TFNastDeniku* FNastDeniku;

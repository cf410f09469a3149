#pragma once
// The main window, owner of the shared model objects for the whole run.

#include <QMainWindow>

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
};

extern TForm1* Form1;

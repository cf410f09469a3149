#include "app/Unit1.h"

#include "app/Konstanty.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(TitulekOkna());
  resize(1000, 700);
}

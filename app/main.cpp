#include <QApplication>

#include "app/Unit1.h"

int main(int argc, char* argv[]) {
  QApplication aplikace(argc, argv);
  TForm1 okno;
  Form1 = &okno;
  okno.show();
  return aplikace.exec();
}

#include <QApplication>

#include "app/Unit1.h"
#include "app/ZpravaOkno.h"
#include "model/Zprava.h"

int main(int argc, char* argv[]) {
  QApplication aplikace(argc, argv);
  FZprava.NastavOdpovidace(ZobrazOknoZpravy);
  TForm1 okno;
  Form1 = &okno;
  okno.show();
  return aplikace.exec();
}

// The main window's diary and service log commands: each opens its window modally.

#include <QAction>
#include <QToolButton>

#include "app/hlavni/Unit1.h"
#include "diary/okna/Servis.h"

void TForm1::PropojDenik() {
  connect(MServis, &QAction::triggered, this, &TForm1::MServisClick);
  connect(BServis, &QToolButton::clicked, this, &TForm1::MServisClick);
}

void TForm1::MServisClick() {
  if (FServis) FServis->Zobraz();
}

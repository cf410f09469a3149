#include "komponenty/Vystredeni.h"

#include <QWidget>

#include "komponenty/OknaProgramu.h"

void VystredNaHlavnimOkne(QWidget& okno) {
  const QWidget* hlavni = HlavniOkno();
  if (!hlavni || hlavni == &okno || !hlavni->isVisible()) return;
  // A window that was never sized takes its size at the first show; it is wanted now.
  if (!okno.testAttribute(Qt::WA_Resized)) okno.adjustSize();
  okno.move(hlavni->frameGeometry().center() - okno.rect().center());
}

/*
 * Centres one window on another by their outer frames, and makes a dialog's confirm and cancel
 * buttons, which report through a caller's flag.
 */
#include "diary/okna/Soucasti.h"

#include <QDialog>
#include <QPushButton>

#include "komponenty/OknaProgramu.h"

void NaStredHlavnihoOkna(QWidget* okno) {
  const QWidget* hlavni = HlavniOkno();
  if (!hlavni || hlavni == okno) return;
  QRect ram = okno->frameGeometry();
  ram.moveCenter(hlavni->frameGeometry().center());
  okno->move(ram.topLeft());
}

std::pair<QPushButton*, QPushButton*> OkStorno(QDialog* okno, bool& potvrzeno) {
  auto* ok = Jmeno(new QPushButton(QStringLiteral("&OK")), "BOK");
  ok->setDefault(true);
  auto* storno = Jmeno(new QPushButton(QStringLiteral("&Storno")), "BStorno");
  // The flag is captured by reference and this handler only sets it to true, so it must outlive
  // the button and be cleared before each run.
  QObject::connect(ok, &QPushButton::clicked, okno, [okno, &potvrzeno] {
    potvrzeno = true;
    okno->accept();
  });
  QObject::connect(storno, &QPushButton::clicked, okno, &QDialog::reject);
  return {ok, storno};
}

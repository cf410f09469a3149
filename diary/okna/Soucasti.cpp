#include "diary/okna/Soucasti.h"

#include <QDialog>
#include <QPushButton>

std::pair<QPushButton*, QPushButton*> OkStorno(QDialog* okno, bool& potvrzeno) {
  auto* ok = Jmeno(new QPushButton(QStringLiteral("&OK")), "BOK");
  ok->setDefault(true);
  auto* storno = Jmeno(new QPushButton(QStringLiteral("&Storno")), "BStorno");
  QObject::connect(ok, &QPushButton::clicked, okno, [okno, &potvrzeno] {
    potvrzeno = true;
    okno->accept();
  });
  QObject::connect(storno, &QPushButton::clicked, okno, &QDialog::reject);
  return {ok, storno};
}

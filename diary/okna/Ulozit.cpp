/*
 * Asks for a name in a small modal dialog: Proved runs it, tells whether it was confirmed, and
 * copies the text to Nazev only in that case.
 */
#include "diary/okna/Ulozit.h"

#include <tuple>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "diary/okna/Soucasti.h"

TFUlozit* FUlozit = nullptr;

TFUlozit::TFUlozit(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FUlozit"));
  setWindowTitle(QString::fromUtf16(u"Uložit"));
  Label1 = new QLabel(QString::fromUtf16(u"Název"));
  Label1->setObjectName(QStringLiteral("Label1"));
  ENazev = new QLineEdit;
  ENazev->setObjectName(QStringLiteral("ENazev"));
  std::tie(BOK, BStorno) = OkStorno(this, Potvrzeno);

  auto* mrizka = new QGridLayout(this);
  mrizka->addWidget(Label1, 0, 0);
  mrizka->addWidget(ENazev, 0, 1, 1, 2);
  mrizka->addWidget(BOK, 1, 1);
  mrizka->addWidget(BStorno, 1, 2);
  mrizka->setColumnStretch(0, 1);
  setFixedSize(260, 80);
}

bool TFUlozit::Proved() {
  // The OK handler only sets the flag, so the last run's value has to go first. ENazev keeps its
  // text.
  Potvrzeno = false;
  Nazev.clear();
  ENazev->setFocus();
  NaStredHlavnihoOkna(this);
  exec();
  if (Potvrzeno) Nazev = ENazev->text();
  return Potvrzeno;
}

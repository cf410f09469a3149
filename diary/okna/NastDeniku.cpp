/*
 * Builds the column settings dialog and runs it modally. The list is created empty here and is
 * public, so its checkable items are put in from outside before Proved is called.
 */
#include "diary/okna/NastDeniku.h"

#include <tuple>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "diary/okna/Soucasti.h"

TFNastDeniku* FNastDeniku = nullptr;

TFNastDeniku::TFNastDeniku(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FNastDeniku"));
  setWindowTitle(QString::fromUtf16(u"Nastavení deníku"));
  Label1 = new QLabel(QString::fromUtf16(u"Zobrazené sloupce"));
  Label1->setObjectName(QStringLiteral("Label1"));
  CLBSloupce = new QListWidget;
  CLBSloupce->setObjectName(QStringLiteral("CLBSloupce"));
  CLBSloupce->setFixedSize(176, 278);
  std::tie(BOK, BStorno) = OkStorno(this, Potvrzeno);
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(BOK);
  tlacitka->addWidget(BStorno);
  auto* okno = new QVBoxLayout(this);
  okno->setContentsMargins(8, 8, 8, 8);
  okno->addWidget(Label1);
  okno->addWidget(CLBSloupce);
  okno->addLayout(tlacitka);
  // The window takes the size its layout asks for and cannot be resized.
  okno->setSizeConstraint(QLayout::SetFixedSize);
}

bool TFNastDeniku::Proved() {
  // Cleared before each run, so that a confirmation left from an earlier one is not returned
  // again.
  Potvrzeno = false;
  NaStredHlavnihoOkna(this);
  exec();
  return Potvrzeno;
}

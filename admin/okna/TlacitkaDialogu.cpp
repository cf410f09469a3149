/*
 * Gives a dialog its outer layout, with the content above a right-aligned button pair, and returns
 * the buttons for the caller to connect.
 */
#include "admin/okna/TlacitkaDialogu.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "komponenty/Komponenty.h"

TTlacitkaDialogu RozlozDialog(QDialog* okno, QLayout* obsah, const QString& ok,
                              const QString& storno) {
  auto* bOK = Pojmenuj(new QPushButton(ok), QStringLiteral("BOK"));
  bOK->setDefault(true);
  auto* bStorno = Pojmenuj(new QPushButton(storno), QStringLiteral("BStorno"));
  // Keeps OK the default button even while this one has the focus.
  bStorno->setAutoDefault(false);
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(bOK);
  tlacitka->addWidget(bStorno);
  auto* rozlozeni = new QVBoxLayout(okno);
  rozlozeni->addLayout(obsah);
  rozlozeni->addStretch();
  rozlozeni->addLayout(tlacitka);
  return {bOK, bStorno};
}

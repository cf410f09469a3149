/*
 * Collects file names in a list widget and lets its buttons follow what the list holds. The button
 * handlers change the rows and then call Povol, which derives the enabled states from the row
 * count and the selection. The constructor leaves the buttons enabled, so Vyprazdni has to run
 * before the dialog is shown to put them in their starting state. Soubory then reads the names
 * back from the rows, which are the sole store.
 */
#include "admin/okna/SouboryImportu.h"

#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "komponenty/Komponenty.h"
#include "model/Zprava.h"

TSouboryImportu::TSouboryImportu(QDialog* okno, const QString& filtr) : QObject(okno) {
  LVSoubory = Pojmenuj(new QListWidget(okno), QStringLiteral("LVSoubory"));
  BProchazet1 = Pojmenuj(new QPushButton(QStringLiteral("&Prochazet..."), okno),
                         QStringLiteral("BProchazet1"));
  BOdstranit =
      Pojmenuj(new QPushButton(QStringLiteral("&Odstranit"), okno), QStringLiteral("BOdstranit"));
  BOdstranitVse = Pojmenuj(new QPushButton(QString::fromUtf16(u"Odstranit &vše"), okno),
                           QStringLiteral("BOdstranitVse"));
  BOK = Pojmenuj(new QPushButton(QStringLiteral("&Start"), okno), QStringLiteral("BOK"));
  BStorno = Pojmenuj(new QPushButton(QStringLiteral("S&torno"), okno), QStringLiteral("BStorno"));
  connect(BStorno, &QPushButton::clicked, okno, &QDialog::reject);
  // The dialog pointer and the filter are captured by value, the filter being a parameter that is
  // gone by the time a click calls this.
  OD = [okno, filtr] {
    return QFileDialog::getOpenFileNames(okno, QString::fromUtf16(u"Importované soubory"),
                                         QString(), filtr);
  };
  connect(BProchazet1, &QPushButton::clicked, this, &TSouboryImportu::BProchazet1Click);
  connect(BOdstranit, &QPushButton::clicked, this, &TSouboryImportu::BOdstranitClick);
  connect(BOdstranitVse, &QPushButton::clicked, this, &TSouboryImportu::BOdstranitVseClick);
  connect(LVSoubory, &QListWidget::itemSelectionChanged, this, &TSouboryImportu::Povol);
}

// The title label has no parent until the caller sets this layout on a widget.
QLayout* TSouboryImportu::Rozlozeni() {
  auto* soubory = new QHBoxLayout;
  soubory->addWidget(LVSoubory, 1);
  auto* tlacitka = new QVBoxLayout;
  for (QPushButton* b : {BProchazet1, BOdstranit, BOdstranitVse}) tlacitka->addWidget(b);
  tlacitka->addStretch(1);
  soubory->addLayout(tlacitka);
  auto* start = new QHBoxLayout;
  start->addStretch(1);
  start->addWidget(BOK);
  start->addWidget(BStorno);
  auto* rozlozeni = new QVBoxLayout;
  rozlozeni->addWidget(new QLabel(QString::fromUtf16(u"Importované soubory")));
  rozlozeni->addLayout(soubory, 1);
  rozlozeni->addLayout(start);
  return rozlozeni;
}

void TSouboryImportu::Vyprazdni() {
  LVSoubory->clear();
  Povol();
}

QStringList TSouboryImportu::Soubory() const {
  QStringList soubory;
  for (int i = 0; i < LVSoubory->count(); ++i) soubory << LVSoubory->item(i)->text();
  return soubory;
}

void TSouboryImportu::Povol() {
  const bool soubory = LVSoubory->count() > 0;
  BOdstranit->setEnabled(soubory && !LVSoubory->selectedItems().isEmpty());
  BOdstranitVse->setEnabled(soubory);
  BOK->setEnabled(soubory);
}

// Adding rows changes no selection, so the selection signal cannot be relied on here and Povol is
// called directly. A cancelled choice adds nothing.
void TSouboryImportu::BProchazet1Click() {
  if (OD) LVSoubory->addItems(OD());
  Povol();
}

void TSouboryImportu::BOdstranitClick() {
  // Deleting an item takes it out of its list widget; selectedItems returns a separate list, so
  // the deletions do not disturb the loop.
  qDeleteAll(LVSoubory->selectedItems());
  Povol();
}

void TSouboryImportu::BOdstranitVseClick() { Vyprazdni(); }

void TSouboryImportu::OznamChyby(const QString& uvod, const QStringList& chyby) {
  if (chyby.isEmpty()) return;
  FZprava.Zobraz(uvod + QLatin1Char('\n') + chyby.join(QLatin1Char('\n')), TFZprava::IkonaVarovani,
                 TFZprava::TlacitkaOK);
}

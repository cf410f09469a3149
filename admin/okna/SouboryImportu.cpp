#include "admin/okna/SouboryImportu.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "komponenty/Komponenty.h"

TSouboryImportu::TSouboryImportu(QWidget* okno, QPushButton* start, const QString& filtr)
    : QObject(okno), start_(start) {
  LVSoubory = Pojmenuj(new QListWidget(okno), QStringLiteral("LVSoubory"));
  BProchazet1 = Pojmenuj(new QPushButton(QStringLiteral("&Prochazet..."), okno),
                         QStringLiteral("BProchazet1"));
  BOdstranit =
      Pojmenuj(new QPushButton(QStringLiteral("&Odstranit"), okno), QStringLiteral("BOdstranit"));
  BOdstranitVse = Pojmenuj(new QPushButton(QString::fromUtf16(u"Odstranit &vše"), okno),
                           QStringLiteral("BOdstranitVse"));
  OD = [okno, filtr] { return QFileDialog::getOpenFileNames(okno, QString(), QString(), filtr); };
  connect(BProchazet1, &QPushButton::clicked, this, &TSouboryImportu::BProchazet1Click);
  connect(BOdstranit, &QPushButton::clicked, this, &TSouboryImportu::BOdstranitClick);
  connect(BOdstranitVse, &QPushButton::clicked, this, &TSouboryImportu::BOdstranitVseClick);
  connect(LVSoubory, &QListWidget::itemSelectionChanged, this, &TSouboryImportu::Povol);
}

QLayout* TSouboryImportu::Rozlozeni() {
  auto* soubory = new QHBoxLayout;
  soubory->addWidget(LVSoubory, 1);
  auto* tlacitka = new QVBoxLayout;
  for (QPushButton* b : {BProchazet1, BOdstranit, BOdstranitVse}) tlacitka->addWidget(b);
  tlacitka->addStretch(1);
  soubory->addLayout(tlacitka);
  return soubory;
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
  start_->setEnabled(soubory);
}

void TSouboryImportu::BProchazet1Click() {
  if (OD) LVSoubory->addItems(OD());
  Povol();
}

void TSouboryImportu::BOdstranitClick() {
  qDeleteAll(LVSoubory->selectedItems());
  Povol();
}

void TSouboryImportu::BOdstranitVseClick() { Vyprazdni(); }

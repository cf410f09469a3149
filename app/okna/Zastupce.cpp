/*
 * Supplies the building blocks for simple dialogs: a derived constructor calls the helpers one
 * after another, and each creates a control, names it, appends it to the single column and returns
 * it for the caller to keep. The order of the calls is therefore the order on screen. The controls
 * belong to the dialog through its layout, so the returned pointers must not be deleted or used
 * after it is gone.
 */
#include "app/okna/Zastupce.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "komponenty/Komponenty.h"

TZastupce::TZastupce(const QString& jmeno, const QString& titulek, QWidget* parent)
    : QDialog(parent), rozlozeni_(new QVBoxLayout(this)) {
  setObjectName(jmeno);
  setWindowTitle(titulek);
}

QCheckBox* TZastupce::Zaskrtavaci(const QString& jmeno, const QString& titulek, bool zaskrtnuto) {
  auto* volba = Pojmenuj(new QCheckBox(titulek), jmeno);
  volba->setChecked(zaskrtnuto);
  rozlozeni_->addWidget(volba);
  return volba;
}

std::pair<QRadioButton*, QRadioButton*> TZastupce::Prepinace(const QString& jmeno1,
                                                             const QString& titulek1,
                                                             const QString& jmeno2,
                                                             const QString& titulek2) {
  // The pair gets a widget of its own because Qt makes radio buttons exclude each other within one
  // parent. Placed straight in the dialog, two pairs would act as one set of four.
  auto* dvojice = new QWidget;
  auto* rozlozeni = new QHBoxLayout(dvojice);
  auto* prvni = Pojmenuj(new QRadioButton(titulek1), jmeno1);
  auto* druhy = Pojmenuj(new QRadioButton(titulek2), jmeno2);
  prvni->setChecked(true);
  rozlozeni->addWidget(prvni);
  rozlozeni->addWidget(druhy);
  rozlozeni_->addWidget(dvojice);
  return {prvni, druhy};
}

QSpinBox* TZastupce::Cislo(const QString& jmeno, int hodnota) {
  auto* cislo = Pojmenuj(new QSpinBox, jmeno);
  // The range has to come before the value: a new spin box stops at 99, so 500 would be cut to 99.
  cislo->setRange(0, 100000);
  cislo->setValue(hodnota);
  rozlozeni_->addWidget(cislo);
  return cislo;
}

QLineEdit* TZastupce::Pole(const QString& jmeno, const QString& text) {
  auto* pole = Pojmenuj(new QLineEdit(text), jmeno);
  rozlozeni_->addWidget(pole);
  return pole;
}

QComboBox* TZastupce::Vyber(const QString& jmeno, const QStringList& polozky) {
  auto* vyber = Pojmenuj(new QComboBox, jmeno);
  vyber->addItems(polozky);
  rozlozeni_->addWidget(vyber);
  return vyber;
}

QTreeWidget* TZastupce::Seznam(const QString& jmeno, const QStringList& sloupce) {
  QTreeWidget* seznam = SeznamSloupcu(jmeno, sloupce);
  rozlozeni_->addWidget(seznam);
  return seznam;
}

QListWidget* TZastupce::SeznamVoleb(const QString& jmeno) {
  auto* seznam = Pojmenuj(new QListWidget, jmeno);
  rozlozeni_->addWidget(seznam);
  return seznam;
}

QWidget* TZastupce::Panel(const QString& jmeno) {
  auto* panel = Pojmenuj(new QWidget, jmeno);
  rozlozeni_->addWidget(panel);
  return panel;
}

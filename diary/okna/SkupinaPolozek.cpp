/*
 * Keeps an editable box, its two buttons and a list file in step. A change of the box's text runs
 * Zmena, which looks the text up among the entries and switches the buttons; Pridej and Odeber
 * change the entries and pass the whole list to Uloz. NactiDoBoxu fills the box with its signals
 * blocked, so a caller that has the buttons must run Zmena afterwards.
 */
#include "diary/okna/SkupinaPolozek.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "diary/soubory/SeznamPolozek.h"
#include "model/Slozky.h"
#include "model/Zprava.h"

namespace {

QStringList Polozky(const QComboBox* box) {
  QStringList polozky;
  for (int i = 0; i < box->count(); ++i) polozky += box->itemText(i);
  return polozky;
}

}  // namespace

void NastavUpravitelnyBox(QComboBox* box) {
  box->setEditable(true);
  box->setCompleter(nullptr);
  box->setInsertPolicy(QComboBox::NoInsert);
}

void NactiDoBoxu(QComboBox* box, const QString& soubor) {
  QStringList polozky;
  if (!NactiPolozky(SlozkaDeniku() + soubor, polozky)) return;
  const QSignalBlocker ticho(box);
  const QString text = box->currentText();
  // Clearing also empties the edit text, and adding to an empty box can make the first entry
  // current, so the saved text goes back last.
  box->clear();
  box->addItems(polozky);
  box->setCurrentIndex(-1);
  box->setEditText(text);
}

TSkupinaPolozek::TSkupinaPolozek(QComboBox* box, QPushButton* pridat, QPushButton* odstranit,
                                 QString soubor)
    : QObject(box), box_(box), pridat_(pridat), odstranit_(odstranit), soubor_(std::move(soubor)) {
  NastavUpravitelnyBox(box_);
  pridat_->setEnabled(false);
  odstranit_->setEnabled(false);
  connect(box_, &QComboBox::editTextChanged, this, [this] { Zmena(); });
  connect(pridat_, &QPushButton::clicked, this, [this] { Pridej(); });
  connect(odstranit_, &QPushButton::clicked, this, [this] { Odeber(); });
}

void TSkupinaPolozek::Nacti() { NactiDoBoxu(box_, soubor_); }

void TSkupinaPolozek::Zmena() {
  if (meni_) return;
  // Selecting an entry rewrites the edit text and re-enters through editTextChanged; the flag ends
  // that inner call at once.
  meni_ = true;
  const QString text = box_->currentText();
  const qsizetype i = NajdiPolozku(Polozky(box_), text);
  // With "Horské" as entry 0, typing "horské" gives i = 0 and a differing text, so the entry's
  // spelling replaces the typed one.
  if (i >= 0 && (box_->currentIndex() != i || text != box_->itemText(int(i))))
    box_->setCurrentIndex(int(i));
  pridat_->setEnabled(!text.isEmpty() && i < 0);
  odstranit_->setEnabled(i >= 0);
  meni_ = false;
}

void TSkupinaPolozek::Pridej() {
  const QString text = box_->currentText();
  {
    const QSignalBlocker ticho(box_);
    box_->addItem(text);
    box_->setCurrentIndex(box_->count() - 1);
  }
  pridat_->setEnabled(false);
  odstranit_->setEnabled(true);
  Uloz();
}

void TSkupinaPolozek::Odeber() {
  const int i = box_->currentIndex();
  if (i < 0) return;
  {
    const QSignalBlocker ticho(box_);
    // Removing the current entry changes the edit text; the saved copy lets the user add the entry
    // straight back.
    const QString text = box_->currentText();
    box_->removeItem(i);
    box_->setCurrentIndex(-1);
    box_->setEditText(text);
  }
  pridat_->setEnabled(true);
  odstranit_->setEnabled(false);
  Uloz();
}

void TSkupinaPolozek::Uloz() {
  QString chyba;
  if (!UlozPolozky(SlozkaDeniku() + soubor_, Polozky(box_), chyba))
    FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
}

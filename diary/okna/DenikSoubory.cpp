// The diary window's files: opening, a new diary, saving, saving under another name, the
// unsaved-changes question and closing.

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QTreeWidget>

#include "diary/okna/Denik.h"
#include "diary/okna/RadkySeznamu.h"
#include "diary/soubory/CteniZaznamu.h"
#include "komponenty/DialogUlozeni.h"
#include "komponenty/PlochaObrazu.h"
#include "model/Zprava.h"

namespace {

const QString Pripona = QStringLiteral(".dnk");

// The comparison ignores case, so "Trip.DNK" stays as it is, while "trip" becomes "trip.dnk" and
// "trip.txt" becomes "trip.txt.dnk".
QString SPriponou(QString soubor) {
  if (!soubor.toLower().endsWith(Pripona)) soubor += Pripona;
  return soubor;
}

}  // namespace

// The enabled state of the save command is itself the flag of unsaved changes, so enabling or
// disabling MUlozit elsewhere also changes what the closing question sees.
bool TFDenik::Zmeneny() const { return MUlozit->isEnabled(); }

void TFDenik::NastavTitulek() {
  setWindowTitle(NazevDeniku.isEmpty()
                     ? Texty.FDenik
                     : Texty.FDenik + QStringLiteral(" - ") + QFileInfo(NazevDeniku).fileName());
}

void TFDenik::PovolExport() { MExport->setEnabled(LVVylety->topLevelItemCount() > 0); }

void TFDenik::Otevri() {
  // The trip shown goes with its list: its detail, its route and the commands on it.
  LVVyletySelectItem(vybrany_, false);
  // The rows still point to trips of the old diary until NaplnSeznam replaces them, which is why
  // the selection is dropped before this line.
  denik_ = std::make_unique<TDenik>();
  const TNacteni nacteni = denik_->Nacti(NazevDeniku);
  // Remembered for Chraneny: writing a partly read diary over its own file would lose the part
  // that was not read.
  neuplny_ = nacteni.Stav == TNacteni::Castecne || nacteni.Stav == TNacteni::Necitelne;
  nacistZnovu_ = false;
  NaplnSeznam(LVVylety, denik_->VyplnSeznam(), ILPocasiVetry);
  Serad();
  MUlozit->setEnabled(false);
  PovolExport();
  NastavTitulek();
  if (neuplny_) FZprava.Zobraz(nacteni.Zprava, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
}

void TFDenik::OtevriSoubor(QString soubor) {
  NazevDeniku = SPriponou(std::move(soubor));
  VymazTrasu();
  Otevri();
}

void TFDenik::MOtevritClick() {
  if (!DotazNaUlozeni()) return;
  const QString soubor = DialogSouboru(false);
  if (!soubor.isEmpty()) OtevriSoubor(soubor);
}

void TFDenik::MNovyClick() {
  if (!DotazNaUlozeni()) return;
  LVVyletySelectItem(vybrany_, false);
  denik_ = std::make_unique<TDenik>();
  NazevDeniku.clear();
  neuplny_ = false;
  nacistZnovu_ = false;
  LVVylety->clear();
  IProfil->Bitmapa().fill(Qt::white);
  IProfil->update();
  MUlozit->setEnabled(false);
  PovolExport();
  NastavTitulek();
}

// Refuses, with a message, only when the last reading was incomplete and the target is the file it
// came from.
bool TFDenik::Chraneny(const QString& soubor) {
  if (!neuplny_ || !StejnySoubor(soubor, NazevDeniku)) return false;
  FZprava.Zobraz(ZpravaNeprepisu(NazevDeniku), TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
  return true;
}

// Reports its own failures but leaves the flag of changes alone; the callers clear it after a true
// result.
bool TFDenik::Zapis(const QString& soubor) {
  if (Chraneny(soubor)) return false;
  QString chyba;
  if (denik_->Uloz(soubor, chyba)) return true;
  FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
  return false;
}

void TFDenik::MUlozitClick() {
  if (MUlozit->isEnabled() && Zapis(NazevDeniku)) MUlozit->setEnabled(false);
}

// With nothing to save under the present name, which includes a diary without a name, the button
// offers saving under another one.
void TFDenik::BUlozitClick() {
  if (MUlozit->isEnabled()) MUlozitClick();
  else UlozJako();
}

bool TFDenik::UlozJako() {
  const QString zvoleny = DialogSouboru(true);
  if (zvoleny.isEmpty()) return false;
  const QString soubor = SPriponou(zvoleny);
  // A diary not read whole may well be saved elsewhere; over its own file it is refused unasked.
  if (Chraneny(soubor) || !SmiNahraditSoubor(soubor)) return false;
  if (!Zapis(soubor)) return false;
  // The name changes only after a successful write, so a failed attempt leaves the window on its
  // former file. The new file holds all that is in memory, hence neuplny_ is cleared.
  NazevDeniku = soubor;
  neuplny_ = false;
  MUlozit->setEnabled(false);
  NastavTitulek();
  return true;
}

// True means the caller may go on and drop the diary; a cancelled question or a failed save gives
// false.
bool TFDenik::DotazNaUlozeni() {
  // A diary without a name never enables MUlozit, so it counts as unsaved once it has a trip.
  if (!Zmeneny() && !(NazevDeniku.isEmpty() && denik_->Pocet() > 0)) return true;
  switch (FZprava.Zobraz(Texty.UlozitDenik, TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNeStorno)) {
    case TFZprava::Ano:
      if (!Zmeneny()) return UlozJako();
      if (!Zapis(NazevDeniku)) return false;
      MUlozit->setEnabled(false);
      return true;
    case TFZprava::Ne:
      // The declined changes must not count as saved at the next opening.
      nacistZnovu_ = !NazevDeniku.isEmpty();
      return true;
    default: return false;
  }
}

void TFDenik::showEvent(QShowEvent* udalost) {
  QDialog::showEvent(udalost);
  if (!NazevDeniku.isEmpty() && (denik_->Pocet() == 0 || nacistZnovu_)) Otevri();
}

void TFDenik::reject() {
  if (DotazNaUlozeni()) QDialog::reject();
}

// The event is refused and reject decides instead, so the window's close button and Escape ask the
// same question.
void TFDenik::closeEvent(QCloseEvent* udalost) {
  udalost->ignore();
  reject();
}

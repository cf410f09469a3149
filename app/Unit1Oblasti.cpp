// The area steps that start-up and shutdown call: opening the areas of a list, opening and
// closing one area, and the save question at the close.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>

#include "app/Konstanty.h"
#include "app/Progress.h"
#include "app/Unit1.h"
#include "mapview/Mapa.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Texty.h"
#include "model/Zprava.h"
#include "route/Trasa.h"

namespace {

// The two shares passed along with Progress, 85 for reading the area and 10 for filling the place
// list, come to 95. OtevriOblast sets Progress back to 0 itself at its end.
constexpr int PodilCteni = 85;
constexpr int PodilSeznamu = 10;

}  // namespace

// Missing areas are looked for before the save question, so a list that can't be opened leaves the
// open area untouched. False means an area is not installed or the user did not let the open one
// go.
bool TForm1::OtevriOblasti(const QString& seznam) {
  const QString chybejici = TStat::NajdiChybejiciOblast(seznam);
  if (!chybejici.isEmpty()) {
    FZprava.Zobraz(chybejici + QStringLiteral(": ") + Texty.OblastNenainstalovana,
                   TFZprava::IkonaInfo, TFZprava::TlacitkaOK);
    return false;
  }
  if (!DotazUlozitOblast()) return false;
  // Only the first name of the list is opened here: "a;b;c" gives "a", and a list without a
  // semicolon gives the whole text.
  const QString prvni = seznam.section(u';', 0, 0);
  // An area already open from the same file is kept and not read again. Either way Oblast is set
  // for the title below.
  if (!Oblast || Oblast->Soubor != prvni) {
    if (Oblast) ZavriOblast();
    OtevriOblast(prvni);
  }
  setWindowTitle(SpojeneOblasti ? TitulekOkna() : TitulekOkna(Oblast->Jmeno));
  return true;
}

// Expects that no area is open: it overwrites the pointer and appends to LVMista, so ZavriOblast
// has to run first.
void TForm1::OtevriOblast(const QString& nazev) {
  Oblast = new TOblast;
  Oblast->NastavSoubor(nazev);
  Oblast->Nacti(true, true, {}, Progress, PodilCteni);
  for (const TRadekUzlu& radek :
       Oblast->NaplnSeznamMist(MRezimAdmin->isChecked(), Progress, PodilSeznamu)) {
    auto* polozka = new QTreeWidgetItem(LVMista, {radek.Titulek});
    // The row holds a bare pointer typed as void*, so a reader must take it out as void* and cast
    // it back.
    polozka->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(radek.Uzel)));
  }
  for (QAction* a : {MOtevritTrasu->menuAction(), MOtevritReg, MOtevritZnacene, MGeocaching, MGps,
                     MPravitko, MImport->menuAction()})
    a->setEnabled(true);
  for (QToolButton* b : {BOtevritReg, BOtevritZnacene, BGeocaching, BGps, BPravitko, BCelaMapa,
                         BPriblizitMapu, BOddalitMapu})
    b->setEnabled(true);
  MAdministrace->menuAction()->setEnabled(MRezimAdmin->isChecked());
  BAdministrace->setEnabled(MRezimAdmin->isChecked());
  Progress->Nastav(0);
}

// The list is emptied before the area is deleted, because its rows hold bare node pointers. Mapa
// is already null when ZavriTrasu runs.
void TForm1::ZavriOblast() {
  delete Mapa;
  Mapa = nullptr;
  ZavriTrasu(true);
  LVMista->clear();
  delete Oblast;
  Oblast = nullptr;
  // Without this the next area would start out marked as changed and bring up the save question.
  NastavZmenuOblasti(false);
  for (QAction* a : {MOtevritTrasu->menuAction(), MAdministrace->menuAction(), MGeocaching, MGps,
                     MImport->menuAction(), MPravitko})
    a->setEnabled(false);
  for (QToolButton* b :
       {BAdministrace, BGeocaching, BGps, BPravitko, BCelaMapa, BPriblizitMapu, BOddalitMapu})
    b->setEnabled(false);
  MRezimAdmin->setEnabled(true);
  MStrankaOblasti->clear();
  MStrankaOblasti->menuAction()->setEnabled(false);
  EMisto->clear();
  setWindowTitle(TitulekOkna());
  SpojeneOblasti = false;
  IdSpojenychOblasti.clear();
  SouborTrasy.clear();
}

// True lets the caller go on: nothing to save, saved, or saving declined. On Yes the result of
// UlozOblast decides, so a refused overwrite or a failed write stops the caller too.
bool TForm1::DotazUlozitOblast() {
  if (!Oblast || !OblastZmenena()) return true;
  switch (FZprava.Zobraz(NahradPrvni(Texty.UlozitOblast, QStringLiteral("#"), Oblast->Jmeno),
                         TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNeStorno)) {
    case TFZprava::Ano:
      return UlozOblast();
    case TFZprava::Ne:
      return true;
    default:
      return false;
  }
}

bool TForm1::UlozOblast() {
  if (FZprava.Zobraz(Texty.PrepsatOblast, TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNe) !=
      TFZprava::Ano)
    return false;
  QString chyba;
  if (!Oblast->Uloz(&chyba)) {
    FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
    return false;
  }
  // Reached only after a successful write, so a failed one keeps the area marked as changed.
  NastavZmenuOblasti(false);
  return true;
}

// The changed mark has no field of its own; it is the enabled state of the save button. Enabling
// that button elsewhere would mark the area as changed.
bool TForm1::OblastZmenena() const { return BUlozitOblast->isEnabled(); }

void TForm1::NastavZmenuOblasti(bool zmenena) {
  MUlozitOblast->setEnabled(zmenena);
  BUlozitOblast->setEnabled(zmenena);
}

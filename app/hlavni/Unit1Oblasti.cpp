// Opening and closing the area, the question whether to save it and the save, and the commands
// that choose the area to open.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>

#include "app/nastaveni/ZobrazeniZNastaveni.h"
#include "app/hlavni/Unit1.h"
#include "app/nastaveni/Nastaveni.h"
#include "export/okna/Geocaching.h"
#include "export/okna/Gps.h"
#include "komponenty/Komponenty.h"
#include "komponenty/Otevrioblast.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/PosuvnikMapy.h"
#include "komponenty/Progress.h"
#include "mapview/Mapa.h"
#include "mapview/okna/Pravitko.h"
#include "model/Texty.h"
#include "model/Zprava.h"
#include "model/kresba/PismoQt.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/Stat.h"
#include "model/trasa/Trasa.h"
#include "nazvy/Konstanty.h"

namespace {

// Two shares of the progress bar: 85 goes to the reading of the area and 10 to the filling of the
// place list, 95 together.
constexpr int PodilCteni = 85;
constexpr int PodilSeznamu = 10;

}  // namespace

// Takes area names parted by semicolons and returns false, with the open area untouched, when one
// is not installed or the user backs out of the save question.
bool TForm1::OtevriOblasti(const QString& seznam) {
  const QString chybejici = TStat::NajdiChybejiciOblast(seznam);
  if (!chybejici.isEmpty()) {
    FZprava.Zobraz(chybejici + QStringLiteral(": ") + Texty.OblastNenainstalovana,
                   TFZprava::IkonaInfo, TFZprava::TlacitkaOK);
    return false;
  }
  if (!DotazUlozitOblast()) return false;
  // The closing semicolon makes the prefix test compare whole names. With "10" open, the list
  // "101" becomes "101;", which does not start with "10;", while "10;12" leaves "12;" to be
  // joined.
  QString zbyva = seznam + u';';
  if (Oblast) {
    // The open areas stay when the list begins with them.
    const QString otevrene = Oblast->Soubor + u';';
    if (zbyva.startsWith(otevrene))
      zbyva.remove(0, otevrene.size());
    else
      ZavriOblast();
  }
  // After a close the first name opens an area and sets Oblast, so the names after it are joined
  // to it. If the list held just the open areas, nothing is left and the loop does not run.
  for (const QString& nazev : zbyva.split(u';', Qt::SkipEmptyParts)) {
    if (Oblast)
      PripojOblast(nazev);
    else
      OtevriOblast(nazev);
  }
  setWindowTitle(Oblast && !SpojeneOblasti ? TitulekOkna(Oblast->Jmeno) : TitulekOkna());
  return true;
}

// Expects that no area is open, because the pointer in Oblast is overwritten without a delete;
// callers run ZavriOblast first. Oblast is set even when the reading fails, so the result, not the
// pointer, tells whether the file was read.
bool TForm1::OtevriOblast(const QString& nazev, QString* vynechano) {
  ZrusMereniPravitka();
  Oblast = new TOblast;
  Oblast->NastavSoubor(nazev);
  // An area file that went away after the catalogue was read leaves the area empty.
  const TNacteniOblasti nacteni = Oblast->Nacti(true, true, {}, Progress, PodilCteni);
  if (!nacteni.Precteno) FZprava.Zobraz(nacteni.Zprava, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
  NaplnSeznamMist(PodilSeznamu);

  delete Mapa;
  Mapa = new TMapa;
  if (FNast) {
    // The font goes into the member, not a local, because the map view is given its address and
    // outlives this call.
    PismoMapy = FontZPisma(FNast->MapaFont);
    Mapa->NastavZobrazeni(ZobrazeniMapy(*FNast, &PismoMapy, MRezimAdmin->isChecked(),
                                        MZobrazovatOznaceni->isChecked()));
  }
  NakresliCelouOblast();

  for (QAction* a : {MOtevritTrasu->menuAction(), MOtevritReg, MOtevritZnacene, MGeocaching, MGps,
                     MPravitko, MImport->menuAction()})
    a->setEnabled(true);
  for (QToolButton* b : {BOtevritReg, BOtevritZnacene, BGeocaching, BGps, BPravitko, BCelaMapa,
                         BPriblizitMapu, BOddalitMapu})
    b->setEnabled(true);
  MAdministrace->menuAction()->setEnabled(MRezimAdmin->isChecked());
  BAdministrace->setEnabled(MRezimAdmin->isChecked());

  // The geocaching and GPS windows take the area with their work.
  if (FPravitko) FPravitko->NastavMapu(Mapa);
  // The windows are handed the pointers only now, when both the area and its new map view exist.
  if (FGps) FGps->NastavOblast(Oblast, Mapa, Stat);
  if (FGeocaching) FGeocaching->NastavOblast(Oblast, Mapa, Stat);
  PridejStrankuOblasti(*Oblast);
  Progress->Nastav(0);
  NaplnPripojitOblast();
  // A failed reading has already shown its message, so the caller gets the text only with a
  // successful one.
  if (vynechano && nacteni.Precteno) *vynechano = nacteni.Zprava;
  return nacteni.Precteno;
}

// Asks nothing about unsaved changes; callers put the question first. The order matters: windows
// that hold the map or the area are given null, then the map, the route and the place rows go, and
// the area is deleted last.
void TForm1::ZavriOblast() {
  // The ruler lets go of the map view before it goes.
  if (FPravitko) {
    FPravitko->NastavMapu(nullptr);
    if (FPravitko->isVisible()) FPravitko->close();
  }
  if (FGps) FGps->NastavOblast(nullptr, nullptr, Stat);
  if (FGeocaching) FGeocaching->NastavOblast(nullptr, nullptr, Stat);
  delete Mapa;
  Mapa = nullptr;
  IMapa->ZrusRamecek();
  ZavriTrasu(true);
  // The rows carry raw pointers to the area's places, so they go before the area does.
  LVMista->clear();
  delete Oblast;
  Oblast = nullptr;
  if (FGeocaching) FGeocaching->LVKese->clear();

  // OtevriOblast does not reset this mark, so without this line the next area would open as
  // already changed.
  NastavZmenuOblasti(false);
  for (QAction* a : {MOtevritTrasu->menuAction(), MAdministrace->menuAction(), MGeocaching, MGps,
                     MImport->menuAction(), MPravitko})
    a->setEnabled(false);
  for (QToolButton* b :
       {BAdministrace, BGeocaching, BGps, BPravitko, BCelaMapa, BPriblizitMapu, BOddalitMapu})
    b->setEnabled(false);
  for (TPosuvnikMapy* posuvnik : {SBMapaHoriz, SBMapaVert}) {
    posuvnik->Hodnoty.Povoleny = false;
    posuvnik->Ukaz();
  }
  MRezimAdmin->setEnabled(true);
  MStrankaOblasti->clear();
  MStrankaOblasti->menuAction()->setEnabled(false);
  EMisto->clear();
  setWindowTitle(TitulekOkna());
  // OtevriOblastDialogem and the window caption read this flag; left set, a single area opened
  // later would count as joined.
  SpojeneOblasti = false;
  IdSpojenychOblasti.clear();
  SouborTrasy.clear();
}

void TForm1::NaplnSeznamMist(int podil) {
  LVMista->clear();
  if (!Oblast) return;
  for (const TRadekUzlu& radek :
       Oblast->NaplnSeznamMist(MRezimAdmin->isChecked(), Progress, podil)) {
    auto* polozka = new QTreeWidgetItem(LVMista, {radek.Titulek});
    // The pointer is borrowed from the area, so a row is valid only while that area and its place
    // exist.
    polozka->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(radek.Uzel)));
  }
}

// True means the caller may go on: nothing to save, saved, or changes given up with No. Storno, a
// refused overwrite and a failed save all give false and stop the caller.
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
  // A save that failed leaves the area marked as changed, so that it is offered again.
  QString chyba;
  if (!Oblast->Uloz(&chyba)) {
    FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
    return false;
  }
  NastavZmenuOblasti(false);
  return true;
}

// The save button's enabled state is itself the record of unsaved changes, so enabling or
// disabling it elsewhere would change whether the save question is asked.
bool TForm1::OblastZmenena() const { return BUlozitOblast->isEnabled(); }

void TForm1::NastavZmenuOblasti(bool zmenena) {
  MUlozitOblast->setEnabled(zmenena);
  BUlozitOblast->setEnabled(zmenena);
}

void TForm1::OtevriOblastDialogem() {
  if (!DotazUlozitOblast() || !DotazUlozitTrasu()) return;
  if (!FOblast || !FOblast->VyberMapu(Stat->Hlavicky)) return;
  const QString nazev = FOblast->KodOblasti;
  if (Oblast) {
    // Choosing the area that is already open alone does nothing, but with joined areas the same
    // choice closes them and opens that one by itself.
    if (nazev == Oblast->Soubor && !SpojeneOblasti) return;
    ZavriOblast();
  }
  OtevriOblast(nazev);
  setWindowTitle(TitulekOkna(Oblast->Jmeno));
}

void TForm1::MOtevritOblastClick() { OtevriOblastDialogem(); }

void TForm1::MUlozitOblastClick() { UlozOblast(); }

void TForm1::PopUpMapaOblastClick(const QAction* polozka) {
  // The menu item's tag is the area's name as a number, so tag 12 opens "12".
  PrejdiNaOblast(QString::number(Tag(polozka)));
  MenuOtevreno = false;
}

// Unlike the dialog, this closes and reads the area again even when it is the one already open.
void TForm1::PrejdiNaOblast(const QString& nazev) {
  if (!DotazUlozitOblast() || !DotazUlozitTrasu()) return;
  if (Oblast) ZavriOblast();
  OtevriOblast(nazev);
  // An area that could not be read leaves none open, and the plain caption.
  setWindowTitle(Oblast ? TitulekOkna(Oblast->Jmeno) : TitulekOkna());
}

void TForm1::PropojPrikazyOblasti() {
  connect(MOtevritOblast, &QAction::triggered, this, &TForm1::MOtevritOblastClick);
  connect(BOtevritOblast, &QToolButton::clicked, this, &TForm1::MOtevritOblastClick);
  connect(MUlozitOblast, &QAction::triggered, this, &TForm1::MUlozitOblastClick);
  connect(BUlozitOblast, &QToolButton::clicked, this, &TForm1::MUlozitOblastClick);
}

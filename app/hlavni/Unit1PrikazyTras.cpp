// The route commands: a new route, a stored route or a route file opened, the route saved back
// where it came from, among the area's stored routes or into a route file, reversed, closed
// into a loop, and the question whether to save it before it goes.

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>

#include "app/hlavni/Unit1.h"
#include "app/nastaveni/Nastaveni.h"
#include "komponenty/DialogUlozeni.h"
#include "komponenty/PolozkyMist.h"
#include "komponenty/Progress.h"
#include "mapview/okna/Pravitko.h"
#include "model/Uzel.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/Stat.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "nazvy/Konstanty.h"
#include "route/KnihovnaZnacenych.h"
#include "route/okna/Cesty.h"
#include "route/okna/Detailtrasy.h"
#include "route/okna/Otevritrasu.h"
#include "route/profil/Profil.h"

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

constexpr int PodilTras = 100;

// The single-route file's extension; older bare route files add three characters to it.
const QString PriponaTrasy = QStringLiteral(".t");

// Only the last two characters count, in either case: "a.t" and "a.T" are single-route files,
// while "a.tabc" ends in "bc" and is read by the other way in OtevriTrasu.
bool JeSamostatnaTrasa(const QString& soubor) { return soubor.right(2).toLower() == PriponaTrasy; }

QString SDialogem(QWidget* okno, bool ulozit) {
  if (ulozit)
    return VyberSouborKUlozeni(okno, T(u"Uložit trasu do souboru"), T(u"Samostatné trasy (*.t)"),
                               QString(), TDialogUlozeni::KdyzNeniNaKonci);
  // The first pattern admits the older files with three more characters after ".t". A cancelled
  // dialog gives an empty name, which the callers take as the end of the command.
  return QFileDialog::getOpenFileName(okno, T(u"Otevřít trasu ze souboru"), {},
                                      T(u"Samostatné trasy (*.t??? *.t)"));
}

void Chyba(const QString& zprava) {
  FZprava.Zobraz(zprava, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
}

}  // namespace

void TForm1::PropojPrikazyTras() {
  // A menu item and its button run the same method, so the two cannot drift apart. Commands that
  // have no button pass nullptr.
  const auto propoj = [this](QAction* polozka, QToolButton* tlacitko, void (TForm1::*prikaz)()) {
    connect(polozka, &QAction::triggered, this, prikaz);
    if (tlacitko) connect(tlacitko, &QToolButton::clicked, this, prikaz);
  };
  propoj(MNovaTrasa, BNovaTrasa, &TForm1::MNovaTrasaClick);
  propoj(MOtevritReg, BOtevritReg, &TForm1::MOtevritTrasuClick);
  propoj(MOtevritSoub, BOtevritTrasu, &TForm1::MImportTrasyClick);
  propoj(MOtevritZnacene, BOtevritZnacene, &TForm1::MOtevritZnaceneClick);
  propoj(MUlozitTrasu, BUlozitTrasu, &TForm1::MUlozitTrasuClick);
  propoj(MUlozitReg, nullptr, &TForm1::MUlozitTrasuJakoClick);
  propoj(MUlozitSoub, nullptr, &TForm1::MExportTrasyClick);
  propoj(MExportHtml, nullptr, &TForm1::MExportHtmlClick);
  propoj(MOtocitTrasu, BOtocitTrasu, &TForm1::MOtocitTrasuClick);
  propoj(MUzavritTrasu, BUzavritTrasu, &TForm1::MUzavritTrasuClick);
  propoj(MVlastnostiTrasy, nullptr, &TForm1::MVlastnostiTrasyClick);
  propoj(MVlastnostiCest, nullptr, &TForm1::MVlastnostiCestClick);
}

// Takes ownership of the new route and frees the old one. The new route must therefore be a
// separate object; callers pass a copy or a freshly made route, built before the old one is
// deleted.
void TForm1::NahradTrasu(TTrasa* nova) {
  // The profile stays: its places and paths are the area's, not the route's.
  delete Trasa;
  Trasa = nova;
  // Has to follow the assignment, because until then Trasa points to freed memory.
  PredejTrasu();
}

// The area's name appears only while a single area is open; joined areas and no area give the
// plain title. The addition, if there is one, follows after " : ".
void TForm1::NastavTitulek(const QString& dalsi) {
  QString titulek = Oblast && !SpojeneOblasti ? TitulekOkna(Oblast->Jmeno) : TitulekOkna();
  if (!dalsi.isEmpty()) titulek += QStringLiteral(" : ") + dalsi;
  setWindowTitle(titulek);
}

// True means the caller may drop the route: there is nothing to save, the user refused, or the
// save succeeded. A failed or cancelled save counts as Storno, so edits are not lost by going on.
bool TForm1::DotazUlozitTrasu() {
  if (!Trasa || !TrasaZmenena) return true;
  switch (FZprava.Zobraz(Texty.UlozitTrasu, TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNeStorno)) {
    case TFZprava::Ano:
      return UlozTrasuZpet();
    case TFZprava::Ne:
      return true;
    default:
      return false;
  }
}

// The file comes first, then the area's stored routes, and a route with neither origin asks for a
// file.
bool TForm1::UlozTrasuZpet() {
  if (!SouborTrasy.isEmpty()) return ZapisSouborTrasy(SouborTrasy);
  // The open route is a copy of the stored one, so a further copy is handed over and Trasa stays
  // owned by this window.
  if (TrasaOblasti) return UlozTrasuDoOblasti(Trasa, Trasa->Kopie(true));
  return UlozTrasuDoSouboru();
}

bool TForm1::ZapisSouborTrasy(const QString& soubor) {
  QString chyba;
  // The area's Soubor goes into the call with the route, so an area must be open here. OtevriTrasu
  // later compares the same value with the list it reads from the route file.
  if (!TOblast::UlozTrasu(soubor, *Trasa, Oblast->Soubor, &chyba)) {
    Chyba(chyba);
    return false;
  }
  TrasaZmenena = false;
  MUlozitTrasu->setEnabled(false);
  BUlozitTrasu->setEnabled(false);
  return true;
}

// The stored routes are read once, on first need. There is no return value: after a failed reading
// the callers recognise it by Oblast->Trasy being still empty.
void TForm1::NactiTrasyOblasti() {
  if (Oblast->Trasy) return;
  const TNacteniOblasti cteni = Oblast->NactiTrasy({}, nullptr, Progress, PodilTras);
  Progress->Nastav(0);
  if (!cteni.Precteno) Chyba(cteni.Zprava);
}

// Takes ownership of nova on each path: it is deleted when the stored routes cannot be read and
// otherwise passed to them. A caller must not delete it after a false result. The old route, if
// given, is taken out first, so the new one replaces it.
bool TForm1::UlozTrasuDoOblasti(const TTrasa* stara, TTrasa* nova) {
  Progress->Nastav(0);
  NactiTrasyOblasti();
  if (!Oblast->Trasy) {
    delete nova;
    return false;
  }
  if (stara) Oblast->Trasy->Odeber(stara);
  const QString nazev = nova->Jmeno;
  Oblast->Trasy->Pridej(nova);
  QString chyba, upozorneni;
  // A save can succeed and still bring a warning, so chyba is shown only on failure and upozorneni
  // only on success.
  const bool ulozeno = Oblast->UlozTrasy(Progress, PodilTras, &chyba, &upozorneni);
  Progress->Nastav(0);
  // The route stays changed, so that the save is offered again.
  if (!ulozeno) {
    Chyba(chyba);
    return false;
  }
  if (!upozorneni.isEmpty()) FZprava.Zobraz(upozorneni, TFZprava::IkonaInfo, TFZprava::TlacitkaOK);
  setWindowTitle(TitulekOkna(Oblast->Jmeno) + QStringLiteral(" : ") + nazev);
  MUlozitTrasu->setEnabled(false);
  BUlozitTrasu->setEnabled(false);
  TrasaZmenena = false;
  TrasaOblasti = true;
  return true;
}

bool TForm1::UlozTrasuJako() {
  if (!Trasa || !Oblast || !FTrasa) return false;
  // The dialog works on a copy, so cancelling it leaves the open route untouched. Until it is
  // handed to UlozTrasuDoOblasti, the copy belongs to this method and is deleted on the way out.
  auto* kopie = Trasa->Kopie(true);
  NactiTrasyOblasti();
  if (!Oblast->Trasy ||
      !FTrasa->UlozJako(Oblast, Oblast->Trasy.get(), kopie, &ILItinerar, NazvyKonstant)) {
    delete kopie;
    return false;
  }
  // The stored routes own the copy from here on.
  if (!UlozTrasuDoOblasti(FTrasa->VybranaTrasa, kopie)) return false;
  // The stored routes keep the first copy, so the window needs its own; sharing one object would
  // let NahradTrasu delete a stored route later.
  NahradTrasu(kopie->Kopie(true));
  return true;
}

bool TForm1::UlozTrasuDoSouboru() {
  if (!Trasa || !Oblast) return false;
  QString soubor = VyberSouborTrasy ? VyberSouborTrasy(true) : SDialogem(this, true);
  if (soubor.isEmpty()) return false;
  // The extension is added unless it is there in either case: "a" becomes "a.t", "A.T" stays, and
  // "a.txt" becomes "a.txt.t".
  if (!soubor.toLower().endsWith(PriponaTrasy)) soubor += PriponaTrasy;
  if (!ZapisSouborTrasy(soubor)) return false;
  // Remembered only after a successful write, so a failed one does not change where the next save
  // goes.
  SouborTrasy = soubor;
  NastavTitulek(QFileInfo(soubor).fileName());
  return true;
}

// Expects Trasa and SouborTrasy to be set already, since the title is made from them. The places
// are appended to the list, which has to be empty beforehand.
void TForm1::ZobrazOtevrenouTrasu() {
  Progress->Nastav(0);
  ZobrazTrasu(true, true, true, Progress, PodilTras);
  if (!SBProfilHoriz->isHidden() && SBProfilHoriz->isEnabled()) SBProfilHoriz->setValue(0);
  PovolPrikazyTrasy();
  for (QAction* a : {MNovaTrasa, MVlastnostiTrasy}) a->setEnabled(true);
  BNovaTrasa->setEnabled(true);
  // Comes after PovolPrikazyTrasy, so that saving ends up disabled for a route that has just been
  // opened and not changed.
  MUlozitTrasu->setEnabled(false);
  BUlozitTrasu->setEnabled(false);
  TrasaZmenena = false;
  NastavTitulek(!SouborTrasy.isEmpty() ? QFileInfo(SouborTrasy).fileName() : Trasa->Jmeno);
  for (TUzel* uzel : Trasa->VsechnyUzly())
    if (uzel) LVPruchoziMista->addTopLevelItem(PolozkaMista(ILItinerar, uzel));
  Progress->Nastav(0);
  // An incomplete route is still shown and stays open; the user is only told about it.
  if (!Trasa->Kompletni)
    FZprava.Zobraz(Texty.ChybaTrasy, TFZprava::IkonaInfo, TFZprava::TlacitkaOK);
}

// Closes the present route without asking, so the caller has to offer the save first, as
// MImportTrasyClick does. If a later step fails, the old route is not brought back.
void TForm1::OtevriTrasu(const QString& soubor) {
  ZavriTrasu(true);
  QString chyba;
  const QString oblasti = TStat::NactiSeznamOblastiTrasy(soubor, &chyba);
  if (oblasti.isEmpty()) {
    Chyba(chyba);
    return;
  }
  // The areas are opened again only when they differ from those already open.
  if ((!Oblast || Oblast->Soubor != oblasti) && !OtevriOblasti(oblasti)) return;
  // The route's ids are those of exactly these areas: a join that failed leaves others.
  if (!Oblast || Oblast->Soubor != oblasti) return;

  const bool samostatna = JeSamostatnaTrasa(soubor);
  const TNacteniOblasti cteni = samostatna ? Oblast->Nacti(false, false, soubor, Progress, 1)
                                           : Oblast->NactiTrasy(soubor, nullptr, Progress, 1);
  if (!cteni.Trasa) {
    Progress->Nastav(0);
    if (!cteni.Zprava.isEmpty()) Chyba(cteni.Zprava);
    return;
  }
  NahradTrasu(cteni.Trasa);
  // A file of the other kind is not remembered, so a later save asks for a new file instead of
  // writing over it.
  SouborTrasy = samostatna ? soubor : QString();
  ZobrazOtevrenouTrasu();
  TrasaOblasti = false;
}

void TForm1::OtevriVybranouTrasu(const TTrasa& vybrana, bool trasaOblasti) {
  LVPruchoziMista->clear();
  // The window gets its own copy, and the chosen route stays with its owner: the stored routes in
  // one case, MOtevritZnaceneClick in the other. The flag trasaOblasti then decides whether a save
  // goes back to the area.
  NahradTrasu(vybrana.Kopie(true));
  SouborTrasy.clear();
  ZobrazOtevrenouTrasu();
  TrasaOblasti = trasaOblasti;
}

void TForm1::MNovaTrasaClick() {
  if (DotazUlozitTrasu()) ZavriTrasu(true);
}

void TForm1::MOtevritTrasuClick() {
  // The question comes last in the condition, so the user is not asked to save when the command
  // could not go on anyway.
  if (!Oblast || !FTrasa || !DotazUlozitTrasu()) return;
  NactiTrasyOblasti();
  if (Oblast->Trasy &&
      FTrasa->Otevri(Oblast, Oblast->Trasy.get(), &ILItinerar, NazvyKonstant,
                     MRezimAdmin->isChecked()) &&
      FTrasa->VybranaTrasa)
    OtevriVybranouTrasu(*FTrasa->VybranaTrasa, true);
}

void TForm1::MOtevritZnaceneClick() {
  if (!Oblast || !FTrasa) return;
  TTrasa* vybrana = OtevriZnacenouTrasu(*Oblast, [this](TUkazateleNaTrasy& knihovna) {
    return FTrasa->Otevri(Oblast, &knihovna, &ILItinerar, NazvyKonstant, false)
               ? FTrasa->VybranaTrasa
               : nullptr;
  });
  if (!vybrana) return;
  OtevriVybranouTrasu(*vybrana, false);
  // The route returned by OtevriZnacenouTrasu belongs to this method; OtevriVybranouTrasu has made
  // its copy by now.
  delete vybrana;
}

void TForm1::MImportTrasyClick() {
  if (!DotazUlozitTrasu()) return;
  const QString soubor = VyberSouborTrasy ? VyberSouborTrasy(false) : SDialogem(this, false);
  if (!soubor.isEmpty()) OtevriTrasu(soubor);
}

void TForm1::MUlozitTrasuClick() {
  if (!Trasa) return;
  // Only a changed route with a known origin is saved back. An unchanged one, or one without an
  // origin, goes to the choice of a file.
  if (TrasaZmenena && (!SouborTrasy.isEmpty() || TrasaOblasti))
    UlozTrasuZpet();
  else
    UlozTrasuDoSouboru();
}

void TForm1::MUlozitTrasuJakoClick() { UlozTrasuJako(); }

void TForm1::MExportTrasyClick() { UlozTrasuDoSouboru(); }

void TForm1::MOtocitTrasuClick() {
  if (!Trasa) return;
  const int pocet = LVPruchoziMista->topLevelItemCount();
  // Swaps pairs from both ends towards the middle: of five items, 0 goes with 4 and 1 with 3,
  // while item 2 stays in place.
  for (int i = 0; i < pocet / 2; ++i)
    ProhodPolozky(LVPruchoziMista->topLevelItem(i), LVPruchoziMista->topLevelItem(pocet - 1 - i));
  MUlozitTrasu->setEnabled(true);
  BUlozitTrasu->setEnabled(true);
  TrasaZmenena = true;
  // Otoc runs before NahradTrasu deletes the route it reads from.
  NahradTrasu(Trasa->Otoc());
  ZobrazTrasu(true, false, false, Progress, PodilTras);
  if (!SBProfilHoriz->isHidden() && SBProfilHoriz->isEnabled())
    SBProfilHoriz->setValue(SBProfilHoriz->maximum());
  Progress->Nastav(0);
}

void TForm1::MUzavritTrasuClick() {
  const int pocet = LVPruchoziMista->topLevelItemCount();
  if (pocet == 0) return;
  TUzel* prvni = UzelPolozky(LVPruchoziMista->topLevelItem(0));
  // The first place is added behind the last one unless it is there already. A list with a single
  // item compares it with itself, so nothing is added.
  if (prvni != UzelPolozky(LVPruchoziMista->topLevelItem(pocet - 1)))
    PridejMistoDoTrasy(pocet, prvni);
}

void TForm1::MVlastnostiTrasyClick() {
  if (!Trasa || !FDetailTrasy) return;
  // A false result leaves the route unmarked, so no save is offered.
  if (!FDetailTrasy->Proved(Trasa, TFDetailTrasy::RezimUpravy, NazvyKonstant)) return;
  MUlozitTrasu->setEnabled(true);
  BUlozitTrasu->setEnabled(true);
  TrasaZmenena = true;
}

void TForm1::MVlastnostiCestClick() {
  if (!Trasa || !Oblast || !FCesty) return;
  if (FCesty->ZmenCesty(*Oblast, *Trasa, Progress, NazvyKonstant)) {
    // The edit concerns paths of the area, so the area is marked as changed, and the route is then
    // searched again over the changed paths.
    NastavZmenuOblasti(true);
    NajdiTrasu(false, false);
  }
  Progress->Nastav(0);
}

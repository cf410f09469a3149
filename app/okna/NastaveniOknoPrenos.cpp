// The settings dialog's controls filled from the settings object and taken back into it, and
// the list of languages.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>

#include <array>
#include <vector>

#include "app/jazyk/NactiJazyk.h"
#include "app/nastaveni/Nastaveni.h"
#include "app/okna/NastaveniOkno.h"
#include "komponenty/BarevnyPanel.h"
#include "model/CelaCast.h"
#include "model/Slozky.h"

namespace {

// One row ties a check box to a bool field through pointers to members. The same table drives
// filling and reading back, so a new option needs one row and cannot be carried in one direction
// only.
struct TVazbaVolby {
  QCheckBox* TFNastOkno::*Ovladac;
  bool TFNast::*Pole;
};

// In the order the controls are filled: the click rules that follow some of them see the
// earlier ones already filled.
const TVazbaVolby VazbyProfilu[] = {
    {&TFNastOkno::CBPMinY, &TFNast::ProfilMinY},
    {&TFNastOkno::CBPMaxY, &TFNast::ProfilMaxY},
    {&TFNastOkno::CBPPesiZnaceni, &TFNast::ProfilPesiZnaceni},
    {&TFNastOkno::CBPSportZnaceni, &TFNast::ProfilCykloZnaceni},
    {&TFNastOkno::CBPTypMista, &TFNast::ProfilTypMista},
    {&TFNastOkno::CBPNazev, &TFNast::ProfilNazev},
    {&TFNastOkno::CBPMrizkaX, &TFNast::ProfilMrizkaX},
    {&TFNastOkno::CBPMrizkaY, &TFNast::ProfilMrizkaY},
    {&TFNastOkno::CBPPoznMist, &TFNast::ProfilPoznMist},
    {&TFNastOkno::CBPPoznCest, &TFNast::ProfilPoznCest},
    {&TFNastOkno::CBPNebe, &TFNast::ProfilNebe},
    {&TFNastOkno::CBPZeme, &TFNast::ProfilZeme},
    {&TFNastOkno::CBPTypCesty, &TFNast::ProfilTypCesty},
    {&TFNastOkno::CBPKrivka, &TFNast::ProfilKrivka},
    {&TFNastOkno::CBPPodkladNazvu, &TFNast::ProfilPodkladNazvu},
    {&TFNastOkno::CBPPohostin, &TFNast::ProfilPohostin},
    {&TFNastOkno::CBPBublina, &TFNast::ProfilBublina},
};

// Propoj attaches no click rules to these boxes, so their order is free, unlike in the profile's
// table. Mind the names: CBMSportZnaceni is bound to MapaCykloZnaceni.
const TVazbaVolby VazbyMapy[] = {
    {&TFNastOkno::CBMPesiZnaceni, &TFNast::MapaPesiZnaceni},
    {&TFNastOkno::CBMSportZnaceni, &TFNast::MapaCykloZnaceni},
    {&TFNastOkno::CBMTypMista, &TFNast::MapaTypMista},
    {&TFNastOkno::CBMTypSamotnehoMista, &TFNast::MapaTypSamotnehoMista},
    {&TFNastOkno::CBMNazev, &TFNast::MapaNazev},
    {&TFNastOkno::CBMSamotnyNazev, &TFNast::MapaSamotnyNazev},
    {&TFNastOkno::CBMNazevObjektu, &TFNast::MapaNazevObjektu},
    {&TFNastOkno::CBMObjekty, &TFNast::MapaObjekty},
    {&TFNastOkno::CBMPodkladNazvu, &TFNast::MapaPodkladNazvu},
    {&TFNastOkno::CBMOznacovatNazvy, &TFNast::MapaOznacovatNazvy},
    {&TFNastOkno::CBMBublina, &TFNast::MapaBublina},
    {&TFNastOkno::CBMMeritko, &TFNast::MapaMeritko},
    {&TFNastOkno::CBMCislaTras, &TFNast::MapaCislaTras},
    {&TFNastOkno::CBMPohostin, &TFNast::MapaPohostin},
    {&TFNastOkno::CBMTuristickeZnamky, &TFNast::MapaTuristickeZnamky},
};

// CBTZimniZnaceniCest is stored in TrasaPouzeZnaceneCesty and also decides whether the list of
// ski-trail markings is enabled. CBTZakaz is carried although FormCreate hides it.
const TVazbaVolby VazbyTrasy[] = {
    {&TFNastOkno::CBTrasaOkamzite, &TFNast::TrasaOkamzite},
    {&TFNastOkno::CBTZimniZnaceniCest, &TFNast::TrasaPouzeZnaceneCesty},
    {&TFNastOkno::CBTZakaz, &TFNast::TrasaZakaz},
};

const TVazbaVolby VazbyProstredi[] = {
    {&TFNastOkno::CBCOtevreniOblasti, &TFNast::ProstrediOtevreniOblasti},
    {&TFNastOkno::CBCZalohovatOblast, &TFNast::ProstrediZalohovatOblast},
    {&TFNastOkno::CBCZalohovatTrasy, &TFNast::ProstrediZalohovatTrasy},
    {&TFNastOkno::CBCUplneSeznamy, &TFNast::ProstrediUplneSeznamy},
};

// A switch shown by a pair of radio buttons: on checks the first, off the second.
struct TVazbaDvojice {
  QRadioButton* TFNastOkno::*Zapnuto;
  QRadioButton* TFNastOkno::*Vypnuto;
  bool TFNast::*Pole;
};

const TVazbaDvojice VazbyDvojic[] = {
    {&TFNastOkno::RBPAutoX, &TFNastOkno::RBPNeAutoX, &TFNast::ProfilAutoX},
    {&TFNastOkno::RBPAutoY, &TFNastOkno::RBPNeAutoY, &TFNast::ProfilAutoY},
    {&TFNastOkno::RBPBarevnyPrechodZeme, &TFNastOkno::RBPJednaBarvaZeme,
     &TFNast::ProfilBarevnyPrechodZeme},
    {&TFNastOkno::RBPBarevnyPrechodNebe, &TFNastOkno::RBPJednaBarvaNebe,
     &TFNast::ProfilBarevnyPrechodNebe},
};

struct TVazbaBarvy {
  TBarevnyPanel* TFNastOkno::*Panel;
  TColor TFNast::*Pole;
};

// Both colours of each gradient are carried even when the gradient is off and the second panel is
// hidden.
const TVazbaBarvy VazbyBarev[] = {
    {&TFNastOkno::PPBarvaZeme1, &TFNast::ProfilBarvaZeme1},
    {&TFNastOkno::PPBarvaZeme2, &TFNast::ProfilBarvaZeme2},
    {&TFNastOkno::PPBarvaNebe1, &TFNast::ProfilBarvaNebe1},
    {&TFNastOkno::PPBarvaNebe2, &TFNast::ProfilBarvaNebe2},
    {&TFNastOkno::PPBarvaPodkladu, &TFNast::ProfilBarvaPodkladu},
    {&TFNastOkno::PPBarvaMrizek, &TFNast::ProfilBarvaMrizek},
    {&TFNastOkno::PPBarvaOs, &TFNast::ProfilBarvaOs},
    {&TFNastOkno::PPBarvaKrivky, &TFNast::ProfilBarvaKrivky},
    {&TFNastOkno::PPBarvaPodkladuNazvu, &TFNast::ProfilBarvaPodkladuNazvu},
    {&TFNastOkno::PMBarvaTrasy, &TFNast::MapaBarvaTrasy},
    {&TFNastOkno::PMBarvaMista, &TFNast::MapaBarvaMista},
    {&TFNastOkno::PMBarvaPodkladuNazvu, &TFNast::MapaBarvaPodkladuNazvu},
    {&TFNastOkno::PMBarvaStopy, &TFNast::MapaBarvaStopy},
    {&TFNastOkno::PMBarvaBodu, &TFNast::MapaBarvaBodu},
};

struct TVazbaSirky {
  QSpinBox* TFNastOkno::*Ovladac;
  qint32 TFNast::*Pole;
};

const TVazbaSirky VazbySirek[] = {
    {&TFNastOkno::SEMSirkaTrasy, &TFNast::MapaSirkaTrasy},
    {&TFNastOkno::SEMSirkaStopy, &TFNast::MapaSirkaStopy},
    {&TFNastOkno::SEMSirkaBodu, &TFNast::MapaSirkaBodu},
};

// The cost buttons by "Trasa"/"Preference".
constexpr std::array<QRadioButton * TFNastOkno::*, 4> Preference = {
    &TFNastOkno::RBTVzdalenost, &TFNastOkno::RBTNastoupani, &TFNastOkno::RBTSilnice,
    &TFNastOkno::RBTMTB};

template <class Vazby>
void Napln(TFNastOkno& okno, const TFNast& n, const Vazby& vazby) {
  // setChecked emits toggled only on a real change, and the connected handler then runs inside
  // this loop, before the later rows are filled.
  for (const auto& v : vazby) (okno.*v.Ovladac)->setChecked(n.*v.Pole);
}

template <class Vazby>
void Prevezmi(const TFNastOkno& okno, TFNast& n, const Vazby& vazby) {
  for (const auto& v : vazby) n.*v.Pole = (okno.*v.Ovladac)->isChecked();
}

// Row i of the check list shows flag prvni + i; rows beyond the flags are left alone.
template <std::size_t N>
void NaplnSeznam(QListWidget* seznam, const std::array<bool, N>& priznaky, std::size_t prvni) {
  // With prvni 1, row 0 shows flag 1 and row 8 shows flag 9, while flag 0 has no row. The bound on
  // N keeps a longer list from reading past the array.
  for (int i = 0; i < seznam->count() && prvni + std::size_t(i) < N; ++i)
    seznam->item(i)->setCheckState(priznaky[prvni + std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
}

template <std::size_t N>
void PrevezmiSeznam(const QListWidget* seznam, std::array<bool, N>& priznaky, std::size_t prvni) {
  // Flags without a row keep their value, which is why PrevezmiOvladace clears marking 0 itself.
  for (int i = 0; i < seznam->count() && prvni + std::size_t(i) < N; ++i)
    priznaky[prvni + std::size_t(i)] = seznam->item(i)->checkState() == Qt::Checked;
}

// Checks exactly the given button of the group, or none of them for a null one.
void Zaskrtni(TFNastOkno& okno, QRadioButton* vybrany) {
  for (QRadioButton* TFNastOkno::*p : Preference) {
    QRadioButton* prepinac = okno.*p;
    // A group of exclusive buttons keeps one checked; none is possible only outside it.
    prepinac->setAutoExclusive(false);
    // A null vybrany equals none of the buttons, so all four end up unchecked.
    prepinac->setChecked(prepinac == vybrany);
  }
  // Exclusivity returns in a second pass, once all four states are final; an exclusive group would
  // refuse to clear its checked button.
  for (QRadioButton* TFNastOkno::*p : Preference) (okno.*p)->setAutoExclusive(true);
}

}  // namespace

void TFNastOkno::NaplnJazyky() {
  // Proved calls this at every run, so the old entries have to go first.
  CCJazyk->clear();
  const QDir slozka(SlozkaJazyku());
  for (const QString& soubor :
       slozka.entryList({QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden | QDir::System)) {
    // Drops the four characters of the extension: "abc.ini" becomes "abc".
    const QString jazyk = soubor.chopped(4);
    // Only a bare name may become the language: it is put back into a file path.
    if (PlatnyJazyk(jazyk)) CCJazyk->addItem(jazyk);
  }
}

// Runs at the start of each Proved and again after a reset. Handlers fire along the way only for
// controls whose state really changes, so the dependent states are also refreshed by direct calls.
void TFNastOkno::NaplnOvladace() {
  SEPX->setValue(nastaveni_.CeleX());
  SEPY->setValue(nastaveni_.CeleY());
  // Both buttons are set because a checked button of an exclusive group ignores setChecked(false):
  // switching off works only by checking the other one.
  for (const TVazbaDvojice& v : VazbyDvojic) {
    (this->*v.Zapnuto)->setChecked(nastaveni_.*v.Pole);
    (this->*v.Vypnuto)->setChecked(!(nastaveni_.*v.Pole));
  }
  // The spin boxes hold whole numbers, so after OK the two elevation limits are whole numbers too.
  CSPHodnotaMinY->setValue(CelaCast(nastaveni_.ProfilHodnotaMinY));
  CSPHodnotaMaxY->setValue(CelaCast(nastaveni_.ProfilHodnotaMaxY));
  // If the flags of the band and the curve are both set, the band is checked first and then the
  // curve, whose handler clears the band: the curve wins.
  Napln(*this, nastaveni_, VazbyProfilu);
  for (const TVazbaBarvy& v : VazbyBarev) (this->*v.Panel)->NastavBarvu(nastaveni_.*v.Pole);
  // Needed even though the buttons are connected: if the pair already stood as stored, no signal
  // came.
  RBPBarevnyPrechodClick();
  // A working copy: the font and colour dialogs change this one, so "Storno" leaves the settings
  // untouched.
  pismoProfilu_ = nastaveni_.ProfilFont;
  UkazPismo(pismoProfilu_, EPUkazkovyText);
  Napln(*this, nastaveni_, VazbyMapy);
  // A spin box clamps what it is given, so a stored width outside its range is shown, and after OK
  // stored, as the nearest limit.
  for (const TVazbaSirky& v : VazbySirek) (this->*v.Ovladac)->setValue(nastaveni_.*v.Pole);
  pismoMapy_ = nastaveni_.MapaFont;
  UkazPismo(pismoMapy_, EMUkazkovyText);

  NaplnSeznam(CLBItinerar, nastaveni_.ItinerarSloupec, 0);
  CBINepojmenovane->setChecked(nastaveni_.ItinerarNepojmenovane);
  // Comes after the rows are filled: with the option off it disables rows 8 to 13 and clears those
  // the stored flags had just checked.
  CBINepojmenovaneClick();

  NaplnSeznam(CLBTrasaTyp, nastaveni_.TrasaTyp, 0);
  NaplnSeznam(CLBTrasaZnaceniSport, nastaveni_.TrasaZnaceni, 1);
  Napln(*this, nastaveni_, VazbyTrasy);
  // Set directly, since an unchanged check box sends no signal to do it.
  CLBTrasaZnaceniSport->setEnabled(CBTZimniZnaceniCest->isChecked());
  // A stored value of 4 or more selects no button instead of indexing past the array. Values 2 and
  // 3 check a button that FormCreate hides.
  Zaskrtni(*this, nastaveni_.TrasaPreference < Preference.size()
                      ? this->*Preference[nastaveni_.TrasaPreference]
                      : nullptr);

  // A language missing from the list gives index -1, which leaves the box without a selection.
  CCJazyk->setCurrentIndex(CCJazyk->findText(nastaveni_.ProstrediJazyk, Qt::MatchExactly));
  Napln(*this, nastaveni_, VazbyProstredi);
}

// Copies the controls into the settings object only; storing it is left to Proved, which calls
// this after OK.
void TFNastOkno::PrevezmiOvladace() {
  for (const TVazbaDvojice& v : VazbyDvojic) nastaveni_.*v.Pole = (this->*v.Zapnuto)->isChecked();
  nastaveni_.ProfilHodnotaMinY = CSPHodnotaMinY->value();
  nastaveni_.ProfilHodnotaMaxY = CSPHodnotaMaxY->value();
  // The spin edits keep to 1 or more.
  nastaveni_.ProfilX = 1.0 / SEPX->value();
  // Both scales are reciprocals, but of different numbers: 50 in the boxes gives 0.02 for X and
  // 2.0 for Y.
  nastaveni_.ProfilY = 100.0 / SEPY->value();
  Prevezmi(*this, nastaveni_, VazbyProfilu);
  for (const TVazbaBarvy& v : VazbyBarev) nastaveni_.*v.Pole = (this->*v.Panel)->Barva();
  nastaveni_.ProfilFont = pismoProfilu_;
  nastaveni_.MapaFont = pismoMapy_;
  Prevezmi(*this, nastaveni_, VazbyMapy);
  for (const TVazbaSirky& v : VazbySirek) nastaveni_.*v.Pole = (this->*v.Ovladac)->value();

  PrevezmiSeznam(CLBItinerar, nastaveni_.ItinerarSloupec, 0);
  nastaveni_.ItinerarNepojmenovane = CBINepojmenovane->isChecked();

  PrevezmiSeznam(CLBTrasaTyp, nastaveni_.TrasaTyp, 0);
  // Marking 0 has no row in the list, so the call below would leave its old value in place.
  nastaveni_.TrasaZnaceni[0] = false;
  PrevezmiSeznam(CLBTrasaZnaceniSport, nastaveni_.TrasaZnaceni, 1);
  Prevezmi(*this, nastaveni_, VazbyTrasy);
  // With no button checked the loop ends without writing, and the stored preference stays as it
  // was.
  for (std::size_t i = 0; i < Preference.size(); ++i)
    if ((this->*Preference[i])->isChecked()) {
      nastaveni_.TrasaPreference = quint8(i);
      break;
    }

  const QString jazyk = CCJazyk->currentIndex() >= 0 ? CCJazyk->currentText() : QString();
  // Compared before the assignment below; the other way round the two would be equal and no change
  // would be noticed. Without a valid selection the old language stays.
  nastaveni_.ZmenaJazyka = PlatnyJazyk(jazyk) && jazyk != nastaveni_.ProstrediJazyk;
  if (nastaveni_.ZmenaJazyka) nastaveni_.ProstrediJazyk = jazyk;
  Prevezmi(*this, nastaveni_, VazbyProstredi);
}

/*
 * Edits one trip record in a modal dialog that is built once and filled anew for each run. Proved
 * loads the lists and the record into the controls, picks the kind of route link, runs the dialog
 * and, when confirmed outside the browsing mode, has Zkopiruj write the controls back into the
 * record. HodnotyPlati tests the number and time fields, while Zkopiruj converts them without
 * testing. CiselnaPole gives the constructor and Proved the same number fields in the same order.
 */
#include "diary/okna/Vylet.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "diary/okna/FiltrCisla.h"
#include "diary/okna/IkonyDeniku.h"
#include "diary/okna/Popis.h"
#include "diary/okna/SkupinaPolozek.h"
#include "diary/okna/Soucasti.h"
#include "diary/soubory/HodnotyZaznamu.h"
#include "diary/soubory/SeznamPolozek.h"
#include "diary/soubory/Vylet.h"
#include "model/Texty.h"
#include "model/Zprava.h"
#include "model/HlavickaOblasti.h"
#include "model/oblast/Hlavicky.h"
#include "model/trasa/HlavickyTras.h"
#include "platform/CisloText.h"

TFVylet* FVylet = nullptr;

namespace {

QLabel* Popisek(const char* jmeno, const char16_t* text) {
  return Jmeno(new QLabel(T(text)), jmeno);
}

QLineEdit* Cislo(const char* jmeno) { return Jmeno(new QLineEdit(QStringLiteral("0.0")), jmeno); }

// Hours and minutes, the hours' first digit optional.
QLineEdit* Cas(const char* jmeno) {
  auto* cas = Jmeno(new QLineEdit, jmeno);
  cas->setInputMask(QStringLiteral("09:99;_"));
  cas->setText(QStringLiteral("00:00"));
  cas->setMaximumWidth(60);
  return cas;
}

QComboBox* Seznam(const char* jmeno) {
  auto* box = Jmeno(new QComboBox, jmeno);
  box->setMinimumWidth(150);
  return box;
}

QString VyberSouborTrasy(QWidget* okno) {
  return QFileDialog::getOpenFileName(okno, T(u"Otevřít trasu ze souboru"), QString(),
                                      T(u"Samostatné trasy (*.t)"));
}

// The label of a field, for messages that name it.
QString PopisPole(const QWidget* pole) {
  const QWidget* okno = pole->window();
  // The constructor gives each number and time field a label as buddy, so EAVS yields "Průměrná
  // rychlost [km/h]". A field without one is named by its object name.
  for (const QLabel* l : okno->findChildren<QLabel*>())
    if (l->buddy() == pole) return l->text();
  return pole->objectName();
}

}  // namespace

TFVylet::TFVylet(QWidget* parent) : QDialog(parent), ILPocasiVetry(IkonyPocasiAVetru()) {
  setObjectName(QStringLiteral("FVylet"));
  setWindowTitle(T(u"Výlet"));

  RBTrasaNe = Jmeno(new QRadioButton(T(u"Výlet není svázán s trasou")), "RBTrasaNe");
  RBTrasaReg = Jmeno(new QRadioButton(T(u"Výlet je svázán s trasou mapy")), "RBTrasaReg");
  RBTrasaSoubor =
      Jmeno(new QRadioButton(T(u"Výlet je svázán se souborem trasy")), "RBTrasaSoubor");
  // The group carries the exclusivity of the three choices, so that Proved can lift it for a
  // moment and uncheck them all.
  vazba_ = new QButtonGroup(this);
  for (QRadioButton* rb : {RBTrasaNe, RBTrasaReg, RBTrasaSoubor}) vazba_->addButton(rb);
  PTrasa = Jmeno(new QFrame, "PTrasa");
  COblast = Seznam("COblast");
  CTrasa = Seznam("CTrasa");
  auto* trasa = new QGridLayout(PTrasa);
  trasa->setContentsMargins(20, 0, 0, 0);
  QLabel* lOblast = Popisek("LOblast", u"Mapa");
  QLabel* lTrasa = Popisek("LTrasa", u"Trasa");
  lOblast->setBuddy(COblast);
  lTrasa->setBuddy(CTrasa);
  trasa->addWidget(lOblast, 0, 0);
  trasa->addWidget(COblast, 0, 1);
  trasa->addWidget(lTrasa, 1, 0);
  trasa->addWidget(CTrasa, 1, 1);
  ESoubor = Jmeno(new QLineEdit, "ESoubor");
  BProchazet = Jmeno(new QPushButton(T(u"&Procházet...")), "BProchazet");
  // Push buttons in a dialog are auto-default: with the focus here, Enter would press this button
  // instead of BOK.
  BProchazet->setAutoDefault(false);

  ENazev = Jmeno(new QLineEdit, "ENazev");
  DTDatum = Jmeno(new QDateEdit, "DTDatum");
  DTDatum->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  DTDatum->setCalendarPopup(true);
  EOd = Cas("EOd");
  EDo = Cas("EDo");
  CPocasi = Seznam("CPocasi");
  CVitr = Seznam("CVitr");
  BOK = Jmeno(new QPushButton(QStringLiteral("&OK")), "BOK");
  BOK->setDefault(true);
  BStorno = Jmeno(new QPushButton(QStringLiteral("&Storno")), "BStorno");
  BStorno->setAutoDefault(false);
  // BOK is created earlier than its place in the layout suggests because this field takes it as an
  // argument.
  MPoznamka = Jmeno(new TPopis(256, BOK), "MPoznamka");
  MPoznamka->setFixedHeight(60);

  GBTachometr = Jmeno(new QGroupBox(T(u"Údaje z tachometru a pulsmetru")), "GBTachometr");
  EDelka = Cislo("EDelka");
  EAVS = Cislo("EAVS");
  EMAX = Cislo("EMAX");
  ECas = Cas("ECas");
  ENastVyska = Cislo("ENastVyska");
  ESjetaVyska = Cislo("ESjetaVyska");
  EKadence = Cislo("EKadence");
  EEnergie = Cislo("EEnergie");
  EPrumTep = Cislo("EPrumTep");
  EMaxTep = Cislo("EMaxTep");
  auto* tachometr = new QGridLayout(GBTachometr);
  int radek = 0;
  // The element type is spelled out because nested braces alone give the loop nothing to deduce.
  // The row number grows only with the field, so a label and its field share a row.
  for (auto [jmeno, text, pole] : std::initializer_list<std::tuple<const char*, const char16_t*, QLineEdit*>>{
           {"LVzdalenost", u"Vzdálenost [km]", EDelka},
           {"LRychlost", u"Průměrná rychlost [km/h]", EAVS},
           {"Label1", u"Maximální rychlost [km/h]", EMAX},
           {"Label2", u"Čistý čas [hh:mm]", ECas},
           {"Label3", u"Nastoupaná výška [m]", ENastVyska},
           {"Label4", u"Sjetá výška [m]", ESjetaVyska},
           {"Label5", u"Průměrná frekvence šlapání", EKadence},
           {"Label6", u"Výdej energie [kJ]", EEnergie},
           {"Label7", u"Průměrný tep", EPrumTep},
           {"Label9", u"Maximální tep", EMaxTep}}) {
    QLabel* l = Popisek(jmeno, text);
    l->setBuddy(pole);
    tachometr->addWidget(l, radek, 0);
    tachometr->addWidget(pole, radek++, 1);
  }
  auto* filtr = new TFiltrCisla(this);
  for (QLineEdit* e : CiselnaPole()) {
    filtr->Sleduj(e);
    // textEdited comes from typing and not from setText, so the replacement does not call itself.
    // Typing ".5" turns the lone "." into "0." and ends as "0.5".
    connect(e, &QLineEdit::textEdited, this, [e](const QString& text) {
      if (text == QStringLiteral(".")) e->setText(QStringLiteral("0."));
    });
  }
  for (QLineEdit* e : {EDelka, EAVS, ECas}) e->installEventFilter(this);

  PKolo = Jmeno(new QFrame, "PKolo");
  CKolo = Seznam("CKolo");
  BPridat = Jmeno(new QPushButton(T(u"Přidat do kol")), "BPridat");
  BOdstranit = Jmeno(new QPushButton(T(u"Odstranit")), "BOdstranit");
  auto* kolo = new QHBoxLayout(PKolo);
  kolo->setContentsMargins(0, 0, 0, 0);
  kolo->addWidget(Popisek("LKolo", u"Kolo"));
  kolo->addWidget(CKolo, 1);
  kolo->addWidget(BPridat);
  kolo->addWidget(BOdstranit);
  // The object becomes a child of CKolo and is deleted with it. It also makes the box editable,
  // which the setEditText call in Proved relies on.
  kola_ = new TSkupinaPolozek(CKolo, BPridat, BOdstranit, SouborKol);

  Progress = Jmeno(new QProgressBar, "Progress");
  Progress->setRange(0, 100);
  Progress->setValue(0);
  Progress->setTextVisible(false);
  Progress->setFixedHeight(8);

  auto* pole = new QGridLayout;
  const auto pridej = [&](int r, const char* jmeno, const char16_t* text, QWidget* w) {
    QLabel* l = Popisek(jmeno, text);
    // The buddy is what PopisPole later searches for when a message has to name the field.
    l->setBuddy(w);
    pole->addWidget(l, r, 0);
    pole->addWidget(w, r, 1);
  };
  pridej(0, "LNazev", u"Název výletu", ENazev);
  pridej(1, "LDatum", u"Datum [yyyy-mm-dd]", DTDatum);
  pridej(2, "Label11", u"Od [hh:mm]", EOd);
  pridej(3, "Label12", u"Do [hh:mm]", EDo);
  pridej(4, "LPocasi", u"Počasí", CPocasi);
  pridej(5, "Label15", u"Vítr", CVitr);
  pridej(6, "LPoznamka", u"Popis", MPoznamka);
  auto* soubor = new QHBoxLayout;
  QLabel* lSoubor = Popisek("LSoubor", u"Soubor");
  lSoubor->setBuddy(ESoubor);
  soubor->setContentsMargins(20, 0, 0, 0);
  soubor->addWidget(lSoubor);
  soubor->addWidget(ESoubor, 1);
  soubor->addWidget(BProchazet);
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(BOK);
  tlacitka->addWidget(BStorno);
  auto* okno = new QVBoxLayout(this);
  okno->setContentsMargins(8, 8, 8, 2);
  for (QWidget* w : std::initializer_list<QWidget*>{RBTrasaNe, RBTrasaReg, PTrasa, RBTrasaSoubor})
    okno->addWidget(w);
  okno->addLayout(soubor);
  okno->addLayout(pole);
  okno->addWidget(GBTachometr);
  okno->addWidget(PKolo);
  okno->addLayout(tlacitka);
  okno->addWidget(Progress);
  // The dialog follows the size its layout asks for, so hiding a group closes the gap and the user
  // cannot resize the window.
  okno->setSizeConstraint(QLayout::SetFixedSize);

  // Proved checks these buttons from code, where clicked would not come; toggled does. It also
  // comes from the button losing its check, hence the test of the argument.
  connect(RBTrasaNe, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RBTrasaNeClick();
  });
  connect(RBTrasaReg, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RBTrasaRegClick();
  });
  connect(RBTrasaSoubor, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RBTrasaSouborClick();
  });
  // activated comes only from a user's choice, so filling and selecting in Proved does not run
  // these handlers.
  connect(COblast, &QComboBox::activated, this, &TFVylet::COblastChange);
  connect(CTrasa, &QComboBox::activated, this, &TFVylet::CTrasaChange);
  // Unlike the boxes above, this one also reacts to text set from code, so ESouborChange can run
  // while Proved is still filling the dialog.
  connect(ESoubor, &QLineEdit::textChanged, this, &TFVylet::ESouborChange);
  connect(BProchazet, &QPushButton::clicked, this, [this] {
    const QString soubor = VyberSouborTrasy(this);
    // A cancelled file dialog returns an empty name, and the present route then stays.
    if (!soubor.isEmpty()) NactiSouborTrasy(soubor);
  });
  connect(BOK, &QPushButton::clicked, this, &TFVylet::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);
  for (QComboBox* box : {CPocasi, COblast, CTrasa, CVitr}) box->installEventFilter(this);

  // This edition keeps the cycle-computer values and the bike out of sight; they still work.
  GBTachometr->hide();
  PKolo->hide();
}

TFVylet::~TFVylet() = default;

QList<QLineEdit*> TFVylet::CiselnaPole() const {
  // Proved pairs this list with its array of values by position, so a field added or moved here
  // needs the same change there. ECas is left out because it holds a time.
  return {EDelka, EAVS, EMAX, ENastVyska, ESjetaVyska, EKadence, EEnergie, EPrumTep, EMaxTep};
}

bool TFVylet::Proved(int rezim, const THlavicky* hlavicky, TVylet& vylet,
                     const TNazvyKonstant& nazvy) {
  // The list is read again for each run. The box keeps its old text here and gets the record's
  // bike further down.
  kola_->Nacti();
  Potvrzeno = false;
  ZmenaTrasy = false;
  HlavickyOblasti = hlavicky;
  CPocasi->clear();
  CVitr->clear();
  // The entries are added in the order of the stored codes, so a box index is the code itself and
  // is written back unchanged by Zkopiruj.
  for (int i = 0; i < TVylet::PocetPocasi; ++i)
    CPocasi->addItem(ILPocasiVetry.value(TVylet::ObrazekPocasi(i)),
                     nazvy.Nazev(TTabulkaNazvu::NazevPocasi, i));
  for (int i = 0; i < TVylet::PocetVetru; ++i)
    CVitr->addItem(ILPocasiVetry.value(TVylet::ObrazekVetru(i)),
                   nazvy.Nazev(TTabulkaNazvu::NazevVetru, i));

  DTDatum->setDate(vylet.Datum);
  ENazev->setText(vylet.Jmeno);
  // Nine values in the order of CiselnaPole, from Delka for EDelka to MaxTep for EMaxTep; a swap
  // would show a value in the wrong field and save it there.
  const double cisla[] = {vylet.Delka,  vylet.PrumernaRychlost, vylet.MaxRychlost,
                          vylet.Nastoupano, vylet.Sjeto, vylet.Kadence, vylet.Energie,
                          vylet.PrumernyTep, vylet.MaxTep};
  const QList<QLineEdit*> cisloPole = CiselnaPole();
  for (int i = 0; i < cisloPole.size(); ++i) cisloPole[i]->setText(CisloNaText(cisla[i]));
  // A value outside the names table (written by another tool) shows no item and stays.
  CPocasi->setCurrentIndex(vylet.Pocasi >= 0 && vylet.Pocasi < CPocasi->count() ? vylet.Pocasi : -1);
  ESoubor->setText(vylet.SouborTrasy);
  MPoznamka->NastavText(vylet.Text);
  EOd->setText(CasNaText(vylet.Od));
  EDo->setText(CasNaText(vylet.Do));
  ECas->setText(CasNaText(vylet.CistyCas));
  CVitr->setCurrentIndex(vylet.Vitr >= 0 && vylet.Vitr < CVitr->count() ? vylet.Vitr : -1);
  CKolo->setEditText(vylet.Kolo);
  // Setting a text equal to the old one sends no signal, yet the reloaded list may hold other
  // entries, so the buttons are worked out explicitly.
  kola_->Zmena();

  COblast->clear();
  // Without headers the map box stays empty and no map can be selected.
  if (hlavicky)
    for (qint32 i = 0; i < hlavicky->Pocet(); ++i)
      COblast->addItem(hlavicky->Hlavicka(i)->Jmeno, hlavicky->Hlavicka(i)->Id);
  // Sorting moves the rows, so the selection is looked up afterwards, by the id kept with each
  // entry and not by its position in the headers. An unknown id gives -1, which selects nothing.
  COblast->model()->sort(0);
  COblast->setCurrentIndex(COblast->findData(vylet.IdOblasti));
  NaplnTrasy(vylet.IdTrasy);

  // A file wins over a map's route: a record with both a file name and IdTrasy 5 opens on the
  // file. Otherwise an id from 0 up means a map's route and a negative one no link. A new trip
  // starts on the file choice.
  if (rezim == RezimNovy || !vylet.SouborTrasy.isEmpty()) RBTrasaSoubor->setChecked(true);
  else if (vylet.IdTrasy >= 0) RBTrasaReg->setChecked(true);
  else RBTrasaNe->setChecked(true);
  if (RBTrasaSoubor->isChecked()) ESoubor->setFocus();
  else DTDatum->setFocus();

  NaStredHlavnihoOkna(this);
  exec();
  // In the browsing mode the record stays untouched even after OK, although the result still
  // reports the confirmation.
  if (rezim != RezimProhlizeni && Potvrzeno) Zkopiruj(vylet);
  // None checked, so that the next run's choice runs its handler again.
  vazba_->setExclusive(false);
  // An exclusive group does not let its checked button be unchecked, so exclusivity is off around
  // this loop. The toggled signals sent here carry false and run no handler.
  for (QRadioButton* rb : {RBTrasaNe, RBTrasaReg, RBTrasaSoubor}) rb->setChecked(false);
  vazba_->setExclusive(true);
  return Potvrzeno;
}

void TFVylet::Zkopiruj(TVylet& vylet) {
  // Both helpers ignore whether the text could be converted; HodnotyPlati is where that is tested,
  // so it belongs before this copy.
  const auto cislo = [](const QLineEdit* e) {
    double x = 0;
    TextNaCislo(e->text(), x);
    return x;
  };
  const auto cas = [](const QLineEdit* e) {
    double t = 0;
    TextNaCas(e->text(), t);
    return t;
  };
  vylet.Datum = DTDatum->date();
  vylet.Jmeno = ENazev->text();
  vylet.Delka = cislo(EDelka);
  vylet.PrumernaRychlost = cislo(EAVS);
  // No selection leaves the stored code alone; writing the index would replace it with -1.
  if (CPocasi->currentIndex() >= 0) vylet.Pocasi = CPocasi->currentIndex();
  if (RBTrasaReg->isChecked()) {
    // The comparison needs the old ids, so it comes before they are overwritten. With map 3 and
    // route 7 stored, choosing route 9 of the same map sets ZmenaTrasy.
    ZmenaTrasy = IdVybraneOblasti() != vylet.IdOblasti || IdVybraneTrasy() != vylet.IdTrasy;
    vylet.IdOblasti = IdVybraneOblasti();
    vylet.IdTrasy = IdVybraneTrasy();
  } else {
    // The other two choices are compared by file name alone, again before the record takes the new
    // one.
    ZmenaTrasy = ESoubor->text() != vylet.SouborTrasy;
    // A negative id means no route of a map; Proved tests IdTrasy for this when it opens the
    // record again.
    vylet.IdOblasti = -1;
    vylet.IdTrasy = -1;
  }
  vylet.SouborTrasy = ESoubor->text();
  vylet.Text = MPoznamka->Text();
  vylet.Od = cas(EOd);
  vylet.Do = cas(EDo);
  if (CVitr->currentIndex() >= 0) vylet.Vitr = CVitr->currentIndex();
  vylet.MaxRychlost = cislo(EMAX);
  vylet.CistyCas = cas(ECas);
  vylet.Nastoupano = cislo(ENastVyska);
  vylet.Sjeto = cislo(ESjetaVyska);
  vylet.Kadence = cislo(EKadence);
  vylet.Energie = cislo(EEnergie);
  vylet.Kolo = CKolo->currentText();
  vylet.PrumernyTep = cislo(EPrumTep);
  vylet.MaxTep = cislo(EMaxTep);
}

bool TFVylet::HodnotyPlati() {
  // Puts the rejected text in place of "#" and the field's label in place of "$", shows the
  // message and moves the focus to the field. It returns false so that a failed test can report
  // and leave in one statement.
  const auto chyba = [this](const QString& vzor, QLineEdit* e) {
    QString text = NahradPrvni(vzor, QStringLiteral("#"), e->text());
    text = NahradPrvni(text, QStringLiteral("$"), PopisPole(e));
    FZprava.Zobraz(text, TFZprava::IkonaInfo, TFZprava::TlacitkaOK);
    e->setFocus();
    return false;
  };
  // The first field that fails ends the check, so one message appears at a time. Distance and
  // average speed come first, then the start and end times, the other numbers, and the riding time
  // last.
  for (QLineEdit* e : {EDelka, EAVS}) {
    double x = 0;
    if (!TextNaCislo(e->text(), x)) return chyba(ZpravaChybneCislo, e);
  }
  for (QLineEdit* e : {EOd, EDo}) {
    // Only the success of the conversion counts here; the value is dropped, and Zkopiruj converts
    // the text again.
    double t = 0;
    if (!TextNaCas(e->text(), t)) return chyba(ZpravaChybnyCas, e);
  }
  for (QLineEdit* e : {EMAX, ENastVyska, ESjetaVyska, EKadence, EEnergie, EPrumTep, EMaxTep}) {
    double x = 0;
    if (!TextNaCislo(e->text(), x)) return chyba(ZpravaChybneCislo, e);
  }
  double t = 0;
  // ECas is tested apart from the loop above because it holds a time and needs the message for
  // times.
  if (!TextNaCas(ECas->text(), t)) return chyba(ZpravaChybnyCas, ECas);
  return true;
}

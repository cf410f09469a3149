/*
 * Builds the path editor dialog: makes its widgets, connects them to the handlers and lays them
 * out. The initializer list creates the widgets, most of them without a parent; Rozvrhni then
 * places them in nested layouts, and the outer layout hands them to the dialog. The constructor
 * next sets ranges, timers and fixed preview sizes, and wires signals so that an edit reaches the
 * path through a handler that redraws the preview when needed. Many of those signals also fire
 * when code fills a field, which is why the handlers test plneni_, true from construction until
 * FormShow has filled the fields.
 */
#include "admin/okna/Cesta.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "admin/UpravaCesty.h"
#include "admin/okna/FiltrKlaves.h"
#include "admin/okna/NahledMapy.h"
#include "admin/okna/PrvkyEditoru.h"
#include "admin/okna/SeznamBodu.h"
#include "komponenty/Komponenty.h"
#include "komponenty/PlochaObrazu.h"
#include "model/Hrana.h"
#include "model/trasa/Trasa.h"
#include "route/profil/Profil.h"

TFCesta* FCesta = nullptr;

namespace {

// Reads up to the terminating zero, so it suits literals without embedded zeros. It carries the
// labels with accented letters or symbols; plain ASCII texts go through QStringLiteral.
QString T(const char16_t* text) { return QString::fromUtf16(text); }

// The label has no parent yet; it gets one when the layout it is added to is installed on a
// widget.
QLabel* Popisek(const QString& jmeno, const QString& text) {
  return Pojmenuj(new QLabel(text), jmeno);
}

// An open list shows up to 20 rows before it scrolls, which matters for the two end lists, filled
// from the area's places.
QComboBox* Vyber(const QString& jmeno) {
  auto* vyber = Pojmenuj(new QComboBox, jmeno);
  vyber->setMaxVisibleItems(20);
  return vyber;
}

// Mouse tracking makes moves arrive without a button held. Without it eventFilter would see the
// pointer over the list only during a drag, and the preview would keep the wheel.
QListWidget* SeznamZnaceni(const QString& jmeno) {
  auto* seznam = Pojmenuj(new QListWidget, jmeno);
  seznam->setMouseTracking(true);
  seznam->setMinimumSize(170, 110);
  return seznam;
}

// One size for the map and the profile picture, so both tab pages keep the same proportions.
// VytvorProfil takes its image size from IProfil, hence from here.
constexpr int SirkaNahledu = 360;
constexpr int VyskaNahledu = 230;

}  // namespace

// Members are set up in the order the header declares them, not in the order written here.
// Progress has to stay declared before prubeh_, which is built from it.
TFCesta::TFCesta(QWidget* parent)
    : QDialog(parent),
      EID(Pojmenuj(new QLineEdit, QStringLiteral("EID"))),
      BMinID(Tlacitko(QStringLiteral("BMinID"), QStringLiteral("Min"))),
      BMaxID(Tlacitko(QStringLiteral("BMaxID"), QStringLiteral("Max"))),
      CUzel1(Vyber(QStringLiteral("CUzel1"))),
      CUzel2(Vyber(QStringLiteral("CUzel2"))),
      EDelka(Pojmenuj(new QLineEdit, QStringLiteral("EDelka"))),
      CTyp(Vyber(QStringLiteral("CTyp"))),
      CSpecialniCesta(Vyber(QStringLiteral("CSpecialniCesta"))),
      LVZnaceniPesi(SeznamZnaceni(QStringLiteral("LVZnaceniPesi"))),
      LVZnaceniSport(SeznamZnaceni(QStringLiteral("LVZnaceniSport"))),
      ECislaTras(Pojmenuj(new QLineEdit, QStringLiteral("ECislaTras"))),
      MPoznamka(Pojmenuj(new QPlainTextEdit, QStringLiteral("MPoznamka"))),
      PCData(Pojmenuj(new QTabWidget, QStringLiteral("PCData"))),
      TSTvar(Pojmenuj(new QWidget, QStringLiteral("TSTvar"))),
      TSProfil(Pojmenuj(new QWidget, QStringLiteral("TSProfil"))),
      LVTvar(new TSeznamBodu(QStringLiteral("LVTvar"), T(u"Šířka (Y)"), T(u"Délka (X)"), true)),
      LVProfil(new TSeznamBodu(QStringLiteral("LVProfil"), T(u"Vzdálenost"), T(u"Výška"), false)),
      PTvarOvladani(Pojmenuj(new QWidget, QStringLiteral("PTvarOvladani"))),
      PProfilOvladani(Pojmenuj(new QWidget, QStringLiteral("PProfilOvladani"))),
      BTvarPred(Sipka(QStringLiteral("BTvarPred"), T(u"▲"))),
      BTvarZa(Sipka(QStringLiteral("BTvarZa"), T(u"▼"))),
      BTvarPridej(Tlacitko(QStringLiteral("BTvarPridej"), T(u"Přidej"))),
      BTvarUprav(Tlacitko(QStringLiteral("BTvarUprav"), QStringLiteral("Uprav"))),
      BTvarOdstran(Tlacitko(QStringLiteral("BTvarOdstran"), T(u"Odstraň"))),
      BTvarImport(Tlacitko(QStringLiteral("BTvarImport"), QStringLiteral("Import"))),
      BTvarOtoc(Sipka(QStringLiteral("BTvarOtoc"), T(u"⇅"), T(u"Otoč tvar"))),
      BProfilPred(Sipka(QStringLiteral("BProfilPred"), T(u"▲"))),
      BProfilZa(Sipka(QStringLiteral("BProfilZa"), T(u"▼"))),
      BProfilPridej(Tlacitko(QStringLiteral("BProfilPridej"), T(u"Přidej"))),
      BProfilUprav(Tlacitko(QStringLiteral("BProfilUprav"), QStringLiteral("Uprav"))),
      BProfilOdstran(Tlacitko(QStringLiteral("BProfilOdstran"), T(u"Odstraň"))),
      PImport(Pojmenuj(new QWidget, QStringLiteral("PImport"))),
      SEKoeficientDelky(Pojmenuj(new QSpinBox, QStringLiteral("SEKoeficientDelky"))),
      BImportVseho(
          Tlacitko(QStringLiteral("BImportVseho"), QStringLiteral("&Import tvaru a profilu"))),
      BOtocVse(Tlacitko(QStringLiteral("BOtocVse"), T(u"&Otoč tvar a profil"))),
      Nahled(new TNahledMapy),
      IProfil(Pojmenuj(new QLabel, QStringLiteral("IProfil"))),
      Progress(Pojmenuj(new QProgressBar, QStringLiteral("Progress"))),
      BOK(Tlacitko(QStringLiteral("BOK"), QStringLiteral("OK"))),
      BStorno(Tlacitko(QStringLiteral("BStorno"), QStringLiteral("Storno"))),
      THledani(new QTimer(this)),
      TPreview(new QTimer(this)),
      prubeh_(Progress) {
  setObjectName(QStringLiteral("FCesta"));
  setWindowTitle(T(u"Informace o cestě"));
  // Laid out before any signal is connected, so the currentChanged sent when the first tab is
  // added does not reach PCDataChange.
  Rozvrhni();

  // The type-ahead forgets its letters 2 seconds after the last key. The timer repeats by default,
  // so THledaniTimer stops it itself.
  THledani->setInterval(2000);
  // A delay that ECislaTrasChange starts anew with each change. Three letters typed 0.3 s apart
  // give one redraw, 1 s after the third, instead of three.
  TPreview->setInterval(1000);
  TPreview->setSingleShot(true);
  connect(THledani, &QTimer::timeout, this, &TFCesta::THledaniTimer);
  connect(TPreview, &QTimer::timeout, this, &TFCesta::TPreviewTimer);

  FiltrujKlavesy(EID, TDruhPole::Cele);
  FiltrujKlavesy(EDelka, TDruhPole::Desetinne);
  // Tab leaves the note instead of writing a tab character into it; eventFilter likewise keeps
  // Enter out of it.
  MPoznamka->setTabChangesFocus(true);
  // Percent added to an imported length: ImportVseho turns 0 to 10 into a factor of 1.00 to 1.10.
  SEKoeficientDelky->setRange(0, 10);
  Progress->setRange(0, 100);
  Progress->setValue(0);
  Progress->setTextVisible(false);
  Progress->setFixedHeight(10);
  BOK->setDefault(true);
  // A fixed size is in force before the dialog is first shown, and Otevri already needs it to make
  // the blank profile picture.
  IProfil->setFixedSize(SirkaNahledu, VyskaNahledu);
  Nahled->PBMapa->setFixedSize(SirkaNahledu, VyskaNahledu);

  // textChanged also fires on setText. BMinIDClick and BMaxIDClick rely on that: they write the
  // text and EIDChange stores the number.
  connect(EID, &QLineEdit::textChanged, this, &TFCesta::EIDChange);
  connect(BMinID, &QPushButton::clicked, this, &TFCesta::BMinIDClick);
  connect(BMaxID, &QPushButton::clicked, this, &TFCesta::BMaxIDClick);
  // activated reports a choice by the user, not setCurrentIndex. Filling the lists therefore does
  // not run these handlers, and the type-ahead has to call them itself.
  connect(CUzel1, &QComboBox::activated, this, &TFCesta::CUzel1Select);
  connect(CUzel2, &QComboBox::activated, this, &TFCesta::CUzel2Select);
  connect(EDelka, &QLineEdit::textChanged, this, &TFCesta::EDelkaChange);
  connect(CTyp, &QComboBox::activated, this, &TFCesta::CTypSelect);
  connect(CSpecialniCesta, &QComboBox::activated, this, &TFCesta::CSpecialniCestaSelect);
  connect(MPoznamka, &QPlainTextEdit::textChanged, this, &TFCesta::MPoznamkaChange);
  connect(ECislaTras, &QLineEdit::textChanged, this, &TFCesta::ECislaTrasChange);
  // itemChanged fires for check states set by code too. ZnaceniKeyPress counts on it to store a
  // tick, while the filling methods block the signals.
  connect(LVZnaceniPesi, &QListWidget::itemChanged, this, &TFCesta::LVZnaceniPesiChange);
  connect(LVZnaceniSport, &QListWidget::itemChanged, this, &TFCesta::LVZnaceniSportChange);
  connect(BOK, &QPushButton::clicked, this, &TFCesta::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFCesta::BStornoClick);
  connect(BTvarPridej, &QPushButton::clicked, this, &TFCesta::PridejBodTvaru);
  connect(BTvarUprav, &QPushButton::clicked, this, &TFCesta::UpravBodTvaru);
  connect(BTvarOdstran, &QPushButton::clicked, this, &TFCesta::OdstranBodyTvaru);
  connect(BProfilPridej, &QPushButton::clicked, this, &TFCesta::PridejBodProfilu);
  connect(BProfilUprav, &QPushButton::clicked, this, &TFCesta::UpravBodProfilu);
  connect(BProfilOdstran, &QPushButton::clicked, this, &TFCesta::OdstranBodyProfilu);
  // NastavRezim disables both lists in view-only mode, so no double click opens a point for
  // editing there.
  connect(LVTvar, &QTreeWidget::itemDoubleClicked, this, &TFCesta::UpravBodTvaru);
  connect(LVProfil, &QTreeWidget::itemDoubleClicked, this, &TFCesta::UpravBodProfilu);
  // The two pages share the move handlers. The lambda passes the button along, and PresunRadek
  // tells from it which list to move in.
  for (QToolButton* b : {BTvarPred, BProfilPred})
    connect(b, &QToolButton::clicked, this, [this, b] { BProfilPredClick(b); });
  for (QToolButton* b : {BTvarZa, BProfilZa})
    connect(b, &QToolButton::clicked, this, [this, b] { BProfilZaClick(b); });
  // OtocTvar turns just the rows of the list; PrevezmiTvar has to follow to write them into the
  // path and redraw.
  connect(BTvarOtoc, &QToolButton::clicked, this, [this] {
    OtocTvar();
    PrevezmiTvar(false, true);
  });
  connect(BOtocVse, &QPushButton::clicked, this, &TFCesta::BOtocVseClick);
  connect(BTvarImport, &QPushButton::clicked, this, &TFCesta::BTvarImportClick);
  connect(BImportVseho, &QPushButton::clicked, this, &TFCesta::BImportVsehoClick);
  connect(LVTvar, &QTreeWidget::itemSelectionChanged, this, &TFCesta::LVTvarSelectItem);
  connect(LVTvar, &TSeznamBodu::KlavesaPustena, this, &TFCesta::LVTvarKeyUp);
  connect(LVProfil, &TSeznamBodu::KlavesaPustena, this, &TFCesta::LVProfilKeyUp);
  // The one shape edit that has the map made anew; the others redraw the map that is there.
  connect(LVTvar, &TSeznamBodu::Presunuto, this, [this] { PrevezmiTvar(true, true); });
  connect(LVProfil, &TSeznamBodu::Presunuto, this, &TFCesta::PrevezmiProfil);
  connect(PCData, &QTabWidget::currentChanged, this, &TFCesta::PCDataChange);
  // Moving over the lists takes the wheel away from the preview.
  for (TSeznamBodu* s : {LVTvar, LVProfil})
    connect(s, &TSeznamBodu::MysNadSeznamem, this, [this] { Nahled->MysNad = false; });
  PripojNahled();

  // The dialog watches these fields for focus changes, which end the type-ahead, and for keys that
  // tick markings, search the lists or are turned into capitals.
  for (QWidget* w :
       std::initializer_list<QWidget*>{CTyp, CUzel1, CUzel2, CSpecialniCesta, EID, EDelka,
                                       ECislaTras, LVZnaceniPesi, LVZnaceniSport, MPoznamka})
    w->installEventFilter(this);
  // A list view gets its mouse moves on the viewport, so watching the list alone would miss them.
  for (QListWidget* s : {LVZnaceniPesi, LVZnaceniSport}) s->viewport()->installEventFilter(this);
}

// Defined here because the unique_ptr members point to types the header only declares; deleting
// them needs the full types from the includes.
TFCesta::~TFCesta() = default;

// Data fields stand on the left, the tabs with the import row on the right, and the buttons and
// progress bar below. The inner layouts are made without a parent and join the dialog when okno,
// the one built on this, takes them in.
void TFCesta::Rozvrhni() {
  auto* udaje = new QGridLayout;
  udaje->addWidget(Popisek(QStringLiteral("LID"), QStringLiteral("ID")), 0, 0);
  auto* id = new QHBoxLayout;
  id->addWidget(EID);
  id->addWidget(BMinID);
  id->addWidget(BMaxID);
  udaje->addLayout(id, 0, 1);
  udaje->addWidget(Popisek(QStringLiteral("LUzel1"), T(u"První místo")), 1, 0);
  udaje->addWidget(CUzel1, 1, 1);
  udaje->addWidget(Popisek(QStringLiteral("LUzel2"), T(u"Druhé místo")), 2, 0);
  udaje->addWidget(CUzel2, 2, 1);
  udaje->addWidget(Popisek(QStringLiteral("LDelka"), T(u"Délka [km]")), 3, 0);
  udaje->addWidget(EDelka, 3, 1);
  udaje->addWidget(Popisek(QStringLiteral("LTyp"), QStringLiteral("Druh")), 4, 0);
  udaje->addWidget(CTyp, 4, 1);
  udaje->addWidget(Popisek(QStringLiteral("LSpecialniCesta"), T(u"Speciální")), 5, 0);
  udaje->addWidget(CSpecialniCesta, 5, 1);
  auto* znaceni = new QGridLayout;
  znaceni->addWidget(Popisek(QStringLiteral("LZnaceniPesi"), T(u"Pěší značení")), 0, 0);
  znaceni->addWidget(Popisek(QStringLiteral("LZnaceniSport"), T(u"Sportovní značení")), 0, 1);
  znaceni->addWidget(LVZnaceniPesi, 1, 0);
  znaceni->addWidget(LVZnaceniSport, 1, 1);
  // The marking lists get their own grid spanning both columns, so their widths do not depend on
  // the label column above.
  udaje->addLayout(znaceni, 6, 0, 1, 2);
  udaje->addWidget(Popisek(QStringLiteral("LCislaTras"), T(u"Označení (oddělená mezerou)")), 7, 0,
                   1, 2);
  udaje->addWidget(ECislaTras, 8, 0, 1, 2);
  udaje->addWidget(Popisek(QStringLiteral("LPoznamka"), T(u"Krátká poznámka")), 9, 0, 1, 2);
  MPoznamka->setFixedHeight(48);
  udaje->addWidget(MPoznamka, 10, 0, 1, 2);

  // Each page method fills its widget and returns it, so it may run just once: a widget accepts a
  // single layout.
  PCData->addTab(StrankaTvaru(), QStringLiteral("Tvar"));
  PCData->addTab(StrankaProfilu(), QStringLiteral("Profil"));

  // The import row is built on one widget so that NastavRezim can hide all of it with a single
  // call.
  auto* import = new QHBoxLayout(PImport);
  import->setContentsMargins(0, 0, 0, 0);
  import->addWidget(BImportVseho);
  import->addWidget(Popisek(QStringLiteral("LKoeficient"), QStringLiteral("Koef. +")));
  import->addWidget(SEKoeficientDelky);
  import->addWidget(Popisek(QStringLiteral("LProcent"), T(u"% délky")));
  import->addStretch();
  import->addWidget(BOtocVse);

  auto* pravy = new QVBoxLayout;
  pravy->addWidget(PCData);
  pravy->addWidget(PImport);
  auto* horni = new QHBoxLayout;
  // Stretch 0 against 1: when the dialog is widened, the tabs take the extra room and the fields
  // keep theirs.
  horni->addLayout(udaje, 0);
  horni->addLayout(pravy, 1);
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(BOK);
  tlacitka->addWidget(BStorno);
  auto* okno = new QVBoxLayout(this);
  // No bottom margin, so the thin progress bar lies along the lower edge of the dialog.
  okno->setContentsMargins(8, 8, 8, 0);
  okno->addLayout(horni);
  okno->addLayout(tlacitka);
  okno->addWidget(Progress);
}

// The point list with its buttons takes the spare width, while the map keeps its fixed size at the
// top right. The buttons sit on PTvarOvladani, so view-only mode hides them together.
QWidget* TFCesta::StrankaTvaru() {
  auto* ovladani = new QHBoxLayout(PTvarOvladani);
  ovladani->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : std::initializer_list<QWidget*>{BTvarPred, BTvarZa, BTvarPridej, BTvarUprav,
                                                    BTvarOdstran, BTvarImport, BTvarOtoc})
    ovladani->addWidget(w);
  auto* seznam = new QVBoxLayout;
  LVTvar->setMinimumWidth(220);
  seznam->addWidget(LVTvar);
  seznam->addWidget(PTvarOvladani);
  auto* stranka = new QHBoxLayout(TSTvar);
  stranka->addLayout(seznam, 1);
  stranka->addWidget(Nahled, 0, Qt::AlignTop);
  return TSTvar;
}

// Mirrors the shape page, with the drawn profile picture in place of the map.
QWidget* TFCesta::StrankaProfilu() {
  auto* ovladani = new QHBoxLayout(PProfilOvladani);
  ovladani->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : std::initializer_list<QWidget*>{BProfilPred, BProfilZa, BProfilPridej,
                                                    BProfilUprav, BProfilOdstran})
    ovladani->addWidget(w);
  // Keeps the five buttons together at the left instead of spreading them over the row.
  ovladani->addStretch();
  auto* seznam = new QVBoxLayout;
  LVProfil->setMinimumWidth(220);
  seznam->addWidget(LVProfil);
  seznam->addWidget(PProfilOvladani);
  auto* stranka = new QHBoxLayout(TSProfil);
  stranka->addLayout(seznam, 1);
  stranka->addWidget(IProfil, 0, Qt::AlignTop);
  return TSProfil;
}

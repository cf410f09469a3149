/*
 * Builds the dialog that edits one map object: its identification, type, label placement and note,
 * with the list of its shape's points next to a preview map. The widgets are created without a
 * parent, Rozvrhni places them in layouts that make them children of the dialog, and then the
 * signals are connected. Edits in the point list and gestures in the preview meet in the same
 * dialog, which keeps the two in step. Two timers serve the delayed work and stay stopped until
 * something starts them.
 */
#include "admin/okna/Objekt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "admin/okna/FiltrKlaves.h"
#include "admin/okna/NahledMapy.h"
#include "admin/okna/PrvkyEditoru.h"
#include "admin/okna/SeznamBodu.h"
#include "komponenty/Komponenty.h"
#include "komponenty/PlochaObrazu.h"
#include "model/Entita.h"

// NovyObjektVEditoru calls Otevri through this pointer without a test, so the dialog must be
// assigned before the first new object.
TFObjekt* FObjekt = nullptr;

namespace {

// For captions with characters outside ASCII; the text must end with a zero, as a literal does.
QString T(const char16_t* text) { return QString::fromUtf16(text); }

QRadioButton* Volba(const QString& jmeno, const QString& text) {
  return Pojmenuj(new QRadioButton(text), jmeno);
}

constexpr int SirkaNahledu = 330;
constexpr int VyskaNahledu = 260;

}  // namespace

// Members are initialised in the order the class declares them, whatever the order here. prubeh_
// takes Progress, so Progress has to be declared before it.
TFObjekt::TFObjekt(QWidget* parent)
    : QDialog(parent),
      EID(Pojmenuj(new QLineEdit, QStringLiteral("EID"))),
      BMinID(Tlacitko(QStringLiteral("BMinID"), QStringLiteral("&Min"))),
      BMaxID(Tlacitko(QStringLiteral("BMaxID"), QStringLiteral("M&ax"))),
      ENazev(Pojmenuj(new QLineEdit, QStringLiteral("ENazev"))),
      CTyp(Pojmenuj(new QComboBox, QStringLiteral("CTyp"))),
      CDruh(Pojmenuj(new QComboBox, QStringLiteral("CDruh"))),
      RBNazevNezobrazovat(
          Volba(QStringLiteral("RBNazevNezobrazovat"), QStringLiteral("nezobrazovat"))),
      RBNazevVodorovne(
          Volba(QStringLiteral("RBNazevVodorovne"), T(u"zobrazit vodorovně doprostřed"))),
      RBNazevRotovane(Volba(QStringLiteral("RBNazevRotovane"), T(u"zobrazit rotovaný podél"))),
      MPoznamka(Pojmenuj(new QPlainTextEdit, QStringLiteral("MPoznamka"))),
      GBTvar(Pojmenuj(new QGroupBox(QStringLiteral("Tvar")), QStringLiteral("GBTvar"))),
      LVTvar(new TSeznamBodu(QStringLiteral("LVTvar"), T(u"Šířka (Y)"), T(u"Délka (X)"), true)),
      PTvarOvladani(Pojmenuj(new QWidget, QStringLiteral("PTvarOvladani"))),
      BTvarPred(Sipka(QStringLiteral("BTvarPred"), T(u"▲"))),
      BTvarZa(Sipka(QStringLiteral("BTvarZa"), T(u"▼"))),
      BTvarPridej(Tlacitko(QStringLiteral("BTvarPridej"), T(u"&Přidej"))),
      BTvarUprav(Tlacitko(QStringLiteral("BTvarUprav"), QStringLiteral("&Uprav"))),
      BTvarOdstran(Tlacitko(QStringLiteral("BTvarOdstran"), T(u"&Odstraň"))),
      BTvarImport(Tlacitko(QStringLiteral("BTvarImport"), QStringLiteral("&Importuj"))),
      Button1(Tlacitko(QStringLiteral("Button1"), QStringLiteral("e>"))),
      Button2(Tlacitko(QStringLiteral("Button2"), QStringLiteral("o"))),
      Nahled(new TNahledMapy),
      Progress(Pojmenuj(new QProgressBar, QStringLiteral("Progress"))),
      BOK(Tlacitko(QStringLiteral("BOK"), QStringLiteral("&OK"))),
      BStorno(Tlacitko(QStringLiteral("BStorno"), QStringLiteral("&Storno"))),
      THledani(new QTimer(this)),
      TPreview(new QTimer(this)),
      prubeh_(Progress) {
  setObjectName(QStringLiteral("FObjekt"));
  setWindowTitle(QStringLiteral("Informace o objektu"));
  Rozvrhni();
  // Neither the shape export nor the reversal is offered in this edition.
  Button1->hide();
  // Hidden widgets take no room in a layout, so the button row closes up behind them; their click
  // handlers are connected all the same.
  Button2->hide();

  // THledani repeats each second until it is stopped, while TPreview fires once per start.
  // Starting TPreview again within its second begins the wait anew, so a run of quick edits ends
  // in one timeout.
  THledani->setInterval(1000);
  TPreview->setInterval(1000);
  TPreview->setSingleShot(true);
  connect(THledani, &QTimer::timeout, this, &TFObjekt::THledaniTimer);
  connect(TPreview, &QTimer::timeout, this, &TFObjekt::TPreviewTimer);
  // Tab leaves the note for the next field instead of putting a tab character into it.
  MPoznamka->setTabChangesFocus(true);
  FiltrujKlavesy(EID, TDruhPole::Cele);
  Progress->setRange(0, 100);
  Progress->setValue(0);
  Progress->setTextVisible(false);
  Progress->setFixedHeight(10);
  // Enter in a one-line field presses OK; a plain text box uses the key itself unless a filter
  // takes it first.
  BOK->setDefault(true);
  // The map surface keeps this size when the dialog is resized, and the preview around it is
  // larger only by its scroll bars.
  Nahled->PBMapa->setFixedSize(SirkaNahledu, VyskaNahledu);

  // textChanged also fires when code sets the text, so filling these fields from the program runs
  // their handlers as well.
  connect(EID, &QLineEdit::textChanged, this, &TFObjekt::EIDChange);
  connect(ENazev, &QLineEdit::textChanged, this, &TFObjekt::ENazevChange);
  connect(MPoznamka, &QPlainTextEdit::textChanged, this, &TFObjekt::MPoznamkaChange);
  connect(BMinID, &QPushButton::clicked, this, &TFObjekt::BMinIDClick);
  connect(BMaxID, &QPushButton::clicked, this, &TFObjekt::BMaxIDClick);
  // Unlike textChanged, activated comes only from the user's choice; setting the index in code
  // does not run these handlers.
  connect(CTyp, &QComboBox::activated, this, &TFObjekt::CTypSelect);
  connect(CDruh, &QComboBox::activated, this, &TFObjekt::CDruhSelect);
  // The three buttons share one handler, which has to look up which of them is checked. Checking
  // one from code does not emit clicked.
  for (QRadioButton* b : {RBNazevNezobrazovat, RBNazevVodorovne, RBNazevRotovane})
    connect(b, &QRadioButton::clicked, this, &TFObjekt::RBNazevNezobrazovatClick);
  connect(BOK, &QPushButton::clicked, this, &TFObjekt::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFObjekt::BStornoClick);
  connect(BTvarPridej, &QPushButton::clicked, this, &TFObjekt::PridejBod);
  connect(BTvarUprav, &QPushButton::clicked, this, &TFObjekt::UpravBod);
  connect(LVTvar, &QTreeWidget::itemDoubleClicked, this, &TFObjekt::UpravBod);
  connect(BTvarOdstran, &QPushButton::clicked, this, &TFObjekt::OdstranBody);
  connect(BTvarPred, &QToolButton::clicked, this, &TFObjekt::BTvarPredClick);
  connect(BTvarZa, &QToolButton::clicked, this, &TFObjekt::BTvarZaClick);
  connect(BTvarImport, &QPushButton::clicked, this, &TFObjekt::BTvarImportClick);
  connect(Button1, &QPushButton::clicked, this, &TFObjekt::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TFObjekt::Button2Click);
  // This signal also follows selections made in code, so a point picked in the preview can reach
  // the handler through the list.
  connect(LVTvar, &QTreeWidget::itemSelectionChanged, this, &TFObjekt::LVTvarSelectItem);
  connect(LVTvar, &TSeznamBodu::KlavesaPustena, this, &TFObjekt::LVTvarKeyUp);
  // The shape is taken over before the view is built and drawn, so that the preview shows the rows
  // in their new order.
  connect(LVTvar, &TSeznamBodu::Presunuto, this, [this] {
    PrevezmiTvar(false, false, false);
    VytvorNahled();
    PrekresliNahled();
  });
  // The preview sets MysNad on a move over it but does not clear it when the pointer leaves.
  // Without this, a wheel turn over the list would still zoom the map.
  connect(LVTvar, &TSeznamBodu::MysNadSeznamem, this, [this] { Nahled->MysNad = false; });
  PripojNahled();
  for (QWidget* w : std::initializer_list<QWidget*>{EID, CTyp, CDruh, MPoznamka})
    w->installEventFilter(this);
  // A text box gets its mouse events on the viewport, not on itself, so the viewport needs the
  // filter too. Without tracking, moves would be reported only while a button is held.
  MPoznamka->viewport()->installEventFilter(this);
  MPoznamka->viewport()->setMouseTracking(true);
  for (QComboBox* c : {CTyp, CDruh}) c->setMaxVisibleItems(20);
}

TFObjekt::~TFObjekt() = default;

// Meant to run once, from the constructor: the layouts made with a parent are installed on it at
// once, and a widget can hold only one.
void TFObjekt::Rozvrhni() {
  auto* udaje = new QGridLayout;
  udaje->addWidget(Pojmenuj(new QLabel(QStringLiteral("ID")), QStringLiteral("LID")), 0, 0);
  auto* id = new QHBoxLayout;
  id->addWidget(EID);
  id->addWidget(BMinID);
  id->addWidget(BMaxID);
  udaje->addLayout(id, 0, 1);
  udaje->addWidget(Pojmenuj(new QLabel(T(u"Název")), QStringLiteral("LNazev")), 1, 0);
  udaje->addWidget(ENazev, 1, 1);
  udaje->addWidget(Pojmenuj(new QLabel(QStringLiteral("Typ objektu")), QStringLiteral("LTyp")), 2,
                   0);
  udaje->addWidget(CTyp, 2, 1);
  udaje->addWidget(Pojmenuj(new QLabel(QStringLiteral("Druh")), QStringLiteral("LDruh")), 3, 0);
  udaje->addWidget(CDruh, 3, 1);
  auto* popis = new QVBoxLayout;
  popis->addWidget(Pojmenuj(new QLabel(T(u"Název v mapě")), QStringLiteral("LNazevVMape")));
  // No button group is needed: Qt makes radio buttons with the same parent exclude one another.
  // Another set placed directly in the dialog would join this one.
  for (QRadioButton* b : {RBNazevNezobrazovat, RBNazevVodorovne, RBNazevRotovane})
    popis->addWidget(b);
  udaje->addLayout(popis, 4, 0, 1, 2);
  udaje->addWidget(Pojmenuj(new QLabel(T(u"Krátká poznámka")), QStringLiteral("LPoznamka")), 5, 0,
                   1, 2);
  MPoznamka->setFixedHeight(60);
  udaje->addWidget(MPoznamka, 6, 0, 1, 2);
  // Row 7 is empty and takes the spare height, so the fields above stay together at the top.
  udaje->setRowStretch(7, 1);

  auto* ovladani = new QHBoxLayout(PTvarOvladani);
  ovladani->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : std::initializer_list<QWidget*>{BTvarPred, BTvarZa, BTvarPridej, BTvarUprav,
                                                    BTvarOdstran, BTvarImport, Button1, Button2})
    ovladani->addWidget(w);
  auto* seznam = new QVBoxLayout;
  LVTvar->setMinimumWidth(230);
  seznam->addWidget(LVTvar);
  seznam->addWidget(PTvarOvladani);
  auto* tvar = new QHBoxLayout(GBTvar);
  // The list side has stretch 1 and the preview 0, so extra width goes to the columns of points.
  tvar->addLayout(seznam, 1);
  tvar->addWidget(Nahled, 0, Qt::AlignTop);

  auto* horni = new QHBoxLayout;
  horni->addLayout(udaje);
  horni->addWidget(GBTvar, 1);
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(BOK);
  tlacitka->addWidget(BStorno);
  auto* okno = new QVBoxLayout(this);
  // With no bottom margin the progress bar, added last, sits right on the lower edge of the
  // window.
  okno->setContentsMargins(8, 8, 8, 0);
  okno->addLayout(horni);
  okno->addLayout(tlacitka);
  okno->addWidget(Progress);
}

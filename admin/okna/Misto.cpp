/*
 * Builds the dialog in which one place is edited: data fields on the left, pages for photos, texts
 * and the map on the right. The constructor makes the buttons and timers, lets the four Vytvor
 * methods create the widgets behind the member pointers, and then connects the signals. That order
 * matters twice: a connection needs its widget to exist, and the starting values are set before a
 * handler could hear of them. FormCreate comes last and hides what is not shown at first.
 */
#include "admin/okna/Misto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "admin/okna/FiltrKlaves.h"
#include "admin/okna/ZapisPolohy.h"
#include "komponenty/Komponenty.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/PosuvnikMapy.h"
#include "komponenty/Progress.h"
#include "mapview/Mapa.h"
#include "model/Svy.h"

TFMisto* FMisto = nullptr;

namespace {

constexpr int SirkaPole = 170;
constexpr int SirkaNahledu = 340;
constexpr int VyskaNahledu = 250;

QString T(const char16_t* text) { return QString::fromUtf16(text); }

// Names the widget and returns the pointer in its own type, so a widget can be created, named and
// stored in its member in one expression. jmeno is read as Latin-1, so it should stay plain ASCII.
template <class T>
T* Pole(T* pole, const char* jmeno) {
  pole->setObjectName(QString::fromLatin1(jmeno));
  return pole;
}

// pro is the field the label belongs to and must already exist, so callers create the field before
// its label. Null leaves the label without a buddy, as for plain notes.
QLabel* Popisek(const QString& text, const char* jmeno, QWidget* pro = nullptr) {
  auto* popisek = Pole(new QLabel(text), jmeno);
  if (pro) popisek->setBuddy(pro);
  return popisek;
}

QPushButton* Tlacitko(const QString& text, const char* jmeno) {
  auto* tlacitko = Pole(new QPushButton(text), jmeno);
  // With autoDefault off, Enter in a text field does not press a neighbouring button; it goes to
  // BOK, which the constructor makes the default.
  tlacitko->setAutoDefault(false);
  return tlacitko;
}

QToolButton* Sipka(Qt::ArrowType smer, const char* jmeno) {
  auto* sipka = Pole(new QToolButton, jmeno);
  sipka->setArrowType(smer);
  return sipka;
}

QLineEdit* JenProCteni(const char* jmeno) {
  auto* pole = Pole(new QLineEdit, jmeno);
  pole->setReadOnly(true);
  return pole;
}

QPlainTextEdit* Text(const char* jmeno) {
  auto* text = Pole(new QPlainTextEdit, jmeno);
  text->setReadOnly(true);
  // A permanent scroll bar keeps the wrapping width the same for short and long texts, so lines do
  // not rewrap when a bar would appear.
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return text;
}

QLabel* Zalomeny(const QString& text, const char* jmeno) {
  auto* popisek = Popisek(text, jmeno);
  popisek->setWordWrap(true);
  return popisek;
}

// A sunken pane filled by its views, with the hidden label that says why the area shows none.
QFrame* Zapusteny(const char* jmeno, std::initializer_list<QWidget*> obsah, QLabel* nedostupne) {
  auto* panel = Pole(new QFrame, jmeno);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* sloupec = new QVBoxLayout(panel);
  sloupec->setContentsMargins(1, 1, 1, 1);
  for (QWidget* w : obsah) sloupec->addWidget(w, 1);
  // Hidden explicitly, so it stays hidden when the page is shown; a hidden widget also takes no
  // room in the layout.
  nedostupne->hide();
  sloupec->addWidget(nedostupne);
  return panel;
}

// The photos or texts page: the pane, the stepping row and the item's note, which the program
// sets itself.
QWidget* StrankaMedii(const char* jmeno, QFrame* panel, QHBoxLayout* radek, QLabel* poznamka) {
  NastavTag(poznamka, TagBezPrekladu);
  auto* stranka = Pole(new QWidget, jmeno);
  auto* sloupec = new QVBoxLayout(stranka);
  sloupec->addWidget(panel, 1);
  sloupec->addLayout(radek);
  sloupec->addWidget(poznamka);
  return stranka;
}

// The stepping row below a photo or text pane: the item's name between the arrows, then the
// remove and add buttons.
QHBoxLayout* RadekListovani(QToolButton* pred, QLineEdit* nazev, QToolButton* za, QPushButton* smaz,
                            QPushButton* pridej) {
  auto* radek = new QHBoxLayout;
  radek->addWidget(pred);
  radek->addWidget(nazev, 1);
  radek->addWidget(za);
  radek->addWidget(smaz);
  radek->addWidget(pridej);
  return radek;
}

}  // namespace

TFMisto::TFMisto(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FMisto"));
  setWindowTitle(T(u"Informace o místě"));
  OD = [this] {
    return QFileDialog::getOpenFileName(
        this, QString(), QString(),
        T(u"OziExplorer (*.evt *.plt *.rte *.wpt *.txt);;GPS eXchange (*.gpx);;"
          u"Gps utility (*.gps);;Všechny soubory (*)"));
  };
  // Both timers are single-shot: started again while running, they begin their interval anew, so a
  // burst of restarts ends in one timeout, 2000 ms after the last for THledani and 1000 ms for
  // TPreview. Neither is started here.
  THledani = Pole(new QTimer(this), "THledani");
  THledani->setInterval(2000);
  THledani->setSingleShot(true);
  TPreview = Pole(new QTimer(this), "TPreview");
  TPreview->setInterval(1000);
  TPreview->setSingleShot(true);

  BOK = Tlacitko(QStringLiteral("OK"), "BOK");
  BOK->setDefault(true);
  BStorno = Tlacitko(QStringLiteral("Storno"), "BStorno");
  BImportujPrvni = Tlacitko(T(u"Import &prvního místa"), "BImportujPrvni");
  BImportujPrvni->setToolTip(T(u"Importuj první zeměpisnou polohu / nadmořskou výšku ze souboru"));
  BImportujPosledni = Tlacitko(T(u"Import p&osledního místa"), "BImportujPosledni");
  BImportujPosledni->setToolTip(
      T(u"Importuj poslední zeměpisnou polohu / nadmořskou výšku ze souboru"));
  Progress = Pole(new TProgress, "Progress");
  Progress->setTextVisible(false);
  Progress->setFixedHeight(10);

  PCData = Pole(new QTabWidget, "PCData");
  PCData->tabBar()->setObjectName(QStringLiteral("PCData"));
  TSFotka = VytvorFotky();
  TSText = VytvorTexty();
  TSMapa = VytvorMapu();
  PCData->addTab(TSFotka, QStringLiteral("Fotografie"));
  PCData->addTab(TSText, QStringLiteral("Texty"));
  PCData->addTab(TSMapa, QStringLiteral("Mapa"));

  auto* horni = new QHBoxLayout;
  horni->addWidget(VytvorLevouStranu());
  horni->addWidget(PCData, 1);
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addWidget(BImportujPrvni);
  tlacitka->addWidget(BImportujPosledni);
  tlacitka->addStretch();
  tlacitka->addWidget(BOK);
  tlacitka->addWidget(BStorno);
  auto* okno = new QVBoxLayout(this);
  okno->addLayout(horni, 1);
  okno->addLayout(tlacitka);
  okno->addWidget(Progress);

  connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
  connect(BStorno, &QPushButton::clicked, this, [this] { BStornoClick(); });
  // One handler serves both import buttons; the argument says whether the last position in the
  // file is wanted instead of the first.
  connect(BImportujPrvni, &QPushButton::clicked, this, [this] { BImportujPrvniClick(false); });
  connect(BImportujPosledni, &QPushButton::clicked, this, [this] { BImportujPrvniClick(true); });
  connect(BMinID, &QPushButton::clicked, this, [this] { BMinIDClick(); });
  connect(BMaxID, &QPushButton::clicked, this, [this] { BMaxIDClick(); });
  // textChanged is emitted for setText from code as well as for typing, so filling the fields runs
  // these handlers too. The "0" given to ESirka and EDelka came before the connection and passes
  // unnoticed.
  connect(ENazev, &QLineEdit::textChanged, this, [this] { ENazevChange(); });
  connect(EVyska, &QLineEdit::textChanged, this, [this] { EVyskaChange(); });
  connect(ESirka, &QLineEdit::textChanged, this, [this] { ESirkaChange(); });
  connect(EDelka, &QLineEdit::textChanged, this, [this] { EDelkaChange(); });
  connect(EPohostin, &QLineEdit::textChanged, this, [this] { EPohostinChange(); });
  connect(MPoznamka, &QPlainTextEdit::textChanged, this, [this] { MPoznamkaChange(); });
  connect(SEDulezitost, &QSpinBox::valueChanged, this, [this] { SEDulezitostChange(); });
  connect(CBNazevNadPiktogramem, &QCheckBox::toggled, this,
          [this] { CBNazevNadPiktogramemClick(); });
  connect(CBZobrazovatVysku, &QCheckBox::toggled, this, [this] { CBZobrazovatVyskuClick(); });
  // activated reports a choice by the user alone, while currentIndexChanged on the next line also
  // follows changes from code. Filling CZapis moved its index from -1 to 0, which went unheard
  // because it happened before this connection.
  connect(CTyp, &QComboBox::activated, this, [this] { CTypChange(); });
  connect(CZapis, &QComboBox::currentIndexChanged, this, [this] { CZapisChange(); });
  connect(PCData, &QTabWidget::currentChanged, this, [this] { PCDataChange(); });
  connect(THledani, &QTimer::timeout, this, [this] { THledaniTimer(); });
  connect(TPreview, &QTimer::timeout, this, [this] { TPreviewTimer(); });
  connect(BFotkaPred, &QToolButton::clicked, this, [this] { BFotkaPredClick(); });
  connect(BFotkaZa, &QToolButton::clicked, this, [this] { BFotkaZaClick(); });
  connect(BTextPred, &QToolButton::clicked, this, [this] { BTextPredClick(); });
  connect(BTextZa, &QToolButton::clicked, this, [this] { BTextZaClick(); });
  connect(BPridejFotku, &QPushButton::clicked, this, [this] { BPridejFotkuClick(); });
  connect(BPridejText, &QPushButton::clicked, this, [this] { BPridejTextClick(); });
  connect(BSmazFotku, &QPushButton::clicked, this, [this] { BSmazFotkuClick(); });
  connect(BSmazText, &QPushButton::clicked, this, [this] { BSmazTextClick(); });
  connect(LVSvy, &QTreeWidget::itemSelectionChanged, this, [this] { LVSvySelectItem(); });
  connect(LVSvy, &QTreeWidget::itemDoubleClicked, this, [this] { BUpravSevClick(); });
  connect(BPridejSev, &QPushButton::clicked, this, [this] { BPridejSevClick(); });
  connect(BUpravSev, &QPushButton::clicked, this, [this] { BUpravSevClick(); });
  connect(BOdstranSev, &QPushButton::clicked, this, [this] { BOdstranSevClick(); });
  connect(PBMapa, &TPlochaObrazu::MysStisknuta, this,
          [this](QMouseEvent* u) { PBMapaMouseDown(u->button(), u->pos()); });
  connect(PBMapa, &TPlochaObrazu::MysPohyb, this,
          [this](QMouseEvent* u) { PBMapaMouseMove(u->pos()); });
  connect(PBMapa, &TPlochaObrazu::MysUvolnena, this,
          [this](QMouseEvent* u) { PBMapaMouseUp(u->button(), u->pos()); });
  // Either scroll bar leads to the same handler, which is named after the horizontal one.
  for (TPosuvnikMapy* posuvnik : {SBHoriz, SBVert})
    connect(posuvnik, &TPosuvnikMapy::KonecPosunu, this, [this] { SBHorizScroll(); });
  // The spin edit's moves reach its text field.
  LPohostin->installEventFilter(this);
  for (QWidget* w : std::initializer_list<QWidget*>{CTyp, SEDulezitost, MPoznamka, PBMapa,
                                                    SEDulezitost->findChild<QLineEdit*>()}) {
    w->installEventFilter(this);
    // Without tracking a widget gets mouse moves just while a button is held down, and the filter
    // would miss plain hovering.
    w->setMouseTracking(true);
  }
  FormCreate();
}

TFMisto::~TFMisto() = default;

// Creates the fields first and then arranges them in a one-column grid. The returned widget has no
// parent yet; the caller's layout gives it one, and until then nothing owns it.
QWidget* TFMisto::VytvorLevouStranu() {
  EID = Pole(new QLineEdit, "EID");
  FiltrujKlavesy(EID, TDruhPole::Cele);
  LID = Popisek(QStringLiteral("ID"), "LID", EID);
  BMinID = Tlacitko(QStringLiteral("Min"), "BMinID");
  BMaxID = Tlacitko(QStringLiteral("Max"), "BMaxID");
  ENazev = Pole(new QLineEdit, "ENazev");
  LNazev = Popisek(T(u"Název"), "LNazev", ENazev);
  CTyp = Pole(new QComboBox, "CTyp");
  CTyp->setMaxVisibleItems(20);
  LDruhMista = Popisek(T(u"Druh místa"), "LDruhMista", CTyp);
  EVyska = Pole(new QLineEdit, "EVyska");
  FiltrujKlavesy(EVyska, TDruhPole::Desetinne);
  LVyska = Popisek(T(u"Nadmořská výška [m n.m.]"), "LVyska", EVyska);
  // Shares its buddy and its grid cell with LVyska: the one field EVyska can be captioned as an
  // elevation or as a number.
  LCislo = Popisek(T(u"Číslo"), "LCislo", EVyska);
  CZapis = Pole(new QComboBox, "CZapis");
  // The notations stand in the same order as the panels PDesetiny, PMinuty and PVteriny below;
  // index 0 agrees with the one panel that FormCreate leaves visible.
  CZapis->addItems({QStringLiteral("Des."), QStringLiteral("Min."), QStringLiteral("Vt.")});
  LZapis = Popisek(T(u"Zápis"), "LZapis", CZapis);
  // The numbers a new call writes there come before the kept notation is shown.
  ESirka = Pole(new QLineEdit(QStringLiteral("0")), "ESirka");
  EDelka = Pole(new QLineEdit(QStringLiteral("0")), "EDelka");
  for (QLineEdit* pole : {ESirka, EDelka}) FiltrujKlavesy(pole, TDruhPole::Desetinne);
  LSirka = Popisek(T(u"Zeměpisná šířka (Y)"), "LSirka", ESirka);
  LDelka = Popisek(T(u"Zeměpisná délka (X)"), "LDelka", EDelka);
  PDesetiny = Pole(new QWidget, "PDesetiny");
  auto* desetiny = new QGridLayout(PDesetiny);
  desetiny->setContentsMargins(0, 0, 0, 0);
  desetiny->addWidget(LSirka, 0, 0);
  desetiny->addWidget(ESirka, 0, 1);
  desetiny->addWidget(LDelka, 1, 0);
  desetiny->addWidget(EDelka, 1, 1);
  // Takes ESirka and EDelka, so it has to come after them, and before the grid, which places the
  // two panels it brings.
  Zapis = new TZapisPolohy(ESirka, EDelka, aktualizace_, this);
  PMinuty = Zapis->PMinuty;
  PVteriny = Zapis->PVteriny;
  MPoznamka = Pole(new QPlainTextEdit, "MPoznamka");
  MPoznamka->setFixedHeight(60);
  // Otherwise Tab would type a tab character into the note instead of moving on to the next field.
  MPoznamka->setTabChangesFocus(true);
  LPoznamka = Popisek(T(u"Krátká poznámka"), "LPoznamka", MPoznamka);
  EPohostin = Pole(new QLineEdit, "EPohostin");
  LPohostin = Popisek(T(u"ID certifikace \"Pohostin\""), "LPohostin", EPohostin);
  // Drawn as a link, but a QLabel emits no clicked signal; mouse events on it reach the dialog
  // through the event filter installed in the constructor.
  LPohostin->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline"));
  LPohostin->setCursor(Qt::PointingHandCursor);

  auto* strana = new QWidget;
  auto* mrizka = new QGridLayout(strana);
  mrizka->setContentsMargins(0, 0, 0, 0);
  mrizka->setVerticalSpacing(3);
  auto* id = new QHBoxLayout;
  id->addWidget(EID, 1);
  id->addWidget(BMinID);
  id->addWidget(BMaxID);
  // r is the next free row. The id, name and type take rows 0 to 5, the elevation 6 and 7, the
  // notation 8, the position panels 9, and the note and certificate 10 to 13. That leaves r at 14,
  // an empty row whose stretch keeps the fields together at the top.
  int r = 0;
  mrizka->addWidget(LID, r++, 0);
  mrizka->addLayout(id, r++, 0);
  for (QWidget* w : std::initializer_list<QWidget*>{LNazev, ENazev, LDruhMista, CTyp})
    mrizka->addWidget(w, r++, 0);
  // No r++ here: LCislo goes into the same cell, and FormCreate hides it so that the two captions
  // do not overlap.
  mrizka->addWidget(LVyska, r, 0);
  mrizka->addWidget(LCislo, r++, 0);
  mrizka->addWidget(EVyska, r++, 0);
  auto* zapis = new QHBoxLayout;
  zapis->setSpacing(8);
  zapis->addWidget(LZapis);
  zapis->addWidget(CZapis);
  zapis->addStretch();
  mrizka->addLayout(zapis, r++, 0);
  // All three panels lie in one cell, so no more than one should be visible at a time; the row is
  // advanced once, after the loop.
  for (QWidget* w : {PDesetiny, PMinuty, PVteriny}) mrizka->addWidget(w, r, 0);
  ++r;
  for (QWidget* w : std::initializer_list<QWidget*>{LPoznamka, MPoznamka, LPohostin, EPohostin})
    mrizka->addWidget(w, r++, 0);
  mrizka->setRowStretch(r, 1);
  strana->setFixedWidth(SirkaPole + 110);
  return strana;
}

QWidget* TFMisto::VytvorFotky() {
  IFoto = Pole(new QLabel, "IFoto");
  IFoto->setAlignment(Qt::AlignCenter);
  IFoto->setMinimumSize(SirkaNahledu, VyskaNahledu);
  LFotkaNebudeZobrazena = Zalomeny(
      T(u"Instalace programu neobsahuje fotografie. Pro zobrazení fotografií je nutno stáhnout "
        u"tuto oblast z internetu."),
      "LFotkaNebudeZobrazena");
  PFotka = Zapusteny("PFotka", {IFoto}, LFotkaNebudeZobrazena);
  ENazevFotky = JenProCteni("ENazevFotky");
  BFotkaPred = Sipka(Qt::LeftArrow, "BFotkaPred");
  BFotkaZa = Sipka(Qt::RightArrow, "BFotkaZa");
  BSmazFotku = Tlacitko(T(u"Odstraň"), "BSmazFotku");
  BPridejFotku = Tlacitko(T(u"Přidej..."), "BPridejFotku");
  LPoznFotky = Zalomeny({}, "LPoznFotky");
  return StrankaMedii("TSFotka", PFotka,
                      RadekListovani(BFotkaPred, ENazevFotky, BFotkaZa, BSmazFotku, BPridejFotku),
                      LPoznFotky);
}

QWidget* TFMisto::VytvorTexty() {
  MText = Text("MText");
  RtfText = Text("RtfText");
  // MText and RtfText share the pane; with one of them hidden the other gets the whole height.
  RtfText->hide();
  LTextNebudeZobrazen = Zalomeny(
      T(u"Instalace programu Jizdomapka neobsahuje podrobné texty. Pro zobrazení textů je nutno "
        u"stáhnout tuto oblast z internetu."),
      "LTextNebudeZobrazen");
  PText = Zapusteny("PText", {MText, RtfText}, LTextNebudeZobrazen);
  ENazevTextu = JenProCteni("ENazevTextu");
  BTextPred = Sipka(Qt::LeftArrow, "BTextPred");
  BTextZa = Sipka(Qt::RightArrow, "BTextZa");
  BSmazText = Tlacitko(T(u"Odstraň"), "BSmazText");
  BPridejText = Tlacitko(T(u"Přidej..."), "BPridejText");
  LPoznTextu = Zalomeny({}, "LPoznTextu");
  return StrankaMedii("TSText", PText,
                      RadekListovani(BTextPred, ENazevTextu, BTextZa, BSmazText, BPridejText),
                      LPoznTextu);
}

QWidget* TFMisto::VytvorMapu() {
  SEDulezitost = Pole(new QSpinBox, "SEDulezitost");
  SEDulezitost->setRange(1, 5);
  SEDulezitost->setValue(1);
  LDulezitost = Popisek(T(u"Důležitost"), "LDulezitost", SEDulezitost);
  LNejdulezitejsi = Popisek(T(u"1 = nejdůležitější"), "LNejdulezitejsi");
  CBZobrazovatVysku = Pole(new QCheckBox(T(u"Zobrazovat v mapě výšku")), "CBZobrazovatVysku");
  CBNazevNadPiktogramem =
      Pole(new QCheckBox(T(u"Název v mapě nad piktogramem")), "CBNazevNadPiktogramem");
  LVSvy =
      SeznamSloupcu(QStringLiteral("LVSvy"), {QString(), QStringLiteral("Mapa"), T(u"ID místa")});
  LVSvy->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Column 0 has an empty title and zero width, so what a row shows starts at column 1.
  NastavSirkuSloupce(LVSvy, 0, 0);
  NastavSirkuSloupce(LVSvy, 1, 150);
  NastavSirkuSloupce(LVSvy, 2, 55);
  LVSvy->setFixedHeight(70);
  BPridejSev = Tlacitko(T(u"Přidej"), "BPridejSev");
  BUpravSev = Tlacitko(QStringLiteral("Uprav"), "BUpravSev");
  BOdstranSev = Tlacitko(T(u"Odstraň"), "BOdstranSev");
  GBSvy = Pole(new QGroupBox(T(u"Švy")), "GBSvy");
  auto* svy = new QHBoxLayout(GBSvy);
  svy->addWidget(LVSvy, 1);
  auto* tlacitkaSvu = new QVBoxLayout;
  for (QPushButton* t : {BPridejSev, BUpravSev, BOdstranSev}) tlacitkaSvu->addWidget(t);
  svy->addLayout(tlacitkaSvu);

  PBMapa = new TPlochaObrazu(QStringLiteral("PBMapa"));
  // The fixed size also settles where the scroll bars sit: with zero margins and spacing in the
  // grid they touch the right and lower edges of the map.
  PBMapa->setFixedSize(SirkaNahledu, VyskaNahledu);
  SBHoriz = new TPosuvnikMapy(Qt::Horizontal, QStringLiteral("SBHoriz"));
  // A page is five single steps on both bars, 100 to 20 and 50 to 10, and the horizontal steps are
  // twice the vertical ones.
  SBHoriz->setSingleStep(20);
  SBHoriz->setPageStep(100);
  SBVert = new TPosuvnikMapy(Qt::Vertical, QStringLiteral("SBVert"));
  SBVert->setSingleStep(10);
  SBVert->setPageStep(50);
  SBVert->setEnabled(false);
  auto* pTvar = Pole(new QWidget, "PTvar");
  auto* tvar = new QGridLayout(pTvar);
  tvar->setContentsMargins(0, 0, 0, 0);
  tvar->setSpacing(0);
  tvar->addWidget(PBMapa, 0, 0);
  tvar->addWidget(SBVert, 0, 1);
  tvar->addWidget(SBHoriz, 1, 0);

  auto* stranka = Pole(new QWidget, "TSMapa");
  auto* sloupec = new QVBoxLayout(stranka);
  auto* dulezitost = new QHBoxLayout;
  dulezitost->addWidget(LDulezitost);
  dulezitost->addWidget(SEDulezitost);
  dulezitost->addWidget(LNejdulezitejsi);
  dulezitost->addStretch();
  sloupec->addLayout(dulezitost);
  sloupec->addWidget(CBZobrazovatVysku);
  sloupec->addWidget(CBNazevNadPiktogramem);
  sloupec->addWidget(GBSvy);
  // Without AlignLeft the pane would be stretched over the page width, and with the map fixed in
  // size the bars could drift away from its edges.
  sloupec->addWidget(pTvar, 0, Qt::AlignLeft);
  sloupec->addStretch();
  return stranka;
}

// Sets the starting look: of the widgets that share a grid cell, the elevation caption and the
// decimal panel stay visible and their alternatives are hidden. An explicit hide() lasts, so
// showing the dialog later does not bring these widgets back. It must run after VytvorLevouStranu,
// which sets the pointers used here.
void TFMisto::FormCreate() {
  // The number label stands where the elevation label does, at its left edge.
  LCislo->hide();
  EPohostin->hide();
  LPohostin->hide();
  PMinuty->hide();
  PVteriny->hide();
}

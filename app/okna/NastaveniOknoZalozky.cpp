// The five tabs of the settings dialog and their controls. Captions in bold mark the options
// that the printed profile and map read too.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

#include "app/okna/NastaveniOkno.h"
#include "komponenty/BarevnyPanel.h"
#include "komponenty/Komponenty.h"

namespace {

// The text has to end in a null character, as a u"" literal does, because fromUtf16 is given no
// length and reads up to the terminator. The returned QString holds its own copy.
QString T(const char16_t* text) { return QString::fromUtf16(text); }

// Takes the widget's present font, changes its weight and hands the same pointer back, so a call
// can wrap the creation of a control without losing its type. On a group box the bold weight also
// passes down to the controls put inside it, since Qt children inherit their parent's font.
template <class W>
W* Tucny(W* w) {
  QFont pismo = w->font();
  pismo.setBold(true);
  w->setFont(pismo);
  return w;
}

// The control is returned without a parent, as from the helpers below. Adding it to a layout
// installed on a page gives it one, and with it an owner; a control left out of the layouts would
// neither show on the page nor be freed with it.
QCheckBox* Volba(const QString& jmeno, const QString& text) {
  return Pojmenuj(new QCheckBox(text), jmeno);
}

QRadioButton* Prepinac(const QString& jmeno, const QString& text) {
  return Pojmenuj(new QRadioButton(text), jmeno);
}

QLabel* Popisek(const QString& jmeno, const QString& text) {
  return Pojmenuj(new QLabel(text), jmeno);
}

// The range is set here because a new QSpinBox accepts 0 to 99. Its value is moved into the range
// at once, so a box made with 1 to 30 starts at 1, and a later setValue outside the range is cut
// to the nearer bound.
QSpinBox* Cislo(const QString& jmeno, int min, int max) {
  auto* cislo = Pojmenuj(new QSpinBox, jmeno);
  cislo->setRange(min, max);
  return cislo;
}

// A check list: one checkable row per item, the rows added later.
QListWidget* SeznamVoleb(const QString& jmeno) {
  // Selection and check marks are separate in a QListWidget: single selection limits the
  // highlighted row, while several rows may still be checked.
  auto* seznam = Pojmenuj(new QListWidget, jmeno);
  seznam->setSelectionMode(QAbstractItemView::SingleSelection);
  return seznam;
}

// Shares its name with the function below, which makes no box but ties radio buttons together; the
// argument types decide which one is called.
QGroupBox* Skupina(const QString& jmeno, const QString& titulek) {
  return Pojmenuj(new QGroupBox(titulek), jmeno);
}

// Radio buttons that exclude each other however their parents lie.
void Skupina(QObject* vlastnik, std::initializer_list<QRadioButton*> prepinace) {
  // The owner deletes the group object; the buttons stay owned by their parent widgets. Because
  // the group does not depend on parents, it can be made before the buttons are laid out.
  auto* skupina = new QButtonGroup(vlastnik);
  for (QRadioButton* p : prepinace) skupina->addButton(p);
}

// A sample text that cannot be typed over. The hand cursor and the tooltip, which speaks of the
// font colour, show that the field is there to be clicked, which a read-only field would not
// suggest by itself.
QLineEdit* Ukazka(const QString& jmeno) {
  auto* pole = Pojmenuj(new QLineEdit(T(u"Ukázkový text")), jmeno);
  pole->setReadOnly(true);
  pole->setCursor(Qt::PointingHandCursor);
  pole->setToolTip(T(u"Barva písma..."));
  return pole;
}

// A colour swatch with its caption before it, in one row of the grid.
TBarevnyPanel* Barva(QGridLayout* mrizka, int radek, const QString& jmeno, const QString& text) {
  auto* panel = new TBarevnyPanel(jmeno);
  // The label's object name is the panel's with its first letter replaced by L, so PMBarvaTrasy
  // gets the label LMBarvaTrasy. Renaming a panel therefore renames its label too. With an empty
  // text no label is made and column 0 stays free.
  if (!text.isEmpty()) mrizka->addWidget(Popisek(u'L' + jmeno.mid(1), text), radek, 0);
  mrizka->addWidget(panel, radek, 1);
  return panel;
}

// "Tučně" and the rest of the note, the first word in bold.
QWidget* Poznamka(QLabel*& tucne, QLabel*& zbytek, const QString& predpona) {
  // Both labels are handed back through the reference parameters, so the caller's members are set
  // by this call, and the returned widget is just the row that holds them. The prefix keeps the
  // object names of the two tabs apart: LP gives LPInfo1 and LPInfo2, LM gives LMInfo1 and
  // LMInfo2.
  auto* radek = new QWidget;
  auto* rozlozeni = new QHBoxLayout(radek);
  rozlozeni->setContentsMargins(0, 0, 0, 0);
  tucne = Tucny(Popisek(predpona + QStringLiteral("Info1"), T(u"Tučně")));
  zbytek = Popisek(predpona + QStringLiteral("Info2"),
                   T(u"vyznačené položky mají vliv i na tisk profilu."));
  rozlozeni->addWidget(tucne);
  rozlozeni->addWidget(zbytek);
  // The stretch takes the spare width, so the two labels stay side by side and read as one
  // sentence.
  rozlozeni->addStretch();
  return radek;
}

}  // namespace

// Builds the page from two check lists next to each other, each under its caption, with the search
// preferences below across both columns. The page comes back without a parent, and the lists are
// still empty.
QWidget* TFNastOkno::VytvorTrasu() {
  auto* strana = Pojmenuj(new QWidget, QStringLiteral("TSTrasa"));
  auto* mrizka = new QGridLayout(strana);
  LTPovrchyCest = Popisek(QStringLiteral("LTPovrchyCest"), T(u"Používat tyto povrchy cest"));
  CLBTrasaTyp = SeznamVoleb(QStringLiteral("CLBTrasaTyp"));
  LTLetniZnaceniCest =
      Popisek(QStringLiteral("LTLetniZnaceniCest"), T(u"Používat navíc cesty značené takto"));
  // This label and the check box CBTZimniZnaceniCest share one grid cell, so just one of them may
  // be visible at a time. An explicit hide survives the showing of the page, and a hidden widget
  // takes no room in the grid. Code that switches the two has to hide one when it shows the other.
  LTLetniZnaceniCest->setVisible(false);
  CBTZimniZnaceniCest = Volba(QStringLiteral("CBTZimniZnaceniCest"),
                              T(u"Používat pouze cesty značené takto (doporučeno)"));
  CLBTrasaZnaceniSport = SeznamVoleb(QStringLiteral("CLBTrasaZnaceniSport"));
  mrizka->addWidget(LTPovrchyCest, 0, 0);
  mrizka->addWidget(CLBTrasaTyp, 1, 0);
  mrizka->addWidget(LTLetniZnaceniCest, 0, 1);
  mrizka->addWidget(CBTZimniZnaceniCest, 0, 1);
  mrizka->addWidget(CLBTrasaZnaceniSport, 1, 1);

  auto* dole = new QVBoxLayout;
  Label2 = Popisek(QStringLiteral("Label2"), T(u"Preference vyhledávání"));
  RBTVzdalenost = Prepinac(QStringLiteral("RBTVzdalenost"), T(u"Nejkratší trasa"));
  RBTNastoupani = Prepinac(QStringLiteral("RBTNastoupani"), T(u"Nejméně nastoupaných metrů"));
  RBTSilnice = Prepinac(QStringLiteral("RBTSilnice"), T(u"Co nejvíce silnic"));
  RBTMTB = Prepinac(QStringLiteral("RBTMTB"), T(u"Co nejvíce terénu"));
  CBTZakaz = Volba(QStringLiteral("CBTZakaz"), T(u"Nepoužívat cesty, kde je zákaz vjezdu kol"));
  CBTrasaOkamzite = Volba(QStringLiteral("CBTrasaOkamzite"),
                          T(u"Vyhledávat okamžitě po přidání/odstranění místa"));
  // The list type is spelled out because labels, radio buttons and check boxes have different
  // pointer types, from which the compiler could not deduce a common one. The order here is the
  // order on screen.
  for (QWidget* w : std::initializer_list<QWidget*>{Label2, RBTVzdalenost, RBTNastoupani,
                                                    RBTSilnice, RBTMTB, CBTZakaz, CBTrasaOkamzite})
    dole->addWidget(w);
  // The widgets collected in the column get the page as their parent at this point. The four radio
  // buttons become siblings and exclude each other by Qt's default, without a button group. A
  // second, independent set of radio buttons on this page would need groups of its own.
  mrizka->addLayout(dole, 2, 0, 1, 2);
  return strana;
}

// The grid has the note in row 0 and three columns in rows 1 to 3: the display options on the
// left, the two scales and the place names in the middle, the colours on the right. The side boxes
// span all three rows, so another box in the middle column means changing their spans and the
// stretch row.
QWidget* TFNastOkno::VytvorProfil() {
  auto* strana = Pojmenuj(new QWidget, QStringLiteral("TSProfil"));
  auto* mrizka = new QGridLayout(strana);
  mrizka->addWidget(Poznamka(LPInfo1, LPInfo2, QStringLiteral("LP")), 0, 0, 1, 2);

  GBPZobrazovat = Skupina(QStringLiteral("GBPZobrazovat"), QStringLiteral("Zobrazovat"));
  auto* zobrazovat = new QVBoxLayout(GBPZobrazovat);
  // Whether an option is wrapped in Tucny is a statement to the user about printing, not
  // decoration. CBPTypMista and CBPBublina are left plain for that reason, and a new option has to
  // be sorted the same way.
  CBPPesiZnaceni = Tucny(Volba(QStringLiteral("CBPPesiZnaceni"), T(u"Pěší značení")));
  CBPSportZnaceni = Tucny(Volba(QStringLiteral("CBPSportZnaceni"), T(u"Další značení")));
  CBPTypCesty = Tucny(Volba(QStringLiteral("CBPTypCesty"), T(u"Druh cesty")));
  CBPTypMista = Volba(QStringLiteral("CBPTypMista"), T(u"Typ místa"));
  CBPNazev = Tucny(Volba(QStringLiteral("CBPNazev"), T(u"Názvy míst")));
  CBPMrizkaX = Tucny(Volba(QStringLiteral("CBPMrizkaX"), T(u"Mřížka X")));
  CBPMrizkaY = Tucny(Volba(QStringLiteral("CBPMrizkaY"), T(u"Mřížka Y")));
  CBPPoznMist = Tucny(Volba(QStringLiteral("CBPPoznMist"), T(u"Pozn. k místům")));
  CBPPoznCest = Tucny(Volba(QStringLiteral("CBPPoznCest"), T(u"Pozn. k cestám")));
  CBPPohostin = Tucny(Volba(QStringLiteral("CBPPohostin"), QStringLiteral("Pohostin")));
  CBPBublina = Volba(QStringLiteral("CBPBublina"), T(u"Bublina s informacemi"));
  // The order of this list, not the order of creation, sets the order on screen. A new check box
  // has to be added here as well, or it gets no parent and does not appear on the page.
  for (QCheckBox* v : {CBPPesiZnaceni, CBPSportZnaceni, CBPTypCesty, CBPTypMista, CBPNazev,
                       CBPMrizkaX, CBPMrizkaY, CBPPoznMist, CBPPoznCest, CBPPohostin, CBPBublina})
    zobrazovat->addWidget(v);
  zobrazovat->addStretch();
  mrizka->addWidget(GBPZobrazovat, 1, 0, 3, 1);

  GBPMeritkoX = Skupina(QStringLiteral("GBPMeritkoX"), T(u"Měřítko X"));
  auto* meritkoX = new QGridLayout(GBPMeritkoX);
  RBPAutoX = Prepinac(QStringLiteral("RBPAutoX"), T(u"Automatické"));
  RBPNeAutoX = Prepinac(QStringLiteral("RBPNeAutoX"), T(u"Přednastavené,1km="));
  // By the captions around it, the number is the count of pixels for one kilometre: 20 would draw
  // 10 km as 200 pixels. The lower bound of 1 keeps a scale of zero from being entered.
  SEPX = Cislo(QStringLiteral("SEPX"), 1, 100);
  meritkoX->addWidget(RBPAutoX, 0, 0, 1, 3);
  meritkoX->addWidget(RBPNeAutoX, 1, 0);
  meritkoX->addWidget(SEPX, 1, 1);
  meritkoX->addWidget(Popisek(QStringLiteral("LPPixeluX"), T(u"pixelů")), 1, 2);
  mrizka->addWidget(GBPMeritkoX, 1, 1);

  GBPMeritkoY = Skupina(QStringLiteral("GBPMeritkoY"), T(u"Měřítko Y"));
  auto* meritkoY = new QGridLayout(GBPMeritkoY);
  RBPAutoY = Prepinac(QStringLiteral("RBPAutoY"), T(u"Automatické"));
  RBPNeAutoY = Prepinac(QStringLiteral("RBPNeAutoY"), T(u"Přednastavené,100m="));
  // The vertical scale counts pixels for 100 metres, not for a kilometre, and has a wider range
  // than SEPX: a value of 50 would draw 300 metres as 150 pixels.
  SEPY = Cislo(QStringLiteral("SEPY"), 1, 1000);
  // Stands for no practical limit in the two height boxes. The range runs from minus this value to
  // plus this value, so negative heights can be entered, and negating the largest int cannot
  // overflow.
  constexpr int bezMezi = std::numeric_limits<int>::max();
  CBPMinY = Tucny(Volba(QStringLiteral("CBPMinY"), QStringLiteral("Minimum")));
  CSPHodnotaMinY = Tucny(Cislo(QStringLiteral("CSPHodnotaMinY"), -bezMezi, bezMezi));
  CBPMaxY = Tucny(Volba(QStringLiteral("CBPMaxY"), QStringLiteral("Maximum")));
  CSPHodnotaMaxY = Tucny(Cislo(QStringLiteral("CSPHodnotaMaxY"), -bezMezi, bezMezi));
  meritkoY->addWidget(RBPAutoY, 0, 0, 1, 3);
  meritkoY->addWidget(RBPNeAutoY, 1, 0);
  meritkoY->addWidget(SEPY, 1, 1);
  meritkoY->addWidget(Popisek(QStringLiteral("LPPixeluY"), T(u"pixelů")), 1, 2);
  meritkoY->addWidget(CBPMinY, 2, 0);
  meritkoY->addWidget(CSPHodnotaMinY, 2, 1);
  meritkoY->addWidget(Tucny(Popisek(QStringLiteral("LPMetruMin"), T(u"metrů"))), 2, 2);
  meritkoY->addWidget(CBPMaxY, 3, 0);
  meritkoY->addWidget(CSPHodnotaMaxY, 3, 1);
  meritkoY->addWidget(Tucny(Popisek(QStringLiteral("LPMetruMax"), T(u"metrů"))), 3, 2);
  // The dialog owns these groups, so they live as long as the buttons are in use. Each axis has
  // its own pair, and choosing the automatic scale for X leaves the choice for Y alone.
  Skupina(this, {RBPAutoX, RBPNeAutoX});
  Skupina(this, {RBPAutoY, RBPNeAutoY});
  mrizka->addWidget(GBPMeritkoY, 2, 1);

  GBPNazvyMist = Skupina(QStringLiteral("GBPNazvyMist"), T(u"Názvy míst"));
  auto* nazvy = new QGridLayout(GBPNazvyMist);
  BPFont = Tucny(Pojmenuj(new QPushButton(QStringLiteral("&Font...")), QStringLiteral("BPFont")));
  EPUkazkovyText = Ukazka(QStringLiteral("EPUkazkovyText"));
  CBPPodkladNazvu = Tucny(Volba(QStringLiteral("CBPPodkladNazvu"), T(u"Barva podkladu písma")));
  // Made directly and not through Barva, because the check box beside it already serves as the
  // caption and a label would take its cell.
  PPBarvaPodkladuNazvu = new TBarevnyPanel(QStringLiteral("PPBarvaPodkladuNazvu"));
  nazvy->addWidget(BPFont, 0, 0);
  nazvy->addWidget(EPUkazkovyText, 0, 1);
  nazvy->addWidget(CBPPodkladNazvu, 1, 0);
  nazvy->addWidget(PPBarvaPodkladuNazvu, 1, 1);
  mrizka->addWidget(GBPNazvyMist, 3, 1);

  GBBarvy = Skupina(QStringLiteral("GBBarvy"), QStringLiteral("Barvy"));
  // Columns hold the caption or check box, the swatch and the radio buttons in that order. Rows 0
  // to 2 are plain colours, 3 and 4 the sky, 5 and 6 the ground, 7 the curve.
  auto* barvy = new QGridLayout(GBBarvy);
  PPBarvaPodkladu = Barva(barvy, 0, QStringLiteral("PPBarvaPodkladu"), T(u"Barva podkladu"));
  PPBarvaMrizek = Barva(barvy, 1, QStringLiteral("PPBarvaMrizek"), T(u"Barva mřížek"));
  PPBarvaOs = Barva(barvy, 2, QStringLiteral("PPBarvaOs"), T(u"Barva os"));

  CBPNebe = Volba(QStringLiteral("CBPNebe"), T(u"Barva nebe"));
  RBPJednaBarvaNebe = Prepinac(QStringLiteral("RBPJednaBarvaNebe"), T(u"Jednoduchá"));
  RBPBarevnyPrechodNebe = Prepinac(QStringLiteral("RBPBarevnyPrechodNebe"), T(u"Barevný přechod"));
  PPBarvaNebe1 = new TBarevnyPanel(QStringLiteral("PPBarvaNebe1"));
  PPBarvaNebe2 = new TBarevnyPanel(QStringLiteral("PPBarvaNebe2"));
  CBPZeme = Volba(QStringLiteral("CBPZeme"), T(u"Barva země"));
  RBPJednaBarvaZeme = Prepinac(QStringLiteral("RBPJednaBarvaZeme"), T(u"Jednoduchá"));
  RBPBarevnyPrechodZeme = Prepinac(QStringLiteral("RBPBarevnyPrechodZeme"), T(u"Barevný přechod"));
  PPBarvaZeme1 = new TBarevnyPanel(QStringLiteral("PPBarvaZeme1"));
  PPBarvaZeme2 = new TBarevnyPanel(QStringLiteral("PPBarvaZeme2"));
  // All four radio buttons end up in the same box, where Qt would by default let just one of them
  // be checked. The two groups keep the choice for the sky independent of the choice for the
  // ground.
  Skupina(this, {RBPJednaBarvaNebe, RBPBarevnyPrechodNebe});
  Skupina(this, {RBPJednaBarvaZeme, RBPBarevnyPrechodZeme});
  // The sky runs from its first colour at the top down to the second; the ground from its
  // second colour at the curve down to the first. A single colour takes the upper place.
  const auto radekPrechodu = [&](int radek, QCheckBox* volba, QRadioButton* jedna,
                                 QRadioButton* prechod, TBarevnyPanel* horni,
                                 TBarevnyPanel* dolni) {
    // One call fills two grid rows: the check box and the first radio button stand in the given
    // row, the second radio button in the next, and the swatches span both. That is why the calls
    // below pass 3 and 5 and the curve follows in row 7.
    barvy->addWidget(volba, radek, 0);
    barvy->addWidget(jedna, radek, 2);
    barvy->addWidget(prechod, radek + 1, 2);
    auto* panely = new QVBoxLayout;
    // The small gap makes the two swatches read as one pair, and the stretch after them keeps them
    // at the top of their two rows.
    panely->setSpacing(1);
    panely->addWidget(horni);
    panely->addWidget(dolni);
    panely->addStretch();
    barvy->addLayout(panely, radek, 1, 2, 1);
  };
  radekPrechodu(3, CBPNebe, RBPJednaBarvaNebe, RBPBarevnyPrechodNebe, PPBarvaNebe1, PPBarvaNebe2);
  // The ground passes its second swatch as the upper one, unlike the sky, so that the swatches lie
  // on the page in the order in which the colours are drawn.
  radekPrechodu(5, CBPZeme, RBPJednaBarvaZeme, RBPBarevnyPrechodZeme, PPBarvaZeme2, PPBarvaZeme1);
  CBPKrivka = Tucny(Volba(QStringLiteral("CBPKrivka"), T(u"Barva křivky")));
  PPBarvaKrivky = new TBarevnyPanel(QStringLiteral("PPBarvaKrivky"));
  barvy->addWidget(CBPKrivka, 7, 0);
  barvy->addWidget(PPBarvaKrivky, 7, 1);
  // Column 3 is empty and takes the spare width, which keeps the swatches and radio buttons close
  // to their captions.
  barvy->setColumnStretch(3, 1);
  mrizka->addWidget(GBBarvy, 1, 2, 3, 1);
  // Row 4 holds nothing; it takes the spare height so that the boxes are not pulled apart when the
  // dialog is taller than they need.
  mrizka->setRowStretch(4, 1);
  return strana;
}

// Follows the plan of the profile page with two columns instead of three: the display options span
// rows 1 to 3 on the left, and the route, the names and the GPS records are stacked on the right.
QWidget* TFNastOkno::VytvorMapu() {
  auto* strana = Pojmenuj(new QWidget, QStringLiteral("TSMapa"));
  auto* mrizka = new QGridLayout(strana);
  mrizka->addWidget(Poznamka(LMInfo1, LMInfo2, QStringLiteral("LM")), 0, 0, 1, 2);

  GBMZobrazovat = Skupina(QStringLiteral("GBMZobrazovat"), QStringLiteral("Zobrazovat"));
  auto* zobrazovat = new QVBoxLayout(GBMZobrazovat);
  CBMPesiZnaceni = Tucny(Volba(QStringLiteral("CBMPesiZnaceni"), T(u"Pěší značení")));
  CBMSportZnaceni = Tucny(Volba(QStringLiteral("CBMSportZnaceni"), T(u"Sportovní značení")));
  // Places with a crossing and solitary places have separate switches, for the pictogram as well
  // as for the name. The pictogram switches are plain and the name switches bold.
  CBMTypMista = Volba(QStringLiteral("CBMTypMista"), T(u"Piktogramy míst s křižovatkou"));
  CBMNazev = Tucny(Volba(QStringLiteral("CBMNazev"), T(u"Názvy míst s křižovatkou")));
  CBMObjekty = Tucny(Volba(QStringLiteral("CBMObjekty"), T(u"Objekty (lesy, vody, hranice,...)")));
  CBMTypSamotnehoMista =
      Volba(QStringLiteral("CBMTypSamotnehoMista"), T(u"Piktogramy osamocených míst"));
  CBMSamotnyNazev = Tucny(Volba(QStringLiteral("CBMSamotnyNazev"), T(u"Názvy osamocených míst")));
  CBMNazevObjektu = Tucny(Volba(QStringLiteral("CBMNazevObjektu"), T(u"Názvy objektů")));
  CBMBublina = Volba(QStringLiteral("CBMBublina"), T(u"Bublina s informacemi"));
  CBMMeritko = Tucny(Volba(QStringLiteral("CBMMeritko"), T(u"Měřítko")));
  CBMCislaTras = Tucny(Volba(QStringLiteral("CBMCislaTras"), T(u"Čísla tras")));
  CBMPohostin = Tucny(Volba(QStringLiteral("CBMPohostin"), T(u"Certifikace \"Pohostin\"")));
  CBMTuristickeZnamky =
      Tucny(Volba(QStringLiteral("CBMTuristickeZnamky"), T(u"Turistické známky")));
  // As on the profile page, this list sets the order on screen and gives the check boxes their
  // parent, so a new option belongs here too.
  for (QCheckBox* v : {CBMPesiZnaceni, CBMSportZnaceni, CBMTypMista, CBMNazev, CBMObjekty,
                       CBMTypSamotnehoMista, CBMSamotnyNazev, CBMNazevObjektu, CBMBublina,
                       CBMMeritko, CBMCislaTras, CBMPohostin, CBMTuristickeZnamky})
    zobrazovat->addWidget(v);
  zobrazovat->addStretch();
  mrizka->addWidget(GBMZobrazovat, 1, 0, 3, 1);

  // The box itself is bold and its controls inherit that, so the captions inside need no Tucny of
  // their own. The same holds for GBMStopa below. In GBMNazvy the controls are marked one by one,
  // because some of them stay plain.
  GBMTrasa = Tucny(Skupina(QStringLiteral("GBMTrasa"), QStringLiteral("Trasa")));
  auto* trasa = new QGridLayout(GBMTrasa);
  PMBarvaTrasy = Barva(trasa, 0, QStringLiteral("PMBarvaTrasy"), T(u"Barva označení trasy"));
  SEMSirkaTrasy = Cislo(QStringLiteral("SEMSirkaTrasy"), 1, 30);
  trasa->addWidget(Popisek(QStringLiteral("LMSirkaTrasy"), T(u"Šířka označení trasy")), 1, 0);
  trasa->addWidget(SEMSirkaTrasy, 1, 1);
  mrizka->addWidget(GBMTrasa, 1, 1);

  GBMNazvy = Skupina(QStringLiteral("GBMNazvy"), T(u"Názvy míst"));
  auto* nazvy = new QGridLayout(GBMNazvy);
  PMBarvaMista = Barva(nazvy, 0, QStringLiteral("PMBarvaMista"), T(u"Barva označeného místa"));
  BMFont = Tucny(Pojmenuj(new QPushButton(QStringLiteral("&Font...")), QStringLiteral("BMFont")));
  EMUkazkovyText = Ukazka(QStringLiteral("EMUkazkovyText"));
  CBMPodkladNazvu = Tucny(Volba(QStringLiteral("CBMPodkladNazvu"), T(u"Barva podkladu písma")));
  PMBarvaPodkladuNazvu = new TBarevnyPanel(QStringLiteral("PMBarvaPodkladuNazvu"));
  CBMOznacovatNazvy =
      Volba(QStringLiteral("CBMOznacovatNazvy"), T(u"Označovat místa ze seznamů vpravo"));
  // Barva has already filled row 0 of this box, so the font button starts in row 1, one lower than
  // on the profile page.
  nazvy->addWidget(BMFont, 1, 0);
  nazvy->addWidget(EMUkazkovyText, 1, 1);
  nazvy->addWidget(CBMPodkladNazvu, 2, 0);
  nazvy->addWidget(PMBarvaPodkladuNazvu, 2, 1);
  nazvy->addWidget(CBMOznacovatNazvy, 3, 0, 1, 2);
  mrizka->addWidget(GBMNazvy, 2, 1);

  GBMStopa = Tucny(Skupina(QStringLiteral("GBMStopa"), T(u"GPS záznamy")));
  auto* stopa = new QGridLayout(GBMStopa);
  // Barva fills columns 0 and 1, and the caption and box for the size follow in columns 2 and 3,
  // so that colour and size of one kind of record share a row.
  PMBarvaStopy = Barva(stopa, 0, QStringLiteral("PMBarvaStopy"), QStringLiteral("Stopy a trasy"));
  SEMSirkaStopy = Cislo(QStringLiteral("SEMSirkaStopy"), 1, 30);
  stopa->addWidget(Popisek(QStringLiteral("LMSirkaStopy"), T(u"šířka")), 0, 2);
  stopa->addWidget(SEMSirkaStopy, 0, 3);
  PMBarvaBodu = Barva(stopa, 1, QStringLiteral("PMBarvaBodu"), QStringLiteral("Body"));
  SEMSirkaBodu = Cislo(QStringLiteral("SEMSirkaBodu"), 1, 30);
  stopa->addWidget(Popisek(QStringLiteral("LMSirkaBodu"), QStringLiteral("velikost")), 1, 2);
  stopa->addWidget(SEMSirkaBodu, 1, 3);
  mrizka->addWidget(GBMStopa, 3, 1);
  mrizka->setRowStretch(4, 1);
  return strana;
}

QWidget* TFNastOkno::VytvorItinerar() {
  auto* strana = Pojmenuj(new QWidget, QStringLiteral("TSItinerar"));
  auto* sloupec = new QVBoxLayout(strana);
  LIZobrazitSloupce = Popisek(QStringLiteral("LIZobrazitSloupce"), T(u"Zobrazit tyto sloupce"));
  CLBItinerar = SeznamVoleb(QStringLiteral("CLBItinerar"));
  CBINepojmenovane =
      Volba(QStringLiteral("CBINepojmenovane"), T(u"Zobrazovat nepojmenované křižovatky"));
  sloupec->addWidget(LIZobrazitSloupce);
  // The stretch factor gives the list all the spare height, so this page needs no empty stretch at
  // its end.
  sloupec->addWidget(CLBItinerar, 1);
  sloupec->addWidget(CBINepojmenovane);
  return strana;
}

QWidget* TFNastOkno::VytvorProstredi() {
  auto* strana = Pojmenuj(new QWidget, QStringLiteral("TSProstredi"));
  auto* sloupec = new QVBoxLayout(strana);
  auto* jazyk = new QHBoxLayout;
  LCJazyk = Popisek(QStringLiteral("LCJazyk"), QStringLiteral("Jazyk programu"));
  CCJazyk = Pojmenuj(new QComboBox, QStringLiteral("CCJazyk"));
  // The combo box is created empty and would otherwise be laid out very narrow; the minimum width
  // leaves room for the names of languages.
  CCJazyk->setMinimumWidth(150);
  jazyk->addWidget(LCJazyk);
  jazyk->addWidget(CCJazyk);
  jazyk->addStretch();
  // The row gets its parent here, and the label and combo box become children of the page with it.
  sloupec->addLayout(jazyk);
  CBCOtevreniOblasti = Volba(QStringLiteral("CBCOtevreniOblasti"),
                             T(u"Po spuštění programu otevřít poslední používanou mapu"));
  CBCZalohovatOblast =
      Volba(QStringLiteral("CBCZalohovatOblast"), T(u"Zálohovat kopii ukládané mapy"));
  CBCZalohovatTrasy =
      Volba(QStringLiteral("CBCZalohovatTrasy"), T(u"Zálohovat kopii ukládané trasy"));
  CBCUplneSeznamy =
      Volba(QStringLiteral("CBCUplneSeznamy"),
            T(u"Vypisovat úplné seznamy, i když není zadán filtr (seznamy míst, cest, objektů)"));
  for (QCheckBox* v : {CBCOtevreniOblasti, CBCZalohovatOblast, CBCZalohovatTrasy, CBCUplneSeznamy})
    sloupec->addWidget(v);
  // The options are of fixed height, so the stretch keeps them together at the top of the page.
  sloupec->addStretch();
  return strana;
}

/*
 * Builds the dialog for exporting a route or a diary to a web page. The constructor creates the
 * controls from a default TVolbyHtml, gathers the check boxes and colour panels into lists, and
 * then calls Rozvrhni, which places the controls in layouts. The file dialog, the colour dialog
 * and the GPX form are reached through stored functions. Signals are connected after that, and
 * FormCreate runs last, when controls, lists and functions are ready.
 */
#include "export/okna/ExportHtml.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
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

#include "export/okna/Exportgpx.h"
#include "komponenty/BarevnyPanel.h"
#include "komponenty/DialogUlozeni.h"
#include "komponenty/Komponenty.h"
#include "komponenty/Progress.h"
#include "model/kresba/BarvaQt.h"

TFExportHtml* FExportHtml = nullptr;

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// The box starts checked, so its option is on until something changes it.
QCheckBox* Volba(const char* jmeno, const char* titulek) {
  auto* volba = Pojmenuj(new QCheckBox(T(titulek)), T(jmeno));
  volba->setChecked(true);
  return volba;
}

QSpinBox* Cislo(const char* jmeno, int od, int az, int hodnota) {
  auto* cislo = Pojmenuj(new QSpinBox, T(jmeno));
  // The range goes first: a new QSpinBox accepts 0 to 99, so a value of 750 set before it would be
  // cut to 99.
  cislo->setRange(od, az);
  cislo->setValue(hodnota);
  return cislo;
}

TBarevnyPanel* Barva(const char* jmeno, TColor barva) {
  auto* panel = new TBarevnyPanel(T(jmeno));
  panel->NastavBarvu(barva);
  return panel;
}

QLabel* Popisek(const char* text) { return new QLabel(T(text)); }

// A caption longer than its group is wide goes on to a second line.
QLabel* Zalomeny(const char* text) {
  QLabel* popisek = Popisek(text);
  popisek->setWordWrap(true);
  return popisek;
}

// Two radio buttons of one group, the first selected.
void Dvojice(QRadioButton* prvni, QRadioButton* druhy, QObject* rodic) {
  // The explicit group is needed because radio buttons with the same parent exclude one another.
  // The picture format pair and the folder name pair share one group box, so without their own
  // groups choosing BMP would also clear the folder choice. rodic owns the group.
  auto* skupina = new QButtonGroup(rodic);
  skupina->addButton(prvni);
  skupina->addButton(druhy);
  prvni->setChecked(true);
}

}  // namespace

TFExportHtml::TFExportHtml(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FExportHtml"));
  setWindowTitle(T("Export do webové stránky"));
  // The defaults of this object fill the numbers, fonts, colours and folder name below; ETitulek
  // starts empty.
  const TVolbyHtml v;
  CBTrasa = Volba("CBTrasa", "Trasu");
  CBItinerar = Volba("CBItinerar", "Itinerář");
  CBGpx = Volba("CBGpx", "Soubor GPX");
  BGpx = Pojmenuj(new QPushButton(T("Nastavení...")), T("BGpx"));
  CBStatistika = Volba("CBStatistika", "Statistiku");
  CBProfil = Volba("CBProfil", "Grafický profil");
  SESirkaProfilu = Cislo("SESirkaProfilu", 100, 10000, v.SirkaProfilu);
  SEVyskaProfilu = Cislo("SEVyskaProfilu", 100, 10000, v.VyskaProfilu);
  CBMapa = Volba("CBMapa", "Mapu");
  SESirkaMapy = Cislo("SESirkaMapy", 100, 10000, v.SirkaMapy);
  SEVyskaMapy = Cislo("SEVyskaMapy", 100, 10000, v.VyskaMapy);
  RBJpeg = Pojmenuj(new QRadioButton(T("JPEG (doporučeno pro web), kvalita")), T("RBJpeg"));
  SEKomprese = Cislo("SEKomprese", 1, 100, v.Komprese);
  RBBmp = Pojmenuj(new QRadioButton(T("BMP")), T("RBBmp"));
  Dvojice(RBJpeg, RBBmp, this);
  RBStejnyNazev = Pojmenuj(new QRadioButton(T("Nazvaný stejně jako html")), T("RBStejnyNazev"));
  RBDefinovanyNazev = Pojmenuj(new QRadioButton(T("Pro všechny exporty")), T("RBDefinovanyNazev"));
  // The argument order decides the default: the common folder name is selected, although the other
  // button comes first in the layout.
  Dvojice(RBDefinovanyNazev, RBStejnyNazev, this);
  EAdresar = Pojmenuj(new QLineEdit(v.Adresar), T("EAdresar"));
  ETitulek = Pojmenuj(new QLineEdit, T("ETitulek"));
  CBNazevTrasy = Volba("CBNazevTrasy", "Nadpis");
  CBNazvyCasti = Volba("CBNazvyCasti", "Názvy částí");
  // Indexes 0 to 3 belong to the heading, the part names, the basic text and the trip names, as
  // Rozvrhni places them. The object names count from 1, so index 3 gives SEVelikost4, EFont4 and
  // PBarva4.
  for (int i = 0; i < 4; ++i) {
    const auto u = std::size_t(i);
    SEVelikost[u] = Pojmenuj(new QSpinBox, QStringLiteral("SEVelikost%1").arg(i + 1));
    SEVelikost[u]->setRange(1, 30);
    SEVelikost[u]->setValue(v.Velikost[u]);
    EFont[u] = Pojmenuj(new QLineEdit(v.Font[u]), QStringLiteral("EFont%1").arg(i + 1));
    PBarva[u] = new TBarevnyPanel(QStringLiteral("PBarva%1").arg(i + 1));
    PBarva[u]->NastavBarvu(v.Barva[u]);
  }
  PNazvyVyletu = Pojmenuj(new QWidget, T("PNazvyVyletu"));
  POdkazy = Barva("POdkazy", v.Odkazy);
  POdkazyVysvicene = Barva("POdkazyVysvicene", v.OdkazyVysvicene);
  POdkazyNavstivene = Barva("POdkazyNavstivene", v.OdkazyNavstivene);
  CLBItinerar = Pojmenuj(new QListWidget, T("CLBItinerar"));
  PBarvaTabulek = Barva("PBarvaTabulek", v.BarvaTabulek);
  PBarvaHlavicek = Barva("PBarvaHlavicek", v.BarvaHlavicek);
  PBarvaPlochy = Barva("PBarvaPlochy", v.BarvaPlochy);
  PBarvaOhraniceni = Barva("PBarvaOhraniceni", v.BarvaOhraniceni);
  PBarvaPozadi = Barva("PBarvaPozadi", v.BarvaPozadi);
  CBPevnaSirka = Volba("CBPevnaSirka", "Pevná šířka plochy");
  SESirkaPlochy = Cislo("SESirkaPlochy", 100, 10000, v.SirkaPlochy);
  CBCentrovatPlochu = Volba("CBCentrovatPlochu", "Centrovat plochu");
  CBCentrovatObsah = Volba("CBCentrovatObsah", "Centrovat obsah");
  GBDenik = Pojmenuj(new QGroupBox(T("Deník")), T("GBDenik"));
  CBRocniVzdalenost = Volba("CBRocniVzdalenost", "Roční kilometráž");
  CBRocniNahoru = Volba("CBRocniNahoru", "Roční m nahoru");
  CBRocniDolu = Volba("CBRocniDolu", "Roční m dolů");
  CBRocniCas = Volba("CBRocniCas", "Celkový čas/rok");
  LPrehledVyletu = Pojmenuj(Popisek("Přehled výletů"), T("LPrehledVyletu"));
  RBVyletyVTabulce = Pojmenuj(new QRadioButton(T("Tabulka")), T("RBVyletyVTabulce"));
  RBVyletyVRadcich = Pojmenuj(new QRadioButton(T("Řádky")), T("RBVyletyVRadcich"));
  Dvojice(RBVyletyVRadcich, RBVyletyVTabulce, this);
  BExport = Pojmenuj(new QPushButton(T("&Export...")), T("BExport"));
  BStorno = Pojmenuj(new QPushButton(T("&Zavřít")), T("BStorno"));
  Progress = Pojmenuj(new TProgress, T("Progress"));
  LPocitadlo = Pojmenuj(new QLabel, T("LPocitadlo"));
  LPocitadlo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Image = QImage(25, 25, QImage::Format_RGB32);

  Volby = {CBNazevTrasy,     CBNazvyCasti, CBTrasa,           CBMapa,        CBProfil,
           CBItinerar,       CBGpx,        CBStatistika,      CBPevnaSirka,  CBCentrovatPlochu,
           CBCentrovatObsah, CBRocniCas,   CBRocniVzdalenost, CBRocniNahoru, CBRocniDolu};
  // The click handlers below are connected through this list, so a colour panel left out of it
  // would not respond to a click.
  Barvy = {PBarva[0],      PBarva[1],        PBarva[2],        PBarva[3],
           PBarvaPlochy,   PBarvaOhraniceni, PBarvaPozadi,     PBarvaTabulek,
           PBarvaHlavicek, POdkazy,          POdkazyVysvicene, POdkazyNavstivene};
  // The controls must exist by now, as Rozvrhni puts these pointers into layouts without checking
  // them. Most were made without a parent and get one there.
  Rozvrhni();

  VyberSoubor = [this] {
    // denik_ is read when the function runs, not here, so the title follows the state at that
    // moment.
    return VyberSouborKUlozeni(
        this, denik_ ? T("Export deníku do webové stránky") : T("Export trasy do webové stránky"),
        T("Webová stránka (*.html *.htm)"));
  };
  VyberBarvu = [this](TColor barva) -> std::optional<TColor> {
    const QColor zvolena = QColorDialog::getColor(BarvaZTColor(barva), this);
    // Cancelling the colour dialog gives an invalid colour; the empty optional keeps that apart
    // from a chosen black.
    if (!zvolena.isValid()) return std::nullopt;
    return TColorZBarvy(zvolena);
  };
  ProvedGpx = [] {
    if (FExportGPX) FExportGPX->Proved();
  };
  VolbaGpx = [] {
    // The form is looked up at each call, so it may be created after this dialog; while there is
    // none, a default TVolbaGpx is the answer.
    return FExportGPX ? TVolbaGpx{FExportGPX->CoExportovat, FExportGPX->KamExportovat}
                      : TVolbaGpx();
  };
  connect(BExport, &QPushButton::clicked, this, &TFExportHtml::BExportClick);
  connect(BStorno, &QPushButton::clicked, this, &TFExportHtml::BStornoClick);
  connect(BGpx, &QPushButton::clicked, this, &TFExportHtml::BGpxClick);
  for (QWidget* panel : Barvy) {
    // Barvy holds plain QWidget pointers, and the cast does no check at run time. It holds because
    // the twelve entries are TBarevnyPanel objects, so no other kind of widget may be put into the
    // list. p is captured by value, as it ends with the loop pass.
    auto* p = static_cast<TBarevnyPanel*>(panel);
    connect(p, &TBarevnyPanel::Klik, this, [this, p] { PBarvaPlochyClick(p); });
  }
  FormCreate();
}

// Runs once per dialog: it sets layouts on the dialog itself, PNazvyVyletu and GBDenik, and Qt
// does not accept a second layout on a widget that has one.
void TFExportHtml::Rozvrhni() {
  // The dialog's many captions fit its fixed size in a narrow dialog font.
  QFont pismo(QStringLiteral("Liberation Sans"));
  pismo.setPointSize(8);
  setFont(pismo);
  for (QSpinBox* cislo :
       {SESirkaProfilu, SEVyskaProfilu, SESirkaMapy, SEVyskaMapy, SEKomprese, SESirkaPlochy})
    cislo->setFixedWidth(62);
  auto* exportovat = Pojmenuj(new QGroupBox(T("Exportovat")), T("GBExportovat"));
  auto* e = new QGridLayout(exportovat);
  e->addWidget(CBTrasa, 0, 0, 1, 3);
  e->addWidget(CBItinerar, 1, 0, 1, 3);
  e->addWidget(CBGpx, 2, 0, 1, 3);
  e->addWidget(BGpx, 3, 1, 1, 2);
  e->addWidget(CBStatistika, 4, 0, 1, 3);
  // Each pass takes three rows, and radek moves on only with the last widget of a row. The profile
  // gets rows 5, 6 and 7 for its box, width and height, the map rows 8, 9 and 10.
  int radek = 5;
  for (auto [volba, sirka, vyska] : {std::tuple{CBProfil, SESirkaProfilu, SEVyskaProfilu},
                                     std::tuple{CBMapa, SESirkaMapy, SEVyskaMapy}}) {
    e->addWidget(volba, radek++, 0, 1, 3);
    e->addWidget(Popisek("Šířka"), radek, 0);
    e->addWidget(sirka, radek, 1);
    e->addWidget(Popisek("pixelů"), radek++, 2);
    e->addWidget(Popisek("Výška"), radek, 0);
    e->addWidget(vyska, radek, 1);
    e->addWidget(Popisek("pixelů"), radek++, 2);
  }

  auto* obrazky = Pojmenuj(new QGroupBox(T("Obrázky")), T("GBObrazky"));
  auto* o = new QGridLayout(obrazky);
  o->addWidget(RBJpeg, 0, 0, 1, 2);
  o->addWidget(SEKomprese, 1, 0);
  o->addWidget(Popisek("%"), 1, 1);
  o->addWidget(RBBmp, 2, 0, 1, 2);
  o->addWidget(Zalomeny("Název výstupního adresáře s obrázky"), 3, 0, 1, 2);
  o->addWidget(RBStejnyNazev, 4, 0, 1, 2);
  o->addWidget(RBDefinovanyNazev, 5, 0, 1, 2);
  o->addWidget(EAdresar, 6, 0, 1, 2);

  auto* texty = Pojmenuj(new QGroupBox(T("Texty")), T("GBTexty"));
  auto* t = new QGridLayout(texty);
  t->setColumnStretch(3, 1);
  t->addWidget(Popisek("Titulek stránky a nadpis"), 0, 0, 1, 2);
  t->addWidget(ETitulek, 0, 2, 1, 4);
  // The order must match the indexes of SEVelikost, EFont and PBarva, because i picks both the
  // first column's widget and the controls beside it. Row 0 holds the title, hence i + 1 as the
  // row.
  QWidget* prvni[] = {CBNazevTrasy, CBNazvyCasti, Popisek("Základní text")};
  const auto radekPisma = [&](QGridLayout* g, int r, QWidget* nazev, std::size_t i) {
    g->addWidget(nazev, r, 0);
    g->addWidget(SEVelikost[i], r, 1);
    g->addWidget(Popisek("pixelů, font"), r, 2);
    g->addWidget(EFont[i], r, 3);
    g->addWidget(Popisek("barva"), r, 4);
    g->addWidget(PBarva[i], r, 5);
  };
  for (int i = 0; i < 3; ++i) radekPisma(t, i + 1, prvni[i], std::size_t(i));
  // The trip lines' row is a panel of its own, shown for a diary only.
  auto* nazvyVyletu = new QGridLayout(PNazvyVyletu);
  nazvyVyletu->setContentsMargins(0, 0, 0, 0);
  nazvyVyletu->setColumnStretch(3, 1);
  // The fourth set of font controls goes into this panel's own grid, so showing or hiding the
  // panel takes the whole row with it.
  radekPisma(nazvyVyletu, 0, Popisek("Názvy výletů"), 3);
  t->addWidget(PNazvyVyletu, 4, 0, 1, 6);
  auto* odkazy = new QHBoxLayout;
  odkazy->addWidget(Popisek("Odkazy"));
  odkazy->addWidget(POdkazy);
  odkazy->addWidget(Popisek("vysvícené"));
  odkazy->addWidget(POdkazyVysvicene);
  odkazy->addWidget(Popisek("navštívené"));
  odkazy->addWidget(POdkazyNavstivene);
  odkazy->addStretch();
  t->addLayout(odkazy, 5, 0, 1, 6);

  auto* tabulky = Pojmenuj(new QGroupBox(T("Tabulky")), T("GBTabulky"));
  auto* tb = new QGridLayout(tabulky);
  tb->addWidget(Zalomeny("V itineráři zobrazovat sloupce"), 0, 0, 1, 2);
  tb->addWidget(CLBItinerar, 1, 0, 1, 2);
  tb->addWidget(Popisek("Barva tabulek"), 2, 0);
  tb->addWidget(PBarvaTabulek, 2, 1);
  tb->addWidget(Popisek("Barva hlaviček"), 3, 0);
  tb->addWidget(PBarvaHlavicek, 3, 1);

  auto* vzhled = Pojmenuj(new QGroupBox(T("Vzhled stránek")), T("GBVzhledStranek"));
  auto* vz = new QGridLayout(vzhled);
  vz->addWidget(Popisek("Barva plochy"), 0, 0);
  vz->addWidget(PBarvaPlochy, 0, 1);
  vz->addWidget(Popisek("Barva ohraničení"), 1, 0);
  vz->addWidget(PBarvaOhraniceni, 1, 1);
  vz->addWidget(Popisek("Barva pozadí"), 2, 0);
  vz->addWidget(PBarvaPozadi, 2, 1);
  vz->addWidget(CBPevnaSirka, 3, 0, 1, 2);
  vz->addWidget(SESirkaPlochy, 4, 0);
  vz->addWidget(Popisek("pixelů"), 4, 1);
  vz->addWidget(CBCentrovatPlochu, 5, 0, 1, 2);
  vz->addWidget(CBCentrovatObsah, 6, 0, 1, 2);

  auto* d = new QHBoxLayout(GBDenik);
  for (QWidget* w :
       std::initializer_list<QWidget*>{CBRocniVzdalenost, CBRocniNahoru, CBRocniDolu, CBRocniCas,
                                       LPrehledVyletu, RBVyletyVTabulce, RBVyletyVRadcich})
    d->addWidget(w);
  // An explicit hide() outlasts the showing of the dialog, so these stay invisible until each is
  // shown by its own call.
  for (QWidget* w : std::initializer_list<QWidget*>{LPrehledVyletu, RBVyletyVTabulce,
                                                    RBVyletyVRadcich, LPocitadlo})
    w->hide();

  CLBItinerar->setFixedWidth(140);
  CLBItinerar->setMaximumHeight(120);
  BGpx->setMaximumWidth(80);
  auto* mrizka = new QGridLayout;
  mrizka->setSpacing(4);
  mrizka->setColumnStretch(1, 1);
  mrizka->addWidget(exportovat, 0, 0);
  mrizka->addWidget(obrazky, 0, 1);
  mrizka->addWidget(vzhled, 0, 2);
  mrizka->addWidget(texty, 2, 0, 1, 2);
  mrizka->addWidget(tabulky, 2, 2);
  mrizka->addWidget(GBDenik, 3, 0, 1, 3);
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addWidget(LPocitadlo, 1);
  // A hidden widget takes no room in a layout, so this stretch keeps the buttons at the right
  // while LPocitadlo is hidden.
  tlacitka->addStretch();
  tlacitka->addWidget(BExport);
  tlacitka->addWidget(BStorno);
  auto* okno = new QVBoxLayout(this);
  okno->setContentsMargins(6, 6, 6, 0);
  okno->setSpacing(4);
  // This also makes the dialog the parent of the widgets in mrizka; the findChildren calls below
  // would not find the group boxes and their labels before it.
  okno->addLayout(mrizka);
  okno->addStretch();
  okno->addLayout(tlacitka);
  okno->addWidget(Progress);
  for (QGroupBox* skupina : findChildren<QGroupBox*>()) {
    // layout() is used without a null check, so a group box added to the dialog must have its
    // layout by now.
    skupina->layout()->setContentsMargins(6, 2, 6, 4);
    skupina->layout()->setSpacing(2);
  }
  // The captions of the labels are named in their order, as the language file keys them.
  int popisek = 0;
  // A label that already has a name, such as LPrehledVyletu, is passed over and uses up no number.
  // The numbers follow the order of the child objects, so a caption inserted among the others
  // shifts those after it, and with them their keys in the language file.
  for (QLabel* l : findChildren<QLabel*>())
    if (l->objectName().isEmpty()) l->setObjectName(QStringLiteral("Label%1").arg(++popisek));
  // Enter then starts the export unless another push button has the focus.
  BExport->setDefault(true);
  // With a fixed size the window does not grow for longer captions, so a translated or added text
  // has to fit the room there is.
  setFixedSize(546, 533);
}

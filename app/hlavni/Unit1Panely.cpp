// The main window's panels: the map, the place list with the key places on the right, the route
// panel beneath the map.

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/hlavni/Unit1.h"
#include "komponenty/Komponenty.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/PosuvnikMapy.h"
#include "komponenty/Progress.h"
#include "komponenty/SloupceItinerare.h"

namespace {

// The text must end with a zero character, as u"" literals do, because no length is passed.
QString T(const char16_t* text) { return QString::fromUtf16(text); }

constexpr int SirkaPanelu = 200;
// The axis panel and the scale drawn in it both take this width, so that the scale fills the panel
// exactly.
constexpr int SirkaOsy = 30;

// Works on the caller's own pointer type and returns it, so that the map's bars and the plain ones
// share this setup without a cast. The bar starts disabled.
template <class P>
P* NastavPosuvnik(P* posuvnik, int malyKrok, int velkyKrok) {
  posuvnik->setSingleStep(malyKrok);
  posuvnik->setPageStep(velkyKrok);
  // A bar that took the focus would catch the arrow keys meant for the lists and the search field.
  posuvnik->setFocusPolicy(Qt::NoFocus);
  posuvnik->setEnabled(false);
  return posuvnik;
}

QScrollBar* Posuvnik(Qt::Orientation smer, const QString& jmeno, int malyKrok, int velkyKrok) {
  return NastavPosuvnik(Pojmenuj(new QScrollBar(smer), jmeno), malyKrok, velkyKrok);
}

QLabel* TucnyPopisek(const QString& jmeno, const QString& text) {
  auto* popisek = Pojmenuj(new QLabel(text), jmeno);
  QFont pismo = popisek->font();
  pismo.setBold(true);
  popisek->setFont(pismo);
  return popisek;
}

// Buttons start disabled unless the caller asks otherwise, as there is no area or route to work on
// yet.
QPushButton* Tlacitko(const QString& jmeno, const QString& text, bool povoleno = false) {
  auto* tlacitko = Pojmenuj(new QPushButton(text), jmeno);
  tlacitko->setEnabled(povoleno);
  return tlacitko;
}

// A button that shows a picture, its text only in its hint.
QPushButton* Obrazkove(const QString& jmeno, const QString& napoveda, const QIcon& ikona,
                       bool povoleno = false) {
  QPushButton* tlacitko = Tlacitko(jmeno, {}, povoleno);
  tlacitko->setToolTip(napoveda);
  tlacitko->setIcon(ikona);
  tlacitko->setFixedWidth(28);
  return tlacitko;
}

}  // namespace

// Builds the whole central widget. The toolbar TB must exist already, since it is placed here.
// Widgets made without a parent get one when a layout or splitter takes them, and the central
// widget then belongs to the window.
void TForm1::VytvorPanely() {
  auto* plocha = new QWidget;
  auto* rozlozeni = new QVBoxLayout(plocha);
  rozlozeni->setContentsMargins(0, 0, 0, 0);
  rozlozeni->setSpacing(0);

  PHorni = Pojmenuj(new QWidget, QStringLiteral("PHorni"));
  auto* horni = new QHBoxLayout(PHorni);
  horni->setContentsMargins(0, 0, 4, 0);
  horni->addWidget(TB, 1);
  LPartner = Pojmenuj(new QLabel(T(u"Hlavní partner ")), QStringLiteral("LPartner"));
  LPartner->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  horni->addWidget(LPartner);
  IOrvenda = Pojmenuj(new QLabel, QStringLiteral("IOrvenda"));
  IOrvenda->setVisible(false);
  horni->addWidget(IOrvenda);
  Progress = new TProgress;
  Progress->setFixedWidth(150);
  horni->addWidget(Progress);
  rozlozeni->addWidget(PHorni);

  SPravy = Pojmenuj(new QSplitter(Qt::Horizontal), QStringLiteral("SPravy"));
  SDolni = Pojmenuj(new QSplitter(Qt::Vertical), QStringLiteral("SDolni"));
  SDolni->addWidget(VytvorPanelMapy());
  SDolni->addWidget(VytvorPanelTrasy());
  // The map, at index 0, takes the height gained when the window grows, and the next line keeps it
  // from being dragged shut. The route panel may still be collapsed.
  SDolni->setStretchFactor(0, 1);
  SDolni->setCollapsible(0, false);
  SPravy->addWidget(SDolni);
  SPravy->addWidget(VytvorPravyPanel());
  SPravy->setStretchFactor(0, 1);
  // Gives 800 to the map side and 200 to the right panel; the splitter treats them as proportions
  // when its width is not 1000.
  SPravy->setSizes({1000 - SirkaPanelu, SirkaPanelu});
  rozlozeni->addWidget(SPravy, 1);
  setCentralWidget(plocha);
  // Has to come after VytvorPravyPanel, which creates the search field.
  EMisto->setFocus();
}

QWidget* TForm1::VytvorPanelMapy() {
  auto* panel = Pojmenuj(new QFrame, QStringLiteral("PMapa"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(2);
  panel->setBackgroundRole(QPalette::Dark);
  // Without the automatic fill the dark background role would not be painted.
  panel->setAutoFillBackground(true);
  PMapa = panel;
  // Both names point to one and the same widget, so whatever is done through one shows in the
  // other.
  PBMapa = IMapa = new TPlochaObrazu(QStringLiteral("PBMapa"));
  SBMapaHoriz =
      NastavPosuvnik(new TPosuvnikMapy(Qt::Horizontal, QStringLiteral("SBMapaHoriz")), 20, 100);
  SBMapaVert =
      NastavPosuvnik(new TPosuvnikMapy(Qt::Vertical, QStringLiteral("SBMapaVert")), 20, 100);
  auto* mrizka = new QGridLayout(PMapa);
  mrizka->setContentsMargins(2, 2, 2, 2);
  mrizka->setSpacing(0);
  // The picture and the two bars take three cells of a two by two grid; the lower right one stays
  // empty, so the bars do not meet.
  mrizka->addWidget(IMapa, 0, 0);
  mrizka->addWidget(SBMapaVert, 0, 1);
  mrizka->addWidget(SBMapaHoriz, 1, 0);
  return PMapa;
}

// PLevy stands on the right in spite of its name, because VytvorPanely adds it to the splitter
// after the map side.
QWidget* TForm1::VytvorPravyPanel() {
  PLevy = Pojmenuj(new QWidget, QStringLiteral("PLevy"));
  // Dragging the splitter stops at this width; pulled further, the panel collapses altogether.
  PLevy->setMinimumWidth(120);
  auto* sloupec = new QVBoxLayout(PLevy);
  sloupec->setContentsMargins(2, 2, 2, 2);

  GBMista = Pojmenuj(new QGroupBox, QStringLiteral("GBMista"));
  auto* mista = new QGridLayout(GBMista);
  LMista = TucnyPopisek(QStringLiteral("LMista"), T(u" Místa"));
  LHledat = Pojmenuj(new QLabel(QStringLiteral("Hledat")), QStringLiteral("LHledat"));
  EMisto = Pojmenuj(new QLineEdit, QStringLiteral("EMisto"));
  BZobrazInfo = Tlacitko(QStringLiteral("BZobrazInfo"), QStringLiteral("Info..."));
  BPridejMisto = Tlacitko(QStringLiteral("BPridejMisto"), QStringLiteral("Do trasy"));
  BMapa = Tlacitko(QStringLiteral("BMapa"), QStringLiteral("Mapa"));
  LVMista = SeznamSloupcu(QStringLiteral("LVMista"), {T(u"Název")});
  LVMista->setSelectionMode(QAbstractItemView::SingleSelection);
  mista->addWidget(LMista, 0, 0, 1, 3);
  mista->addWidget(LHledat, 1, 0);
  mista->addWidget(EMisto, 1, 1, 1, 2);
  mista->addWidget(BZobrazInfo, 2, 0);
  mista->addWidget(BPridejMisto, 2, 1);
  mista->addWidget(BMapa, 2, 2);
  mista->addWidget(LVMista, 3, 0, 1, 3);
  // The key places take two fifths of the panel's height.
  sloupec->addWidget(GBMista, 3);

  GBTrasa = Pojmenuj(new QGroupBox, QStringLiteral("GBTrasa"));
  auto* trasa = new QVBoxLayout(GBTrasa);
  LKlicovaMista = TucnyPopisek(QStringLiteral("LKlicovaMista"), T(u" Klíčová místa trasy"));
  trasa->addWidget(LKlicovaMista);
  auto* hledani = new QHBoxLayout;
  auto* poradi = new QHBoxLayout;
  BNajdiTrasu = Tlacitko(QStringLiteral("BNajdiTrasu"), QStringLiteral("Hledat"));
  BObnovitTrasu = Tlacitko(QStringLiteral("BObnovitTrasu"), QStringLiteral("Obnovit"));
  BObnovitTrasu->setToolTip(T(u"Obnovit vykreslení profilu"));
  BPruchoziPred = Obrazkove(QStringLiteral("BPruchoziPred"), T(u"Místo v trase dříve"),
                            style()->standardIcon(QStyle::SP_ArrowUp));
  BPruchoziZa = Obrazkove(QStringLiteral("BPruchoziZa"), T(u"Místo v trase později"),
                          style()->standardIcon(QStyle::SP_ArrowDown));
  BPruchoziSmaz = Obrazkove(QStringLiteral("BPruchoziSmaz"), T(u"Odstranit místo z trasy (Del)"),
                            style()->standardIcon(QStyle::SP_DialogDiscardButton));
  // The one button in this panel created enabled, since the settings need neither an area nor a
  // route.
  BitBtn1 = Obrazkove(QStringLiteral("BitBtn1"), T(u"Nastavení..."),
                      style()->standardIcon(QStyle::SP_FileDialogDetailedView), true);
  hledani->addWidget(BNajdiTrasu);
  hledani->addWidget(BObnovitTrasu);
  for (QPushButton* b : {BPruchoziPred, BPruchoziZa, BPruchoziSmaz, BitBtn1}) poradi->addWidget(b);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm1::MNastaveniClick);
  poradi->addStretch();
  trasa->addLayout(hledani);
  trasa->addLayout(poradi);
  LVPruchoziMista = SeznamSloupcu(QStringLiteral("LVPruchoziMista"), {});
  // Several key places can be selected at once, unlike in the list of places above, which allows
  // one.
  LVPruchoziMista->setSelectionMode(QAbstractItemView::ExtendedSelection);
  trasa->addWidget(LVPruchoziMista);
  sloupec->addWidget(GBTrasa, 2);
  return PLevy;
}

QWidget* TForm1::VytvorPanelTrasy() {
  PTrasa = Pojmenuj(new QWidget, QStringLiteral("PTrasa"));
  auto* sloupec = new QVBoxLayout(PTrasa);
  sloupec->setContentsMargins(0, 0, 0, 0);
  sloupec->setSpacing(0);

  PProfil = Pojmenuj(new QWidget, QStringLiteral("PProfil"));
  PProfil->setBackgroundRole(QPalette::Dark);
  PProfil->setAutoFillBackground(true);
  // The profile and its elevation axis are placed by hand, the profile sliding under the axis
  // panel as the scroll bars move them.
  auto* vyrez = new QWidget;
  // Created before Panel3 on purpose: siblings are stacked in the order of their creation, so the
  // axis panel lies over the profile.
  IProfil = new TPlochaObrazu(QStringLiteral("IProfil"), vyrez);
  IProfil->setVisible(false);
  Panel3 = Pojmenuj(new QWidget(vyrez), QStringLiteral("Panel3"));
  Panel3->setFixedWidth(SirkaOsy);
  // The filled background hides the part of the profile that has slid beneath the axis.
  Panel3->setAutoFillBackground(true);
  IMeritkoY = new TPlochaObrazu(QStringLiteral("IMeritkoY"), Panel3);
  // The scale starts with no height, and as no layout holds it, it must be given one before
  // anything of it can be seen.
  IMeritkoY->resize(SirkaOsy, 0);
  // The layout holds only the axis panel and a stretch. The profile is left out of it, because a
  // layout would reset the position that scrolling gives it.
  auto* osa = new QHBoxLayout(vyrez);
  osa->setContentsMargins(0, 0, 0, 0);
  osa->addWidget(Panel3);
  osa->addStretch();
  // The style's own bar thickness is fixed on both bars, so the cells beside the profile keep the
  // same size.
  const int tloustka = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  SBProfilHoriz = Posuvnik(Qt::Horizontal, QStringLiteral("SBProfilHoriz"), 20, 100);
  SBProfilHoriz->setFixedHeight(tloustka);
  SBProfilVert = Posuvnik(Qt::Vertical, QStringLiteral("SBProfilVert"), 10, 50);
  SBProfilVert->setFixedWidth(tloustka);
  auto* mrizka = new QGridLayout(PProfil);
  mrizka->setContentsMargins(0, 0, 0, 0);
  mrizka->setSpacing(0);
  mrizka->addWidget(vyrez, 0, 0);
  mrizka->setColumnStretch(0, 1);
  mrizka->setRowStretch(0, 1);
  mrizka->addWidget(SBProfilVert, 0, 1);
  // Spans both columns, so it runs under the vertical bar too, unlike the map's horizontal bar.
  mrizka->addWidget(SBProfilHoriz, 1, 0, 1, 2);

  LVItinerar = SeznamSloupcu(QStringLiteral("LVItinerar"), SloupceItinerare());
  LVStatistika = SeznamSloupcu(QStringLiteral("LVStatistika"), {T(u"Název"), T(u"Hodnota")});
  LVStatistika->setColumnWidth(0, 220);
  LVStatistika->setColumnWidth(1, 400);

  StranyTrasy = new QStackedWidget;
  // The order of the pages must match the order of the tabs below, because only the index joins
  // them: 0 is the profile, 1 the itinerary, 2 the statistics. The casts give the list a single
  // element type.
  for (QWidget* strana :
       {PProfil, static_cast<QWidget*>(LVItinerar), static_cast<QWidget*>(LVStatistika)})
    StranyTrasy->addWidget(strana);
  sloupec->addWidget(StranyTrasy, 1);
  TSTrasa = Pojmenuj(new QTabBar, QStringLiteral("TSTrasa"));
  // The tabs hang below the pages, so they are drawn with their rounded side down.
  TSTrasa->setShape(QTabBar::RoundedSouth);
  for (const char16_t* zalozka : {u" Profil ", u" Itinerář ", u" Statistika "})
    TSTrasa->addTab(T(zalozka));
  // Adding the first tab has already made index 0 current before this connection exists. Nothing
  // is missed, since the stack also shows its first page from the start.
  connect(TSTrasa, &QTabBar::currentChanged, StranyTrasy, &QStackedWidget::setCurrentIndex);
  sloupec->addWidget(TSTrasa, 0, Qt::AlignLeft);
  // The panel stays hidden at first, so the map has the full height until the panel is shown.
  PTrasa->setVisible(false);
  return PTrasa;
}

// Runs on changes of the window's own size. Dragging a splitter resizes only the panels inside and
// does not pass through here.
void TForm1::resizeEvent(QResizeEvent* udalost) {
  QMainWindow::resizeEvent(udalost);
  PrizpusobRozmery();
}

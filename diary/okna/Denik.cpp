/*
 * Builds the diary window: its menus and tool bar, the trip list with its detail strip, and the
 * lower panel with the route's profile, itinerary and statistics. The constructor runs the
 * builders in a fixed order, because VytvorPanely puts the menu bar and tool bar made by
 * VytvorNabidky into the window's layout, and the progress wrapper needs the bar made by
 * VytvorPanely. Columns come from one table, of which only the first part stays visible. The
 * column settings window, if it exists by then, receives an entry for each column kept.
 */
#include "diary/okna/Denik.h"

#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "diary/okna/IkonyDeniku.h"
#include "diary/okna/NastDeniku.h"
#include "diary/okna/Soucasti.h"
#include "komponenty/Komponenty.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/SloupceItinerare.h"
#include "model/Slozky.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"

TFDenik* FDenik = nullptr;

namespace {

// Keeps the first seven of the eighteen table rows, from Datum to Do.
constexpr int SloupcuVeVydani = 7;

struct TSloupec {
  const char16_t* Titulek;
  int Sirka;
  Qt::Alignment Zarovnani;
};

// A row's position is its column number. VytvorPanely picks out Od and Do by the numbers 5 and 6
// and cuts the list after the first SloupcuVeVydani rows, so moving a row affects both.
const TSloupec SloupceVyletu[] = {
    {u"Datum", 80, Qt::AlignLeft},       {u"Název", 130, Qt::AlignLeft},
    {u"Popis", 130, Qt::AlignLeft},      {u"Počasí", 50, Qt::AlignLeft},
    {u"Vítr", 40, Qt::AlignLeft},        {u"Od", 40, Qt::AlignHCenter},
    {u"Do", 40, Qt::AlignHCenter},       {u"Kolo", 50, Qt::AlignLeft},
    {u"DST", 40, Qt::AlignRight},        {u"AVS", 40, Qt::AlignRight},
    {u"MAX", 40, Qt::AlignRight},        {u"Čas", 40, Qt::AlignRight},
    {u"Nastoupáno", 50, Qt::AlignRight}, {u"Sjeto", 50, Qt::AlignRight},
    {u"Kadence", 50, Qt::AlignRight},    {u"Energie", 50, Qt::AlignRight},
    {u"Prům. tep", 50, Qt::AlignRight},  {u"Max. tep", 50, Qt::AlignRight},
};

// The label starts hidden, so whoever fills it must also show it. The font is copied, made bold
// and set back, because a widget's font cannot be changed in place.
QLabel* Popisek(const char* jmeno, const char16_t* text, bool tucny, QWidget* rodic) {
  auto* l = Jmeno(new QLabel(T(text), rodic), jmeno);
  if (tucny) {
    QFont pismo = l->font();
    pismo.setBold(true);
    l->setFont(pismo);
  }
  l->hide();
  return l;
}

QString VyberSouborDeniku(QWidget* okno, bool ulozit) {
  // If the diary folder does not exist, the empty path leaves the starting folder to Qt. A
  // cancelled dialog returns an empty string.
  const QString slozka = QDir(SlozkaDeniku()).exists() ? SlozkaDeniku() : QString();
  const QString filtr = QString::fromUtf16(u"Deníky (*.dnk)");
  // The window asks before replacing the file, once the extension is added.
  return ulozit
             ? QFileDialog::getSaveFileName(okno, QString::fromUtf16(u"Uložit deník jako"), slozka,
                                            filtr, nullptr, QFileDialog::DontConfirmOverwrite)
             : QFileDialog::getOpenFileName(okno, QString::fromUtf16(u"Otevřít deník"), slozka,
                                            filtr);
}

}  // namespace

// The icon lists are const and set before the body runs, because the menu and tool bar builders
// index IL.
TFDenik::TFDenik(QWidget* parent)
    : QDialog(parent),
      IL(IkonyDeniku()),
      ILPocasiVetry(IkonyPocasiAVetru()),
      denik_(new TDenik) {
  setObjectName(QStringLiteral("FDenik"));
  setWindowTitle(Texty.FDenik);
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  VytvorNabidky();
  VytvorPanely();
  // Must follow VytvorPanely, which creates Progress; before that the pointer is uninitialised.
  prubeh_ = std::make_unique<TPrubehOkna>(Progress);
  // Kept as a replaceable function so that a file can be chosen without opening a dialog.
  DialogSouboru = [this](bool ulozit) { return VyberSouborDeniku(this, ulozit); };
  Propoj();
  setMinimumSize(650, 370);
  resize(705, 526);
}

// Defined here, where the area and route headers are included, because the window's header only
// declares the types that its unique_ptr members delete.
TFDenik::~TFDenik() = default;

void TFDenik::NastavVyskuPanelu(int vyska) {
  PDolni->resize(PDolni->width(), vyska);
  // The list gets what the panel leaves: with a splitter 400 high and a panel of 180 it is given
  // 220. A panel taller than the splitter gives 0 instead of a negative size. The splitter then
  // fits both to its real space, handle and minimum heights included.
  SOddelovac->setSizes({std::max(0, SOddelovac->height() - vyska), vyska});
}

void TFDenik::VytvorNabidky() {
  MainMenu1 = Jmeno(new QMenuBar(this), "MainMenu1");
  // A negative picture number means no icon, and the default empty key sequence means no shortcut.
  // Other numbers index IL directly, so they must lie within it.
  const auto polozka = [this](QMenu* nabidka, const char* jmeno, const char16_t* text, int obrazek,
                              QKeySequence zkratka = {}) {
    QAction* a = nabidka->addAction(T(text));
    a->setObjectName(QString::fromLatin1(jmeno));
    if (obrazek >= 0) a->setIcon(IL[obrazek]);
    a->setShortcut(zkratka);
    return a;
  };
  MSoubor = Jmeno(MainMenu1->addMenu(T(u"Soubor")), "MSoubor");
  MNovy = polozka(MSoubor, "MNovy", u"Nový", 0, QKeySequence(Qt::CTRL | Qt::Key_N));
  Otevt1 = polozka(MSoubor, "Otevt1", u"Otevřít", 1, QKeySequence(Qt::CTRL | Qt::Key_O));
  MSoubor->addSeparator();
  MUlozit = polozka(MSoubor, "MUlozit", u"Uložit", 2, QKeySequence(Qt::CTRL | Qt::Key_S));
  // A new window has nothing to save yet, so this starts disabled.
  MUlozit->setEnabled(false);
  MUlozitJako = polozka(MSoubor, "MUlozitJako", u"Uložit jako...", 2);
  MSoubor->addSeparator();
  MExport = Jmeno(MSoubor->addMenu(T(u"Export")), "MExport");
  MExportHtml = polozka(MExport, "MExportHtml", u"Webová stránka...", -1);
  MExportCSV = polozka(MExport, "MExportCSV", u"Tabulka...", -1);
  MExportOnLine = polozka(MExport, "MExportOnLine", u"On-line deník...", -1);
  MExportOnLine->setVisible(false);
  MExportOnLine->setEnabled(false);
  MImport = polozka(MSoubor, "MImport", u"Import", -1);
  MImport->setVisible(false);
  MSoubor->addSeparator();
  MZavrit = polozka(MSoubor, "MZavrit", u"Zavřít", -1);
  MDenik = Jmeno(MainMenu1->addMenu(T(u"Deník")), "MDenik");
  MStatistika = polozka(MDenik, "MStatistika", u"Statistika...", 8);
  MNastaveni = polozka(MDenik, "MNastaveni", u"Nastavení...", 3);
  MVylet = Jmeno(MainMenu1->addMenu(T(u"Výlet")), "MVylet");
  MZobrazit = polozka(MVylet, "MZobrazit", u"Zobrazit trasu", 5);
  MZobrazit->setEnabled(false);
  MZobrazit->setVisible(false);
  MPridat = polozka(MVylet, "MPridat", u"Přidat...", 7);
  MUpravit = polozka(MVylet, "MUpravit", u"Upravit...", 4);
  MSmazat = polozka(MVylet, "MSmazat", u"Odstranit", 6);
  // Editing and removing need a selected trip, so they start disabled here, as do their tool
  // buttons below.
  for (QAction* a : {MUpravit, MSmazat}) a->setEnabled(false);

  // Created without a parent; the window's layout takes it over at the end of VytvorPanely.
  ToolBar1 = Jmeno(new QToolBar, "ToolBar1");
  const auto tlacitko = [this](const char* jmeno, const char16_t* napoveda, int obrazek) {
    auto* b = Jmeno(new QToolButton, jmeno);
    b->setToolTip(T(napoveda));
    b->setIcon(IL[obrazek]);
    b->setAutoRaise(true);
    // The tool bar wraps the button in an action of its own, and that action controls whether the
    // button is visible.
    ToolBar1->addWidget(b);
    return b;
  };
  BNovy = tlacitko("BNovy", u"Nový deník (CTRL+N)", 0);
  BOtevrit = tlacitko("BOtevrit", u"Otevřít deník... (CTRL+O)", 1);
  BUlozit = tlacitko("BUlozit", u"Uložit deník...", 2);
  ToolBar1->addSeparator();
  BPridat = tlacitko("BPridat", u"Přidat výlet...", 7);
  BUpravit = tlacitko("BUpravit", u"Upravit výlet...", 4);
  BSmazat = tlacitko("BSmazat", u"Ostranit výlet", 6);
  ToolBar1->addSeparator();
  BStatistika = tlacitko("BStatistika", u"Statistika deníku", 8);
  BNastaveni = tlacitko("BNastaveni", u"Naztavení...", 3);
  for (QToolButton* b : {BUpravit, BSmazat}) b->setEnabled(false);
  // This edition has no statistics chart.
  MStatistika->setVisible(false);
  // A tool bar shows a button through its action.
  for (QAction* a : ToolBar1->actions())
    if (ToolBar1->widgetForAction(a) == BStatistika) a->setVisible(false);
}

void TFDenik::VytvorPanely() {
  QStringList titulky;
  for (const TSloupec& s : SloupceVyletu) titulky += T(s.Titulek);
  LVVylety = SeznamSloupcu(QStringLiteral("LVVylety"), titulky);
  // The times get room for "00:00" in the font of this system.
  const int cas = LVVylety->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 14;
  for (int i = 0; i < titulky.size(); ++i) {
    const bool jeCas = i == 5 || i == 6;
    // The time columns take the larger of the table width and the measured one: if "00:00" is 35
    // pixels wide, the margin makes it 49, which beats the table's 40.
    LVVylety->setColumnWidth(i, jeCas ? std::max(SloupceVyletu[i].Sirka, cas) : SloupceVyletu[i].Sirka);
    LVVylety->headerItem()->setTextAlignment(i, SloupceVyletu[i].Zarovnani | Qt::AlignVCenter);
  }
  // This edition shows no bicycle and cycle-computer columns.
  LVVylety->setColumnCount(SloupcuVeVydani);
  // A tree's header ignores clicks by default, and the column click that sorts the trips depends
  // on them.
  LVVylety->header()->setSectionsClickable(true);
  LVVylety->setIconSize(QSize(16, 16));
  // Keys arrive at the list itself but mouse events at its viewport, so the filter is installed on
  // both.
  LVVylety->installEventFilter(this);
  // Reports mouse moves even with no button pressed.
  LVVylety->setMouseTracking(true);
  LVVylety->viewport()->installEventFilter(this);

  PVylet = Jmeno(new QFrame, "PVylet");
  LNazev2 = Popisek("LNazev2", u"Název:", true, PVylet);
  LNazev = Popisek("LNazev", u"", false, PVylet);
  LDatum2 = Popisek("LDatum2", u"Datum:", true, PVylet);
  LDatum = Popisek("LDatum", u"", false, PVylet);
  LPocasi2 = Popisek("LPocasi2", u"Počasí:", true, PVylet);
  LPocasi = Popisek("LPocasi", u"", false, PVylet);
  LPopis2 = Popisek("LPopis2", u"Popis:", true, PVylet);
  LPopis = Popisek("LPopis", u"", false, PVylet);
  LKolo2 = Popisek("LKolo2", u"Kolo:", true, PVylet);
  LKolo = Popisek("LKolo", u"", false, PVylet);
  for (QLabel* l : {LNazev2, LNazev, LDatum2, LDatum, LPocasi2, LPocasi, LKolo2, LKolo})
    l->move(l->x(), 2);
  for (QLabel* l : {LPopis2, LPopis}) l->move(l->x(), 18);
  LNazev2->move(4, 2);
  LPopis2->move(4, 18);
  // Only the first two rows of the strip fit: the third, of cycle-computer values, is not shown.
  PVylet->setFixedHeight(LPopis2->y() + LPopis2->sizeHint().height() + LNazev2->y());

  PDolni = Jmeno(new QFrame, "PDolni");
  SBProfil = Jmeno(new QScrollArea, "SBProfil");
  SBProfil->setFrameShape(QFrame::NoFrame);
  SBProfil->setBackgroundRole(QPalette::Dark);
  SBProfil->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  IProfil = new TPlochaObrazu(QStringLiteral("IProfil"));
  IProfil->resize(353, 137);
  IProfil->setMouseTracking(true);
  IProfil->installEventFilter(this);
  // The scroll area now owns the picture. It does not resize its widget by default, so the picture
  // keeps its own size and scroll bars appear when it does not fit.
  SBProfil->setWidget(IProfil);
  // The viewport gets the events that fall beside the picture, where the filter on IProfil would
  // miss them.
  SBProfil->viewport()->installEventFilter(this);
  LVItinerar = SeznamSloupcu(QStringLiteral("LVItinerar"), SloupceItinerare());
  NastavTag(LVItinerar, TagBezPrekladu);
  LVStatistika = SeznamSloupcu(QStringLiteral("LVStatistika"), {T(u"Název"), T(u"Hodnota")});
  LVStatistika->setColumnWidth(0, 220);
  LVStatistika->setColumnWidth(1, 400);
  for (QTreeWidget* s : {LVItinerar, LVStatistika}) {
    // Only the profile is left visible, matching the first tab. The three views share one layout
    // with equal stretch, so the one that is shown fills the space.
    s->hide();
    s->setMouseTracking(true);
    s->viewport()->installEventFilter(this);
  }
  TSTrasa = Jmeno(new QTabBar, "TSTrasa");
  TSTrasa->setShape(QTabBar::RoundedSouth);
  // The tab order sets the numbers: profile 0, itinerary 1, statistics 2.
  for (const char16_t* z : {u" Profil ", u" Itinerář ", u" Statistika "}) TSTrasa->addTab(T(z));
  Progress = Jmeno(new QProgressBar, "Progress");
  Progress->setRange(0, 100);
  Progress->setValue(0);
  Progress->setTextVisible(false);
  Progress->setFixedHeight(11);
  auto* dolni = new QVBoxLayout(PDolni);
  dolni->setContentsMargins(0, 0, 0, 0);
  dolni->setSpacing(0);
  dolni->addWidget(SBProfil, 1);
  dolni->addWidget(LVItinerar, 1);
  dolni->addWidget(LVStatistika, 1);
  dolni->addWidget(TSTrasa);
  dolni->addWidget(Progress);
  PDolni->resize(PDolni->width(), 180);

  auto* horni = new QWidget;
  auto* seznam = new QVBoxLayout(horni);
  seznam->setContentsMargins(0, 0, 0, 0);
  seznam->setSpacing(0);
  seznam->addWidget(LVVylety, 1);
  seznam->addWidget(PVylet);
  SOddelovac = Jmeno(new QSplitter(Qt::Vertical), "SOddelovac");
  SOddelovac->setHandleWidth(5);
  // Neither half can be dragged shut; the lower one also keeps a minimum height of 100.
  SOddelovac->setChildrenCollapsible(false);
  SOddelovac->addWidget(horni);
  SOddelovac->addWidget(PDolni);
  // Extra height goes to the trip list when the window grows, as the lower panel keeps the default
  // stretch of 0.
  SOddelovac->setStretchFactor(0, 1);
  PDolni->setMinimumHeight(100);

  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  // Each start fires once, a second later, and a restart before then begins the second again.
  // Nothing starts it here.
  Timer->setSingleShot(true);
  Timer->setInterval(1000);

  auto* okno = new QVBoxLayout(this);
  okno->setContentsMargins(0, 0, 0, 0);
  okno->setSpacing(0);
  // A dialog has no menu bar area of its own, so the layout holds the bar above the other widgets.
  okno->setMenuBar(MainMenu1);
  okno->addWidget(ToolBar1);
  okno->addWidget(SOddelovac, 1);

  // The column settings list the columns the window keeps.
  if (FNastDeniku)
    for (int i = 0; i < LVVylety->columnCount(); ++i) {
      // The constructor adds the item to the list, which then owns it. The column count was cut
      // above, so only the seven kept columns are listed, in column order. Without the settings
      // window this step is skipped, so that window has to be created first.
      auto* p = new QListWidgetItem(LVVylety->headerItem()->text(i), FNastDeniku->CLBSloupce);
      p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
      p->setCheckState(Qt::Checked);
    }
}

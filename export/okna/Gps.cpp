/*
 * Builds a window with one list each for tracks, routes and waypoints and serves them with shared
 * slots, which tell the lists apart by an argument or by the current page. Rows point to records
 * in the catalogue: tracks and routes are both TTrack objects in Stopy and differ just by the list
 * they stand in, while waypoints are in Waypointy. Zobraz hands over the catalogue and the map
 * before the actions can use them. NactiGpx adds records and rows; removal drops a row before its
 * record, so that no row points to a deleted one.
 */
#include "export/okna/Gps.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "export/okna/RazeniSeznamu.h"
#include "export/okna/Stopa.h"
#include "model/gps/Track.h"
#include "model/oblast/Stat.h"

TFGps* FGps = nullptr;

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

// poradi counts from 0 and sets the left edge: button 3 starts at 2 + 3 × 75 = 227 and ends at
// 300, inside the minimum window width of 320. The step of 75 leaves 2 pixels between buttons.
QPushButton* Tlacitko(QWidget* panel, const char* jmeno, const QString& titulek,
                      const QString& napoveda, int poradi) {
  auto* b = new QPushButton(titulek, panel);
  b->setObjectName(QString::fromLatin1(jmeno));
  b->setToolTip(napoveda);
  b->setGeometry(2 + poradi * 75, 2, 73, 25);
  return b;
}

// The layout makes the page the parent of the list, and the tab widget takes over the page, so
// neither is deleted by hand. The order of the calls is the order of the tabs.
QWidget* Stranka(QTabWidget* zalozky, const char* jmeno, const QString& titulek,
                 QTreeWidget* seznam) {
  auto* stranka = new QWidget;
  stranka->setObjectName(QString::fromLatin1(jmeno));
  auto* rozlozeni = new QVBoxLayout(stranka);
  rozlozeni->setContentsMargins(0, 0, 0, 0);
  rozlozeni->addWidget(seznam);
  zalozky->addTab(stranka, titulek);
  return stranka;
}

// PorovnejStopy treats column 1 as the number of points, so moving a column here means changing it
// there as well.
const QList<TSloupec> SloupceStop() {
  return {{T(u"Název"), 100}, {T(u"Bodů"), 0, true}, {QStringLiteral("Soubor"), 100}};
}

}  // namespace

TFGps::TFGps(QWidget* parent) : TOknoNadMapou(QStringLiteral("FGps"), T(u"GPS záznamy"), parent) {
  resize(392, 187);
  setMinimumSize(320, 150);

  PVylet = new QWidget(this);
  PVylet->setObjectName(QStringLiteral("PVylet"));
  PVylet->setFixedHeight(28);
  BNovy = Tlacitko(PVylet, "BNovy", T(u"&Nový"), {}, 0);
  BNacist = Tlacitko(PVylet, "BNacist", T(u"&Otevřít..."), T(u"Načíst cache do oblasti..."), 1);
  BOdstranit = Tlacitko(PVylet, "BOdstranit", T(u"&Odstranit"), T(u"Odstranit cache z oblasti"), 2);
  BDetail = Tlacitko(PVylet, "BDetail", T(u"&Detail..."), {}, 3);
  // A row inserted in one of the lists enables BNovy; the other two wait for a selection.
  for (QPushButton* b : {BNovy, BOdstranit, BDetail}) b->setEnabled(false);
  setTabOrder(BNacist, BNovy);
  setTabOrder(BNovy, BOdstranit);
  setTabOrder(BOdstranit, BDetail);

  PCGpx = new QTabWidget(this);
  PCGpx->setObjectName(QStringLiteral("PCGpx"));
  LVTracks = SeznamRadku(QStringLiteral("LVTracks"), SloupceStop(), true);
  LVRoutes = SeznamRadku(QStringLiteral("LVRoutes"), SloupceStop(), true);
  // PorovnejBody compares columns 1 to 3 as numbers and relies on this order.
  LVWpts = SeznamRadku(QStringLiteral("LVWpts"),
                       {{T(u"Název"), 90},
                        {T(u"Výška"), 40, true},
                        {T(u"Šírka"), 70, true},
                        {T(u"Délka"), 70, true},
                        {QStringLiteral("Soubor"), 90}},
                       true);
  TSTracks = Stranka(PCGpx, "TSTracks", QStringLiteral("Stopy"), LVTracks);
  TSRoutes = Stranka(PCGpx, "TSRoutes", QStringLiteral("Trasy"), LVRoutes);
  TSWpts = Stranka(PCGpx, "TSWpts", QStringLiteral("Body"), LVWpts);

  auto* rozlozeni = new QVBoxLayout(this);
  rozlozeni->setContentsMargins(0, 0, 0, 0);
  rozlozeni->setSpacing(0);
  rozlozeni->addWidget(PVylet);
  rozlozeni->addWidget(PCGpx);

  connect(BNacist, &QPushButton::clicked, this, &TFGps::BNacistClick);
  connect(BNovy, &QPushButton::clicked, this, &TFGps::BNovyClick);
  connect(BOdstranit, &QPushButton::clicked, this, &TFGps::BOdstranitClick);
  connect(BDetail, &QPushButton::clicked, this, &TFGps::BDetailClick);
  // Connected after the pages are in place: adding the first tab already emits currentChanged, and
  // PCGpxChange would then compare pages whose pointers are not set yet.
  connect(PCGpx, &QTabWidget::currentChanged, this, &TFGps::PCGpxChange);
  const std::pair<QTreeWidget*, TRazeni*> seznamy[] = {
      {LVTracks, &RazeniTracks}, {LVRoutes, &RazeniRoutes}, {LVWpts, &RazeniWpts}};
  // The lambdas copy both pointers, because they run long after this loop and its array are gone.
  // Row removal is not connected, so the code that removes rows updates BNovy itself.
  for (const auto& [seznam, razeni] : seznamy) {
    connect(seznam, &QTreeWidget::itemSelectionChanged, this,
            [this, s = seznam] { LVTracksSelectItem(s); });
    connect(seznam->model(), &QAbstractItemModel::rowsInserted, this, &TFGps::LVTracksInsert);
    connect(seznam->header(), &QHeaderView::sectionClicked, this,
            [this, s = seznam, r = razeni](int sloupec) { LVColumnClick(s, *r, sloupec); });
    SledujKlavesy(seznam);
  }
  // Waypoints have no point-by-point detail, so their list is left out.
  for (QTreeWidget* seznam : {LVTracks, LVRoutes})
    connect(seznam, &QTreeWidget::itemDoubleClicked, this, &TFGps::BDetailClick);
  for (QPushButton* b : {BNovy, BNacist, BOdstranit, BDetail}) SledujKlavesy(b);
  FormCreate();
}

void TFGps::FormCreate() { PCGpx->setCurrentWidget(TSTracks); }

void TFGps::Zobraz(TOblast* oblast, TMapa* mapa, TStat* stat, TTrasa* trasa, QAction* menu,
                   QWidget* tlacitko, TPrubeh* prubeh) {
  Prevezmi(oblast, mapa, stat, trasa, menu, tlacitko, prubeh);
  show();
}

bool TFGps::LzeOdstranit() const { return BOdstranit->isEnabled(); }

void TFGps::BNacistClick() { NactiGpx(); }

QStringList TFGps::Dialog() {
  return QFileDialog::getOpenFileNames(this, QStringLiteral("Import GPX"), QString(),
                                       QStringLiteral("GPS eXchange (*.gpx)"));
}

void TFGps::LVTracksInsert() { BNovy->setEnabled(true); }

// Used after a removal. BNovy empties all three lists at once, so it stays enabled while a row
// remains in one of them, even on a page that is not shown.
void TFGps::ObnovNovy() {
  BNovy->setEnabled(LVTracks->topLevelItemCount() > 0 || LVRoutes->topLevelItemCount() > 0 ||
                    LVWpts->topLevelItemCount() > 0);
}

// The rows go first, as they point into the records deleted after them. Without a catalogue just
// the lists are emptied.
void TFGps::BNovyClick() {
  LVRoutes->clear();
  LVWpts->clear();
  LVTracks->clear();
  if (stat_) {
    stat_->Stopy.SmazVse();
    stat_->Waypointy.SmazVse();
  }
  Prekresli();
  // LVTracksInsert can only switch the button on, so it is switched off here.
  BNovy->setEnabled(false);
}

void TFGps::BDetailClick() {
  // A double click arrives here without the button, so the button's state is tested. It is off on
  // the waypoints page, which leaves two lists to choose from; with several rows selected the
  // topmost one is opened.
  if (!BDetail->isEnabled()) return;
  QTreeWidget* seznam = PCGpx->currentWidget() == TSTracks ? LVTracks : LVRoutes;
  for (int i = 0; i < seznam->topLevelItemCount(); ++i) {
    QTreeWidgetItem* radek = seznam->topLevelItem(i);
    if (!radek->isSelected()) continue;
    if (FStopa) FStopa->Zobraz(Stopa(radek));
    return;
  }
}

// The row holds an untyped pointer, so this cast is valid for rows of LVTracks and LVRoutes, and
// the one in Bod for rows of LVWpts; nothing checks a mix-up.
TTrack* TFGps::Stopa(const QTreeWidgetItem* radek) { return static_cast<TTrack*>(Zaznam(radek)); }

TWpt* TFGps::Bod(const QTreeWidgetItem* radek) { return static_cast<TWpt*>(Zaznam(radek)); }

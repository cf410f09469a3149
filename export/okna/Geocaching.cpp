/*
 * Lists the open area's caches and turns buttons, double clicks and header clicks into actions on
 * the area, the map and the list. A row carries a pointer to its place in the area's Uzly, so
 * removing a single cache reads that pointer, drops the row and then the place. Zobraz has to run
 * first, since it takes over the area and the map that the actions test for. Button states follow
 * the list by signals: the row count governs new and save, the selection governs map, remove and
 * web.
 */
#include "export/okna/Geocaching.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "komponenty/DialogUlozeni.h"
#include "komponenty/WebovaStranka.h"
#include "mapview/Mapa.h"
#include "model/Prvky.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"

TFGeocaching* FGeocaching = nullptr;

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

// DialogUlozeni recognises the first filter by its leading word, so that text and the test there
// must change together.
const QString FiltrKesi = QStringLiteral("Geocaching (*.loc);;GPS eXchange (*.gpx)");

// Both existing columns compare as text; for another column number the rows count as equal.
int PorovnejKese(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int sloupec) {
  return sloupec == 0 || sloupec == 1 ? PorovnejTexty(a.text(sloupec), b.text(sloupec)) : 0;
}

}  // namespace

TFGeocaching::TFGeocaching(QWidget* parent)
    : TOknoNadMapou(QStringLiteral("FGeocaching"), QStringLiteral("Geocaching"), parent),
      porovnani_(PorovnejKese) {
  setMinimumSize(410, 150);
  resize(402, 126);

  PVylet = new QWidget(this);
  PVylet->setObjectName(QStringLiteral("PVylet"));
  PVylet->setFixedHeight(25);
  // The first field is a reference to the window's own pointer, so the assignment in the loop
  // below fills BNovy, BNacist and the rest. The order here is the order on screen: at a step of
  // 67 and a width of 66 the buttons start at 0, 67, 134 up to 335, one pixel apart.
  const struct {
    QPushButton*& tlacitko;
    const char* jmeno;
    QString titulek;
    QString napoveda;
  } tlacitka[] = {
      {BNovy, "BNovy", T(u"&Nový"), {}},
      {BNacist, "BNacist", T(u"&Otevřít..."), T(u"Načíst cache do oblasti...")},
      {BUlozit, "BUlozit", T(u"&Uložit..."), {}},
      {BOdstranit, "BOdstranit", T(u"&Odstranit"), T(u"Odstranit cache z oblasti")},
      {BMapa, "BMapa", QStringLiteral("&Mapa"), {}},
      {BWeb, "BWeb", QStringLiteral("Web"), {}},
  };
  int x = 0;
  for (const auto& t : tlacitka) {
    t.tlacitko = new QPushButton(t.titulek, PVylet);
    t.tlacitko->setObjectName(QString::fromLatin1(t.jmeno));
    t.tlacitko->setToolTip(t.napoveda);
    t.tlacitko->setGeometry(x, 0, 66, 25);
    // The list starts empty, so opening a file is the one action that makes sense; the signals
    // connected below enable the others.
    t.tlacitko->setEnabled(t.tlacitko == BNacist);
    SledujKlavesy(t.tlacitko);
    x += 67;
  }

  LVKese = SeznamRadku(QStringLiteral("LVKese"),
                       {{T(u"Název"), 100}, {QStringLiteral("Popis"), 280}}, false);
  SledujKlavesy(LVKese);

  auto* rozlozeni = new QVBoxLayout(this);
  rozlozeni->setContentsMargins(0, 0, 0, 0);
  rozlozeni->setSpacing(0);
  rozlozeni->addWidget(PVylet);
  rozlozeni->addWidget(LVKese);
  // The keyboard order starts in the list and differs from the left-to-right order of the buttons.
  setTabOrder(LVKese, BNacist);
  setTabOrder(BNacist, BMapa);
  setTabOrder(BMapa, BNovy);
  setTabOrder(BNovy, BOdstranit);
  setTabOrder(BOdstranit, BUlozit);
  setTabOrder(BUlozit, BWeb);

  connect(BNovy, &QPushButton::clicked, this, &TFGeocaching::BNovyClick);
  connect(BNacist, &QPushButton::clicked, this, &TFGeocaching::BNacistClick);
  connect(BUlozit, &QPushButton::clicked, this, &TFGeocaching::BUlozitClick);
  connect(BOdstranit, &QPushButton::clicked, this, &TFGeocaching::BOdstranitClick);
  connect(BMapa, &QPushButton::clicked, this, &TFGeocaching::BMapaClick);
  connect(BWeb, &QPushButton::clicked, this, &TFGeocaching::BWebClick);
  connect(LVKese, &QTreeWidget::itemSelectionChanged, this, &TFGeocaching::LVKeseSelectItem);
  // BMapaClick ignores the row the signal names and works on the selected one.
  connect(LVKese, &QTreeWidget::itemDoubleClicked, this, &TFGeocaching::BMapaClick);
  connect(LVKese->header(), &QHeaderView::sectionClicked, this, &TFGeocaching::LVKeseColumnClick);
  // All three signals are needed: QTreeWidget::clear, used by BNovyClick, resets the model and
  // does not report its rows as removed.
  QAbstractItemModel* model = LVKese->model();
  connect(model, &QAbstractItemModel::rowsInserted, this, &TFGeocaching::ObnovTlacitkaSeznamu);
  connect(model, &QAbstractItemModel::rowsRemoved, this, &TFGeocaching::ObnovTlacitkaSeznamu);
  connect(model, &QAbstractItemModel::modelReset, this, &TFGeocaching::ObnovTlacitkaSeznamu);
}

// The list's rows go after the buttons, which must not hear of it.
TFGeocaching::~TFGeocaching() { LVKese->model()->disconnect(this); }

void TFGeocaching::Zobraz(TOblast* oblast, TMapa* mapa, TStat* stat, TTrasa* trasa, QAction* menu,
                          QWidget* tlacitko, TPrubeh* prubeh) {
  Prevezmi(oblast, mapa, stat, trasa, menu, tlacitko, prubeh);
  // Rows already present are left alone; adding the area's caches to them would list those twice.
  if (LVKese->topLevelItemCount() == 0 && oblast_)
    for (const TRadekUzlu& radek : oblast_->NaplnSeznamKesi()) PridejRadek(radek.Uzel);
  show();
}

bool TFGeocaching::LzeOdstranit() const { return BOdstranit->isEnabled(); }

void TFGeocaching::PridejRadek(TUzel* kes) {
  const TRadekUzlu radek = kes->DoPolozkyKese();
  auto* polozka = new TRadekRazeny(QStringList{radek.Titulek} + radek.Podpolozky, &porovnani_);
  // The place is attached before the row enters the list, so a slot run by the insertion can
  // already read it.
  NastavZaznam(polozka, kes);
  LVKese->addTopLevelItem(polozka);
}

TUzel* TFGeocaching::Vybrana() const {
  const QList<QTreeWidgetItem*> vybrane = LVKese->selectedItems();
  return vybrane.isEmpty() ? nullptr : static_cast<TUzel*>(Zaznam(vybrane.front()));
}

void TFGeocaching::LVKeseSelectItem() {
  const bool vybrano = !LVKese->selectedItems().isEmpty();
  for (QPushButton* b : {BMapa, BOdstranit, BWeb}) b->setEnabled(vybrano);
}

void TFGeocaching::ObnovTlacitkaSeznamu() {
  const bool radky = LVKese->topLevelItemCount() > 0;
  BNovy->setEnabled(radky);
  BUlozit->setEnabled(radky);
  // Removed rows can take the selection with them, so the buttons that depend on it are refreshed
  // too.
  LVKeseSelectItem();
}

void TFGeocaching::BNacistClick() { NactiKese(); }

void TFGeocaching::BMapaClick() {
  TUzel* kes = Vybrana();
  if (!kes || !mapa_) return;
  mapa_->ZobrazUzelSOkolim(kes);
  Prekresli(kes);
}

void TFGeocaching::BOdstranitClick() {
  TUzel* kes = Vybrana();
  if (!kes || !oblast_) return;
  // The pointer to the place was read above, because it goes with the row. Deleting the row runs
  // the selection and row-count slots, and at that moment the place still exists.
  delete LVKese->selectedItems().front();
  oblast_->Uzly.Smaz(kes);
  // Also a cache on the edge: the map view's list of drawn places must let it go.
  Prekresli();
}

void TFGeocaching::BNovyClick() {
  if (!oblast_) return;
  LVKese->clear();
  // The caches are gathered first, since Smaz changes Uzly and must not run while the loop walks
  // it. Places of other kinds stay in the area.
  QList<TUzel*> kese;
  for (TUzel* u : Prvky(oblast_->Uzly))
    if (u && u->Druh == DruhKes) kese.append(u);
  for (TUzel* kes : std::as_const(kese)) oblast_->Uzly.Smaz(kes);
  Prekresli();
}

void TFGeocaching::BWebClick() {
  const TUzel* kes = Vybrana();
  // A cache without a link is passed over silently; blanks around the address are cut off before
  // it becomes a URL.
  if (kes && !kes->WebOdkaz.isEmpty())
    OtevriWebovouStranku(QUrl(kes->WebOdkaz.Hodnota().trimmed()));
}

void TFGeocaching::LVKeseColumnClick(int sloupec) { SeradPoKliku(LVKese, RazeniKesi, sloupec); }

QString TFGeocaching::DialogOtevreni() {
  return QFileDialog::getOpenFileName(this, T(u"Otevřít cache"), QString(), FiltrKesi);
}

std::pair<QString, int> TFGeocaching::DialogUlozeni() {
  TDialogUlozeni dialog(this, T(u"Uložit cache"), FiltrKesi, QString(),
                        TDialogUlozeni::KdyzNeniNaKonci);
  const QString soubor = dialog.Proved();
  // The dialog yields the filter's text, which is turned into the number BUlozitClick expects:
  // "Geocaching (*.loc)" gives 1, "GPS eXchange (*.gpx)" gives 2. After a cancel the number is
  // still filled in, so the caller has to test the name first.
  return {soubor, dialog.selectedNameFilter().startsWith(QStringLiteral("Geocaching")) ? 1 : 2};
}

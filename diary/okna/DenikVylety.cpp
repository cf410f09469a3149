// The diary window's trips: opening the window, adding, editing and removing trips, the
// selection with its detail strip, keys, sorting and the column settings.

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "diary/okna/Denik.h"
#include "diary/okna/NastDeniku.h"
#include "diary/okna/RadkySeznamu.h"
#include "diary/okna/Soucasti.h"
#include "diary/okna/Vylet.h"
#include "diary/soubory/HodnotyZaznamu.h"
#include "komponenty/Komponenty.h"
#include "komponenty/PlochaObrazu.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/Stat.h"
#include "model/trasa/Trasa.h"

namespace {

// "h:nn", as the detail strip shows a time.
QString KratkyCas(double t) {
  // Only one leading zero goes: "08:05" becomes "8:05" and "00:30" becomes "0:30".
  QString cas = CasNaText(t);
  return cas.startsWith(u'0') ? cas.mid(1) : cas;
}

// Places the label the given distance right of the one before it.
void Za(QLabel* l, const QLabel* pred, int mezera) {
  // The size is fitted before the move because the next label in the row is placed by this one's
  // width.
  l->adjustSize();
  l->move(pred->x() + pred->width() + mezera, l->y());
}

}  // namespace

// The order matters: everything is stored before exec, which shows the window and runs until it
// closes. The showing leads to showEvent, which may read the diary from its file, and the state of
// the save command is cleared before that.
void TFDenik::Zobraz(TOblast* oblast, TTrasa* trasa, TStat* stat, const TIkonyMist* ikony,
                     const TIkonyMist* ikonyStatistiky, const TNazvyKonstant& nazvy,
                     const TNastaveniTrasyVyletu& nastaveni) {
  oblast_ = oblast;
  trasa_ = trasa;
  stat_ = stat;
  ikony_ = ikony;
  ikonyStatistiky_ = ikonyStatistiky;
  nazvy_ = nazvy;
  nastaveni_ = nastaveni;
  MUlozit->setEnabled(false);
  ZobrazenaTrasa = nullptr;
  VymazTrasu();
  LVVylety->setFocus();
  NaStredHlavnihoOkna(this);
  exec();
}

QTreeWidgetItem* TFDenik::VybranyRadek() const {
  const QList<QTreeWidgetItem*> vybrane = LVVylety->selectedItems();
  return vybrane.isEmpty() ? nullptr : vybrane.first();
}

// The new trip starts on the map and route given to Zobraz, if there are such. Until the dialog is
// confirmed the unique pointer owns it, so cancelling destroys it and leaves the diary and the
// list untouched.
void TFDenik::PridejVylet() {
  auto vylet = std::make_unique<TVylet>();
  if (oblast_) vylet->IdOblasti = oblast_->Id;
  if (trasa_) vylet->IdTrasy = trasa_->Id;
  if (!FVylet ||
      !FVylet->Proved(TFVylet::RezimNovy, stat_ ? &stat_->Hlavicky : nullptr, *vylet, nazvy_))
    return;
  TRadekSeznamu<TVylet> data;
  vylet->VyplnPolozku(data);
  // The diary takes the trip over here; the row data were filled beforehand, while the local
  // pointer was still valid.
  denik_->Pridej(vylet.release());
  {
    // A new row could make the list report a change of selection before the row has its data.
    const QSignalBlocker ticho(LVVylety);
    VyplnRadek(new QTreeWidgetItem(LVVylety), data, ILPocasiVetry);
  }
  Serad();
  // Only a diary with a name can be saved by this command; one without it is caught by the trip
  // count in DotazNaUlozeni.
  if (!NazevDeniku.isEmpty()) MUlozit->setEnabled(true);
  PovolExport();
}

void TFDenik::UpravVylet() {
  QTreeWidgetItem* radek = VybranyRadek();
  if (!radek || !FVylet) return;
  Timer->stop();
  TVylet* vylet = DataRadku<TVylet>(radek);
  // The dialog works on the diary's own trip, so after confirmation only the row has to be
  // refreshed from it.
  if (!FVylet->Proved(TFVylet::RezimUprava, stat_ ? &stat_->Hlavicky : nullptr, *vylet, nazvy_))
    return;
  TRadekSeznamu<TVylet> data;
  vylet->VyplnPolozku(data);
  VyplnRadek(radek, data, ILPocasiVetry);
  Serad();
  if (!NazevDeniku.isEmpty()) MUlozit->setEnabled(true);
  // Called directly, since the selection itself has not changed and the list sends no signal. The
  // last argument marks an edit, which keeps the route on display unless the edit changed it.
  LVVyletySelectItem(radek, true, true);
}

void TFDenik::SmazVylet() {
  QTreeWidgetItem* radek = VybranyRadek();
  if (!radek) return;
  if (FZprava.Zobraz(Texty.OdstranitVylet, TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNe) !=
      TFZprava::Ano)
    return;
  // The trip must be fetched while the row exists, and the row must go before the trip it refers
  // to.
  TVylet* vylet = DataRadku<TVylet>(radek);
  {
    // No other row takes the selection over.
    const QSignalBlocker ticho(LVVylety);
    delete radek;
    LVVylety->setCurrentItem(nullptr);
  }
  denik_->Odeber(vylet);
  // The signals were blocked during the removal, so the detail strip, the route and the commands
  // are cleared by hand.
  LVVyletySelectItem(nullptr, false);
  if (!NazevDeniku.isEmpty()) MUlozit->setEnabled(true);
  PovolExport();
}

// The one place that switches between a selected trip and none. It keeps vybrany_, the edit and
// delete commands, the detail strip and the timer in step, so code that changes the selection with
// signals blocked has to call it.
void TFDenik::LVVyletySelectItem(QTreeWidgetItem* radek, bool vybrano, bool uprava) {
  Timer->stop();
  vybrany_ = vybrano ? radek : nullptr;
  for (QAction* a : {MUpravit, MSmazat}) a->setEnabled(vybrano);
  for (QToolButton* b : {BUpravit, BSmazat}) b->setEnabled(vybrano);
  if (!vybrano || !radek) {
    // Hides the labels at all depths of the window; UkazDetail shows again those it needs.
    for (QLabel* l : findChildren<QLabel*>()) l->hide();
    VymazTrasu();
    return;
  }
  UkazDetail(*DataRadku<TVylet>(radek));
  // Each new selection restarts the one-second wait, so running through the list with the arrow
  // keys loads only the trip where it stops. After an edit a load is needed only if the route
  // changed or none is shown.
  if (!uprava || (FVylet && FVylet->ZmenaTrasy) || !ZobrazenaTrasa) Timer->start(1000);
}

// Lays the strip out from left to right: texts first, then sizes, then positions, each label
// hanging on the one before it. A change in the order of the Za calls would place labels by
// outdated widths.
void TFDenik::UkazDetail(const TVylet& v) {
  LNazev->setText(v.Jmeno);
  QString datum = DenNaText(v.Datum);
  // Both times at zero mean that none were entered, and the date then stands alone.
  if (v.Od != 0 || v.Do != 0)
    datum += QStringLiteral(", ") + KratkyCas(v.Od) + QStringLiteral(" - ") + KratkyCas(v.Do);
  LDatum->setText(datum);
  QString pocasi;
  // Zero stands for no weather given, and the upper bound keeps an unknown number out of the table
  // of names. The wind below follows the same rule, with a comma only when both are present.
  if (v.Pocasi > 0 && v.Pocasi < TVylet::PocetPocasi)
    pocasi = nazvy_.Nazev(TTabulkaNazvu::NazevPocasi, v.Pocasi);
  if (v.Vitr > 0 && v.Vitr < TVylet::PocetVetru) {
    if (!pocasi.isEmpty()) pocasi += QStringLiteral(", ");
    pocasi += nazvy_.Nazev(TTabulkaNazvu::NazevVetru, v.Vitr);
  }
  LPocasi->setText(pocasi);
  if (!v.Kolo.isEmpty()) LKolo->setText(v.Kolo);
  LPopis->setText(v.Text);
  for (QLabel* l : {LNazev2, LDatum2, LPocasi2, LKolo2, LPopis2}) l->adjustSize();
  Za(LNazev, LNazev2, 3);
  Za(LDatum2, LNazev, 10);
  Za(LDatum, LDatum2, 3);
  Za(LPocasi2, LDatum, 10);
  Za(LPocasi, LPocasi2, 3);
  // Without weather its labels are hidden, so the next one follows the date and leaves no gap.
  Za(LKolo2, pocasi.isEmpty() ? LDatum : LPocasi, 10);
  Za(LKolo, LKolo2, 3);
  Za(LPopis, LPopis2, 3);
  for (QLabel* l : {LNazev2, LNazev, LDatum2, LDatum}) l->show();
  for (QLabel* l : {LPocasi2, LPocasi}) l->setVisible(!pocasi.isEmpty());
  for (QLabel* l : {LPopis2, LPopis}) l->setVisible(!v.Text.isEmpty());
}

// Uses the remembered column and direction, so the rows fall back into the chosen order after an
// addition or an edit.
void TFDenik::Serad() {
  const int sloupec = RazeniVyletu.Sloupec;
  SeradSeznam<TVylet>(
      LVVylety, [sloupec](const TVylet& a, const TVylet& b) { return PorovnejVylety(a, b, sloupec); },
      RazeniVyletu.Vzestupne);
}

void TFDenik::LVVyletyColumnClick(int sloupec) {
  RazeniVyletu.Klik(sloupec);
  Serad();
}

// The width of a column is its only record of being visible: the boxes are ticked from the widths
// and then turned back into widths. Both loops stop at the shorter of the two lists.
void TFDenik::MNastaveniClick() {
  if (!FNastDeniku) return;
  QListWidget* sloupce = FNastDeniku->CLBSloupce;
  for (int i = 0; i < sloupce->count() && i < LVVylety->columnCount(); ++i)
    sloupce->item(i)->setCheckState(SirkaSloupce(LVVylety, i) > 0 ? Qt::Checked : Qt::Unchecked);
  if (!FNastDeniku->Proved()) return;
  for (int i = 0; i < sloupce->count() && i < LVVylety->columnCount(); ++i) {
    const bool zobrazit = sloupce->item(i)->checkState() == Qt::Checked;
    // A column that stays visible keeps its width. With widths 120 and 0 and both boxes ticked,
    // the result is 120 and 50.
    if (!zobrazit) NastavSirkuSloupce(LVVylety, i, 0);
    else if (SirkaSloupce(LVVylety, i) == 0) NastavSirkuSloupce(LVVylety, i, 50);
  }
}

// Either the menu item or the button may be null for a command that has only one of them. The
// lambdas take no arguments, so the checked state sent by the signals is dropped.
void TFDenik::Propoj() {
  const auto prikaz = [this](QAction* polozka, QToolButton* tlacitko, auto obsluha) {
    if (polozka) connect(polozka, &QAction::triggered, this, obsluha);
    if (tlacitko) connect(tlacitko, &QToolButton::clicked, this, obsluha);
  };
  prikaz(MNovy, BNovy, [this] { MNovyClick(); });
  prikaz(Otevt1, BOtevrit, [this] { MOtevritClick(); });
  prikaz(MUlozit, nullptr, [this] { MUlozitClick(); });
  prikaz(nullptr, BUlozit, [this] { BUlozitClick(); });
  prikaz(MUlozitJako, nullptr, [this] { UlozJako(); });
  prikaz(MPridat, BPridat, [this] { PridejVylet(); });
  prikaz(MUpravit, BUpravit, [this] { UpravVylet(); });
  prikaz(MSmazat, BSmazat, [this] { SmazVylet(); });
  prikaz(MNastaveni, BNastaveni, [this] { MNastaveniClick(); });
  prikaz(MZavrit, nullptr, [this] { close(); });
  connect(LVVylety, &QTreeWidget::itemDoubleClicked, this, [this] { UpravVylet(); });
  connect(LVVylety, &QTreeWidget::itemSelectionChanged, this, [this] {
    QTreeWidgetItem* novy = VybranyRadek();
    // A repeated signal for the row already shown would otherwise clear the strip and load the
    // route again.
    if (novy == vybrany_) return;
    if (vybrany_) LVVyletySelectItem(vybrany_, false);
    if (novy) LVVyletySelectItem(novy, true);
  });
  connect(LVVylety->header(), &QHeaderView::sectionClicked, this, &TFDenik::LVVyletyColumnClick);
  connect(Timer, &QTimer::timeout, this, &TFDenik::TimerTimer);
  connect(TSTrasa, &QTabBar::currentChanged, this, &TFDenik::TSTrasaChange);
  // An opened menu cancels the waiting route load, which could otherwise hold the window up while
  // the user is choosing.
  for (QMenu* m : {MSoubor, MExport, MDenik, MVylet})
    connect(m, &QMenu::aboutToShow, Timer, &QTimer::stop);
}

bool TFDenik::eventFilter(QObject* objekt, QEvent* udalost) {
  if (objekt == LVVylety && udalost->type() == QEvent::KeyPress) {
    Timer->stop();
    switch (static_cast<QKeyEvent*>(udalost)->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (MUpravit->isEnabled()) UpravVylet();
        // Enter is consumed even with nothing selected, so it does not reach the dialog and press
        // its default button.
        return true;
      case Qt::Key_Insert: PridejVylet(); return true;
      case Qt::Key_Delete:
        if (MSmazat->isEnabled()) SmazVylet();
        return true;
      default: return false;
    }
  }
  // The pointer's position is remembered from mouse moves because FormMouseWheel gets only the
  // rotation and checks this flag before zooming.
  if (udalost->type() == QEvent::MouseMove) {
    if (objekt == IProfil || objekt == SBProfil->viewport()) UkazatelNadProfilem = true;
    else UkazatelNadProfilem = false;
  }
  if (udalost->type() == QEvent::Wheel && (objekt == IProfil || objekt == SBProfil->viewport()))
    return FormMouseWheel(static_cast<QWheelEvent*>(udalost)->angleDelta().y());
  return QDialog::eventFilter(objekt, udalost);
}

/*
 * Builds the stored-routes dialog, runs it in open or save mode and passes keys and clicks to its
 * handlers. Otevri and UlozJako keep the caller's pointers, set the mode and call exec; showing
 * the window runs FormShow, which fills the filter and the list and resets the result. Potvrd sets
 * Potvrzeno and closes the dialog, while Storno leaves it false. After exec, Uvolni drops the rows
 * and the borrowed pointers, but VybranaTrasa and Potvrzeno remain for the caller. The sort order,
 * the shown columns and the last filter place carry over to the next run.
 */
#include "route/okna/Otevritrasu.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "komponenty/Vystredeni.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "platform/Registr.h"
#include "route/IkonyMist.h"
#include "route/okna/SeznamTras.h"

TFTrasa* FTrasa = nullptr;

namespace {

const QString Sekce = QStringLiteral("FTrasa");

// Only the name can be edited in place.
class TEditorNazvu : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The editable flag of a row covers all its columns, so the limit to the name is made here:
  // without an editor the view cannot start editing.
  QWidget* createEditor(QWidget* rodic, const QStyleOptionViewItem& volby,
                        const QModelIndex& index) const override {
    return index.column() == SloupecNazvu ? QStyledItemDelegate::createEditor(rodic, volby, index)
                                          : nullptr;
  }
};

QPushButton* Tlacitko(const QString& text, const char* jmeno) {
  auto* b = new QPushButton(text);
  b->setObjectName(QString::fromLatin1(jmeno));
  // Inside a dialog a push button is auto-default unless told otherwise and would take over Enter
  // when focused; this leaves OK as the default.
  b->setAutoDefault(false);
  return b;
}

bool JeEnter(int klavesa) { return klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter; }

}  // namespace

// Progress is declared before prubeh_ in the class, so the bar exists when prubeh_ receives it;
// keep that order of the members.
TFTrasa::TFTrasa(QWidget* parent) : QDialog(parent), Progress(new QProgressBar), prubeh_(Progress) {
  setObjectName(QStringLiteral("FTrasa"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  setMinimumSize(635, 445);

  LVTrasy = new QTreeWidget;
  LVTrasy->setObjectName(QStringLiteral("LVTrasy"));
  LVTrasy->setRootIsDecorated(false);
  LVTrasy->setAllColumnsShowFocus(true);
  LVTrasy->setSelectionMode(QAbstractItemView::SingleSelection);
  LVTrasy->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Double click is left out of the edit triggers because it confirms the route instead.
  LVTrasy->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  LVTrasy->setItemDelegate(new TEditorNazvu(LVTrasy));
  LVTrasy->setHeaderLabels({QString::fromUtf16(u"Název"), QString::fromUtf16(u"Délka"),
                            QString::fromUtf16(u"Nár."), QString::fromUtf16(u"Poznámka")});
  const int sirky[] = {170, 60, 35, 280};
  for (int i = 0; i < 4; ++i) LVTrasy->setColumnWidth(i, sirky[i]);
  LVTrasy->headerItem()->setTextAlignment(SloupecDelky, Qt::AlignRight | Qt::AlignVCenter);
  LVTrasy->headerItem()->setTextAlignment(SloupecNarocnosti, Qt::AlignCenter);
  LVTrasy->header()->setSectionsClickable(true);
  // The view's own sorting is not turned on; a header click goes to LVTrasyColumnClick, and Serad
  // sets the indicator.
  LVTrasy->header()->setSortIndicatorShown(true);
  LVTrasy->installEventFilter(this);
  connect(LVTrasy->header(), &QHeaderView::sectionClicked, this,
          [this](int sloupec) { LVTrasyColumnClick(sloupec); });
  connect(LVTrasy, &QTreeWidget::itemSelectionChanged, this, [this] { LVTrasySelectItem(); });
  connect(LVTrasy, &QTreeWidget::itemDoubleClicked, this, [this] { Potvrd(); });
  // This signal comes with any change of a row's data, so other columns are ignored; refilling the
  // list blocks the signals and does not count as a rename.
  connect(LVTrasy, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* radek, int sloupec) {
    if (sloupec == SloupecNazvu) LVTrasyEdited(radek);
  });

  PProfil = new QFrame;
  PProfil->setObjectName(QStringLiteral("PProfil"));
  PProfil->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PProfil->setFixedHeight(170);
  IProfil = new QLabel;
  IProfil->setObjectName(QStringLiteral("IProfil"));
  // The label ignores the size of its pixmap, so a preview painted to the label's size cannot push
  // the layout wider or higher.
  IProfil->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  IProfil->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  IProfil->setAutoFillBackground(true);
  QPalette bila = IProfil->palette();
  bila.setColor(QPalette::Window, Qt::white);
  IProfil->setPalette(bila);
  auto* profil = new QVBoxLayout(PProfil);
  profil->setContentsMargins(1, 1, 1, 1);
  profil->addWidget(IProfil);

  ENazev = new QLineEdit;
  ENazev->setObjectName(QStringLiteral("ENazev"));
  connect(ENazev, &QLineEdit::textChanged, this, [this] { ENazevChange(); });
  LNazev = new QLabel(QString::fromUtf16(u"Název"));
  LNazev->setObjectName(QStringLiteral("LNazev"));
  LNazev->setBuddy(ENazev);
  CUzel = new QComboBox;
  CUzel->setObjectName(QStringLiteral("CUzel"));
  CUzel->setMaxVisibleItems(20);
  CUzel->installEventFilter(this);
  // Sent only when the user picks an entry, not by setCurrentIndex, which is why CUzelKeyPress
  // calls CUzelSelect itself.
  connect(CUzel, &QComboBox::activated, this, [this] { CUzelSelect(); });
  LUzel = new QLabel(QString::fromUtf16(u"Pouze trasy obsahující místo"));
  LUzel->setObjectName(QStringLiteral("LUzel"));
  LUzel->setBuddy(CUzel);

  BOK = Tlacitko(QStringLiteral("OK"), "BOK");
  BOK->setDefault(true);
  connect(BOK, &QPushButton::clicked, this, [this] { Potvrd(); });
  BStorno = Tlacitko(QStringLiteral("Storno"), "BStorno");
  connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);
  BDetaily = Tlacitko(QStringLiteral("Detaily"), "BDetaily");
  connect(BDetaily, &QPushButton::clicked, this, [this] { BProhlizetClick(); });
  BOdstranit = Tlacitko(QStringLiteral("Odstranit"), "BOdstranit");
  connect(BOdstranit, &QPushButton::clicked, this, [this] { OdstranTrasu(); });
  CBDetaily = new QCheckBox(QStringLiteral("Detaily"));
  CBDetaily->setObjectName(QStringLiteral("CBDetaily"));
  CBDetaily->setChecked(true);
  // Setting the box from code does not send clicked, so NactiStav calls the handler itself.
  connect(CBDetaily, &QCheckBox::clicked, this, [this] { CBDetailyClick(); });

  Progress->setObjectName(QStringLiteral("Progress"));
  Progress->setRange(0, 100);
  Progress->setValue(0);
  Progress->setTextVisible(false);
  Progress->setFixedHeight(12);

  THledani = new QTimer(this);
  THledani->setObjectName(QStringLiteral("THledani"));
  THledani->setInterval(2000);
  // The timer repeats by default; THledaniTimer stops it first, so each pause in typing ends the
  // search once.
  connect(THledani, &QTimer::timeout, this, [this] { THledaniTimer(); });

  auto* pole = new QGridLayout;
  pole->addWidget(LNazev, 0, 0);
  pole->addWidget(ENazev, 1, 0);
  pole->addWidget(LUzel, 0, 1);
  pole->addWidget(CUzel, 1, 1);
  pole->setColumnStretch(0, 1);
  pole->setColumnStretch(1, 1);
  auto* tlacitka = new QVBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{BOK, BStorno, BDetaily, BOdstranit, CBDetaily})
    tlacitka->addWidget(w);
  tlacitka->addStretch();
  auto* levy = new QVBoxLayout;
  levy->addLayout(pole);
  levy->addWidget(LVTrasy, 1);
  auto* horni = new QHBoxLayout;
  horni->addLayout(levy, 1);
  horni->addLayout(tlacitka);
  auto* okno = new QVBoxLayout(this);
  okno->setContentsMargins(8, 8, 8, 2);
  okno->addLayout(horni, 1);
  okno->addWidget(PProfil);
  okno->addWidget(Progress);
  resize(635, 445);
  Serad();
}

// Returns false before touching any state when the area or the list is missing. Otherwise the mode
// and pointers must be set before exec, since FormShow reads them.
bool TFTrasa::Otevri(TOblast* oblast, TUkazateleNaTrasy* trasy, const TIkonyMist* ikony,
                     TNazvyKonstant nazvy, bool administrace) {
  if (!oblast || !trasy) return false;
  Oblast = oblast;
  Trasy = trasy;
  Ikony = ikony;
  Nazvy = nazvy;
  Administrace = administrace;
  Rezim = RezimOtevrit;
  UkladanaTrasa = nullptr;
  const bool vlastni = VlastniTrasy();
  setWindowTitle((vlastni ? Texty.FormOtevritTrasu : Texty.FormZnaceneTrasy) + u' ' +
                 oblast->Jmeno);
  LVTrasy->setFocus();
  BDetaily->setEnabled(false);
  BOdstranit->setVisible(vlastni);
  BDetaily->setVisible(vlastni);
  VystredNaHlavnimOkne(*this);
  exec();
  // UlozJako does not set the visibility of these buttons, so they must not stay hidden after a
  // run over a list that is not the area's own.
  BOdstranit->setVisible(true);
  BDetaily->setVisible(true);
  Uvolni();
  return Potvrzeno;
}

bool TFTrasa::UlozJako(TOblast* oblast, TUkazateleNaTrasy* trasy, TTrasa* trasa,
                       const TIkonyMist* ikony, TNazvyKonstant nazvy) {
  if (!oblast || !trasy || !trasa) return false;
  Oblast = oblast;
  Trasy = trasy;
  Ikony = ikony;
  Nazvy = nazvy;
  Rezim = RezimUlozit;
  UkladanaTrasa = trasa;
  ENazev->setFocus();
  BDetaily->setEnabled(true);
  setWindowTitle(Texty.FormUlozitTrasu + u' ' + oblast->Jmeno);
  // The id is written before the dialog runs, so the route keeps it also when the user cancels.
  trasa->Id = DalsiVolneId(*trasy);
  VystredNaHlavnimOkne(*this);
  exec();
  // The name is read back whatever the outcome.
  trasa->Jmeno = ENazev->text();
  Uvolni();
  return Potvrzeno;
}

void TFTrasa::Uvolni() {
  // With signals on, clearing the list would run LVTrasySelectItem, which sets VybranaTrasa to
  // null just before the caller needs it.
  const QSignalBlocker tichySeznam(LVTrasy);
  const QSignalBlocker tichyFiltr(CUzel);
  LVTrasy->clear();
  CUzel->clear();
  VymazNahled();
  Trasy = nullptr;
  Oblast = nullptr;
  UkladanaTrasa = nullptr;
}

void TFTrasa::NactiStav(const TRegistr& registr) {
  // The present state of each view setting or a fixed value serves as the default; for the box it
  // is the state it already has.
  CBDetaily->setChecked(registr.CtiBool(Sekce, QStringLiteral("Detaily"), CBDetaily->isChecked()));
  CBDetailyClick();
  // A stored 7, for example, lies outside 0 to 3 and becomes 0, the name column.
  const qint32 sloupec = registr.CtiCele(Sekce, QStringLiteral("TrasyRaditSloupec"), 0);
  // A column the list does not have would sort by nothing the user can see.
  SloupecRazeni = sloupec >= SloupecNazvu && sloupec <= SloupecPoznamky ? sloupec : 0;
  Vzestupne = registr.CtiBool(Sekce, QStringLiteral("TrasyRaditVzestupne"), true);
  Serad();
}

void TFTrasa::UlozStav(TRegistr& registr) const {
  registr.ZapisBool(Sekce, QStringLiteral("Detaily"), CBDetaily->isChecked());
  registr.ZapisCele(Sekce, QStringLiteral("TrasyRaditSloupec"), SloupecRazeni);
  registr.ZapisBool(Sekce, QStringLiteral("TrasyRaditVzestupne"), Vzestupne);
}

void TFTrasa::showEvent(QShowEvent* udalost) {
  QDialog::showEvent(udalost);
  // A spontaneous event comes from the window system, as when a minimised window is restored;
  // refilling then would lose the user's selection and typed name.
  if (!udalost->spontaneous()) FormShow();
}

// Resets the dialog for a new run. The list is filled first, because its selection handler sets
// the buttons from the name left by the previous run; the later lines then override that.
void TFTrasa::FormShow() {
  TUzel* filtr = nullptr;
  {
    const QSignalBlocker ticho(CUzel);
    CUzel->clear();
    // The first entry carries a null place, which NaplnSeznam takes as no filter. In save mode it
    // is the only entry, so the whole list is shown.
    CUzel->addItem(Texty.FiltrNeniAktivni, QVariant::fromValue<void*>(nullptr));
    if (Rezim == RezimOtevrit && Oblast)
      for (TUzel* u : MistaFiltru(*Oblast, Administrace)) {
        const QPixmap ikona = Ikony ? Ikony->Ikony.value(u->Druh) : QPixmap();
        CUzel->addItem(QIcon(ikona), u->Nazev(), QVariant::fromValue<void*>(u));
        // The place is remembered by id because the pointers do not outlast a run. When this area
        // has no such place, the first entry stays current and all routes are listed.
        if (u->Id == IdMistaFiltru) {
          CUzel->setCurrentIndex(CUzel->count() - 1);
          filtr = u;
        }
      }
  }
  NaplnSeznam(filtr);
  VymazNahled();
  VybranaTrasa = nullptr;
  {
    // Silenced so that clearing the name does not start a search through the list; OK is disabled
    // directly below.
    const QSignalBlocker ticho(ENazev);
    ENazev->clear();
  }
  BOK->setEnabled(false);
  BOdstranit->setEnabled(false);
  CUzel->setEnabled(Rezim == RezimOtevrit);
  LUzel->setEnabled(Rezim == RezimOtevrit);
  Potvrzeno = false;
}

void TFTrasa::Potvrd() {
  const bool ulozit = Rezim == RezimUlozit;
  const QTreeWidgetItem* radek = VybranyRadek();
  // Goes on with a selected row in open mode, or with a non-empty name in save mode; a double
  // click or Enter without these does nothing.
  if ((!radek || ulozit) && !(ulozit && !ENazev->text().isEmpty())) return;
  // A selected row in save mode is the stored route to be replaced, so the user is asked; any
  // answer but yes keeps the dialog open. A new name has no row and needs no question.
  if (ulozit && radek &&
      FZprava.Zobraz(Texty.PrepsatTrasu, TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNe) !=
          TFZprava::Ano)
    return;
  Potvrzeno = true;
  accept();
}

bool TFTrasa::eventFilter(QObject* objekt, QEvent* udalost) {
  const auto typ = udalost->type();
  if (objekt == LVTrasy && (typ == QEvent::KeyPress || typ == QEvent::KeyRelease)) {
    const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
    // A key that the name's editor left unhandled comes up here too.
    const QWidget* fokus = QApplication::focusWidget();
    const bool zEditoru = fokus && fokus != LVTrasy && LVTrasy->isAncestorOf(fokus);
    if (JeEnter(klavesa)) {
      // Acted on when released, once; the press would also click the default button.
      if (typ == QEvent::KeyPress) {
        // Enter can close the name's editor before the key is released, and the release then
        // reaches the list. Noting where the press happened keeps the end of a rename from
        // confirming the dialog.
        enterVSeznamu_ = !zEditoru;
        return true;
      }
      if (enterVSeznamu_) {
        enterVSeznamu_ = false;
        Potvrd();
      }
      return true;
    }
    // The button is hidden for a list other than the area's own, and the Delete key follows it.
    if (typ == QEvent::KeyRelease && klavesa == Qt::Key_Delete && !zEditoru &&
        !BOdstranit->isHidden())
      OdstranTrasu();
  } else if (objekt == CUzel && typ == QEvent::KeyPress) {
    const QString znak = static_cast<QKeyEvent*>(udalost)->text();
    // Printable characters, the space among them, go to the search and are kept from the combo
    // box; keys without such text, like the arrows, reach it as usual.
    if (znak.size() == 1 && znak[0].isPrint()) {
      CUzelKeyPress(znak);
      return true;
    }
  } else if (objekt == CUzel && typ == QEvent::FocusIn) {
    // Coming back to the filter ends a pending search, so the next letter begins a new prefix.
    THledaniTimer();
  }
  return QDialog::eventFilter(objekt, udalost);
}

/*
 * Shows the pictures and texts of one area and lets the user add, replace, edit, remove or choose
 * them. Vyber sets the buttons for the mode, fills both lists and blocks in exec(); the handlers
 * work on oblast_, which is set for that time. Rows hold plain pointers to the area's items, so
 * adding or removing is followed by Napln, which rebuilds both lists, and by NastavTlacitka, as
 * the selection is gone. Buttons and choice follow the tab in front, found through Zobrazeny.
 * Zmeneno and Potvrzeno carry the outcome to the caller.
 */
#include "admin/okna/Media.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "admin/SpravaMedii.h"
#include "admin/okna/Detailmedia.h"
#include "model/Data.h"
#include "model/Texty.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"

TFMedia* FMedia = nullptr;

namespace {

constexpr int VelikostNahledu = 300;

QTreeWidget* Seznam(const char* jmeno) {
  QTreeWidget* seznam = SeznamSloupcu(
      QString::fromLatin1(jmeno),
      {QStringLiteral("Nazev souboru"), QStringLiteral("ID"), QStringLiteral("Pozice"),
       QStringLiteral("Velikost"), QStringLiteral("Typ"), QStringLiteral("Poznamka")});
  seznam->setSelectionMode(QAbstractItemView::ExtendedSelection);
  seznam->header()->setSectionsClickable(true);
  for (auto [sloupec, sirka] : {std::pair{0, 90}, {1, 30}, {2, 55}, {3, 55}, {5, 70}})
    NastavSirkuSloupce(seznam, sloupec, sirka);
  return seznam;
}

QPlainTextEdit* Text(const char* jmeno) {
  auto* text = Pojmenuj(new QPlainTextEdit, QString::fromLatin1(jmeno));
  text->setReadOnly(true);
  text->hide();
  return text;
}

QPushButton* Tlacitko(const QString& text, const char* jmeno) {
  auto* tlacitko = Pojmenuj(new QPushButton(text), QString::fromLatin1(jmeno));
  // With autoDefault on, Enter in a list could also press a button, while LVTextyKeyUp handles
  // that key itself.
  tlacitko->setAutoDefault(false);
  return tlacitko;
}

// Napln stores the item as void*, so it is read back as void*; a pointer stored under another type
// would come out as null.
TData* Polozka(const QTreeWidgetItem* radek) {
  return static_cast<TData*>(radek->data(0, Qt::UserRole).value<void*>());
}

// Sorts its own copy of the rows, so the caller's order is untouched. The stable sort keeps items
// that compare equal in the order in which they were passed.
void Napln(QTreeWidget* seznam, QList<TRadekDat> radky, const TRazeni& razeni) {
  std::stable_sort(radky.begin(), radky.end(), [&](const TRadekDat& a, const TRadekDat& b) {
    return PorovnejMedia(*a.Data, *b.Data, razeni.Sloupec, razeni.Vzestupne) < 0;
  });
  seznam->clear();
  for (const TRadekDat& r : radky) {
    auto* radek = new QTreeWidgetItem(QStringList{r.Titulek} + r.Podpolozky);
    radek->setData(0, Qt::UserRole, QVariant::fromValue<void*>(r.Data));
    seznam->addTopLevelItem(radek);
  }
}

void Prehod(TRazeni& razeni, int sloupec) {
  // Decided before Sloupec is overwritten: a second click on column 3 flips its direction, a click
  // on another column starts ascending.
  razeni.Vzestupne = razeni.Sloupec == sloupec ? !razeni.Vzestupne : true;
  razeni.Sloupec = sloupec;
}

}  // namespace

TFMedia::TFMedia(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FMedia"));
  setWindowTitle(QString::fromUtf16(u"Média"));
  OPD = [this] {
    return QFileDialog::getOpenFileNames(
        this, QString::fromUtf16(u"Otevřít"), QString(),
        QString::fromUtf16(u"Vše (*.jpg *.jpeg *.txt *.rtf);;Obrázky (*.jpg *.jpeg);;"
                           u"Texty (*.txt *.rtf)"));
  };

  LVObrazky = Seznam("LVObrazky");
  LVTexty = Seznam("LVTexty");
  IFoto = Pojmenuj(new QLabel, QStringLiteral("IFoto"));
  IFoto->setFixedSize(VelikostNahledu, VelikostNahledu);
  auto* pFotka = Pojmenuj(new QWidget, QStringLiteral("PFotka"));
  pFotka->setFixedWidth(VelikostNahledu + 2);
  (new QVBoxLayout(pFotka))->addWidget(IFoto);
  pFotka->layout()->setContentsMargins(1, 1, 1, 1);
  MText = Text("MText");
  RtfText = Text("RtfText");
  PText = Pojmenuj(new QWidget, QStringLiteral("PText"));
  PText->setFixedWidth(VelikostNahledu + 2);
  auto* text = new QVBoxLayout(PText);
  text->setContentsMargins(1, 1, 1, 1);
  text->addWidget(MText);
  text->addWidget(RtfText);

  TSObrazky = Pojmenuj(new QWidget, QStringLiteral("TSObrazky"));
  auto* obrazky = new QHBoxLayout(TSObrazky);
  obrazky->addWidget(LVObrazky, 1);
  obrazky->addWidget(pFotka);
  TSTexty = Pojmenuj(new QWidget, QStringLiteral("TSTexty"));
  auto* texty = new QHBoxLayout(TSTexty);
  texty->addWidget(LVTexty, 1);
  texty->addWidget(PText);
  PCData = Pojmenuj(new QTabWidget, QStringLiteral("PCData"));
  PCData->tabBar()->setObjectName(QStringLiteral("PCData"));
  PCData->addTab(TSObrazky, QString::fromUtf16(u"Obrázky"));
  PCData->addTab(TSTexty, QStringLiteral("Texty"));

  BStorno = Tlacitko(QString::fromUtf16(u"&Zavřít"), "BStorno");
  BOK = Tlacitko(QString::fromUtf16(u"&Otevřít"), "BOK");
  BOK->setEnabled(false);
  BPripojitSoubor = Tlacitko(QString::fromUtf16(u"&Procházet..."), "BPripojitSoubor");
  BUpravit = Tlacitko(QStringLiteral("Upravit"), "BUpravit");
  BUpravit->setEnabled(false);
  BOdstranit = Tlacitko(QStringLiteral("O&dstranit"), "BOdstranit");
  BOdstranit->setEnabled(false);
  LMediaNedostupna = Pojmenuj(
      new QLabel(QString::fromUtf16(
          u"Instalace programu Jizdomapka neobsahuje soubor s médii. Pro jejich přidávání a "
          u"odstraňování je nutno stáhnout tuto oblast z internetu.")),
      QStringLiteral("LMediaNedostupna"));
  LMediaNedostupna->setWordWrap(true);
  LMediaNedostupna->hide();

  auto* tlacitka = new QHBoxLayout;
  tlacitka->addWidget(LMediaNedostupna, 1);
  tlacitka->addStretch();
  for (QPushButton* t : {BOdstranit, BUpravit, BPripojitSoubor, BOK, BStorno})
    tlacitka->addWidget(t);
  auto* okno = new QVBoxLayout(this);
  okno->addWidget(PCData, 1);
  okno->addLayout(tlacitka);

  connect(LVObrazky, &QTreeWidget::itemSelectionChanged, this, [this] { LVObrazkySelectItem(); });
  connect(LVTexty, &QTreeWidget::itemSelectionChanged, this, [this] { LVTextySelectItem(); });
  connect(LVObrazky->header(), &QHeaderView::sectionClicked, this,
          [this](int s) { LVObrazkyColumnClick(s); });
  connect(LVTexty->header(), &QHeaderView::sectionClicked, this,
          [this](int s) { LVTextyColumnClick(s); });
  connect(LVObrazky, &QTreeWidget::itemDoubleClicked, this, [this] { LVObrazkyDblClick(); });
  connect(LVTexty, &QTreeWidget::itemDoubleClicked, this, [this] { BOKClick(); });
  for (QTreeWidget* seznam : {LVObrazky, LVTexty}) seznam->installEventFilter(this);
  connect(PCData, &QTabWidget::currentChanged, this, [this] { PCDataChange(); });
  connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
  connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);
  connect(BPripojitSoubor, &QPushButton::clicked, this, [this] { BPripojitSouborClick(); });
  connect(BOdstranit, &QPushButton::clicked, this, [this] { BOdstranitClick(); });
  connect(BUpravit, &QPushButton::clicked, this, [this] { BUpravitClick(); });
  ZobrazFoto(nullptr);
  resize(720, 420);
}

TFMedia::~TFMedia() = default;

bool TFMedia::Vyber(TOblast* oblast, bool obrazky, bool vybrat) {
  Potvrzeno = false;
  Zmeneno = false;
  oblast_ = oblast;
  if (!oblast) return false;
  // An area without a media blob can still be browsed: adding and removing are hidden and the
  // notice is shown.
  const bool blob = oblast->Data != nullptr;
  BOK->setVisible(vybrat);
  BPripojitSoubor->setVisible(blob);
  BOdstranit->setVisible(blob && !vybrat);
  LMediaNedostupna->setVisible(!blob);
  {
    // Switching the tab would run PCDataChange while the lists still hold the rows of the previous
    // call. It is called directly once Napln has refilled them, which also covers a tab that did
    // not change.
    const QSignalBlocker ticho(PCData);
    PCData->setCurrentWidget(obrazky ? TSObrazky : TSTexty);
  }
  // BOKClick appends to Vybrane, so without a new list the former choice would be handed over
  // again.
  Vybrane = std::make_unique<TUkazateleNaData>();
  Napln();
  PCDataChange();
  Zobrazeny()->setFocus();
  exec();
  // The dialog outlives the call, so the area is let go; a header click after this leaves the
  // lists alone.
  oblast_ = nullptr;
  return Potvrzeno;
}

qint32 TFMedia::NoveId() const { return oblast_ ? NoveIdMedia(oblast_->Media) : 1; }

QTreeWidget* TFMedia::Zobrazeny() const {
  return PCData->currentWidget() == TSObrazky ? LVObrazky : LVTexty;
}

// Scans in row order, so with several rows selected it gives the topmost, not the one clicked
// last. Null when none is selected.
TData* TFMedia::PrvniVybrana() const {
  const QTreeWidget* seznam = Zobrazeny();
  for (int i = 0; i < seznam->topLevelItemCount(); ++i)
    if (seznam->topLevelItem(i)->isSelected()) return Polozka(seznam->topLevelItem(i));
  return nullptr;
}

void TFMedia::Napln() {
  const TSeznamyDat seznamy = oblast_->NaplnSeznamDat();
  ::Napln(LVObrazky, seznamy.Fotky, RazeniObrazku);
  ::Napln(LVTexty, seznamy.Texty, RazeniTextu);
  // The new rows start unselected, so the previews of the former selection are cleared too.
  ZobrazFoto(nullptr);
  MText->hide();
  RtfText->hide();
}

void TFMedia::BOKClick() {
  Potvrzeno = true;
  const QTreeWidget* seznam = Zobrazeny();
  for (int i = 0; i < seznam->topLevelItemCount(); ++i)
    if (seznam->topLevelItem(i)->isSelected()) Vybrane->Pridej(Polozka(seznam->topLevelItem(i)));
  accept();
}

// Choosing works on one item or more, removing and editing on exactly one: with three rows
// selected BOK is enabled and the other two are not.
void TFMedia::NastavTlacitka(bool vyber) {
  const int vybrano = int(Zobrazeny()->selectedItems().size());
  BOK->setEnabled(vybrano > 0);
  BOdstranit->setEnabled(vyber && vybrano == 1);
  BUpravit->setEnabled(vyber && vybrano == 1);
}

void TFMedia::LVObrazkySelectItem() {
  // A refill can change the selection of the hidden list as well; acting on that would set the
  // buttons and the preview for the wrong tab.
  if (Zobrazeny() != LVObrazky) return;
  NastavTlacitka(true);
  const QList<QTreeWidgetItem*> vybrane = LVObrazky->selectedItems();
  ZobrazFoto(vybrane.size() == 1 ? Polozka(vybrane[0]) : nullptr);
}

void TFMedia::LVTextySelectItem() {
  if (Zobrazeny() != LVTexty) return;
  NastavTlacitka(true);
  const QList<QTreeWidgetItem*> vybrane = LVTexty->selectedItems();
  MText->hide();
  RtfText->hide();
  if (vybrane.size() != 1) return;
  const TZobrazenyText text = Polozka(vybrane[0])->ZobrazText(oblast_->Data.get());
  // ZobrazText decides which pane fits; for a value other than these two no text is shown and both
  // panes stay hidden.
  QPlainTextEdit* okno = text.Okno == TZobrazenyText::Prosty        ? MText
                         : text.Okno == TZobrazenyText::Formatovany ? RtfText
                                                                    : nullptr;
  if (!okno) return;
  okno->setPlainText(text.Text);
  okno->show();
}

void TFMedia::ZobrazFoto(const TData* data) {
  QPixmap obraz(VelikostNahledu, VelikostNahledu);
  // The background is painted first, so without an item, or where the picture does not reach, the
  // square shows the button colour.
  obraz.fill(palette().color(QPalette::Button));
  if (data && oblast_) {
    // The painter must end before the pixmap is handed to the label; the inner block sees to that.
    QPainter malir(&obraz);
    data->Vykresli(malir, obraz.rect(), oblast_->Data.get());
  }
  IFoto->setPixmap(obraz);
}

void TFMedia::PCDataChange() { NastavTlacitka(true); }

void TFMedia::LVObrazkyColumnClick(int sloupec) {
  Prehod(RazeniObrazku, sloupec);
  if (oblast_) ::Napln(LVObrazky, oblast_->NaplnSeznamDat().Fotky, RazeniObrazku);
}

void TFMedia::LVTextyColumnClick(int sloupec) {
  Prehod(RazeniTextu, sloupec);
  if (oblast_) ::Napln(LVTexty, oblast_->NaplnSeznamDat().Texty, RazeniTextu);
}

void TFMedia::LVObrazkyDblClick() {
  // Vyber shows BOK just in choosing mode, so a double click chooses there and edits otherwise.
  // isVisibleTo asks whether the button itself was hidden, regardless of whether the dialog is on
  // screen.
  if (BOK->isVisibleTo(this))
    BOKClick();
  else if (BUpravit->isEnabled())
    BUpravitClick();
}

// Serves both lists, the pictures too, through eventFilter. A hidden button takes its key away
// with it; for Enter and Delete a disabled button does so as well.
void TFMedia::LVTextyKeyUp(int klavesa) {
  if ((klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) && BOK->isVisibleTo(this) &&
      BOK->isEnabled())
    BOKClick();
  else if (klavesa == Qt::Key_Insert && BPripojitSoubor->isVisibleTo(this))
    BPripojitSouborClick();
  else if (klavesa == Qt::Key_Delete && BOdstranit->isVisibleTo(this) && BOdstranit->isEnabled())
    BOdstranitClick();
}

bool TFMedia::eventFilter(QObject* objekt, QEvent* udalost) {
  if (udalost->type() == QEvent::KeyRelease && (objekt == LVObrazky || objekt == LVTexty))
    LVTextyKeyUp(static_cast<QKeyEvent*>(udalost)->key());
  return QDialog::eventFilter(objekt, udalost);
}

void TFMedia::BPripojitSouborClick() {
  if (!oblast_ || !oblast_->Data) return;
  bool vse = false;
  for (const QString& cesta : OPD()) {
    const QString nazev = QFileInfo(cesta).fileName();
    QString chyba;
    bool pripojeno = false;
    if (TData* puvodni = oblast_->Media.NajdiPodleNazvu(nazev)) {
      if (!vse) {
        const int odpoved =
            FZprava.Zobraz(NahradPrvni(Texty.NahraditMedium, QStringLiteral("#"), nazev),
                           TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNeVse);
        // Ne skips this one file and the next clash asks again, while Vse ends the asking. With
        // three clashing files answered Ne and then Vse, the first item stays as it was and the
        // other two are replaced.
        if (odpoved == TFZprava::Ne) continue;
        vse = odpoved == TFZprava::Vse;
      }
      pripojeno = NahradMedium(*oblast_, *puvodni, cesta, chyba);
    } else {
      pripojeno = PridejMedium(*oblast_, cesta, chyba) != nullptr;
    }
    if (pripojeno)
      Zmeneno = true;
    else
      FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
  }
  Napln();
  NastavTlacitka(true);
}

void TFMedia::BOdstranitClick() {
  if (!oblast_ || !oblast_->Data || !BOdstranit->isVisibleTo(this)) return;
  if (FZprava.Zobraz(Texty.OdstranitMedium, TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNe) !=
      TFZprava::Ano)
    return;
  // BOdstranit is enabled for exactly one selected row, so the first selected item is the one
  // meant.
  TData* data = PrvniVybrana();
  if (!data) return;
  // From here until Napln the row still holds a pointer to the removed item, so nothing may read
  // the rows in between.
  OdeberMedium(*oblast_, data);
  Zmeneno = true;
  Napln();
  NastavTlacitka(true);
}

void TFMedia::BUpravitClick() {
  TData* data = PrvniVybrana();
  if (!data || !FDetailMedia || !FDetailMedia->Uprav(data)) return;
  Zmeneno = true;
  // The edited row is updated in place instead of through Napln, which keeps the selection and the
  // preview. The row does not move, even if the edit changed the text it is sorted by.
  QTreeWidget* seznam = Zobrazeny();
  for (int i = 0; i < seznam->topLevelItemCount(); ++i) {
    QTreeWidgetItem* radek = seznam->topLevelItem(i);
    if (Polozka(radek) != data) continue;
    const QStringList sloupce = data->VyplnPolozku();
    // The list from VyplnPolozku is indexed by column number, so one constant serves both sides.
    for (int s : {SloupecSouboru, SloupecTypu, SloupecPoznamky}) radek->setText(s, sloupce[s]);
  }
}

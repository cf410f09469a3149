/*
 * Builds the service log window and handles its record list, filters and sorting. AktualniServis
 * holds the log; Obnov asks it for the rows that pass the current filters, puts them in the list,
 * then refreshes the totals and sorts. A row keeps a plain pointer to its record, which editing,
 * deleting and sorting go through, so a row must not outlive its record. Whether Save is enabled
 * doubles as the mark of unsaved changes in a stored log.
 */
#include "diary/okna/Servis.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "diary/okna/RadkySeznamu.h"
#include "diary/okna/SkupinaPolozek.h"
#include "diary/okna/Soucasti.h"
#include "diary/okna/Zaznam.h"
#include "diary/soubory/SeznamPolozek.h"
#include "komponenty/Komponenty.h"
#include "model/Zprava.h"

TFServis* FServis = nullptr;

namespace {

QPushButton* Tlacitko(const char* jmeno, const char16_t* text) {
  return Jmeno(new QPushButton(T(text)), jmeno);
}

QLabel* Popisek(const char* jmeno, const char16_t* text) {
  return Jmeno(new QLabel(T(text)), jmeno);
}

QDateEdit* Den(const char* jmeno) {
  auto* den = Jmeno(new QDateEdit, jmeno);
  den->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  den->setCalendarPopup(true);
  // The same day Zobraz sets as the start of the range, so the range opens at the earliest day the
  // edit can hold.
  den->setMinimumDate(QDate(1900, 1, 1));
  return den;
}

QLabel* Tucny(const char* jmeno) {
  QLabel* l = Popisek(jmeno, u"0");
  QFont pismo = l->font();
  pismo.setBold(true);
  l->setFont(pismo);
  return l;
}

}  // namespace

// An empty log exists from the start, so the methods can use AktualniServis before any file is
// read.
TFServis::TFServis(QWidget* parent) : QDialog(parent), AktualniServis(new TServis) {
  setObjectName(QStringLiteral("FServis"));
  setWindowTitle(T(u"Servisní záznamy"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);

  PDenik = Jmeno(new QFrame, "PDenik");
  LOtevrenyDenik = Popisek("LOtevrenyDenik", u"Servis");
  CServisy = Jmeno(new QComboBox, "CServisy");
  CServisy->setMinimumWidth(150);
  BNovyDenik = Tlacitko("BNovyDenik", u"&Nový");
  BUlozit = Tlacitko("BUlozit", u"&Uložit");
  BUlozitJako = Tlacitko("BUlozitJako", u"U&ložit jako...");
  BOdstranit = Tlacitko("BOdstranit", u"&Odstranit");
  BOdstranit->setEnabled(false);
  BZavrit = Tlacitko("BZavrit", u"&Zavřít");
  auto* horni = new QHBoxLayout(PDenik);
  horni->setContentsMargins(0, 0, 0, 0);
  horni->addWidget(LOtevrenyDenik);
  horni->addWidget(CServisy, 1);
  for (QPushButton* b : {BNovyDenik, BUlozit, BUlozitJako, BOdstranit, BZavrit}) {
    // Buttons in a QDialog are auto default, and Enter could click one of them instead of serving
    // the list or the filters.
    b->setAutoDefault(false);
    horni->addWidget(b);
  }

  LVZaznamy = SeznamSloupcu(QStringLiteral("LVZaznamy"),
                            {T(u"Datum"), T(u"Kolo"), T(u"Komponenta"), T(u"Cena"), T(u"Popis")});
  for (int i = 0; i < 4; ++i) LVZaznamy->setColumnWidth(i, 80);
  LVZaznamy->setColumnWidth(4, 180);
  // VyplnRadek copies the header's alignment to the cells, so this one setting also aligns the
  // prices.
  LVZaznamy->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
  LVZaznamy->header()->setSectionsClickable(true);
  LVZaznamy->installEventFilter(this);

  Panel1 = Jmeno(new QFrame, "Panel1");
  BNovy = Tlacitko("BNovy", u"&Přidat záznam");
  BUpravit = Tlacitko("BUpravit", u"&Upravit záznam");
  BUpravit->setEnabled(false);
  BSmazat = Tlacitko("BSmazat", u"&Smazat záznam");
  BSmazat->setEnabled(false);
  DTOd = Den("DTOd");
  DTDo = Den("DTDo");
  CKolo = Jmeno(new QComboBox, "CKolo");
  NastavUpravitelnyBox(CKolo);
  CKomponenta = Jmeno(new QComboBox, "CKomponenta");
  NastavUpravitelnyBox(CKomponenta);
  LCena2 = Tucny("LCena2");
  LPocet2 = Tucny("LPocet2");
  auto* dolni = new QGridLayout(Panel1);
  dolni->setContentsMargins(0, 0, 0, 0);
  dolni->addWidget(BNovy, 0, 0);
  dolni->addWidget(BUpravit, 1, 0);
  dolni->addWidget(BSmazat, 2, 0);
  dolni->addWidget(Popisek("LOd", u"Pouze zásahy od data"), 0, 1);
  dolni->addWidget(DTOd, 0, 2);
  dolni->addWidget(Popisek("LDo", u"do data"), 0, 3);
  dolni->addWidget(DTDo, 0, 4);
  dolni->addWidget(Popisek("LKolo", u"Pouze zásahy na kole"), 1, 1);
  dolni->addWidget(CKolo, 1, 2, 1, 4);
  dolni->addWidget(Popisek("LKomponenta", u"Pouze zásahy na komponentě"), 2, 1);
  dolni->addWidget(CKomponenta, 2, 2, 1, 4);
  auto* soucty = new QHBoxLayout;
  soucty->addWidget(Popisek("LCena", u"Celková cena"));
  soucty->addWidget(LCena2, 1);
  soucty->addWidget(Popisek("LPocet", u"Počet záznamů"));
  soucty->addWidget(LPocet2);
  dolni->addLayout(soucty, 3, 0, 1, 6);
  dolni->setColumnStretch(5, 1);
  for (QPushButton* b : {BNovy, BUpravit, BSmazat}) b->setAutoDefault(false);

  auto* okno = new QVBoxLayout(this);
  okno->addWidget(PDenik);
  okno->addWidget(LVZaznamy, 1);
  okno->addWidget(Panel1);
  setMinimumSize(minimumSizeHint().expandedTo(QSize(530, 250)));
  resize(minimumSize().expandedTo(QSize(530, 379)));

  // The box sends activated for the user's choice only; entries selected from code do not come
  // back to CServisyChange.
  connect(CServisy, &QComboBox::activated, this, &TFServis::CServisyChange);
  connect(BNovyDenik, &QPushButton::clicked, this, &TFServis::BNovyDenikClick);
  connect(BUlozit, &QPushButton::clicked, this, &TFServis::BUlozitClick);
  connect(BUlozitJako, &QPushButton::clicked, this, [this] { UlozJako(); });
  connect(BOdstranit, &QPushButton::clicked, this, &TFServis::BOdstranitClick);
  // Leads to the overridden reject(), which asks about unsaved changes first.
  connect(BZavrit, &QPushButton::clicked, this, &TFServis::reject);
  connect(BNovy, &QPushButton::clicked, this, &TFServis::PridejZaznam);
  connect(BUpravit, &QPushButton::clicked, this, &TFServis::UpravZaznam);
  connect(BSmazat, &QPushButton::clicked, this, &TFServis::SmazZaznam);
  connect(LVZaznamy, &QTreeWidget::itemDoubleClicked, this, &TFServis::UpravZaznam);
  // The states set here are also what eventFilter checks before Enter edits or Delete removes a
  // record.
  connect(LVZaznamy, &QTreeWidget::itemSelectionChanged, this, [this] {
    const bool vybrany = !LVZaznamy->selectedItems().isEmpty();
    BUpravit->setEnabled(vybrany);
    BSmazat->setEnabled(vybrany);
  });
  connect(LVZaznamy->header(), &QHeaderView::sectionClicked, this,
          &TFServis::LVZaznamyColumnClick);
  // These signals also come when code changes a filter. Nacitani silences them then, as each would
  // otherwise rebuild the whole list.
  const auto obnov = [this] {
    if (!Nacitani) Obnov();
  };
  connect(DTOd, &QDateEdit::dateChanged, this, obnov);
  connect(DTDo, &QDateEdit::dateChanged, this, obnov);
  connect(CKolo, &QComboBox::editTextChanged, this, obnov);
  connect(CKomponenta, &QComboBox::editTextChanged, this, obnov);
}

TFServis::~TFServis() = default;

int TFServis::Zobraz() {
  // Has to come before the filters are reset below: NactiFiltry ends by clearing Nacitani, which
  // would let their signals through.
  NactiFiltry();
  BUlozit->setEnabled(false);
  NaplnServisy();
  Nacitani = true;
  DTOd->setDate(QDate(1900, 1, 1));
  DTDo->setDate(QDate::currentDate());
  CKolo->setEditText(QString());
  CKomponenta->setEditText(QString());
  Nacitani = false;
  LCena2->setText(QStringLiteral("0"));
  LPocet2->setText(QStringLiteral("0"));
  // A log whose entry NaplnServisy found again is read anew from its file; otherwise the one in
  // memory is shown.
  if (Ulozeny()) NactiServis();
  else Obnov();
  LVZaznamy->setFocus();
  NaStredHlavnihoOkna(this);
  return exec();
}

TVyberZaznamu TFServis::Vyber() const {
  return {DTOd->date(), DTDo->date(), CKolo->currentText(), CKomponenta->currentText()};
}

void TFServis::NactiFiltry() {
  Nacitani = true;
  NactiDoBoxu(CKolo, SouborKol);
  NactiDoBoxu(CKomponenta, SouborKomponent);
  Nacitani = false;
}

// Runs after the rows are in place: the count is taken from the list itself, while the total is
// computed by the log from the same filters.
void TFServis::ZobrazSoucty() {
  LCena2->setText(AktualniServis->CelkovaCena(Vyber()));
  LPocet2->setText(QString::number(LVZaznamy->topLevelItemCount()));
}

void TFServis::Obnov() {
  NaplnSeznam(LVZaznamy, AktualniServis->VyplnSeznam(Vyber()));
  ZobrazSoucty();
  Serad();
}

void TFServis::Serad() {
  const int sloupec = RazeniZaznamu.Sloupec;
  SeradSeznam<TZaznam>(
      LVZaznamy, [sloupec](const TZaznam& a, const TZaznam& b) {
        // The comparison knows nothing of the direction; SeradSeznam reverses its sign for a
        // descending order.
        return PorovnejZaznamy(a, b, sloupec);
      },
      RazeniZaznamu.Vzestupne);
}

void TFServis::LVZaznamyColumnClick(int sloupec) {
  RazeniZaznamu.Klik(sloupec);
  // Sorting moves the existing rows instead of building new ones, so the selection survives a
  // click on the header.
  Serad();
}

void TFServis::PridejZaznam() {
  // Held here until the user confirms; a cancelled dialog frees the new record on return.
  auto zaznam = std::make_unique<TZaznam>();
  if (FZaznam && FZaznam->Uprav(*zaznam)) {
    TRadekSeznamu<TZaznam> radek;
    zaznam->VyplnPolozku(radek);
    // The row data is filled before this line because release() leaves zaznam null.
    AktualniServis->Pridej(zaznam.release());
    VyplnRadek(new QTreeWidgetItem(LVZaznamy), radek);
    Serad();
    // An unnamed log has no file to save to, so Save stays disabled; DotazNaUlozeni recognises its
    // unsaved records by their count.
    if (Ulozeny()) BUlozit->setEnabled(true);
    ZobrazSoucty();
  }
  NactiFiltry();
}

void TFServis::UpravZaznam() {
  QTreeWidgetItem* radek = LVZaznamy->currentItem();
  // An item can be current without being selected, and then nothing is edited.
  if (!radek || !radek->isSelected() || !FZaznam) return;
  TZaznam* zaznam = DataRadku<TZaznam>(radek);
  // The record is edited in place, so the row's pointer stays valid and only its texts need
  // rewriting.
  if (FZaznam->Uprav(*zaznam)) {
    TRadekSeznamu<TZaznam> data;
    zaznam->VyplnPolozku(data);
    VyplnRadek(radek, data);
    Serad();
    if (Ulozeny()) BUlozit->setEnabled(true);
    // An edit leaves the number of rows as it was, so only the total is refreshed.
    LCena2->setText(AktualniServis->CelkovaCena(Vyber()));
  }
  NactiFiltry();
}

void TFServis::SmazZaznam() {
  QTreeWidgetItem* radek = LVZaznamy->currentItem();
  if (!radek || !radek->isSelected()) return;
  if (FZprava.Zobraz(Texty.OdstranitZaznam, TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNe) !=
      TFZprava::Ano)
    return;
  // The record is looked up through the row, so the row can be deleted only afterwards.
  AktualniServis->Odeber(DataRadku<TZaznam>(radek));
  // Deleting an item also takes it out of the list, so ZobrazSoucty below already counts one row
  // fewer.
  delete radek;
  if (Ulozeny()) BUlozit->setEnabled(true);
  ZobrazSoucty();
}

// Keys handled here return true and go no further, even when nothing is selected: Enter reaches
// neither the list nor the dialog. Other keys return false and work in the list as usual.
bool TFServis::eventFilter(QObject* objekt, QEvent* udalost) {
  if (objekt != LVZaznamy || udalost->type() != QEvent::KeyPress)
    return QDialog::eventFilter(objekt, udalost);
  switch (static_cast<QKeyEvent*>(udalost)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (BUpravit->isEnabled()) UpravZaznam();
      return true;
    case Qt::Key_Insert: PridejZaznam(); return true;
    case Qt::Key_Delete:
      if (BSmazat->isEnabled()) SmazZaznam();
      return true;
    default: return false;
  }
}

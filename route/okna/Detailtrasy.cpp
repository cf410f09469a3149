/*
 * Shows the details of one route in a modal form and, outside viewing mode, writes them back after
 * OK. Proved controls each run: it sets the fields for the mode, fills the lists, copies the route
 * in, waits for the dialog to close, and copies the values out. The button handlers only record
 * the outcome in Potvrzeno and close the form, so a cancelled edit leaves the route as it was. An
 * event filter on the two lists adds selection by a typed character.
 */
#include "route/okna/Detailtrasy.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "komponenty/Vystredeni.h"
#include "model/trasa/Trasa.h"
#include "route/okna/IkonyTras.h"

TFDetailTrasy* FDetailTrasy = nullptr;

namespace {

constexpr int SirkaPole = 185;
// The route's note holds its line breaks in this form, while the editor works with a bare line
// feed; Proved converts both ways.
const QString ZalomeniRadku = QStringLiteral("\r\n");

template <class T>
T* Pole(T* pole, const char* jmeno) {
  pole->setObjectName(QString::fromLatin1(jmeno));
  pole->setFixedWidth(SirkaPole);
  return pole;
}

// The field must exist before its caption, which takes it as its buddy.
QLabel* Popisek(const QString& text, const char* jmeno, QWidget* pro) {
  auto* popisek = new QLabel(text);
  popisek->setObjectName(QString::fromLatin1(jmeno));
  popisek->setBuddy(pro);
  return popisek;
}

// Item j shows the name of value j with the icon of value j, the first item none.
void Napln(QComboBox* seznam, const TNazvyKonstant& nazvy, TTabulkaNazvu tabulka,
           QPixmap (*ikona)(int)) {
  // Clearing and refilling would otherwise send index changes to anything connected to the list.
  const QSignalBlocker ticho(seznam);
  seznam->clear();
  for (int j = 0; j < TNazvyKonstant::Pocet(tabulka); ++j)
    seznam->addItem(QIcon(ikona(j)), nazvy.Nazev(tabulka, j));
}

}  // namespace

TFDetailTrasy::TFDetailTrasy(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FDetailTrasy"));
  setWindowTitle(QStringLiteral("Detail trasy"));

  EID = Pole(new QLineEdit, "EID");
  EID->setReadOnly(true);
  // The field takes the button colour as its background, so that it looks as read-only as it is.
  QPalette paleta = EID->palette();
  paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
  EID->setPalette(paleta);
  LID = Popisek(QStringLiteral("ID"), "LID", EID);
  ENazev = Pole(new QLineEdit, "ENazev");
  LNazev = Popisek(QString::fromUtf16(u"Název"), "LNazev", ENazev);
  CNarocnost = Pole(new QComboBox, "CNarocnost");
  LNarocnost = Popisek(QString::fromUtf16(u"Náročnost"), "LNarocnost", CNarocnost);
  CTyp = Pole(new QComboBox, "CTyp");
  LTypKola = Popisek(QStringLiteral("Typ kola"), "LTypKola", CTyp);
  MPoznamka = Pole(new QPlainTextEdit, "MPoznamka");
  MPoznamka->setFixedHeight(81);
  // Tab moves on to the next control instead of putting a tab character into the note.
  MPoznamka->setTabChangesFocus(true);
  LPoznamka = Popisek(QString::fromUtf16(u"Krátká poznámka"), "LPoznamka", MPoznamka);
  for (QComboBox* seznam : {CNarocnost, CTyp}) seznam->installEventFilter(this);

  BOK = new QPushButton(QStringLiteral("&OK"));
  BOK->setObjectName(QStringLiteral("BOK"));
  BOK->setDefault(true);
  connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
  BStorno = new QPushButton(QStringLiteral("&Storno"));
  BStorno->setObjectName(QStringLiteral("BStorno"));
  BStorno->setAutoDefault(false);
  connect(BStorno, &QPushButton::clicked, this, [this] { BStornoClick(); });

  auto* sloupec = new QVBoxLayout;
  sloupec->setSpacing(2);
  for (QWidget* w :
       std::initializer_list<QWidget*>{LID, EID, LNazev, ENazev, LNarocnost, CNarocnost, LTypKola,
                                       CTyp, LPoznamka, MPoznamka}) {
    // The extra space stands above each caption, which ties it visually to the field below it.
    if (qobject_cast<QLabel*>(w)) sloupec->addSpacing(6);
    sloupec->addWidget(w);
  }
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addWidget(BOK);
  tlacitka->addWidget(BStorno);
  sloupec->addSpacing(12);
  sloupec->addLayout(tlacitka);
  sloupec->addStretch();
  auto* okno = new QHBoxLayout(this);
  okno->setContentsMargins(16, 8, 16, 8);
  okno->addLayout(sloupec);
  okno->addStretch();
  resize(218, 329);
  // Comes last, since it hides widgets that must already have been created.
  FormCreate();
}

// The hidden type list is still filled, set and read back by Proved, so an edit keeps the route's
// stored type.
void TFDetailTrasy::FormCreate() {
  LTypKola->hide();
  CTyp->hide();
}

// The result tells only that OK was pressed: in viewing mode it can be true although nothing is
// written. A null route returns false without showing the form.
bool TFDetailTrasy::Proved(TTrasa* trasa, char rezim, TNazvyKonstant nazvy) {
  Potvrzeno = false;
  if (!trasa) return false;
  const bool prohlizeni = rezim == RezimProhlizeni;
  ENazev->setReadOnly(prohlizeni);
  MPoznamka->setReadOnly(prohlizeni);
  CNarocnost->setEnabled(!prohlizeni);
  CTyp->setEnabled(!prohlizeni);
  BStorno->setVisible(!prohlizeni);

  // The lists are filled before the route's values are selected, because the range checks below
  // depend on their item counts.
  Napln(CNarocnost, nazvy, TTabulkaNazvu::NazevNarocnostiTrasy, IkonaNarocnosti);
  Napln(CTyp, nazvy, TTabulkaNazvu::NazevTypuTrasy, IkonaTypuTrasy);
  EID->setText(QString::number(trasa->Id));
  ENazev->setText(trasa->Jmeno);
  // A value outside the list, as a damaged file may hold, selects nothing.
  CNarocnost->setCurrentIndex(trasa->Narocnost < CNarocnost->count() ? trasa->Narocnost : -1);
  CTyp->setCurrentIndex(trasa->TypTrasy < CTyp->count() ? trasa->TypTrasy : -1);
  // The replacement works on a copy, since QString::replace changes the string it is called on and
  // the route must stay untouched until OK.
  MPoznamka->setPlainText(QString(trasa->Text).replace(ZalomeniRadku, QStringLiteral("\n")));

  (prohlizeni ? static_cast<QWidget*>(BOK) : ENazev)->setFocus();
  VystredNaHlavnimOkne(*this);
  // Blocks until a handler closes the dialog; closing it by any way other than OK leaves Potvrzeno
  // false.
  exec();

  if (Potvrzeno && !prohlizeni) {
    bool cislo = false;
    // Text that does not parse as a whole number clears cislo, and the route then keeps its old
    // Id.
    const qint32 id = EID->text().toInt(&cislo);
    if (cislo) trasa->Id = id;
    trasa->Jmeno = ENazev->text();
    // With nothing selected the stored value stays, rather than becoming -1.
    if (CNarocnost->currentIndex() >= 0) trasa->Narocnost = CNarocnost->currentIndex();
    if (CTyp->currentIndex() >= 0) trasa->TypTrasy = CTyp->currentIndex();
    // Puts the stored line breaks back: "a", line feed, "b" becomes "a", carriage return, line
    // feed, "b".
    trasa->Text = MPoznamka->toPlainText().split(u'\n').join(ZalomeniRadku);
  }
  return Potvrzeno;
}

// Potvrzeno must be set before accept lets Proved continue.
void TFDetailTrasy::BOKClick() {
  Potvrzeno = true;
  accept();
}

void TFDetailTrasy::BStornoClick() { reject(); }

// Searches from the top and takes the first item that begins with the character, so pressing the
// same key again does not move on to a later match. Without a match the selection stays.
void TFDetailTrasy::CNarocnostKeyPress(QComboBox* seznam, const QString& znak) {
  if (znak.isEmpty()) return;
  for (int i = 0; i < seznam->count(); ++i)
    if (seznam->itemText(i).toLower().startsWith(znak)) {
      seznam->setCurrentIndex(i);
      return;
    }
}

// Keys such as arrows and Enter give no single printable character and skip the search. The event
// is passed on in either case, so the list's own key handling still runs after a match.
bool TFDetailTrasy::eventFilter(QObject* objekt, QEvent* udalost) {
  if (udalost->type() == QEvent::KeyPress && (objekt == CNarocnost || objekt == CTyp)) {
    const QString znak = static_cast<QKeyEvent*>(udalost)->text();
    if (znak.size() == 1 && znak[0].isPrint())
      CNarocnostKeyPress(static_cast<QComboBox*>(objekt), znak);
  }
  return QDialog::eventFilter(objekt, udalost);
}

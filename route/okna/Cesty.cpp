/*
 * Runs the modal form that asks for one property and two texts, and passes the answer on to the
 * paths of a route. ZmenCesty is the whole command: Proved resets and shows the form, Vlastnosti
 * reads it after OK, and ZmenCestyTrasy does the work. The dialog object can be used repeatedly,
 * so each run clears the previous answer before showing. OK stays disabled until the user edits
 * something.
 */
#include "route/okna/Cesty.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "komponenty/Vystredeni.h"
#include "model/Prubeh.h"
#include "route/IkonyMist.h"

TFCesty* FCesty = nullptr;

namespace {

constexpr int Sirka = 300;

// Returns the widget it was given, so that creating, naming and storing it fit in one expression.
template <class T>
T* Prvek(T* prvek, const char* jmeno) {
  prvek->setObjectName(QLatin1String(jmeno));
  return prvek;
}

}  // namespace

TFCesty::TFCesty(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FCesty"));
  setWindowTitle(QStringLiteral("Vlastnosti cest v trase"));

  // The widgets are created without a parent; the layouts below hand them to the dialog, which
  // then owns them.
  Label1 = Prvek(new QLabel(QStringLiteral("Všem cestám v trase nastavit")), "Label1");
  CVlastnosti = Prvek(new QComboBox, "CVlastnosti");
  CVlastnosti->setMaxVisibleItems(16);
  LCislaTras =
      Prvek(new QLabel(QStringLiteral("K označení připojit (odděleno mezerou)")), "LCislaTras");
  ECislaTras = Prvek(new QLineEdit, "ECislaTras");
  Label2 = Prvek(new QLabel(QStringLiteral("K poznámce připojit (odděleno mezerou)")), "Label2");
  EPoznamka = Prvek(new QLineEdit, "EPoznamka");
  BOK = Prvek(new QPushButton(QStringLiteral("OK")), "BOK");
  BOK->setDefault(true);
  BStorno = Prvek(new QPushButton(QStringLiteral("Storno")), "BStorno");
  Label1->setBuddy(CVlastnosti);
  LCislaTras->setBuddy(ECislaTras);
  Label2->setBuddy(EPoznamka);

  // Only what the user does counts as a change: filling the form is none.
  connect(CVlastnosti, &QComboBox::activated, this, &TFCesty::CVlastnostiChange);
  connect(ECislaTras, &QLineEdit::textEdited, this, &TFCesty::CVlastnostiChange);
  connect(EPoznamka, &QLineEdit::textEdited, this, &TFCesty::CVlastnostiChange);
  connect(BOK, &QPushButton::clicked, this, &TFCesty::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);

  auto* rozlozeni = new QVBoxLayout(this);
  // The dialog keeps to the size its layout asks for, and the user cannot resize it.
  rozlozeni->setSizeConstraint(QLayout::SetFixedSize);
  // A little space closes each caption with its field.
  for (const auto& [popisek, pole] : {std::pair<QWidget*, QWidget*>{Label1, CVlastnosti},
                                      {LCislaTras, ECislaTras},
                                      {Label2, EPoznamka}}) {
    popisek->setFixedWidth(Sirka);
    pole->setFixedWidth(Sirka);
    rozlozeni->addWidget(popisek);
    rozlozeni->addWidget(pole);
    rozlozeni->addSpacing(6);
  }
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(BOK);
  tlacitka->addWidget(BStorno);
  rozlozeni->addLayout(tlacitka);
}

// ok_ is cleared first because a cancelled run would otherwise return the result of an earlier
// confirmed one.
bool TFCesty::Proved(TNazvyKonstant nazvy) {
  ok_ = false;
  BOK->setEnabled(false);
  NaplnVlastnosti(nazvy);
  ECislaTras->clear();
  EPoznamka->clear();
  CVlastnosti->setFocus();
  VystredNaHlavnimOkne(*this);
  exec();
  return ok_;
}

// The combo box index serves directly as the property number, since the items are added in the
// order of PolozkyVlastnosti.
TVlastnostiCest TFCesty::Vlastnosti() const {
  return {CVlastnosti->currentIndex(), ECislaTras->text(), EPoznamka->text()};
}

// Cancelling returns before the bar or the area is touched. Otherwise the paths take the full 100
// steps of the bar, which then goes back to 0 whether or not anything changed.
bool TFCesty::ZmenCesty(TOblast& oblast, const TTrasa& trasa, TPrubeh* prubeh,
                        const TNazvyKonstant& nazvy) {
  if (!Proved(nazvy)) return false;
  const bool zmena = ZmenCestyTrasy(oblast, trasa, Vlastnosti(), prubeh, 100);
  if (prubeh) prubeh->Nastav(0);
  return zmena;
}

void TFCesty::NaplnVlastnosti(const TNazvyKonstant& nazvy) {
  CVlastnosti->clear();
  if (Ikony) CVlastnosti->setIconSize(Ikony->Velikost);
  for (const TPolozkaVlastnosti& p : PolozkyVlastnosti(nazvy)) {
    const QPixmap obrazek = Ikony ? Ikony->Ikony.value(p.Obrazek) : QPixmap();
    CVlastnosti->addItem(obrazek.isNull() ? QIcon() : QIcon(obrazek), p.Titulek);
  }
  // Qt selects the first item added to an empty combo box. Without this reset, a user who only
  // typed a text would also set every path to class 0.
  CVlastnosti->setCurrentIndex(-1);
}

// The flag is set before accept, which ends the modal loop in Proved.
void TFCesty::BOKClick() {
  ok_ = true;
  accept();
}

// Shared by the list and both text fields; the button then stays enabled until the next Proved.
void TFCesty::CVlastnostiChange() { BOK->setEnabled(true); }

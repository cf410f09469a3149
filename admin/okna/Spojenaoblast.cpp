/*
 * Edits one area link in a modal dialog. Uprav copies the link into the controls, runs the dialog
 * and copies the values back only when BOKClick has set Potvrzeno, so cancelling or closing the
 * window leaves the link untouched. The catalogue pointer is held in stat_ just while the dialog
 * runs, for the area chooser behind BOblastiClick.
 */
#include "admin/okna/Spojenaoblast.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "admin/PoleCisel.h"
#include "admin/okna/TlacitkaDialogu.h"
#include "admin/okna/VyberOblasti.h"
#include "komponenty/Komponenty.h"
#include "model/SpojOblasti.h"

TFSpojenaOblast* FSpojenaOblast = nullptr;

TFSpojenaOblast::TFSpojenaOblast(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FSpojenaOblast"));
  setWindowTitle(QString::fromUtf16(u"Připojitelná mapa"));
  EIDOblasti = Pojmenuj(new QLineEdit, QStringLiteral("EIDOblasti"));
  LIDOblasti = Pojmenuj(new QLabel(QString::fromUtf16(u"ID připojované mapy")),
                        QStringLiteral("LIDOblasti"));
  LIDOblasti->setBuddy(EIDOblasti);
  BOblasti = Pojmenuj(new QPushButton(QStringLiteral("Mapy...")), QStringLiteral("BOblasti"));
  // Otherwise this button would become the default while it has the focus and take Enter from OK.
  BOblasti->setAutoDefault(false);
  CPoloha = Pojmenuj(new QComboBox, QStringLiteral("CPoloha"));
  LPoloha = Pojmenuj(new QLabel(QString::fromUtf16(u"Poloha připojované mapy")),
                     QStringLiteral("LPoloha"));
  LPoloha->setBuddy(CPoloha);
  CBOdstranitHranicniObj =
      Pojmenuj(new QCheckBox(QString::fromUtf16(u"Ořezat liniové objekty na hranici")),
               QStringLiteral("CBOdstranitHranicniObj"));

  auto* mrizka = new QGridLayout;
  mrizka->addWidget(LIDOblasti, 0, 0);
  mrizka->addWidget(EIDOblasti, 1, 0);
  mrizka->addWidget(BOblasti, 1, 1);
  mrizka->addWidget(LPoloha, 2, 0);
  mrizka->addWidget(CPoloha, 3, 0);
  mrizka->addWidget(CBOdstranitHranicniObj, 4, 0, 1, 2);
  const TTlacitkaDialogu tlacitka = RozlozDialog(this, mrizka);
  BOK = tlacitka.BOK;
  BStorno = tlacitka.BStorno;

  connect(BOblasti, &QPushButton::clicked, this, [this] { BOblastiClick(); });
  connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
  connect(BStorno, &QPushButton::clicked, this, [this] { BStornoClick(); });
  resize(280, 190);
}

bool TFSpojenaOblast::Uprav(TSpojOblast* spoj, TStat* stat, TNazvyKonstant nazvy) {
  // Cleared before anything else, so that a confirmation from an earlier run cannot count for this
  // one, even when there is no link to edit.
  Potvrzeno = false;
  if (!spoj) return false;
  stat_ = stat;
  CPoloha->clear();
  for (int i = 0; i < TNazvyKonstant::Pocet(TTabulkaNazvu::NazevPolohySvu); ++i)
    CPoloha->addItem(nazvy.Nazev(TTabulkaNazvu::NazevPolohySvu, i));
  // A side past the end selects nothing: with n names, n - 1 picks the last and n gives -1.
  CPoloha->setCurrentIndex(spoj->Strana < CPoloha->count() ? spoj->Strana : -1);
  EIDOblasti->setText(spoj->Soused < 0 ? QString() : QString::number(spoj->Soused));
  CBOdstranitHranicniObj->setChecked(spoj->Orezat);
  EIDOblasti->setFocus();
  exec();
  if (Potvrzeno) {
    // A side the list does not have, as a damaged header may hold, stays as it was.
    if (CPoloha->currentIndex() >= 0) spoj->Strana = CPoloha->currentIndex();
    // The result can be ignored because BOKClick let the dialog close only after this text passed
    // the same conversion.
    CtiCeleNeboNic(EIDOblasti->text(), spoj->Soused);
    spoj->Orezat = CBOdstranitHranicniObj->isChecked();
  }
  stat_ = nullptr;
  return Potvrzeno;
}

void TFSpojenaOblast::BOblastiClick() { VyberOblast(stat_, EIDOblasti); }

// Potvrzeno is what Uprav looks at, not the result of exec, so it must be set before the dialog
// closes.
void TFSpojenaOblast::BOKClick() {
  if (!JsouCelaCisla({EIDOblasti})) return;
  Potvrzeno = true;
  accept();
}

void TFSpojenaOblast::BStornoClick() { reject(); }

/*
 * Asks for a distance along a path and turns it into km from the first end. Proved loads the names
 * and the length, then blocks in exec() while BOKClick checks the typed text against that length.
 * Only a text that passes fills Vzdalenost and closes the dialog as confirmed. After a cancel
 * Vzdalenost keeps its older value, so it is to be read only when Proved returns true.
 */
#include "admin/okna/Rozdeleni.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

#include "admin/PoleCisel.h"
#include "admin/okna/FiltrKlaves.h"
#include "admin/okna/TlacitkaDialogu.h"
#include "komponenty/Komponenty.h"
#include "model/Zprava.h"

TFRozdeleni* FRozdeleni = nullptr;

namespace {

// Rounds to 0.001 with halves going away from zero: 1.2346 gives 1234.6, plus 0.5 is 1235.1, cut
// to 1235, so 1.235.
double NaMetry(double km) { return std::trunc(km / 0.001 + (km < 0 ? -0.5 : 0.5)) * 0.001; }

void Chyba(const QString& text) {
  FZprava.Zobraz(text, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
}

}  // namespace

TFRozdeleni::TFRozdeleni(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FRozdeleni"));
  setWindowTitle(QString::fromUtf16(u"Rozdělení cesty místem"));
  EDelka = Pojmenuj(new QLineEdit, QStringLiteral("EDelka"));
  FiltrujKlavesy(EDelka, TDruhPole::Desetinne);
  LDelka = Pojmenuj(new QLabel(QString::fromUtf16(u"Vzdálenost nového místa [km]")),
                    QStringLiteral("LDelka"));
  LDelka->setBuddy(EDelka);
  Label1 = Pojmenuj(new QLabel(QString::fromUtf16(u"Od místa")), QStringLiteral("Label1"));
  RBMisto1 = Pojmenuj(new QRadioButton, QStringLiteral("RBMisto1"));
  RBMisto2 = Pojmenuj(new QRadioButton, QStringLiteral("RBMisto2"));
  LDelkaCesty2 = Pojmenuj(new QLabel(QString::fromUtf16(u"Aktuální delka cesty [km]")),
                          QStringLiteral("LDelkaCesty2"));
  LDelkaCesty = Pojmenuj(new QLabel, QStringLiteral("LDelkaCesty"));
  QFont tucne = LDelkaCesty->font();
  tucne.setBold(true);
  LDelkaCesty->setFont(tucne);

  auto* mrizka = new QGridLayout;
  mrizka->addWidget(LDelka, 0, 0, 1, 2);
  mrizka->addWidget(EDelka, 1, 0, 1, 2);
  mrizka->addWidget(Label1, 2, 0, 1, 2);
  mrizka->addWidget(RBMisto1, 3, 0, 1, 2);
  mrizka->addWidget(RBMisto2, 4, 0, 1, 2);
  mrizka->addWidget(LDelkaCesty2, 5, 0);
  mrizka->addWidget(LDelkaCesty, 5, 1);
  const TTlacitkaDialogu tlacitka =
      RozlozDialog(this, mrizka, QStringLiteral("OK"), QStringLiteral("Storno"));
  BOK = tlacitka.BOK;
  BStorno = tlacitka.BStorno;

  connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
  connect(BStorno, &QPushButton::clicked, this, [this] { BStornoClick(); });
  resize(300, 220);
}

bool TFRozdeleni::Proved(const QString& nazevA, const QString& nazevB, double delka) {
  RBMisto1->setText(nazevA);
  RBMisto1->setChecked(true);
  RBMisto2->setText(nazevB);
  EDelka->clear();
  // Fifteen digits show a length such as 7.1 without the tail of its binary form.
  LDelkaCesty->setText(QString::number(delka, 'g', 15));
  // Cleared at each call, or an earlier OK would count for a later cancel.
  potvrzeno_ = false;
  delka_ = delka;
  EDelka->setFocus();
  exec();
  return potvrzeno_;
}

void TFRozdeleni::BOKClick() {
  const QString text = EDelka->text();
  if (text.isEmpty() || text == QStringLiteral(".")) return Chyba(Texty.NezadanaDelka);
  bool cislo = false;
  const double km = text.toDouble(&cislo);
  // Pasted text passes no key filter.
  if (!cislo || !(km >= 0)) return Chyba(NeniCislo(text));
  if (km >= delka_) return Chyba(Texty.DelkaCesty);
  // On a path of 7.5 km, 2.1 typed from the second end gives 5.4; the rounding removes what the
  // subtraction leaves in the last digits.
  Vzdalenost = RBMisto1->isChecked() ? km : NaMetry(delka_ - km);
  potvrzeno_ = true;
  accept();
}

void TFRozdeleni::BStornoClick() { reject(); }

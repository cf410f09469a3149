/*
 * Edits the two ids of a seam, that of an area and that of a place in it. Uprav shows them, lends
 * the catalogue to BOblastiClick while exec() runs, and writes the fields back only after BOKClick
 * has confirmed. The seam stays untouched until then, so a cancel has nothing to undo.
 */
#include "admin/okna/Sev.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "admin/PoleCisel.h"
#include "admin/okna/TlacitkaDialogu.h"
#include "admin/okna/VyberOblasti.h"
#include "komponenty/Komponenty.h"
#include "model/Svy.h"

TFSev* FSev = nullptr;

namespace {

QString Id(qint32 id) { return id > 0 ? QString::number(id) : QString(); }

}  // namespace

TFSev::TFSev(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FSev"));
  setWindowTitle(QString::fromUtf16(u"Šev"));
  EIDOblasti = Pojmenuj(new QLineEdit, QStringLiteral("EIDOblasti"));
  Label2 =
      Pojmenuj(new QLabel(QString::fromUtf16(u"ID připojované oblasti")), QStringLiteral("Label2"));
  Label2->setBuddy(EIDOblasti);
  BOblasti = Pojmenuj(new QPushButton(QStringLiteral("Oblasti...")), QStringLiteral("BOblasti"));
  // As an auto-default button it could answer Enter in place of OK.
  BOblasti->setAutoDefault(false);
  EIDUzlu = Pojmenuj(new QLineEdit, QStringLiteral("EIDUzlu"));
  Label3 =
      Pojmenuj(new QLabel(QString::fromUtf16(u"ID připojovaného místa")), QStringLiteral("Label3"));
  Label3->setBuddy(EIDUzlu);

  auto* mrizka = new QGridLayout;
  mrizka->addWidget(Label2, 0, 0);
  mrizka->addWidget(EIDOblasti, 1, 0);
  mrizka->addWidget(BOblasti, 1, 1);
  mrizka->addWidget(Label3, 2, 0);
  mrizka->addWidget(EIDUzlu, 3, 0);
  const TTlacitkaDialogu tlacitka = RozlozDialog(this, mrizka);
  BOK = tlacitka.BOK;
  BStorno = tlacitka.BStorno;

  connect(BOblasti, &QPushButton::clicked, this, [this] { BOblastiClick(); });
  connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
  connect(BStorno, &QPushButton::clicked, this, [this] { BStornoClick(); });
  resize(260, 150);
}

bool TFSev::Uprav(TSev* sev, TStat* stat) {
  // Reset before the null check, so a call without a seam doesn't leave an earlier confirmation
  // standing.
  Potvrzeno = false;
  if (!sev) return false;
  stat_ = stat;
  EIDOblasti->setText(Id(sev->IdOblasti));
  EIDUzlu->setText(Id(sev->IdUzlu));
  EIDOblasti->setFocus();
  exec();
  if (Potvrzeno) {
    // The results needn't be checked, as BOKClick has already refused text that is no whole
    // number. An emptied field leaves the old id in the seam.
    CtiCeleNeboNic(EIDOblasti->text(), sev->IdOblasti);
    CtiCeleNeboNic(EIDUzlu->text(), sev->IdUzlu);
  }
  // The catalogue is borrowed for the call only.
  stat_ = nullptr;
  return Potvrzeno;
}

void TFSev::BOblastiClick() { VyberOblast(stat_, EIDOblasti); }

void TFSev::BOKClick() {
  if (!JsouCelaCisla({EIDOblasti, EIDUzlu})) return;
  Potvrzeno = true;
  accept();
}

void TFSev::BStornoClick() { reject(); }

/*
 * Edits one media item in a modal dialog whose object can serve many runs. Uprav copies the item
 * into the fields, blocks in exec, and writes back only if BOKClick has set Potvrzeno;
 * BStornoClick just closes. The id is shown read-only and is not written back.
 */
#include "admin/okna/Detailmedia.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "admin/TextOblasti.h"
#include "admin/okna/TlacitkaDialogu.h"
#include "komponenty/Komponenty.h"
#include "model/Data.h"

TFDetailMedia* FDetailMedia = nullptr;

namespace {

// Indexes of CDruh's items, so they must follow the order in which the constructor adds them.
enum : int { DruhLetni = 0, DruhZimni = 1 };

}  // namespace

TFDetailMedia::TFDetailMedia(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FDetailMedia"));
  setWindowTitle(QString::fromUtf16(u"Úprava média"));
  EID = Pojmenuj(new QLineEdit, QStringLiteral("EID"));
  EID->setReadOnly(true);
  ENazev = Pojmenuj(new QLineEdit, QStringLiteral("ENazev"));
  EPoznamka = Pojmenuj(new QLineEdit, QStringLiteral("EPoznamka"));
  CDruh = Pojmenuj(new QComboBox, QStringLiteral("CDruh"));
  CDruh->addItems({QString::fromUtf16(u"Letní"), QString::fromUtf16(u"Zimní")});
  LID = Pojmenuj(new QLabel(QStringLiteral("ID")), QStringLiteral("LID"));
  LNazev = Pojmenuj(new QLabel(QString::fromUtf16(u"Název souboru")), QStringLiteral("LNazev"));
  LPoznamka = Pojmenuj(new QLabel(QString::fromUtf16(u"Poznámka")), QStringLiteral("LPoznamka"));
  LDruh = Pojmenuj(new QLabel(QStringLiteral("Druh")), QStringLiteral("LDruh"));

  auto* pole = new QFormLayout;
  pole->addRow(LID, EID);
  pole->addRow(LNazev, ENazev);
  pole->addRow(LPoznamka, EPoznamka);
  pole->addRow(LDruh, CDruh);
  const TTlacitkaDialogu tlacitka =
      RozlozDialog(this, pole, QStringLiteral("OK"), QStringLiteral("Storno"));
  BOK = tlacitka.BOK;
  BStorno = tlacitka.BStorno;
  connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
  connect(BStorno, &QPushButton::clicked, this, [this] { BStornoClick(); });
  resize(340, 150);
}

bool TFDetailMedia::Uprav(TData* data) {
  // Cleared first because the object keeps the flag from its previous run, and closing without OK
  // does not touch it.
  Potvrzeno = false;
  if (!data) return false;
  EID->setText(QString::number(data->Id));
  ENazev->setText(data->Soubor);
  EPoznamka->setText(data->Poznamka);
  ENazev->setFocus();
  LDruh->hide();
  // isVisibleTo tells whether the label would show once the dialog does; isVisible is false for a
  // child of a window not yet open, and exec comes later.
  CDruh->setVisible(LDruh->isVisibleTo(this));
  // A type that is neither of the two photos selects nothing (-1), and the index test after exec
  // then keeps Typ from being overwritten.
  CDruh->setCurrentIndex(data->Typ == TypLetniFoto   ? DruhLetni
                         : data->Typ == TypZimniFoto ? DruhZimni
                                                     : -1);
  exec();
  if (Potvrzeno) {
    data->Soubor = TextOblasti(ENazev->text());
    data->Poznamka = TextOblasti(EPoznamka->text());
    if (CDruh->isVisibleTo(this) && CDruh->currentIndex() >= 0)
      data->Typ = CDruh->currentIndex() == DruhLetni ? TypLetniFoto : TypZimniFoto;
  }
  return Potvrzeno;
}

void TFDetailMedia::BOKClick() {
  Potvrzeno = true;
  accept();
}

void TFDetailMedia::BStornoClick() { reject(); }

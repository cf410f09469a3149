/*
 * Builds the service record dialog in code and runs it modally over one record. Uprav reloads the
 * three item lists, copies the record into the fields, and waits in exec(). Only BOKClick sets
 * Potvrzeno, after checking the price, and Uprav copies the fields back only when that flag is
 * set. Cancelling or closing the window therefore leaves the record untouched.
 */
#include "diary/okna/Zaznam.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "diary/okna/FiltrCisla.h"
#include "diary/okna/Popis.h"
#include "diary/okna/SkupinaPolozek.h"
#include "diary/okna/Soucasti.h"
#include "diary/soubory/SeznamPolozek.h"
#include "diary/soubory/Zaznam.h"
#include "model/Cisla.h"
#include "model/Texty.h"
#include "model/Zprava.h"
#include "platform/CisloText.h"

TFZaznam* FZaznam = nullptr;

TFZaznam::TFZaznam(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FZaznam"));
  setWindowTitle(T(u"Servisní záznam"));

  LDatum = Jmeno(new QLabel(T(u"Datum [yyyy-mm-dd]")), "LDatum");
  DTDatum = Jmeno(new QDateEdit, "DTDatum");
  DTDatum->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  DTDatum->setCalendarPopup(true);
  LKolo = Jmeno(new QLabel(T(u"Kolo")), "LKolo");
  CKolo = Jmeno(new QComboBox, "CKolo");
  BPridatKolo = Jmeno(new QPushButton(T(u"Přidat")), "BPridatKolo");
  BOdstranitKolo = Jmeno(new QPushButton(T(u"Odstranit")), "BOdstranitKolo");
  Label1 = Jmeno(new QLabel(T(u"Komponenta")), "Label1");
  CKomponenta = Jmeno(new QComboBox, "CKomponenta");
  BPridatKomp = Jmeno(new QPushButton(T(u"Přidat")), "BPridatKomp");
  BOdstranitKomp = Jmeno(new QPushButton(T(u"Odstranit")), "BOdstranitKomp");
  Label2 = Jmeno(new QLabel(T(u"Cena")), "Label2");
  ECena = Jmeno(new QLineEdit(QStringLiteral("0.0")), "ECena");
  Label3 = Jmeno(new QLabel(T(u"Měna")), "Label3");
  CMena = Jmeno(new QComboBox, "CMena");
  BPridatMenu = Jmeno(new QPushButton(T(u"Přidat")), "BPridatMenu");
  BOdstranitMenu = Jmeno(new QPushButton(T(u"Odstranit")), "BOdstranitMenu");
  BOK = Jmeno(new QPushButton(QStringLiteral("&OK")), "BOK");
  // Makes Enter confirm the dialog from fields that do not use the key themselves.
  BOK->setDefault(true);
  BStorno = Jmeno(new QPushButton(QStringLiteral("&Storno")), "BStorno");
  LPoznamka = Jmeno(new QLabel(T(u"Popis")), "LPoznamka");
  MPoznamka = Jmeno(new TPopis(256, BOK), "MPoznamka");

  // Each group ties a combo box to its add and remove buttons and to the file its items come from.
  kola_ = new TSkupinaPolozek(CKolo, BPridatKolo, BOdstranitKolo, SouborKol);
  komponenty_ = new TSkupinaPolozek(CKomponenta, BPridatKomp, BOdstranitKomp, SouborKomponent);
  meny_ = new TSkupinaPolozek(CMena, BPridatMenu, BOdstranitMenu, SouborMen);
  (new TFiltrCisla(this))->Sleduj(ECena);
  connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
  // Goes straight to reject(), so Potvrzeno stays false and Uprav discards the edits.
  connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);

  auto* mrizka = new QGridLayout;
  mrizka->setColumnStretch(0, 1);
  // Each logical row takes two grid rows, the caption above and the field with its buttons below:
  // r = 2 puts the caption in row 4 and the field in row 5. The caption spans all three columns;
  // rows without buttons pass null for them.
  const auto radek = [&](int r, QLabel* popisek, QWidget* pole, QPushButton* pridat,
                         QPushButton* odstranit) {
    mrizka->addWidget(popisek, 2 * r, 0, 1, 3);
    mrizka->addWidget(pole, 2 * r + 1, 0);
    if (pridat) mrizka->addWidget(pridat, 2 * r + 1, 1);
    if (odstranit) mrizka->addWidget(odstranit, 2 * r + 1, 2);
  };
  radek(0, LDatum, DTDatum, nullptr, nullptr);
  radek(1, LKolo, CKolo, BPridatKolo, BOdstranitKolo);
  radek(2, Label1, CKomponenta, BPridatKomp, BOdstranitKomp);
  radek(3, Label2, ECena, nullptr, nullptr);
  radek(4, Label3, CMena, BPridatMenu, BOdstranitMenu);
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(BOK);
  tlacitka->addWidget(BStorno);
  // Installing this layout on the dialog makes the dialog the parent of the widgets created above
  // without one, so they are deleted with it.
  auto* okno = new QVBoxLayout(this);
  okno->addLayout(mrizka);
  okno->addWidget(LPoznamka);
  MPoznamka->setFixedHeight(90);
  okno->addWidget(MPoznamka);
  okno->addLayout(tlacitka);
  // A fixed dialog of its layout's own size.
  okno->setSizeConstraint(QLayout::SetFixedSize);
  // The dialog cannot be resized, so the fields' minimum width is what determines how wide they
  // come out.
  for (QWidget* pole : std::initializer_list<QWidget*>{DTDatum, CKolo, CKomponenta, ECena, CMena})
    pole->setMinimumWidth(170);
}

bool TFZaznam::Uprav(TZaznam& zaznam) {
  // The lists are read again on each call, so items changed in the files since the last opening
  // show up.
  kola_->Nacti();
  komponenty_->Nacti();
  meny_->Nacti();
  DTDatum->setDate(zaznam.Datum);
  CKolo->setEditText(zaznam.Kolo);
  CKomponenta->setEditText(zaznam.Komponenta);
  MPoznamka->setPlainText(zaznam.Popis);
  // The price is shown with at most two decimals, and on OK it is this text that is converted back
  // into the record.
  ECena->setText(CisloNaText(Zaokrouhli(zaznam.Cena, 2)));
  CMena->setEditText(zaznam.Mena);
  for (TSkupinaPolozek* s : {kola_, komponenty_, meny_}) s->Zmena();
  DTDatum->setFocus();
  // The flag must be cleared before exec(): the dialog object can be used repeatedly, and a true
  // left from an earlier OK would make a cancelled edit count as confirmed.
  Potvrzeno = false;
  NaStredHlavnihoOkna(this);
  exec();
  if (!Potvrzeno) return false;
  zaznam.Datum = DTDatum->date();
  zaznam.Kolo = CKolo->currentText();
  zaznam.Komponenta = CKomponenta->currentText();
  zaznam.Popis = MPoznamka->toPlainText();
  // The result needs no test, as BOKClick lets the dialog close with OK only when this same text
  // converts.
  TextNaCislo(ECena->text(), zaznam.Cena);
  zaznam.Mena = CMena->currentText();
  return true;
}

// The number parsed here serves only as a check; Uprav converts the text again when it writes the
// record. A refused price such as "12x" is quoted in the message, and focus returns to its field
// for correction.
void TFZaznam::BOKClick() {
  double cena = 0;
  if (!TextNaCislo(ECena->text(), cena)) {
    FZprava.Zobraz(NahradPrvni(ZpravaChybnaCena, QStringLiteral("#"), ECena->text()),
                   TFZprava::IkonaInfo, TFZprava::TlacitkaOK);
    ECena->setFocus();
    return;
  }
  Potvrzeno = true;
  accept();
}

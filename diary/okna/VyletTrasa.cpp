// The trip dialog's binding of the trip to a route, the completion of distance, speed and net
// time while editing, and the type-ahead of its lists.

#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "diary/okna/Vylet.h"
#include "diary/soubory/HodnotyZaznamu.h"
#include "komponenty/PrubehOkna.h"
#include "model/Cisla.h"
#include "model/Slozky.h"
#include "model/Zprava.h"
#include "model/HlavickaOblasti.h"
#include "model/oblast/Hlavicky.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/HlavickyTras.h"
#include "model/trasa/Trasa.h"
#include "platform/CisloText.h"

namespace {

// A number edit has a value when its number is above 0; empty text or 0 is no value.
double Hodnota(const QLineEdit* e) {
  // Empty, unreadable, zero and negative text come back as 0, so callers test for a missing value
  // with one comparison.
  double x = 0;
  return TextNaCislo(e->text(), x) && x > 0 ? x : 0;
}

// The time as a fraction of a day, so 01:30 gives 0.0625. "00:00" and text that does not convert
// both give 0, which the callers take as no time entered.
double Cas(const QLineEdit* e) {
  double t = 0;
  return TextNaCas(e->text(), t) ? t : 0;
}

QString Desetina(double x) { return CisloNaText(Zaokrouhli(x, 1)); }

}  // namespace

// -1 stands for no selection here and in IdVybraneTrasy. The index is tested first because
// currentData() without a selection converts to 0, which would pass for an id.
qint32 TFVylet::IdVybraneOblasti() const {
  return COblast->currentIndex() < 0 ? -1 : COblast->currentData().toInt();
}

qint32 TFVylet::IdVybraneTrasy() const {
  return CTrasa->currentIndex() < 0 ? -1 : CTrasa->currentData().toInt();
}

// Refills the route box from the selected region's file and selects idTrasy in it. An id that is
// not among the routes, such as the -1 from COblastChange, leaves the box without a selection.
void TFVylet::NaplnTrasy(qint32 idTrasy) {
  CTrasa->clear();
  const THlavickaOblasti* oblast =
      HlavickyOblasti ? HlavickyOblasti->NajdiHlavicku(IdVybraneOblasti()) : nullptr;
  if (!oblast || COblast->currentIndex() < 0) return;
  // The headers stay in the member after the box is filled, because CTrasaChange takes the chosen
  // route's length from them.
  TrasyOblasti = std::make_unique<THlavickyTras>();
  TChybaCteni chyba;
  TrasyOblasti->NactiZeSouboru(SlozkaTras() + oblast->Soubor + QStringLiteral(".lzk"), chyba);
  for (qint32 i = 0; i < TrasyOblasti->Pocet(); ++i)
    CTrasa->addItem(TrasyOblasti->Dej(i)->Jmeno, TrasyOblasti->Dej(i)->Id);
  // Sorting by caption makes the box's order differ from that of TrasyOblasti. Routes must
  // therefore be matched by the id stored with each item, never by index, and findData has to run
  // after the sort.
  CTrasa->model()->sort(0);
  CTrasa->setCurrentIndex(CTrasa->findData(idTrasy));
}

void TFVylet::COblastChange() { NaplnTrasy(-1); }

void TFVylet::CTrasaChange() {
  if (CTrasa->currentIndex() < 0 || !TrasyOblasti) return;
  for (qint32 i = 0; i < TrasyOblasti->Pocet(); ++i) {
    const THlavickaTrasy* h = TrasyOblasti->Dej(i);
    if (h->Id != IdVybraneTrasy()) continue;
    // Choosing a route overwrites the name and the distance even when they were filled in, unlike
    // NactiSouborTrasy, which keeps entered values.
    ENazev->setText(COblast->currentText() + QStringLiteral(": ") + CTrasa->currentText());
    EDelka->setText(Desetina(h->Delka));
    return;
  }
}

void TFVylet::RBTrasaNeClick() {
  PTrasa->setEnabled(false);
  COblast->setCurrentIndex(-1);
  CTrasa->setCurrentIndex(-1);
  ESoubor->clear();
  ESoubor->setEnabled(false);
  BProchazet->setEnabled(false);
}

void TFVylet::RBTrasaRegClick() {
  PTrasa->setEnabled(true);
  ESoubor->clear();
  ESoubor->setEnabled(false);
  BProchazet->setEnabled(false);
}

// The region and route are left selected here; ESouborChange clears them once the file text
// changes, so a trip is not bound to both.
void TFVylet::RBTrasaSouborClick() {
  PTrasa->setEnabled(false);
  ESoubor->setEnabled(true);
  BProchazet->setEnabled(true);
}

void TFVylet::ESouborChange() {
  COblast->setCurrentIndex(-1);
  CTrasa->setCurrentIndex(-1);
}

void TFVylet::NactiSouborTrasy(const QString& soubor) {
  ESoubor->setText(soubor);
  // The progress display works on the dialog's own bar, which is set back to 0 at the end whether
  // or not a route was read.
  TPrubehOkna prubeh(Progress);
  TOblast oblast;
  // The unique_ptr takes over the route, which is needed only for the three values below and is
  // deleted on return.
  const std::unique_ptr<TTrasa> trasa(oblast.Nacti(true, true, soubor, &prubeh, 90).Trasa);
  if (trasa) {
    // Values already entered are kept.
    if (Hodnota(EDelka) == 0) EDelka->setText(Desetina(trasa->Delka));
    if (Hodnota(ENastVyska) == 0) ENastVyska->setText(Desetina(trasa->Stoupani()));
    if (Hodnota(ESjetaVyska) == 0) ESjetaVyska->setText(Desetina(trasa->Klesani()));
  }
  Progress->setValue(0);
}

void TFVylet::BOKClick() {
  const auto zprava = [](const QString& text) {
    FZprava.Zobraz(text, TFZprava::IkonaInfo, TFZprava::TlacitkaOK);
  };
  // Each failed check returns before accept(), so the dialog stays open with its values. The
  // region is asked for before the route because the route box is filled from the region.
  if (RBTrasaReg->isChecked() && COblast->currentIndex() < 0) return zprava(Texty.ZvolteOblast);
  if (RBTrasaReg->isChecked() && CTrasa->currentIndex() < 0) return zprava(Texty.ZvolteTrasu);
  if (RBTrasaSoubor->isChecked() && !QFileInfo(ESoubor->text()).isFile())
    return zprava(Texty.ZvolteSoubor);
  if (!HodnotyPlati()) return;
  Potvrzeno = true;
  accept();
}

// This and the two methods below complete the third of distance, speed and time when exactly two
// are known, and never change one already entered. Times are fractions of a day, hence the factor
// 24: distance 60 at speed 20 gives 60 / 480 = 0.125, shown as 03:00.
void TFVylet::EDelkaExit() {
  const double d = Hodnota(EDelka), v = Hodnota(EAVS), t = Cas(ECas);
  if (d == 0) return;
  if (v > 0 && t == 0) ECas->setText(CasNaText(d / (v * 24)));
  else if (v == 0 && t > 0) EAVS->setText(Desetina(d / (t * 24)));
}

void TFVylet::EAVSExit() {
  const double d = Hodnota(EDelka), v = Hodnota(EAVS), t = Cas(ECas);
  if (v == 0) return;
  if (d > 0 && t == 0) ECas->setText(CasNaText(d / (v * 24)));
  else if (d == 0 && t > 0) EDelka->setText(Desetina(v * t * 24));
}

// With time 01:30 (0.0625) and distance 45, the speed becomes 45 / 1.5 = 30; with speed 30
// instead, the distance becomes 45.
void TFVylet::ECasExit() {
  const double d = Hodnota(EDelka), v = Hodnota(EAVS), t = Cas(ECas);
  if (t == 0) return;
  if (d > 0 && v == 0) EAVS->setText(Desetina(d / (t * 24)));
  else if (d == 0 && v > 0) EDelka->setText(Desetina(t * v * 24));
}

void TFVylet::COblastKeyPress(QComboBox* box, QChar znak) {
  for (int i = 0; i < box->count(); ++i)
    if (box->itemText(i).toLower().startsWith(znak)) {
      box->setCurrentIndex(i);
      return;
    }
}

bool TFVylet::eventFilter(QObject* objekt, QEvent* udalost) {
  // Leaving a field only triggers the completion; the event still goes on to the base class, so
  // the edit handles its focus loss as usual.
  if (udalost->type() == QEvent::FocusOut) {
    if (objekt == EDelka) EDelkaExit();
    else if (objekt == EAVS) EAVSExit();
    else if (objekt == ECas) ECasExit();
  } else if (udalost->type() == QEvent::KeyPress) {
    auto* box = qobject_cast<QComboBox*>(objekt);
    const QString text = static_cast<QKeyEvent*>(udalost)->text();
    // Only a single printable character is taken. Enter, Tab and Escape have codes below 32 and
    // arrow keys carry no text, so they keep their normal effect.
    if (box && text.size() == 1 && text[0].unicode() >= 32) {
      COblastKeyPress(box, text[0]);
      // Returning true keeps the key from the box, whose own keyboard search would otherwise also
      // move the selection.
      return true;
    }
  }
  return QDialog::eventFilter(objekt, udalost);
}

// The place editor's fields as they change: each writes into the place, which the preview then
// draws; the kind rules, the type-ahead of the kind list, the importance wheel, the id buttons
// and the import of a point from a GPS file.

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

#include "admin/PoleCisel.h"
#include "admin/PravidlaMista.h"
#include "admin/TextOblasti.h"
#include "admin/okna/Misto.h"
#include "admin/okna/PolePoznamky.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/WebovaStranka.h"
#include "model/Uzel.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "platform/CisloText.h"

namespace {

constexpr int NejvyssiVyznam = 5;
constexpr int VyznamZnamky = 6;

// The certification scheme's pages: its home page, and a place's page by its number.
const char* const StrankaPohostin = "https://www.pohostin.cz/";
const char* const DetailPohostin = "https://www.pohostin.cz/certifikace/";

// A field that holds no number leaves the place's value and says so; an empty one is left alone.
bool CtiPole(const QLineEdit* pole, double& cislo) {
  if (pole->text().isEmpty()) return false;
  if (TextNaCislo(pole->text(), cislo)) return true;
  FZprava.Zobraz(NeniCislo(pole->text()), TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
  return false;
}

// Kind rule 1: lookouts and peaks show their elevation, and so their name above the pictogram.
void NastavVysku(QCheckBox* vyska, QCheckBox* nazev, bool zobrazit) {
  vyska->setChecked(zobrazit);
  nazev->setChecked(zobrazit);
  nazev->setEnabled(!zobrazit);
}

}  // namespace

void TFMisto::RestartujNahled() {
  TPreview->stop();
  TPreview->start();
}

void TFMisto::TPreviewTimer() {
  TPreview->stop();
  PrekresliNahled();
}

void TFMisto::ENazevChange() {
  if (aktualizace_) return;
  uzel_->Jmeno = TextOblasti(ENazev->text());
  RestartujNahled();
}

void TFMisto::EVyskaChange() {
  if (aktualizace_ || !CtiPole(EVyska, uzel_->Vyska)) return;
  oblast_->ZmenaSite();
  RestartujNahled();
}

void TFMisto::ESirkaChange() {
  if (aktualizace_ || !CtiPole(ESirka, uzel_->Sirka)) return;
  oblast_->ZmenaSite();
  ZobrazNaMape();
  RestartujNahled();
}

void TFMisto::EDelkaChange() {
  if (aktualizace_ || !CtiPole(EDelka, uzel_->Delka)) return;
  oblast_->ZmenaSite();
  ZobrazNaMape();
  RestartujNahled();
}

void TFMisto::SEDulezitostChange() {
  if (aktualizace_) return;
  uzel_->Vyznam = SEDulezitost->value();
  RestartujNahled();
}

void TFMisto::CBNazevNadPiktogramemClick() {
  if (aktualizace_) return;
  uzel_->NazevNadPiktogramem = CBNazevNadPiktogramem->isChecked();
  PrekresliNahled();
}

void TFMisto::CBZobrazovatVyskuClick() {
  if (aktualizace_) return;
  const bool vyska = CBZobrazovatVysku->isChecked();
  CBNazevNadPiktogramem->setChecked(vyska);
  CBNazevNadPiktogramem->setEnabled(!vyska);
  uzel_->ZobrazitVysku = vyska;
  PrekresliNahled();
}

void TFMisto::EPohostinChange() {
  if (aktualizace_) return;
  const bool predtim = uzel_->CyklisteVitani.isEmpty();
  uzel_->CyklisteVitani = TextOblasti(EPohostin->text());
  if (predtim != uzel_->CyklisteVitani.isEmpty()) PrekresliNahled();
}

void TFMisto::LPohostinClick() {
  const QString cislo = EPohostin->text();
  OtevriWebovouStranku(QUrl(cislo.isEmpty() || cislo == u"1"
                                ? QString::fromLatin1(StrankaPohostin)
                                : QString::fromLatin1(DetailPohostin) + cislo));
}

void TFMisto::MPoznamkaChange() {
  // A paste may bring line breaks or more than the area file holds.
  if (!aktualizace_) UpravPoznamku(*MPoznamka);
}

void TFMisto::CTypChange() {
  if (aktualizace_) return;
  const qint32 druh = CTyp->currentIndex();
  NastavVysku(CBZobrazovatVysku, CBNazevNadPiktogramem, JeDruhSVyskou(druh));
  // The boxes' handlers run only for a state that changed; the flags follow the boxes anyway.
  uzel_->ZobrazitVysku = CBZobrazovatVysku->isChecked();
  uzel_->NazevNadPiktogramem = CBNazevNadPiktogramem->isChecked();
  const bool znamka = druh == DruhTuristickaZnamka;
  LCislo->setVisible(znamka);
  LVyska->setVisible(!znamka);
  if (SEDulezitost->value() == VyznamZnamky) {
    SEDulezitost->setMaximum(NejvyssiVyznam);
    SEDulezitost->setValue(NejvyssiVyznam);
  }
  if (znamka) {
    SEDulezitost->setMaximum(VyznamZnamky);
    SEDulezitost->setValue(VyznamZnamky);
  }
  uzel_->Druh = druh;
  PrekresliNahled();
}

void TFMisto::CTypKeyPress(const QString& znak) {
  if (aktualizace_) return;
  THledani->stop();
  hledani_ += znak.toLower();
  for (int i = 0; i < CTyp->count(); ++i)
    if (CTyp->itemText(i).toLower().startsWith(hledani_)) {
      CTyp->setCurrentIndex(i);
      break;
    }
  NastavVysku(CBZobrazovatVysku, CBNazevNadPiktogramem, JeDruhSVyskou(CTyp->currentIndex()));
  uzel_->ZobrazitVysku = CBZobrazovatVysku->isChecked();
  uzel_->NazevNadPiktogramem = CBNazevNadPiktogramem->isChecked();
  uzel_->Druh = CTyp->currentIndex();
  PrekresliNahled();
  THledani->start();
}

void TFMisto::THledaniTimer() {
  THledani->stop();
  hledani_.clear();
}

bool TFMisto::DulezitostMaFokus() const {
  // The dialog's own focus: it holds even while another window is active.
  const QWidget* fokus = focusWidget();
  return fokus && (fokus == SEDulezitost || fokus->parent() == SEDulezitost);
}

void TFMisto::FormMouseWheelDown() {
  if (!DulezitostMaFokus() || rezim_ == EditorProhlizeni) return;
  if (SEDulezitost->value() > 1) SEDulezitost->setValue(SEDulezitost->value() - 1);
}

void TFMisto::FormMouseWheelUp() {
  if (!DulezitostMaFokus() || rezim_ == EditorProhlizeni) return;
  if (SEDulezitost->value() < NejvyssiVyznam) SEDulezitost->setValue(SEDulezitost->value() + 1);
}

void TFMisto::BMinIDClick() { EID->setText(QString::number(NejnizsiVolneId(oblast_->Uzly))); }

void TFMisto::BMaxIDClick() { EID->setText(QString::number(oblast_->Uzly.NoveId())); }

void TFMisto::BImportujPrvniClick(bool posledni) {
  const QString soubor = OD ? OD() : QString();
  if (soubor.isEmpty()) return;
  TBodSouboru bod;
  QString chyba;
  if (!BodZeSouboru(soubor, posledni, bod, chyba)) {
    FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
    return;
  }
  if (bod.MaVysku) EVyska->setText(CisloNaText(bod.Vyska));
  EDelka->setText(CisloNaText(bod.Delka));
  ESirka->setText(CisloNaText(bod.Sirka));
  VyplnZapis();
}

bool TFMisto::eventFilter(QObject* objekt, QEvent* udalost) {
  switch (udalost->type()) {
    case QEvent::KeyPress: {
      const auto* klavesa = static_cast<QKeyEvent*>(udalost);
      if (objekt == CTyp && klavesa->text().size() == 1 && klavesa->text()[0].isPrint()) {
        CTypKeyPress(klavesa->text());
        return true;
      }
      // The note is one line: Enter confirms the dialog as in any other field.
      if (objekt == MPoznamka &&
          (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter)) {
        BOKClick();
        return true;
      }
      break;
    }
    case QEvent::MouseButtonRelease:
      if (objekt == LPohostin) LPohostinClick();
      break;
    case QEvent::FocusIn:
      if (objekt == CTyp) THledaniTimer();
      break;
    case QEvent::MouseMove:
      if (objekt == CTyp || objekt == SEDulezitost || objekt->parent() == SEDulezitost)
        CTypMouseMove();
      break;
    case QEvent::Wheel:
      if (objekt == SEDulezitost || objekt == PBMapa) {
        wheelEvent(static_cast<QWheelEvent*>(udalost));
        return true;
      }
      break;
    default:
      break;
  }
  return QDialog::eventFilter(objekt, udalost);
}

void TFMisto::wheelEvent(QWheelEvent* udalost) {
  const int vzdalenost = udalost->angleDelta().y();
  udalost->accept();
  if (FormMouseWheel(vzdalenost)) return;
  if (vzdalenost < 0) FormMouseWheelDown();
  if (vzdalenost > 0) FormMouseWheelUp();
}

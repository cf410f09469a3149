// The place editor's opening and closing: the fields filled by mode, the photo and text panes,
// the seam list, the checks on OK and the restore or write-back after it closes.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "admin/PoleCisel.h"
#include "admin/PravidlaMista.h"
#include "admin/okna/Misto.h"
#include "admin/okna/ZapisPolohy.h"
#include "komponenty/PlochaObrazu.h"
#include "model/Data.h"
#include "model/Texty.h"
#include "model/Uzel.h"
#include "model/Zprava.h"
#include "model/oblast/Hlavicky.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/Stat.h"
#include "platform/CisloText.h"
#include "route/IkonyMist.h"

namespace {

// The kinds are numbered 0 to 90, and the index in the CTyp list is the kind's number itself.
constexpr int PocetDruhu = 91;

QString Cislo(double x) { return CisloNaText(x); }

}  // namespace

// Sets up the working state, fills the fields, runs the dialog and then settles the result by
// mode. Most fields act on the place itself while the dialog is open, so cancelling an edit needs
// the clone taken beforehand. Seams are edited in svy_ instead and are copied back only on OK.
bool TFMisto::Otevri(char rezim, TOblast* oblast, TUzel* uzel, TStat* stat, TNazvyKonstant nazvy) {
  Potvrzeno = false;
  ZmenenaMedia = false;
  if (!oblast || !uzel) return false;
  // Stays raised until the fields and the preview are ready, marking field changes made by the
  // filling, as opposed to the user's.
  aktualizace_ = true;
  posun_ = tazeni_ = mysNadNahledem_ = false;
  stat_ = stat;
  oblast_ = oblast;
  uzel_ = uzel;
  rezim_ = rezim;
  svy_ = std::make_unique<TSvy>(uzel->Svy.Kopie(oblast->Id));
  NastavRezim();

  fotka_ = text_ = 0;
  NastavTlacitkaMedii(true);
  NastavTlacitkaMedii(false);
  CTyp->clear();
  for (int i = 0; i < PocetDruhu; ++i) {
    const QPixmap ikona = Ikony ? Ikony->Ikony.value(i) : QPixmap();
    CTyp->addItem(QIcon(ikona), nazvy.Nazev(TTabulkaNazvu::NazevTypuMista, i));
  }
  CTyp->setCurrentIndex(0);
  std::unique_ptr<TUzel> kopie;
  // The clone must be taken before the fields are filled and the dialog runs, or it would not hold
  // the original state.
  if (rezim == EditorUprava) kopie.reset(uzel->Klon(oblast->Id));
  // The new id is set before VyplnPole, which shows it in the id field.
  if (rezim == EditorNovy) uzel->ZmenId(oblast->Uzly.NoveId());
  VyplnPole(nazvy);
  // When the position is shown in decimals, the seconds fields are filled as well, although their
  // panel is not in use.
  if (CZapis->currentIndex() == ZapisMinut)
    VyplnMinuty();
  else
    VyplnVteriny();
  MPoznamka->setPlainText(uzel->Poznamka());
  ZobrazFotku();
  ZobrazText();

  const TUkazateleNaData& media = *uzel->Media;
  QWidget* stranka = TSMapa;
  // Viewing opens on the photos when there are any or when there are no texts either, otherwise on
  // the texts. With 0 photos and 2 texts it is the text tab. A place of kind DruhTuristickaZnamka
  // opens on the text tab even when it has photos.
  if (rezim == EditorProhlizeni)
    stranka = media.PocetFotek() > 0 || media.PocetTextu() == 0
                  ? (uzel->Druh == DruhTuristickaZnamka ? TSText : TSFotka)
                  : TSText;
  {
    // Without the blocker the tab change could call PCDataChange and redraw before VytvorNahled
    // has built the map for this place.
    const QSignalBlocker ticho(PCData);
    PCData->setCurrentWidget(stranka);
  }
  // Such a place without attached texts shows its own Text in the text pane. This has to follow
  // ZobrazText, which hides the pane when there are no texts.
  if (uzel->Druh == DruhTuristickaZnamka && media.PocetTextu() == 0) {
    QStringList radky;
    TextDoRadku(uzel->Text, radky);
    if (!uzel->DalsiText.isEmpty()) radky.prepend(QString::fromUtf16(u"PRODEJNÍ MÍSTA:"));
    RtfText->hide();
    PText->show();
    MText->setPlainText(radky.join(u'\n'));
    MText->show();
  }
  VytvorNahled();
  PrekresliNahled();
  aktualizace_ = false;
  exec();
  // A timer still running must not fire after uzel_ is cleared below.
  THledani->stop();
  TPreview->stop();
  PBMapa->KresliNad = nullptr;

  if (rezim == EditorUprava && !Potvrzeno) uzel->Kopiruj(*kopie, true, oblast->Id);
  // Also needed after a cancel, because the place may have been changed and put back while the
  // area was in use by the preview.
  if (rezim != EditorProhlizeni) oblast->ZmenaSite();
  if (rezim != EditorProhlizeni && Potvrzeno) {
    qint32 id = uzel->Id;
    // The id changes only if the field holds a whole number that differs from the present one.
    if (TextNaCele(EID->text(), id) && id != uzel->Id) uzel->ZmenId(id);
    const QString poznamka = MPoznamka->toPlainText();
    // A note identical to the place's Text is not stored twice; the short note is then left empty.
    uzel->KratkaPoznamka = poznamka != uzel->Text ? poznamka : QString();
    uzel->Svy.SmazVse();
    uzel->Svy = svy_->Kopie(oblast->Id);
    // The list of ids is rebuilt from the attached media, so it matches them in content and order
    // after adding and deleting.
    uzel->IdMedii.clear();
    for (qint32 i = 0; i < uzel->Media->Pocet(); ++i) uzel->IdMedii << uzel->Media->Dej(i)->Id;
  }
  svy_.reset();
  uzel_ = nullptr;
  return Potvrzeno;
}

// Sets what can be edited in this mode. It must run before VyplnPole, which then narrows the
// name-above-pictogram box further according to the place.
void TFMisto::NastavRezim() {
  const bool novy = rezim_ == EditorNovy;
  const bool upravy = rezim_ != EditorProhlizeni;
  EID->setReadOnly(!novy);
  BMinID->setVisible(novy);
  BMaxID->setVisible(novy);
  for (QLineEdit* pole : {ENazev, EVyska, ESirka, EDelka}) pole->setReadOnly(!upravy);
  MPoznamka->setReadOnly(!upravy);
  SEDulezitost->setReadOnly(!upravy);
  Zapis->NastavJenProCteni(!upravy);
  for (QWidget* w : std::initializer_list<QWidget*>{CTyp, CBZobrazovatVysku, CBNazevNadPiktogramem,
                                                    EPohostin, BPridejSev, LVSvy})
    w->setEnabled(upravy);
  // No seam is selected yet; LVSvySelectItem enables these two once one is.
  BUpravSev->setEnabled(false);
  BOdstranSev->setEnabled(false);
  for (QWidget* w : {BImportujPrvni, BImportujPosledni, BStorno}) w->setVisible(upravy);
  // Media can be attached or detached only if the area has its data loaded.
  const bool media = upravy && oblast_->Data != nullptr;
  for (QWidget* w : {BPridejFotku, BSmazFotku, BPridejText, BSmazText}) w->setVisible(media);
  (upravy ? static_cast<QWidget*>(ENazev) : BOK)->setFocus();
}

void TFMisto::VyplnPole(const TNazvyKonstant&) {
  EID->setText(QString::number(uzel_->Id));
  ENazev->setText(uzel_->Jmeno);
  // A kind outside the list leaves nothing selected instead of picking a wrong one.
  CTyp->setCurrentIndex(uzel_->Druh >= 0 && uzel_->Druh < CTyp->count() ? uzel_->Druh : -1);
  const bool znamka = uzel_->Druh == DruhTuristickaZnamka;
  LCislo->setVisible(znamka);
  LVyska->setVisible(!znamka);
  // The maximum comes before the value, since a spin box clamps: an importance of 6 set under a
  // maximum of 5 would turn into 5.
  SEDulezitost->setMaximum(znamka ? 6 : 5);
  SEDulezitost->setValue(uzel_->Vyznam);
  EVyska->setText(Cislo(uzel_->Vyska));
  ESirka->setText(Cislo(uzel_->Sirka));
  EDelka->setText(Cislo(uzel_->Delka));
  CBZobrazovatVysku->setChecked(uzel_->ZobrazitVysku);
  EPohostin->setText(uzel_->CyklisteVitani);
  // Showing the elevation forces the name above the pictogram: the box is then ticked whatever the
  // place has stored, and locked.
  CBNazevNadPiktogramem->setChecked(uzel_->ZobrazitVysku || uzel_->NazevNadPiktogramem);
  CBNazevNadPiktogramem->setEnabled(!uzel_->ZobrazitVysku && rezim_ != EditorProhlizeni);
  LVSvy->clear();
  for (const auto& sev : *svy_) PridejRadekSvu(sev.get());
}

void TFMisto::PridejRadekSvu(TSev* sev) {
  auto* radek = new QTreeWidgetItem;
  // The row only borrows the seam, so svy_ must keep it alive as long as the row can be used.
  radek->setData(0, Qt::UserRole, QVariant::fromValue<void*>(sev));
  LVSvy->addTopLevelItem(radek);
  VyplnRadekSvu(radek);
}

void TFMisto::VyplnRadekSvu(QTreeWidgetItem* radek) {
  const auto* sev = static_cast<const TSev*>(radek->data(0, Qt::UserRole).value<void*>());
  const THlavickaOblasti* hlavicka =
      stat_ ? stat_->Hlavicky.NajdiHlavicku(sev->IdOblasti) : nullptr;
  // Without the state, or when it has no header for that area, the area's number stands in for its
  // name.
  radek->setText(1, hlavicka ? hlavicka->Jmeno : QString::number(sev->IdOblasti));
  radek->setText(2, QString::number(sev->IdUzlu));
}

void TFMisto::ZobrazFotku() {
  const TUkazateleNaData& media = *uzel_->Media;
  PFotka->setVisible(media.PocetFotek() > 0);
  const TData* d = media.DejFoto(fotka_);
  // There is no photo to draw when the place has none, so the name and note are emptied rather
  // than left from the previous one.
  if (!d) {
    ENazevFotky->clear();
    LPoznFotky->clear();
    return;
  }
  QPixmap obraz(IFoto->size());
  // The background takes the button colour, so whatever the photo does not cover blends into the
  // dialog.
  obraz.fill(palette().color(QPalette::Button));
  {
    QPainter malir(&obraz);
    d->Vykresli(malir, obraz.rect(), oblast_->Data.get());
  }
  IFoto->setPixmap(obraz);
  LFotkaNebudeZobrazena->setVisible(!oblast_->Data);
  ENazevFotky->setText(d->Soubor);
  LPoznFotky->setText(d->Poznamka);
}

void TFMisto::ZobrazText() {
  const TUkazateleNaData& media = *uzel_->Media;
  PText->setVisible(media.PocetTextu() > 0);
  const TData* d = media.DejText(text_);
  if (!d) {
    ENazevTextu->clear();
    LPoznTextu->clear();
    return;
  }
  // Both text widgets are hidden first, so that at most one shows, and neither when the item has
  // no text to display.
  MText->hide();
  RtfText->hide();
  const TZobrazenyText text = d->ZobrazText(oblast_->Data.get());
  if (text.Okno != TZobrazenyText::Zadne) {
    QPlainTextEdit* okno = text.Okno == TZobrazenyText::Prosty ? MText : RtfText;
    okno->setPlainText(text.Text);
    okno->show();
  }
  LTextNebudeZobrazen->setVisible(!oblast_->Data);
  ENazevTextu->setText(d->Soubor);
  LPoznTextu->setText(d->Poznamka);
}

void TFMisto::BOKClick() {
  // Viewing changes nothing, so it closes without checks. A failed check leaves the dialog open
  // after its message.
  if (rezim_ != EditorProhlizeni && !Zkontroluj()) return;
  Potvrzeno = true;
  accept();
}

void TFMisto::BStornoClick() { reject(); }

// Checks the fields' texts rather than the values already in the place, since a text that is no
// number can be seen only there. Each error shows its message and returns false.
bool TFMisto::Zkontroluj() {
  const TKontrolaMista k = ZkontrolujMisto({EID->text(), ENazev->text(), EVyska->text(),
                                            ESirka->text(), EDelka->text(), CTyp->currentIndex()},
                                           oblast_->Uzly, uzel_);
  switch (k.Chyba) {
    case TChybaMista::Zadna:
      return true;
    case TChybaMista::IDNevyplneno:
      return Chyba(Texty.IDNevyplneno), false;
    case TChybaMista::IDExistuje:
      return Chyba(Texty.IDExistuje), false;
    case TChybaMista::ChybnyNazev:
      return Chyba(Texty.ChybnyNazev), false;
    case TChybaMista::ChybnaVyska:
      return Chyba(Texty.ChybnaVyska), false;
    case TChybaMista::ChybnaSirka:
      return Chyba(Texty.ChybnaSirka), false;
    case TChybaMista::ChybnyDruh:
      return Chyba(Texty.ChybnyDruh), false;
    case TChybaMista::ChybnaDelka:
      return Chyba(Texty.ChybnaDelka), false;
    case TChybaMista::NeniCislo:
      return Chyba(NeniCislo(k.Text)), false;
  }
  return false;
}

void TFMisto::Chyba(const QString& text) {
  FZprava.Zobraz(text, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
}

// Escape while viewing acts as OK, so Otevri returns true. In the other modes it cancels, which
// restores an edited place.
void TFMisto::keyPressEvent(QKeyEvent* udalost) {
  if (udalost->key() != Qt::Key_Escape) return QDialog::keyPressEvent(udalost);
  if (rezim_ == EditorProhlizeni)
    BOKClick();
  else
    BStornoClick();
}

void TFMisto::VyplnMinuty() { Zapis->VyplnMinuty(); }

void TFMisto::VyplnVteriny() { Zapis->VyplnVteriny(); }

// Decimals need no refill, as ESirka and EDelka hold them already.
void TFMisto::VyplnZapis() {
  if (CZapis->currentIndex() == ZapisMinut)
    VyplnMinuty();
  else if (CZapis->currentIndex() == ZapisVterin)
    VyplnVteriny();
}

void TFMisto::CZapisChange() {
  // If the position cannot be converted to the chosen notation, the choice falls back to decimals.
  // Signals are blocked so that this does not call the handler again, and the panel below is
  // picked by the index that finally holds.
  if (!Zapis->Vypln(CZapis->currentIndex())) {
    const QSignalBlocker ticho(CZapis);
    CZapis->setCurrentIndex(ZapisDesetin);
  }
  Zapis->UkazPanel(CZapis->currentIndex(), PDesetiny);
}

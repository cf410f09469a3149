// The path editor's call, its scalar fields, end places, markings, type-ahead, checks and
// cancel.

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "admin/PoleCisel.h"
#include "admin/TextOblasti.h"
#include "admin/UpravaCesty.h"
#include "admin/VolneId.h"
#include "admin/okna/Cesta.h"
#include "admin/okna/FiltrKlaves.h"
#include "admin/okna/NahledMapy.h"
#include "admin/okna/PolePoznamky.h"
#include "admin/okna/SeznamBodu.h"
#include "admin/okna/SeznamMist.h"
#include "mapview/Mapa.h"
#include "model/Hrana.h"
#include "model/Prvky.h"
#include "model/Uzel.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "platform/CisloText.h"
#include "route/IkonyMist.h"
#include "route/profil/Profil.h"

namespace {

// A symbol's index is the first index plus the value, and values with a symbol start at 1. Hiking
// markings thus use 102 to 112, ski markings 114 to 122 and path classes 123 to 132, without
// overlap.
constexpr qint32 PrvniIkonaPesi = 101;
constexpr qint32 PrvniIkonaLyze = 113;
constexpr qint32 PrvniIkonaTypu = 122;
// Counts class 0, which has no symbol, so classes run from 0 to 10; the marking counts below start
// from 1.
constexpr qint32 PocetTypuCest = 11;
constexpr qint32 PocetZnaceniPesi = 11;
constexpr qint32 PocetZnaceniLyze = 9;

// The letters that tick the hiking and the ski marking rows, by row.
const QString PismenaPesi = QString::fromUtf16(u"čmzž\0\0\0\0n", 9);
// A letter's position is its row: z at position 2 ticks the third row, value 3. Seven letters
// serve nine ski rows, so the last two have none.
const QString PismenaLyze = QString::fromUtf16(u"čmzbaut");

}  // namespace

// Runs the dialog for one path and returns when it closes. The arguments are stored first because
// the filling methods read them from the members, and FormShow fills the fields once exec shows
// the window. Without an area or a path it returns false and changes nothing.
bool TFCesta::Otevri(char rezim, TOblast* oblast, TStat* stat, THrana* hrana,
                     TNazvyKonstant nazvy) {
  if (!oblast || !hrana) return false;
  vysledek_ = false;
  Nahled->ZrusMys();
  rezim_ = rezim;
  oblast_ = oblast;
  stat_ = stat;
  hrana_ = hrana;
  nazvy_ = std::move(nazvy);
  NastavRezim();
  // Taken before anything is edited, since a cancelled edit is hung back from it.
  zaveseni_ = std::make_unique<TZaveseniCesty>(*hrana);
  // If the highest ID found is 41, the new path gets 42. The path itself is passed along because
  // it is already in the list.
  if (rezim == EditorNovy) hrana->Id = oblast->Hrany.NejvyssiId(hrana) + 1;
  // Only an edit needs the copy: to restore the path on cancel and to compare its ends in
  // Zkontroluj.
  if (rezim == EditorUprava) kopie_.reset(hrana->Klon());
  NaplnTypy();
  NaplnZnaceni(LVZnaceniSport, RodinaLyze);
  NaplnZnaceni(LVZnaceniPesi, RodinaPesi);
  if (rezim == EditorNovy) {
    // A new path may not be ready for a preview, and the pictures of the previous run would then
    // stay in view.
    Nahled->Vymaz();
    obrazProfilu_ = QImage(IProfil->size(), QImage::Format_RGB32);
    obrazProfilu_.fill(palette().color(QPalette::Window));
    IProfil->setPixmap(QPixmap::fromImage(obrazProfilu_));
  }
  exec();
  // Stays true until FormShow of the next run has finished, so filling the lists in between is not
  // taken for edits.
  plneni_ = true;
  if (!vysledek_ && rezim != EditorProhlizeni) {
    // The path is detached from the places it was moved to before the old values return, and only
    // then hung back where it was. The other order would lose track of the edited ends. A new path
    // is left detached.
    TZaveseniCesty::Odves(*hrana);
    if (rezim == EditorUprava) {
      hrana->Kopiruj(*kopie_, true);
      zaveseni_->Obnov(*hrana);
      // The preview measured the area's box with the shape as edited, an imported one too.
      oblast->SpoctiHranice();
    }
  }
  // Its length, class, markings or profile changed, or were put back as they were.
  if (rezim != EditorProhlizeni) oblast->ZmenaSite();
  // Cached legs may run over the path as it was: its ends, length or class.
  if (vysledek_ && rezim != EditorProhlizeni) oblast->Useky->SmazVse();
  // The route and profile were built on this path, so they are dropped before the caller gets it
  // back.
  UkonciVolani();
  return vysledek_;
}

void TFCesta::UkonciVolani() {
  kopie_.reset();
  zaveseni_.reset();
  trasa_.reset();
  profil_.reset();
  Nahled->Zrus();
}

// The ID can be typed only for a new path. View-only mode makes the text fields read-only, so
// their text can still be selected and copied, disables the lists and leaves OK as the single
// closing button.
void TFCesta::NastavRezim() {
  const bool novy = rezim_ == EditorNovy;
  const bool jenProhlizeni = rezim_ == EditorProhlizeni;
  EID->setReadOnly(!novy);
  BMinID->setVisible(novy);
  BMaxID->setVisible(novy);
  for (QWidget* w :
       std::initializer_list<QWidget*>{CUzel1, CUzel2, CTyp, CSpecialniCesta, LVTvar, LVProfil})
    w->setEnabled(!jenProhlizeni);
  EDelka->setReadOnly(jenProhlizeni);
  ECislaTras->setReadOnly(jenProhlizeni);
  MPoznamka->setReadOnly(jenProhlizeni);
  for (QWidget* w : {PTvarOvladani, PProfilOvladani, PImport, static_cast<QWidget*>(BStorno)})
    w->setVisible(!jenProhlizeni);
  Nahled->JenProhlizeni = jenProhlizeni;
  PCData->setCurrentWidget(TSTvar);
}

// Rows are added in the order of the values, so a row index is the stored value: FormShow selects
// by it and CTypSelect stores it without conversion.
void TFCesta::NaplnTypy() {
  CTyp->clear();
  for (qint32 i = 0; i < PocetTypuCest; ++i)
    CTyp->addItem(i == 0 ? QIcon() : IkonaSymbolu(Ikony, PrvniIkonaTypu + i),
                  nazvy_.Nazev(TTabulkaNazvu::NazevTypuCesty, i));
  CTyp->setCurrentIndex(0);
  CSpecialniCesta->clear();
  for (qint32 i = 0; i < 4; ++i)
    CSpecialniCesta->addItem(nazvy_.Nazev(TTabulkaNazvu::NazevSpecialniCesty, i));
  CSpecialniCesta->setCurrentIndex(0);
}

// View-only mode lists just the markings the path has, without check boxes. Otherwise all values
// from 1 up get a row, so row r stands for value r + 1, which ZaskrtniZnaceni and PrevezmiZnaceni
// depend on.
void TFCesta::NaplnZnaceni(QListWidget* seznam, qint32 rodina) {
  const bool lyze = rodina == RodinaLyze;
  const TTabulkaNazvu tabulka =
      lyze ? TTabulkaNazvu::NazevZnaceniLyze : TTabulkaNazvu::NazevZnaceniPesi;
  const qint32 prvniIkona = lyze ? PrvniIkonaLyze : PrvniIkonaPesi;
  // Setting check states would send itemChanged for rows still being built.
  const QSignalBlocker ticho(seznam);
  seznam->clear();
  auto pridej = [&](qint32 hodnota, bool zaskrtavaci) {
    auto* polozka = new QListWidgetItem(IkonaSymbolu(Ikony, prvniIkona + hodnota),
                                        nazvy_.Nazev(tabulka, hodnota), seznam);
    if (zaskrtavaci) {
      polozka->setFlags(polozka->flags() | Qt::ItemIsUserCheckable);
      polozka->setCheckState(Qt::Unchecked);
    }
  };
  if (rezim_ == EditorProhlizeni) {
    for (const qint32 v : *hrana_->SeznamZnaceni(rodina)) pridej(v, false);
    return;
  }
  const qint32 pocet = lyze ? PocetZnaceniLyze : PocetZnaceniPesi;
  for (qint32 v = 1; v <= pocet; ++v) pridej(v, true);
}

void TFCesta::showEvent(QShowEvent* udalost) {
  QDialog::showEvent(udalost);
  // A spontaneous show comes from the window system, such as after minimizing; filling again then
  // would be needless and would reset the fields' state.
  if (!udalost->spontaneous()) FormShow();
}

// Copies the path into the fields with plneni_ raised, so the change handlers do not write
// half-filled data back. The marking rows must exist already; Otevri makes them before exec.
void TFCesta::FormShow() {
  plneni_ = true;
  EID->setText(CeleNaText(hrana_->Id));
  NaplnMista(1);
  NaplnMista(2);
  EDelka->setText(CisloNaText(hrana_->Delka));
  CTyp->setCurrentIndex(hrana_->TypCesty);
  CSpecialniCesta->setCurrentIndex(hrana_->Druh);
  MPoznamka->setPlainText(hrana_->Poznamka);
  ECislaTras->setText(hrana_->Oznaceni);
  if (rezim_ != EditorProhlizeni) {
    ZaskrtniZnaceni(LVZnaceniSport, RodinaLyze);
    ZaskrtniZnaceni(LVZnaceniPesi, RodinaPesi);
  }
  LVProfil->Napln(*hrana_->Profil);
  LVTvar->Napln(*hrana_->Tvar);
  if (PripravenaKNahledu()) ObnovNahled();
  plneni_ = false;
  (rezim_ == EditorProhlizeni ? static_cast<QWidget*>(BOK) : CTyp)->setFocus();
}

// Value 3 ticks row 2. Values without a row are passed over, which keeps item() from returning
// null.
void TFCesta::ZaskrtniZnaceni(QListWidget* seznam, qint32 rodina) {
  const QSignalBlocker ticho(seznam);
  for (const qint32 v : *hrana_->SeznamZnaceni(rodina))
    if (v >= 1 && v <= seznam->count()) seznam->item(v - 1)->setCheckState(Qt::Checked);
}

void TFCesta::NaplnMista(qint32 konec) {
  QComboBox* seznam = konec == 1 ? CUzel1 : CUzel2;
  TUzel* vlastni = hrana_->Uzel(konec);
  const QSignalBlocker ticho(seznam);
  seznam->setCurrentIndex(-1);
  // Viewing needs just the path's own place, so a list not filled yet gets that one item instead
  // of all places. A list filled by an earlier edit goes on to SrovnejMista.
  if (rezim_ == EditorProhlizeni && seznam->count() <= 1) {
    seznam->clear();
    if (!vlastni) return;
    seznam->addItem(QString());
    NastavPolozku(seznam, 0, vlastni, Ikony);
    seznam->setCurrentIndex(0);
    return;
  }
  SrovnejMista(seznam, oblast_->Uzly, vlastni, Ikony);
}

// The leading :: picks the free function; without it the method would find itself by name.
qint32 TFCesta::NejnizsiVolneId() { return ::NejnizsiVolneId(oblast_->Hrany); }

// The number read goes straight into the path. Whether the field is empty is judged by Zkontroluj
// from the text.
void TFCesta::EIDChange() {
  if (plneni_ || CtiCeleNeboNic(EID->text(), hrana_->Id)) return;
  FZprava.Zobraz(NeniCislo(EID->text()), TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
}

void TFCesta::BMinIDClick() { EID->setText(CeleNaText(NejnizsiVolneId())); }

void TFCesta::BMaxIDClick() { EID->setText(CeleNaText(oblast_->Hrany.NejvyssiId(hrana_) + 1)); }

void TFCesta::CUzel1Select() { VyberKonec(1); }
void TFCesta::CUzel2Select() { VyberKonec(2); }

// Ends the pending type-ahead preview first, because ObnovNahled draws it right here and a later
// timer would repeat the work.
void TFCesta::VyberKonec(qint32 konec) {
  QComboBox* seznam = konec == 1 ? CUzel1 : CUzel2;
  if (plneni_ || seznam->currentIndex() < 0) return;
  cekaNahled_ = false;
  THledani->stop();
  TUzel* uzel = MistoPolozky(seznam, seznam->currentIndex());
  if (!uzel) return;
  PresunKonec(*oblast_, *hrana_, konec, uzel);
  ObnovNahled();
}

// Compares pointers, so places that share a name are told apart.
void TFCesta::VyberMisto(QComboBox* seznam, const TUzel* uzel) {
  const QSignalBlocker ticho(seznam);
  for (int i = 0; i < seznam->count(); ++i)
    if (MistoPolozky(seznam, i) == uzel) {
      seznam->setCurrentIndex(i);
      return;
    }
  seznam->setCurrentIndex(-1);
}

void TFCesta::EDelkaChange() {
  // Typing .5 gives 0.5: the lone point becomes "0." with the cursor behind it. Signals are
  // blocked so that setText does not call this handler again.
  if (EDelka->text() == QLatin1String(".")) {
    const QSignalBlocker ticho(EDelka);
    EDelka->setText(QStringLiteral("0."));
    EDelka->setCursorPosition(2);
  }
  if (plneni_ || rezim_ == EditorProhlizeni) return;
  double delka = 0;
  // An empty or unfinished number is passed over without a message, as it is normal while typing;
  // the path keeps the last length read.
  if (EDelka->text().isEmpty() || !TextNaCislo(EDelka->text(), delka)) return;
  hrana_->Delka = delka;
  // The profile depends on the length, so it is taken over and computed again.
  if (PrevezmiProfil() && PripravenaKNahledu()) VykresliNahled();
}

void TFCesta::CTypSelect() {
  if (plneni_) return;
  hrana_->TypCesty = CTyp->currentIndex();
  PrekresliPripravenou();
}

void TFCesta::CSpecialniCestaSelect() {
  if (plneni_) return;
  hrana_->Druh = CSpecialniCesta->currentIndex();
  PrekresliPripravenou();
}

void TFCesta::PrekresliPripravenou() {
  if (PripravenaKNahledu()) VykresliNahled();
}

void TFCesta::MPoznamkaChange() {
  // Called ahead of the guard, so it also handles the text FormShow puts in.
  const QString poznamka = UpravPoznamku(*MPoznamka);
  if (plneni_ || rezim_ == EditorProhlizeni) return;
  hrana_->Poznamka = poznamka;
}

void TFCesta::ECislaTrasChange() {
  if (plneni_ || rezim_ == EditorProhlizeni) return;
  // The key filter sees what is typed, not what is pasted.
  hrana_->Oznaceni = TextOblasti(ECislaTras->text());
  if (PripravenaKNahledu()) TPreview->start();
}

void TFCesta::LVZnaceniPesiChange() { PrevezmiZnaceni(LVZnaceniPesi, RodinaPesi); }
void TFCesta::LVZnaceniSportChange() { PrevezmiZnaceni(LVZnaceniSport, RodinaLyze); }

// The list is rebuilt from the ticks, and the first ticked value is also set as the single
// marking, 0 when none is ticked. Rows 1 and 4 ticked, counted from 0, give the list 2, 5 and the
// marking 2.
void TFCesta::PrevezmiZnaceni(QListWidget* seznam, qint32 rodina) {
  if (plneni_ || rezim_ == EditorProhlizeni) return;
  TZnaceni& znaceni = *hrana_->SeznamZnaceni(rodina);
  znaceni.clear();
  hrana_->NastavZnaceni(rodina, 0);
  for (int i = 0; i < seznam->count(); ++i)
    if (seznam->item(i)->checkState() == Qt::Checked) {
      znaceni.append(i + 1);
      if (hrana_->Znaceni(rodina) == 0) hrana_->NastavZnaceni(rodina, i + 1);
    }
  PrekresliPripravenou();
}

void TFCesta::ZnaceniKeyPress(QListWidget* seznam, const QString& znak, const QString& pismena) {
  // The zero character is refused because it fills the places of hiking rows without a letter; it
  // would otherwise tick the first of them.
  if (rezim_ == EditorProhlizeni || znak.size() != 1 || znak[0] == QChar(0)) return;
  const qsizetype radek = pismena.indexOf(znak[0]);
  if (radek < 0 || radek >= seznam->count()) return;
  QListWidgetItem* polozka = seznam->item(int(radek));
  // Fires itemChanged, through which PrevezmiZnaceni stores the change.
  polozka->setCheckState(polozka->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// Collects letters typed with pauses under 2 seconds and selects the first item starting with
// them, whatever the case: p, then r, looks for "pr". With no match the selection stays, and the
// letters remain until the timer clears them.
void TFCesta::CTypKeyPress(QComboBox* seznam, const QString& znak) {
  THledani->stop();
  cekaNahled_ = seznam == CUzel1 || seznam == CUzel2;
  hledani_ += znak.toLower();
  for (int i = 0; i < seznam->count(); ++i)
    if (seznam->itemText(i).toLower().startsWith(hledani_)) {
      seznam->setCurrentIndex(i);
      // setCurrentIndex does not send activated, so the matching handler is called by hand.
      if (seznam == CUzel1)
        CUzel1Select();
      else if (seznam == CUzel2)
        CUzel2Select();
      else if (seznam == CTyp)
        CTypSelect();
      else
        CSpecialniCestaSelect();
      break;
    }
  // Started last, because VyberKonec stops the timer on the way.
  THledani->start();
}

void TFCesta::THledaniTimer() {
  THledani->stop();
  hledani_.clear();
  if (cekaNahled_) ObnovNahled();
}

bool TFCesta::eventFilter(QObject* objekt, QEvent* udalost) {
  // Moving to another field ends the search, so its letters do not carry over into the next list.
  if (udalost->type() == QEvent::FocusIn && objekt != MPoznamka && objekt != EID) THledaniTimer();
  if (udalost->type() == QEvent::MouseMove &&
      (objekt == LVZnaceniPesi->viewport() || objekt == LVZnaceniSport->viewport()))
    Nahled->MysNad = false;
  if (udalost->type() != QEvent::KeyPress) return QDialog::eventFilter(objekt, udalost);
  auto* klavesa = static_cast<QKeyEvent*>(udalost);
  const QString znak = klavesa->text();
  // Control characters lie below 32 and skip this block, so Backspace and copy keys still work.
  if (objekt == ECislaTras && znak.size() == 1 && znak[0].unicode() >= 32) {
    QChar z = znak[0];
    if (z >= u'a' && z <= u'z') z = z.toUpper();
    const bool smi = (z >= u'0' && z <= u'9') || (z >= u'A' && z <= u'Z') || z == u'-' || z == u' ';
    // The capital goes in by hand and the original key is swallowed: a enters A, A passes by
    // itself, and á is refused.
    if (smi && z != znak[0] && !ECislaTras->isReadOnly()) ECislaTras->insert(QString(z));
    return !smi || z != znak[0];
  }
  // Swallowing Enter keeps line breaks out of the note; other keys go on to it.
  if (objekt == MPoznamka)
    return klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter;
  if (objekt == LVZnaceniPesi) ZnaceniKeyPress(LVZnaceniPesi, znak, PismenaPesi);
  if (objekt == LVZnaceniSport) ZnaceniKeyPress(LVZnaceniSport, znak, PismenaLyze);
  if (auto* seznam = qobject_cast<QComboBox*>(objekt);
      seznam && znak.size() == 1 && znak[0].isPrint()) {
    // The combo box's own search by letter would choose again; the type-ahead does it all.
    CTypKeyPress(seznam, znak);
    return true;
  }
  return QDialog::eventFilter(objekt, udalost);
}

// Finishes a search still waiting for its timer, so the preview is up to date before the checks.
void TFCesta::BOKClick() {
  THledani->stop();
  hledani_.clear();
  if (cekaNahled_) ObnovNahled();
  Zkontroluj();
}

void TFCesta::Zkontroluj() {
  if (rezim_ != EditorProhlizeni) {
    // The emptiness of the ID field is passed separately, since the number in the path cannot show
    // it.
    const TChybaCesty chyba = ZkontrolujCestu(oblast_->Hrany, *hrana_, !EID->text().isEmpty());
    const QString* zprava = nullptr;
    switch (chyba) {
      case TChybaCesty::Zadna:
        break;
      case TChybaCesty::IDNevyplneno:
        zprava = &Texty.IDNevyplneno;
        break;
      case TChybaCesty::IDExistuje:
        zprava = &Texty.IDExistuje;
        break;
      case TChybaCesty::NezvolenaMista:
        zprava = &Texty.NezvolenaMista;
        break;
      case TChybaCesty::StejnaMista:
        zprava = &Texty.StejnaMista;
        break;
      case TChybaCesty::ChybnaDelka:
        zprava = &Texty.ChybnaDelka;
        break;
      case TChybaCesty::ChybnyProfil:
        zprava = &Texty.ChybnyProfil;
        break;
    }
    if (zprava) {
      FZprava.Zobraz(*zprava, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
      return;
    }
  }
  // Only an edit that moved an end can put saved routes at odds with the path, so just then are
  // they looked at.
  if (rezim_ == EditorUprava &&
      (hrana_->Uzel(1) != kopie_->Uzel(1) || hrana_->Uzel(2) != kopie_->Uzel(2))) {
    if (!oblast_->Trasy) oblast_->NactiTrasy(QString(), nullptr, &prubeh_, 100);
    Progress->setValue(0);
    // The routes may still be absent after the attempt to read them; the text then stays empty and
    // no question is asked.
    const QString trasy = oblast_->Trasy ? TrasySCestou(*oblast_->Trasy, hrana_->Id) : QString();
    if (!trasy.isEmpty()) {
      QString dotaz = Texty.UpravCestuVarovani;
      dotaz.replace(u'#', trasy);
      // No goes back to the open editor with the changes kept in the path.
      if (FZprava.Zobraz(dotaz, TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNe) == TFZprava::Ne)
        return;
      // They name the path at its old ends; read again from the file when next needed.
      oblast_->Trasy.reset();
    }
  }
  // Otevri judges by this flag, not by the result of exec, so it has to be set before the dialog
  // closes.
  vysledek_ = true;
  accept();
}

// Names the base class because the dialog's own reject calls this method; a plain reject() would
// recurse without end.
void TFCesta::BStornoClick() { QDialog::reject(); }

void TFCesta::reject() {
  if (rezim_ == EditorProhlizeni)
    BOKClick();
  else
    BStornoClick();
}

// Both accept and reject pass through here, so no timer is left to draw after UkonciVolani has
// dropped the route and profile.
void TFCesta::done(int vysledek) {
  THledani->stop();
  TPreview->stop();
  QDialog::done(vysledek);
}

void TFCesta::wheelEvent(QWheelEvent* udalost) { Nahled->Kolecko(udalost); }

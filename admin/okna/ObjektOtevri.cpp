// The map object editor's call, its fields, class, kind and label mode, type-ahead and checks.

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "admin/PoleCisel.h"
#include "admin/TextOblasti.h"
#include "admin/VolneId.h"
#include "admin/okna/FiltrKlaves.h"
#include "admin/okna/NahledMapy.h"
#include "admin/okna/Objekt.h"
#include "admin/okna/PolePoznamky.h"
#include "admin/okna/SeznamBodu.h"
#include "model/Entita.h"
#include "model/Prvky.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "platform/CisloText.h"

namespace {

// The number of names NaplnDruhy reads from each kind table. The row in CDruh is the number stored
// in the object's Typ, so the tables and these counts must agree.
constexpr qint32 PocetPlosnychDruhu = 20;
constexpr qint32 PocetLiniovychDruhu = 12;

}  // namespace

// Sets up the state and both lists, then blocks in exec(). The fields themselves are filled by
// FormShow when the dialog appears, and from then on the handlers write straight into entita.
bool TFObjekt::Otevri(char rezim, TOblast* oblast, TStat* stat, TEntita* entita,
                      TNazvyKonstant nazvy, const TIkonyMist* ikony) {
  // Without an area or an object nothing is touched, and the caller sees the same false as after a
  // cancel.
  if (!oblast || !entita) return false;
  vysledek_ = false;
  Nahled->ZrusMys();
  rezim_ = rezim;
  oblast_ = oblast;
  stat_ = stat;
  entita_ = entita;
  nazvy_ = std::move(nazvy);
  ikony_ = ikony;
  NastavRezim();
  // Needs oblast_ set above, and relies on the new object being the last one, which NoveId leaves
  // out of its search.
  if (rezim == EditorNovy) entita->Id = NoveId();
  // Taken before a handler can change the object. Only edit mode has a copy to go back to; after a
  // cancelled new object the caller learns of it just from the false result.
  if (rezim == EditorUprava) kopie_.reset(TEntita::Klon(*entita));
  {
    const QSignalBlocker ticho(CTyp);
    CTyp->clear();
    for (qint32 i = 0; i < 2; ++i) CTyp->addItem(nazvy_.Nazev(TTabulkaNazvu::NazevTypuEntity, i));
    CTyp->setCurrentIndex(0);
  }
  // Picks its table by the object's class, so it must come after entita_ is set.
  NaplnDruhy();
  if (rezim == EditorNovy) Nahled->Vymaz();
  exec();
  // From here until the next FormShow the guarded handlers ignore changes to the fields, so
  // refilling a list or field can't write into an object.
  plneni_ = true;
  if (rezim == EditorUprava && !vysledek_) {
    entita->Kopiruj(*kopie_, true);
    oblast->ZmenaSite();
  }
  kopie_.reset();
  Nahled->Zrus();
  ikony_ = nullptr;
  return vysledek_;
}

// Only a new object may have its ID typed. The text fields turn read-only instead of disabled, so
// their text can still be selected and copied when looking at an object.
void TFObjekt::NastavRezim() {
  const bool novy = rezim_ == EditorNovy;
  const bool jenProhlizeni = rezim_ == EditorProhlizeni;
  EID->setReadOnly(!novy);
  BMinID->setVisible(novy);
  BMaxID->setVisible(novy);
  for (QWidget* w : std::initializer_list<QWidget*>{CTyp, CDruh, RBNazevNezobrazovat,
                                                    RBNazevVodorovne, RBNazevRotovane, LVTvar})
    w->setEnabled(!jenProhlizeni);
  ENazev->setReadOnly(jenProhlizeni);
  MPoznamka->setReadOnly(jenProhlizeni);
  PTvarOvladani->setVisible(!jenProhlizeni);
  BStorno->setVisible(!jenProhlizeni);
  Nahled->JenProhlizeni = jenProhlizeni;
}

void TFObjekt::showEvent(QShowEvent* udalost) {
  QDialog::showEvent(udalost);
  // Spontaneous show events come from the window system, such as when a minimized window returns;
  // filling the fields again then would disturb an edit in progress.
  if (!udalost->spontaneous()) FormShow();
}

void TFObjekt::FormShow() {
  plneni_ = true;
  EID->setText(CeleNaText(entita_->Id));
  // The names cross here: the row of CTyp is the object's Druh, and the row of CDruh is its Typ.
  CTyp->setCurrentIndex(entita_->Druh);
  CDruh->setCurrentIndex(entita_->Typ);
  MPoznamka->setPlainText(entita_->Text);
  ENazev->setText(entita_->Jmeno);
  NastavPopis();
  LVTvar->Napln(*entita_->Body);
  // Reading the buttons back turns a mode they can't show into one they can: 0 or 5 becomes
  // PopisZadny. An object without points keeps its stored mode until the label or kind is changed.
  if (entita_->Body->Pocet() > 0) PrevezmiPopis();
  // The map has to exist first, since PrekresliNahled does nothing without one.
  VytvorNahled();
  PrekresliNahled();
  plneni_ = false;
  (rezim_ == EditorProhlizeni ? static_cast<QWidget*>(BOK) : ENazev)->setFocus();
}

// The last object is skipped by i + 1, so an area with only the new object gives 0, and others
// with IDs 3 and 7 give 8.
qint32 TFObjekt::NoveId() {
  qint32 nejvyssi = -1;
  const QList<TEntita*> objekty = Prvky(oblast_->Entity);
  for (qsizetype i = 0; i + 1 < objekty.size(); ++i)
    if (objekty[i]) nejvyssi = qMax(nejvyssi, objekty[i]->Id);
  return nejvyssi + 1;
}

// The leading :: is needed because the method hides the free function of the same name.
qint32 TFObjekt::NejnizsiVolneId() { return ::NejnizsiVolneId(oblast_->Entity); }

void TFObjekt::NaplnDruhy() {
  const bool linie = entita_->Druh == EntitaLinie;
  const QSignalBlocker ticho(CDruh);
  CDruh->clear();
  for (qint32 i = 0; i < (linie ? PocetLiniovychDruhu : PocetPlosnychDruhu); ++i)
    CDruh->addItem(nazvy_.Nazev(
        linie ? TTabulkaNazvu::NazevLinioveEntity : TTabulkaNazvu::NazevPlosneEntity, i));
  CDruh->setCurrentIndex(0);
}

void TFObjekt::NastavPopis() {
  const quint8 zpusob = entita_->ZpusobPopisu;
  for (QRadioButton* b : {RBNazevNezobrazovat, RBNazevVodorovne, RBNazevRotovane}) {
    // Checking none of them needs the group's exclusivity off for a moment.
    b->setAutoExclusive(false);
    b->setChecked(false);
  }
  // Modes 0 and 1 both show as no label; a mode above PopisPodelLinie leaves all three buttons
  // unchecked.
  if (zpusob <= PopisZadny) RBNazevNezobrazovat->setChecked(true);
  if (zpusob == PopisVodorovne) RBNazevVodorovne->setChecked(true);
  if (zpusob == PopisPodelLinie) RBNazevRotovane->setChecked(true);
  for (QRadioButton* b : {RBNazevNezobrazovat, RBNazevVodorovne, RBNazevRotovane})
    b->setAutoExclusive(true);
}

void TFObjekt::PrevezmiPopis() {
  entita_->ZpusobPopisu = RBNazevRotovane->isChecked()    ? PopisPodelLinie
                          : RBNazevVodorovne->isChecked() ? PopisVodorovne
                                                          : PopisZadny;
}

// Stores the default before NastavPopis, which reads it from the object. The old plneni_ is put
// back instead of false, so a call made during filling doesn't end the filling early.
void TFObjekt::VychoziPopis() {
  entita_->ZpusobPopisu = VychoziZpusobPopisu(entita_->Druh, entita_->Typ);
  const bool plneni = plneni_;
  plneni_ = true;
  NastavPopis();
  plneni_ = plneni;
}

void TFObjekt::CTypSelect() {
  if (plneni_) return;
  // With nothing chosen the index is -1, which would become 255 in a quint8. The class is stored
  // before NaplnDruhy because that reads it, and the kind is then taken from the new list.
  entita_->Druh = quint8(qMax(0, CTyp->currentIndex()));
  NaplnDruhy();
  entita_->Typ = CDruh->currentIndex();
  VychoziPopis();
  PrekresliNahled();
}

void TFObjekt::CDruhSelect() {
  if (plneni_) return;
  entita_->Typ = qMax(0, CDruh->currentIndex());
  VychoziPopis();
  PrekresliNahled();
}

// Each letter lengthens the searched prefix and restarts the wait. With the rows Les and Louka,
// "l" picks Les and "lo" moves on to Louka. A prefix that matches nothing leaves the choice alone,
// and stays until the timer clears it.
void TFObjekt::CDruhKeyPress(QComboBox* seznam, const QString& znak) {
  THledani->stop();
  hledani_ += znak.toLower();
  for (int i = 0; i < seznam->count(); ++i)
    if (seznam->itemText(i).toLower().startsWith(hledani_)) {
      if (i != seznam->currentIndex()) seznam->setCurrentIndex(i);
      break;
    }
  hledanyVyber_ = seznam;
  THledani->start();
}

void TFObjekt::THledaniTimer() {
  // Also called when CDruh loses focus, where an idle timer means no letters are waiting. THledani
  // must therefore be a repeating timer: a single-shot one is already inactive when it signals.
  if (!THledani->isActive()) return;
  THledani->stop();
  hledani_.clear();
  // The choice is taken in the list it was typed in: a class typed in CTyp gives its kinds.
  if (hledanyVyber_ == CTyp)
    CTypSelect();
  else
    CDruhSelect();
}

void TFObjekt::RBNazevNezobrazovatClick() {
  if (plneni_) return;
  PrevezmiPopis();
  PrekresliNahled();
}

void TFObjekt::EIDChange() {
  // A readable number goes into the object at once; Zkontroluj later compares that stored Id, not
  // the text.
  if (plneni_ || CtiCeleNeboNic(EID->text(), entita_->Id)) return;
  FZprava.Zobraz(NeniCislo(EID->text()), TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
}

void TFObjekt::ENazevChange() {
  if (plneni_) return;
  entita_->Jmeno = TextOblasti(ENazev->text());
  // Restarted by each change, so the map is redrawn once typing pauses and not for every letter.
  TPreview->stop();
  TPreview->start();
}

void TFObjekt::MPoznamkaChange() {
  // Runs during filling too, so a loaded note is shown in its tidied form; only the write into the
  // object waits for the user.
  const QString poznamka = UpravPoznamku(*MPoznamka);
  if (!plneni_) entita_->Text = poznamka;
}

void TFObjekt::BMinIDClick() { EID->setText(CeleNaText(NejnizsiVolneId())); }
void TFObjekt::BMaxIDClick() { EID->setText(CeleNaText(NoveId())); }

bool TFObjekt::eventFilter(QObject* objekt, QEvent* udalost) {
  if (objekt == CDruh && udalost->type() == QEvent::FocusIn) {
    THledani->stop();
    hledani_.clear();
  }
  // Leaving the list takes a typed choice at once instead of waiting for the timer.
  if (objekt == CDruh && udalost->type() == QEvent::FocusOut) THledaniTimer();
  if ((objekt == MPoznamka->viewport() && udalost->type() == QEvent::MouseMove) ||
      ((objekt == CTyp || objekt == CDruh) && udalost->type() == QEvent::MouseButtonPress))
    Nahled->MysNad = false;
  if (udalost->type() != QEvent::KeyPress) return QDialog::eventFilter(objekt, udalost);
  auto* klavesa = static_cast<QKeyEvent*>(udalost);
  // Enter is swallowed, so no line break can be typed into the note; other keys go on to the memo.
  // Pasted breaks don't come this way and are left to MPoznamkaChange.
  if (objekt == MPoznamka)
    return klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter;
  const QString znak = klavesa->text();
  if (auto* seznam = qobject_cast<QComboBox*>(objekt);
      seznam && znak.size() == 1 && znak[0].isPrint()) {
    // The combo box's own search by letter would choose again; the type-ahead does it all.
    CDruhKeyPress(seznam, znak);
    return true;
  }
  return QDialog::eventFilter(objekt, udalost);
}

void TFObjekt::BOKClick() { Zkontroluj(); }

// An empty ID is recognised from the field's text, a duplicate from the stored Id. The object is
// already in the area's list, so it is skipped by its pointer. A failed check returns with the
// dialog open.
void TFObjekt::Zkontroluj() {
  if (rezim_ != EditorProhlizeni) {
    const QString* zprava = nullptr;
    if (EID->text().isEmpty())
      zprava = &Texty.IDNevyplneno;
    else
      for (const TEntita* jina : Prvky(oblast_->Entity))
        if (jina && jina != entita_ && jina->Id == entita_->Id) {
          zprava = &Texty.IDExistuje;
          break;
        }
    if (zprava) {
      FZprava.Zobraz(*zprava, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
      return;
    }
  }
  vysledek_ = true;
  accept();
}

// Must name the base class: this class's own reject() calls BStornoClick, and the two would call
// each other without end.
void TFObjekt::BStornoClick() { QDialog::reject(); }

void TFObjekt::reject() {
  if (rezim_ == EditorProhlizeni)
    BOKClick();
  else
    BStornoClick();
}

// Both accept and reject end here, so neither timer can fire into a closed dialog.
void TFObjekt::done(int vysledek) {
  THledani->stop();
  TPreview->stop();
  QDialog::done(vysledek);
}

void TFObjekt::wheelEvent(QWheelEvent* udalost) { Nahled->Kolecko(udalost); }

// The service log window's logs: the list of the diary folder's logs, switching, new, save,
// save as, removal and closing.

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "diary/okna/Servis.h"
#include "diary/okna/Ulozit.h"
#include "diary/soubory/CteniZaznamu.h"
#include "komponenty/Komponenty.h"
#include "model/Slozky.h"
#include "model/Texty.h"
#include "model/Zprava.h"

namespace {

const QString Pripona = QStringLiteral(".svs");

QString Nahrad(const QString& text, const QString& hodnota) {
  return NahradPrvni(text, QStringLiteral("#"), hodnota);
}

void Chyba(const QString& zprava) {
  FZprava.Zobraz(zprava, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
}

}  // namespace

QString TFServis::Soubor() const { return SlozkaDeniku() + NazevServisu; }

// Being stored means having a selected entry in the box. Code that moves the selection therefore
// changes this answer, and with it what DotazNaUlozeni decides.
bool TFServis::Ulozeny() const { return CServisy->currentIndex() >= 0; }

void TFServis::NaplnServisy() {
  const QSignalBlocker ticho(CServisy);
  CServisy->clear();
  // A folder or any other entry named like a log is listed too: what is there shows.
  const QStringList jmena = QDir(SlozkaDeniku())
                                .entryList({QStringLiteral("*") + Pripona},
                                           QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot | QDir::CaseSensitive,
                                           QDir::Name);
  for (const QString& jmeno : jmena)
    if (jmeno.endsWith(Pripona))
      CServisy->addItem(IkonaZnaku(QStringLiteral("S")), jmeno.chopped(Pripona.size()));
  CServisy->model()->sort(0);
  // Adding to an empty box makes an entry current by itself. The selection is cleared so that only
  // the open log's own entry can be chosen; without one, Ulozeny() is false.
  CServisy->setCurrentIndex(-1);
  for (int i = 0; i < CServisy->count(); ++i)
    if (CServisy->itemText(i) + Pripona == NazevServisu) {
      CServisy->setCurrentIndex(i);
      break;
    }
}

// Needs a selected entry, as the file name comes from its text: an entry "2024" gives "2024.svs".
void TFServis::NactiServis() {
  NazevServisu = CServisy->currentText() + Pripona;
  // Until Obnov rebuilds the list, its rows still refer to the replaced log, so nothing may read
  // records through them in between.
  AktualniServis = std::make_unique<TServis>();
  const TNacteni nacteni = AktualniServis->Nacti(Soubor());
  // What could be read is still shown, but the flag makes Zapis and UlozJako refuse to write over
  // this file.
  neuplny_ = nacteni.Stav == TNacteni::Castecne || nacteni.Stav == TNacteni::Necitelne;
  Obnov();
  BUlozit->setEnabled(false);
  BOdstranit->setEnabled(true);
  if (neuplny_) Chyba(nacteni.Zprava);
}

// An empty name, or one the box does not list, leaves no entry selected.
void TFServis::VyberPolozku(const QString& nazev) {
  const QSignalBlocker ticho(CServisy);
  CServisy->setCurrentIndex(
      nazev.isEmpty() ? -1 : CServisy->findText(nazev, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Guards only the file that was read in part; saving under another name stays possible.
bool TFServis::Chraneny(const QString& soubor) {
  if (!neuplny_ || !StejnySoubor(soubor, Soubor())) return false;
  Chyba(ZpravaNeprepisu(Soubor()));
  return true;
}

bool TFServis::Zapis() {
  if (Chraneny(Soubor())) return false;
  QString chyba;
  if (AktualniServis->Uloz(Soubor(), chyba)) return true;
  Chyba(chyba);
  return false;
}

bool TFServis::DotazNaUlozeni() {
  // An unnamed log with two records has Save disabled and still gets the question, and Yes then
  // leads to UlozJako. A stored log with changes goes to Zapis. A failed or cancelled save returns
  // false, so the caller stops.
  if (!BUlozit->isEnabled() && (Ulozeny() || AktualniServis->Pocet() == 0)) return true;
  switch (FZprava.Zobraz(Texty.UlozitServis, TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNeStorno)) {
    case TFZprava::Ano: return BUlozit->isEnabled() ? Zapis() : UlozJako();
    case TFZprava::Ne: return true;
    default: return false;
  }
}

void TFServis::CServisyChange(int index) {
  // The name is taken before anything else: UlozJako may add an entry and sort the box, after
  // which the index could point to a different log.
  const QString zvoleny = CServisy->itemText(index);
  // The question sees the log as it is, its own entry shown; Storno leaves it so.
  VyberPolozku(NazevServisu.isEmpty() ? QString() : NazevServisu.chopped(Pripona.size()));
  if (!DotazNaUlozeni()) return;
  VyberPolozku(zvoleny);
  NactiServis();
}

// Drops the records without asking, so the callers settle the question to the user first.
void TFServis::Vyprazdni() {
  VyberPolozku(QString());
  AktualniServis = std::make_unique<TServis>();
  NazevServisu.clear();
  neuplny_ = false;
  LVZaznamy->clear();
  BUlozit->setEnabled(false);
  BOdstranit->setEnabled(false);
  LCena2->setText(QStringLiteral("0"));
  LPocet2->setText(QStringLiteral("0"));
}

void TFServis::BNovyDenikClick() {
  if (DotazNaUlozeni()) Vyprazdni();
}

void TFServis::BUlozitClick() {
  // After a failure Save stays enabled, so the changes still count as unsaved.
  if (Zapis()) BUlozit->setEnabled(false);
}

bool TFServis::UlozJako() {
  if (!FUlozit || !FUlozit->Proved()) return false;
  const QString nazev = FUlozit->Nazev;
  if (!PlatnyNazevServisu(nazev)) {
    Chyba(Nahrad(Texty.ChybnyNazev, nazev));
    return false;
  }
  const QString soubor = SlozkaDeniku() + nazev + Pripona;
  // Over the log's own file read in part, even under another name of it, nothing is asked.
  if (Chraneny(soubor)) return false;
  const QFileInfo info(soubor);
  // exists() follows a link and is false when its target is gone, so the link itself is tested
  // too.
  if ((info.exists() || info.isSymLink()) &&
      FZprava.Zobraz(Nahrad(Texty.PrepsatServis, nazev), TFZprava::IkonaDotaz,
                     TFZprava::TlacitkaAnoNe) != TFZprava::Ano)
    return false;
  QString chyba;
  if (!AktualniServis->Uloz(soubor, chyba)) {
    Chyba(chyba);
    return false;
  }
  // The log takes the new name only once the file is written; every earlier return leaves it under
  // its old one.
  NazevServisu = nazev + Pripona;
  // The new file holds exactly what is in memory, so saving to it again loses nothing.
  neuplny_ = false;
  if (CServisy->findText(nazev, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
    const QSignalBlocker ticho(CServisy);
    CServisy->addItem(IkonaZnaku(QStringLiteral("S")), nazev);
    CServisy->model()->sort(0);
  }
  VyberPolozku(nazev);
  return true;
}

void TFServis::BOdstranitClick() {
  if (FZprava.Zobraz(Texty.OdstranitServis, TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNe) !=
      TFZprava::Ano)
    return;
  const QFileInfo info(Soubor());
  // A failed removal counts only when something is there: a log whose file has already gone just
  // loses its entry.
  if (!QFile::remove(Soubor()) && (info.exists() || info.isSymLink())) {
    Chyba(Nahrad(Texty.NelzeOdstranit, QDir::toNativeSeparators(Soubor())));
    return;
  }
  {
    const QSignalBlocker ticho(CServisy);
    CServisy->removeItem(CServisy->currentIndex());
  }
  Vyprazdni();
}

void TFServis::reject() {
  // Storno or a failed save keeps the window open with the log untouched.
  if (!DotazNaUlozeni()) return;
  // An unnamed log never outlives the window; a stored one is read again at the next opening.
  if (!Ulozeny() && AktualniServis->Pocet() > 0) Vyprazdni();
  QDialog::reject();
}

void TFServis::closeEvent(QCloseEvent* udalost) {
  // Accepting the event would close the window whatever the answer; ignored, it leaves the
  // decision to reject(), as the Close button does.
  udalost->ignore();
  reject();
}

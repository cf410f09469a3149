// The path editor's point lists: adding, editing, deleting, moving and reversing points, and the
// imports from GPS files.

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "admin/ImportTvaru.h"
#include "admin/PoleCisel.h"
#include "admin/UpravaCesty.h"
#include "admin/okna/Cesta.h"
#include "admin/okna/NahledMapy.h"
#include "admin/okna/SeznamBodu.h"
#include "mapview/Mapa.h"
#include "model/Cisla.h"
#include "model/Hrana.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "platform/CisloText.h"

namespace {

// Copies point by point into new objects, so the target does not depend on the source, which
// ImportVseho destroys when it returns. The two must be different lists: the target is emptied
// first.
void NahradBody(TBody& cil, const TBody& zdroj) {
  cil.SmazVse();
  for (qint32 i = 0; i < zdroj.Pocet(); ++i) cil.Pridej(new TBod(*zdroj.BodNa(i)));
}

}  // namespace

// plneni_ is raised while the list is refilled, so that signals from the refill are not taken for
// edits. The earlier value is put back rather than false, since the caller may itself be filling.
void TFCesta::NeniCisloVRadku(TSeznamBodu* seznam, const QString& text) {
  FZprava.Zobraz(NeniCislo(text), TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
  const bool plneni = plneni_;
  plneni_ = true;
  seznam->Napln(seznam == LVTvar ? *hrana_->Tvar : *hrana_->Profil);
  plneni_ = plneni;
}

// Carries the shape rows into the path. The result is false while the fields are being filled or
// when a row holds no number, and true otherwise, even if nothing was drawn. obnovitMapu has an
// effect only together with prekreslit.
bool TFCesta::PrevezmiTvar(bool obnovitMapu, bool prekreslit) {
  if (plneni_) return false;
  QString spatny;
  if (!LVTvar->Prevezmi(*hrana_->Tvar, spatny)) {
    NeniCisloVRadku(LVTvar, spatny);
    return false;
  }
  // The area is told even when the preview is not ready, because the path has changed either way.
  oblast_->ZmenaSite();
  if (prekreslit && PripravenaKNahledu()) {
    if (obnovitMapu) VytvorMapu();
    VykresliNahled();
  }
  return true;
}

// The elevation picture is computed from the route, so the route is rebuilt first and the profile
// after it. The map is left as it is.
bool TFCesta::PrevezmiProfil() {
  if (plneni_) return false;
  QString spatny;
  if (!LVProfil->Prevezmi(*hrana_->Profil, spatny)) {
    NeniCisloVRadku(LVProfil, spatny);
    return false;
  }
  oblast_->ZmenaSite();
  if (PripravenaKNahledu()) {
    VytvorTrasu();
    VytvorProfil();
    VykresliNahled();
  }
  return true;
}

void TFCesta::PridejBodTvaru() {
  if (LVTvar->PridejZDialogu()) PrevezmiTvar(false, true);
}

void TFCesta::UpravBodTvaru() {
  if (LVTvar->UpravZDialogu()) PrevezmiTvar(false, true);
}

void TFCesta::OdstranBodyTvaru() {
  if (LVTvar->SmazVybraneSDotazem(Texty.OdstranitBod)) PrevezmiTvar(false, true);
}

void TFCesta::PridejBodProfilu() {
  if (LVProfil->PridejZDialogu()) PrevezmiProfil();
}

void TFCesta::UpravBodProfilu() {
  if (LVProfil->UpravZDialogu()) PrevezmiProfil();
}

void TFCesta::OdstranBodyProfilu() {
  if (LVProfil->SmazVybraneSDotazem(Texty.OdstranitBod)) PrevezmiProfil();
}

// Insert and Delete run the same methods as the buttons, so the question before deleting and the
// redraw apply here too.
void TFCesta::LVTvarKeyUp(int klavesa) {
  if (klavesa == Qt::Key_Insert) PridejBodTvaru();
  if (klavesa == Qt::Key_Delete) OdstranBodyTvaru();
}

void TFCesta::LVProfilKeyUp(int klavesa) {
  if (klavesa == Qt::Key_Insert) PridejBodProfilu();
  if (klavesa == Qt::Key_Delete) OdstranBodyProfilu();
}

void TFCesta::BProfilPredClick(QObject* tlacitko) { PresunRadek(tlacitko, -1); }
void TFCesta::BProfilZaClick(QObject* tlacitko) { PresunRadek(tlacitko, 1); }

// smer is -1 for up and 1 for down. When PosunVybrany reports no move, the path is left untouched.
void TFCesta::PresunRadek(QObject* tlacitko, qint32 smer) {
  const bool profil = tlacitko == BProfilPred || tlacitko == BProfilZa;
  if (!(profil ? LVProfil : LVTvar)->PosunVybrany(smer)) return;
  if (profil)
    PrevezmiProfil();
  else
    PrevezmiTvar(false, true);
}

// Changes the list alone; the caller must follow with PrevezmiTvar.
void TFCesta::OtocTvar() { LVTvar->Otoc(); }

// Turns the path's points end for end. The distances are all read before any row moves, so a text
// that is no number stops the work before the lists are turned.
void TFCesta::BOtocVseClick() {
  QList<double> vzdalenosti;
  for (qint32 i = 0; i < LVProfil->Pocet(); ++i) {
    double x = 0;
    if (!TextNaCislo(LVProfil->Text(i, 1), x)) {
      NeniCisloVRadku(LVProfil, LVProfil->Text(i, 1));
      return;
    }
    vzdalenosti.append(x);
  }
  LVProfil->Otoc();
  const qint32 n = LVProfil->Pocet();
  // Distances are counted from the other end after the turn. With a length of 10 and distances 2,
  // 3 and 6 the rows become 4, 7 and 8, still rising; the heights in column 2 stay with the turned
  // rows.
  for (qint32 i = 0; i < n; ++i)
    LVProfil->NastavTexty(i, CisloNaText(Zaokrouhli(hrana_->Delka - vzdalenosti[n - 1 - i], 3)),
                          LVProfil->Text(i, 2));
  PrevezmiProfil();
  OtocTvar();
  PrevezmiTvar(false, true);
}

void TFCesta::BTvarImportClick() {
  const QString soubor = QFileDialog::getOpenFileName(
      this, {}, {},
      QString::fromUtf16(u"OziExplorer (*.evt *.plt *.rte *.wpt *.txt);;GPS eXchange (*.gpx);;"
                         u"Gps utility (*.gps);;Všechny soubory (*)"));
  // An empty name means the user closed the file dialog without choosing.
  if (!soubor.isEmpty()) ImportTvaru(soubor);
}

void TFCesta::BImportVsehoClick() {
  const QString soubor = QFileDialog::getOpenFileName(
      this, {}, {},
      QString::fromUtf16(u"OziExplorer (*.txt);;GPS eXchange (*.gpx);;Všechny soubory (*)"));
  if (!soubor.isEmpty()) ImportVseho(soubor);
}

// Each end is handled on its own: where OdeberKonceTvaru gives no place, that end of the path and
// its list stay as they were.
void TFCesta::KonceZTvaru() {
  const TKonceTvaru konce = OdeberKonceTvaru(*hrana_->Tvar, oblast_->Uzly);
  for (const auto& [konec, uzel, seznam] :
       {std::tuple{1, konce.A, CUzel1}, std::tuple{2, konce.B, CUzel2}})
    if (uzel) {
      PresunKonec(*oblast_, *hrana_, konec, uzel);
      VyberMisto(seznam, uzel);
    }
  oblast_->ZmenaSite();
}

void TFCesta::ImportTvaru(const QString& soubor) {
  QString chyba;
  // The shape stays as it is unless the file gives points.
  if (!NactiTvar(soubor, *hrana_->Tvar, chyba)) {
    FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
    return;
  }
  KonceZTvaru();
  // Filled after KonceZTvaru, which may take points off the shape; the list would otherwise still
  // show them.
  LVTvar->Napln(*hrana_->Tvar);
  ObnovNahled();
}

// The file is read into a separate path, so a failed read leaves the edited one alone. A spin box
// value of 5 gives the factor 1.05.
void TFCesta::ImportVseho(const QString& soubor) {
  QString chyba;
  const std::unique_ptr<THrana> nova =
      NactiCestu(soubor, 1 + SEKoeficientDelky->value() * 0.01, chyba);
  if (!nova) {
    // No path and no message is possible too; then nothing is shown and nothing changes.
    if (!chyba.isEmpty()) FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
    return;
  }
  NahradBody(*hrana_->Tvar, *nova->Tvar);
  NahradBody(*hrana_->Profil, *nova->Profil);
  hrana_->Delka = nova->Delka;
  // The outermost points are dropped from the profile, leaving those in between for the list.
  if (hrana_->Profil->Prvni()) hrana_->Profil->SmazAktualni();
  hrana_->Profil->SmazPosledni();
  KonceZTvaru();
  LVTvar->Napln(*hrana_->Tvar);
  LVProfil->Napln(*hrana_->Profil);
  const bool plneni = plneni_;
  // Without this EDelkaChange would read the length back from its text and start taking over the
  // profile in the middle of the import.
  plneni_ = true;
  EDelka->setText(CisloNaText(hrana_->Delka));
  plneni_ = plneni;
  ObnovNahled();
}

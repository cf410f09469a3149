// The map object editor's outline: the point list, the import and the hidden export and
// reversal, and the preview map with what the mouse does on it.

#include <QFileDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "admin/ExportTvaru.h"
#include "admin/ImportTvaru.h"
#include "admin/PoleCisel.h"
#include "admin/okna/NahledMapy.h"
#include "admin/okna/Objekt.h"
#include "admin/okna/SeznamBodu.h"
#include "komponenty/DialogUlozeni.h"
#include "mapview/Mapa.h"
#include "model/Cisla.h"
#include "model/Entita.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "platform/CisloText.h"

// Takes the list's rows over into the object's outline; the point commands end here. The flags
// choose whether the map is built anew, fitted to the object and redrawn.
bool TFObjekt::PrevezmiTvar(bool vytvorit, bool prizpusobit, bool prekreslit) {
  if (plneni_) return false;
  QString spatny;
  if (!LVTvar->Prevezmi(*entita_->Body, spatny)) {
    FZprava.Zobraz(NeniCislo(spatny), TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
    // Prevezmi leaves the outline alone when a text is no number, so the list can be refilled from
    // it. The flag keeps signals of that refill from starting another takeover.
    plneni_ = true;
    LVTvar->Napln(*entita_->Body);
    plneni_ = false;
    return false;
  }
  oblast_->ZmenaSite();
  if (vytvorit) VytvorNahled();
  // The mouse and drag paths pass false here, so the map keeps its view while points are placed on
  // it.
  if (prizpusobit && Nahled->Mapa()) {
    Nahled->Mapa()->ZobrazEntitu(entita_);
    Nahled->Mapa()->NastavPosuvniky();
  }
  if (prekreslit) PrekresliNahled();
  return true;
}

void TFObjekt::PridejBod() {
  if (LVTvar->PridejZDialogu()) PrevezmiTvar(false, true, true);
}

void TFObjekt::UpravBod() {
  if (!LVTvar->UpravZDialogu()) return;
  const qint32 radek = LVTvar->JedinyVybrany();
  double sirka = 0, delka = 0;
  // The columns hold latitude then longitude, while TBod takes x, the longitude, first. The marker
  // is set before PrevezmiTvar so that its redraw already shows it.
  if (Nahled->Mapa() && TextNaCislo(LVTvar->Text(radek, 1), sirka) &&
      TextNaCislo(LVTvar->Text(radek, 2), delka))
    Nahled->Mapa()->Znacka = TBod{delka, sirka};
  PrevezmiTvar(false, true, true);
}

void TFObjekt::OdstranBody() {
  if (LVTvar->SmazVybraneSDotazem(Texty.OdstranitBod)) PrevezmiTvar(false, true, true);
}

void TFObjekt::BTvarPredClick() {
  if (LVTvar->PosunVybrany(-1)) PrevezmiTvar(false, true, true);
}

void TFObjekt::BTvarZaClick() {
  if (LVTvar->PosunVybrany(1)) PrevezmiTvar(false, true, true);
}

void TFObjekt::Button2Click() {
  LVTvar->Otoc();
  PrevezmiTvar(false, true, true);
}

void TFObjekt::LVTvarKeyUp(int klavesa) {
  if (klavesa == Qt::Key_Insert) PridejBod();
  if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) OdstranBody();
}

void TFObjekt::BTvarImportClick() {
  const QString soubor = QFileDialog::getOpenFileName(
      this, {}, {},
      QString::fromUtf16(u"OziExplorer (*.evt *.plt *.rte *.wpt);;GPS eXchange (*.gpx);;"
                         u"Gps utility (*.gps);;Všechny soubory (*)"));
  // The name is empty when the user cancels.
  if (!soubor.isEmpty()) ImportTvaru(soubor);
}

void TFObjekt::ImportTvaru(const QString& soubor) {
  QString chyba;
  // The outline stays as it is unless the file gives points.
  if (!NactiTvar(soubor, *entita_->Body, chyba)) {
    FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
    return;
  }
  // The points are already in the outline, so PrevezmiTvar isn't needed: the list is filled from
  // the outline, not the other way round.
  oblast_->ZmenaSite();
  LVTvar->Napln(*entita_->Body);
  VytvorNahled();
  PrekresliNahled();
}

void TFObjekt::Button1Click() {
  const QString soubor = VyberSouborKUlozeni(this, QStringLiteral("Export tvaru objektu"),
                                             QString::fromUtf16(u"Textový soubor (*.txt)"),
                                             QString(), TDialogUlozeni::KdyzNeniNaKonci);
  if (!soubor.isEmpty()) ExportTvaru(soubor);
}

void TFObjekt::ExportTvaru(const QString& soubor) {
  QString chyba;
  if (!UlozTvar(soubor, *entita_->Body, chyba))
    FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
}

void TFObjekt::VytvorNahled() {
  TMapa& mapa = Nahled->Vytvor(oblast_, stat_, ikony_, &prubeh_);
  // In view-only mode the object isn't marked as the selected one.
  if (rezim_ != EditorProhlizeni) mapa.VybranaEntita = entita_;
  mapa.ZobrazEntitu(entita_);
  mapa.NastavPosuvniky();
}

void TFObjekt::PrekresliNahled() {
  // Lets the timer and the label, class and kind handlers call this without checking for a map.
  if (!Nahled->Mapa()) return;
  Nahled->Mapa()->Vykresli(nullptr, nullptr, false, 0);
  Nahled->Ukaz();
}

// The redraw the preview asks for itself, with the bar emptied before and after. It expects the
// map to exist.
void TFObjekt::PrekresliSPrubehem() {
  Progress->setValue(0);
  Nahled->Mapa()->Vykresli(nullptr, nullptr, true, 100);
  Progress->setValue(0);
  Nahled->Ukaz();
}

void TFObjekt::TPreviewTimer() {
  TPreview->stop();
  PrekresliNahled();
}

// The map is redrawn only when the selection really changed the marker.
void TFObjekt::LVTvarSelectItem() {
  if (Nahled->ZnackaVyberu(*LVTvar)) PrekresliNahled();
}

void TFObjekt::PripojNahled() {
  // Looked up through entita_ at every call, so one connection serves whichever object is open;
  // the preview only borrows the points.
  Nahled->Body = [this]() -> const TBody* { return entita_ ? entita_->Body.get() : nullptr; };
  Nahled->PripojSeznam(LVTvar, [this] { PrevezmiTvar(false, false, true); });
  Nahled->VlozBod = [this](qint32 x, qint32 y) { VlozBodMysi(x, y); };
  Nahled->Prekresli = [this] { PrekresliSPrubehem(); };
  Nahled->Klik = [this] { BOK->setFocus(); };
}

void TFObjekt::VlozBodMysi(qint32 x, qint32 y) {
  TMapa* mapa = Nahled->Mapa();
  double delka = 0, sirka = 0;
  mapa->PixelNaSouradnice(x, y, delka, sirka);
  // An empty outline has no segment to search, so its first point goes to row 0. Otherwise the row
  // follows from the segment found at the clicked pixel.
  const qint32 index = entita_->Body->Pocet() == 0 ? 0 : mapa->NajdiUsekEntity(x, y, entita_);
  LVTvar->VlozPolohu(index, delka, sirka);
  PrevezmiTvar(false, false, false);
  // Selected only after the takeover, which gives the new row its point; before that the row
  // carries none.
  LVTvar->VyberJen(index);
}

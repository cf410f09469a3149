// Printing the current route: its description, map, elevation profile and statistics.

#include <QAction>
#include <QPrintDialog>
#include <QPrinter>
#include <QTreeWidget>

#include "app/hlavni/Unit1.h"
#include "app/nastaveni/Nastaveni.h"
#include "app/nastaveni/ZobrazeniZNastaveni.h"
#include "export/tisk/TiskMapyAProfilu.h"
#include "export/tisk/TiskStatistiky.h"
#include "export/tisk/TiskTrasy.h"
#include "komponenty/Progress.h"
#include "model/Zprava.h"
#include "model/trasa/Trasa.h"

namespace {

// Reports a failed print and stays silent on success. chyba is taken by reference, so the print
// call made in the first argument has filled it by the time it is read here. A cancelled print
// dialog never reaches this function, because the handlers return before printing.
void Vysledek(bool vytisteno, const QString& chyba) {
  if (!vytisteno) FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
}

}  // namespace

void TForm1::PropojTisk() {
  // One printer serves all four commands. The dialog in PD works on this same object, so what the
  // user chooses there is what the print functions receive. It has to exist before PD runs.
  Tiskarna = std::make_unique<QPrinter>(QPrinter::HighResolution);
  PD = [this] { return QPrintDialog(Tiskarna.get(), this).exec() == QDialog::Accepted; };
  connect(MTiskItinerare, &QAction::triggered, this, &TForm1::MTiskItinerareClick);
  connect(MTiskMapy, &QAction::triggered, this, &TForm1::MTiskMapyClick);
  connect(MTiskProfilu, &QAction::triggered, this, &TForm1::MTiskProfiluClick);
  connect(MTiskStatistiky, &QAction::triggered, this, &TForm1::MTiskStatistikyClick);
}

void TForm1::MTiskItinerareClick() {
  // The route is tested first, so no print dialog opens when there is nothing to print.
  if (!Trasa || !PD()) return;
  QString chyba;
  Vysledek(TiskniTrasu(*Trasa, *Tiskarna, ILItinerar, NazvyKonstant, chyba), chyba);
}

void TForm1::MTiskMapyClick() {
  if (Trasa && PD()) TiskniMapu();
}

void TForm1::MTiskProfiluClick() {
  if (Trasa && PD()) TiskniProfil();
}

QList<QStringList> TForm1::RadkyStatistiky() const {
  QList<QStringList> radky;
  for (int i = 0; i < LVStatistika->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* polozka = LVStatistika->topLevelItem(i);
    QStringList radek;
    // At most two columns are copied; a row with fewer gives a shorter list.
    for (int k = 0; k < std::min(polozka->columnCount(), 2); ++k) radek << polozka->text(k);
    radky << radek;
  }
  return radky;
}

void TForm1::MTiskStatistikyClick() {
  if (!Trasa || !PD()) return;
  QString chyba;
  Vysledek(TiskniStatistiku(*Trasa, *Tiskarna, RadkyStatistiky(), chyba), chyba);
}

void TForm1::TiskniMapu() {
  if (!Trasa || !FNast) return;
  QString chyba;
  // The leading :: picks the free function; without it the name would find this method, which
  // takes no arguments.
  Vysledek(::TiskniMapu(*Trasa, *Tiskarna, Oblast, Stat, &ILItinerar,
                        ZobrazeniMapyExportu(*FNast, &PismoMapy), Progress, chyba),
           chyba);
}

void TForm1::TiskniProfil() {
  if (!Trasa || !FNast) return;
  QString chyba;
  Vysledek(::TiskniProfil(*Trasa, *Tiskarna, &ILItinerar, ProfilTisku(*FNast), Progress, chyba),
           chyba);
}

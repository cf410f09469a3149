// The main window's on-line diary command: the current route with its rows and pictures, no
// trip.

#include <QAction>

#include "app/hlavni/Unit1.h"
#include "app/nastaveni/Nastaveni.h"
#include "app/nastaveni/ZobrazeniZNastaveni.h"
#include "export/okna/Export.h"

void TForm1::PropojOnLine() {
  connect(MExportOnLineDenik, &QAction::triggered, this, &TForm1::MExportOnLineDenikClick);
}

void TForm1::MExportOnLineDenikClick() {
  if (!Trasa || !FNast || !FExport) return;
  FExport->Proved(Trasa, Oblast, Stat, &ILItinerar, RadkyStatistiky(), NazvyKonstant,
                  TFExport::RezimDenik, nullptr, ZobrazeniMapyExportu(*FNast, &PismoMapy),
                  ProfilObrazku(*FNast));
}

// The ruler window driven from the main window, the legend command, and the point picker handed
// the steps that finish what it picked.

#include <QAction>
#include <QPainter>
#include <QToolButton>

#include "app/hlavni/Unit1.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/Progress.h"
#include "mapview/okna/Pravitko.h"
#include "mapview/okna/Vysvetlivky.h"

// Gives the ruler window the steps that finish a picked place, path or object, and a pointer to
// NoveObjekty, which it shares with this window. Without a ruler window nothing is connected.
void TForm1::PripojPravitko() {
  if (!FPravitko) return;
  TPredaniVyberu predani;
  predani.Objekty = &NoveObjekty;
  predani.DokonciNoveMisto = [this](std::unique_ptr<TUzel> misto) {
    DokonciNoveMisto(std::move(misto));
  };
  predani.VlozMistoDoCesty = [this](std::unique_ptr<TUzel> misto) {
    VlozMistoDoCesty(std::move(misto));
  };
  predani.DokonciNovouCestu = [this] { DokonciNovouCestu(); };
  predani.DokonciNovyObjekt = [this] { DokonciNovyObjekt(); };
  FPravitko->NastavPredani(std::move(predani));
  connect(FPravitko, &TFPravitko::ZmenaKresby, PBMapa, qOverload<>(&QWidget::update));
  // FPravitko is tested at each painting because this function stays with PBMapa and may run after
  // the window is gone.
  PBMapa->KresliNad = [](QPainter& malir) {
    if (FPravitko) FPravitko->KresliCaru(malir);
  };
}

void TForm1::ZrusMereniPravitka() {
  if (FPravitko) FPravitko->ZrusMereniPravitka();
}

void TForm1::MPravitkoClick() {
  if (!FPravitko) return;
  // The command works as a switch: while it is marked, it closes the window instead of opening a
  // second measurement.
  if (MPravitko->isChecked()) {
    FPravitko->close();
    return;
  }
  MPravitko->setChecked(true);
  BPravitko->setEnabled(false);
  FPravitko->UmistiKMape(PBMapa);
  // The item and the button are handed over already marked and disabled.
  FPravitko->Zobraz(RezimMereni, MPravitko, BPravitko, Mapa, Trasa, Progress);
}

void TForm1::MVysvtlivkyClick() {
  if (FVysvetlivky) FVysvetlivky->Zobraz(&ILItinerar, NazvyKonstant);
}

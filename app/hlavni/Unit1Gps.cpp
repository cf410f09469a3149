// The GPS records window with its track detail window, and the geocache window, driven from the
// main window: their tool commands, the imports of GPS and cache files, the map drawn for them,
// and the profile set-up of the detail window.

#include <QAction>
#include <QToolButton>

#include "app/hlavni/Unit1.h"
#include "app/nastaveni/Nastaveni.h"
#include "app/nastaveni/ZobrazeniZNastaveni.h"
#include "export/okna/Geocaching.h"
#include "export/okna/Gps.h"
#include "export/okna/Stopa.h"
#include "komponenty/Progress.h"
#include "model/oblast/Oblast.h"

void TForm1::PripojGps() {
  // The menu item's check mark is the window's: set when it shows, cleared when it closes.
  connect(MGps, &QAction::triggered, this, [this](bool zaskrtnuto) {
    MGps->setChecked(!zaskrtnuto);
    MGpsClick();
  });
  connect(BGps, &QToolButton::clicked, this, &TForm1::MGpsClick);
  connect(GPSsouboru1, &QAction::triggered, this, &TForm1::GPSsouboru1Click);
  if (FGps) connect(FGps, &TFGps::MapaPrekreslena, this, &TForm1::UkazMapu);
  connect(MGeocaching, &QAction::triggered, this, [this](bool zaskrtnuto) {
    MGeocaching->setChecked(!zaskrtnuto);
    MGeocachingClick();
  });
  connect(BGeocaching, &QToolButton::clicked, this, &TForm1::MGeocachingClick);
  connect(Geocache1, &QAction::triggered, this, &TForm1::Geocache1Click);
  if (FGeocaching) connect(FGeocaching, &TFGeocaching::MapaPrekreslena, this, &TForm1::UkazMapu);
  if (!FStopa) return;
  // The GPS records window, which stays on top, opens the track detail: the dialog belongs to it,
  // so that the window system keeps it above that window.
  if (FGps) FStopa->setParent(FGps, FStopa->windowFlags());
  FStopa->NastaveniProfilu = [] {
    TNastaveniProfiluStopy p;
    if (!FNast) return p;
    const TFNast& n = *FNast;
    p.Vrstvy = VrstvyProfilu(n, false);
    p.Barvy = BarvyProfilu(n);
    p.Osy = OsyProfilu(n);
    p.KmNaSloupec = &FNast->ProfilX;
    p.MetryNaRadek = n.ProfilY;
    p.HodnotaMinY = n.ProfilHodnotaMinY;
    p.HodnotaMaxY = n.ProfilHodnotaMaxY;
    return p;
  };
}

void TForm1::UmistiNastroj(QWidget* okno) const {
  const QRect ram = frameGeometry();
  okno->move(ram.left() + ram.width() - width(),
             ram.top() + PHorni->height() + ram.height() - height());
}

void TForm1::MGpsClick() {
  if (!FGps) return;
  if (MGps->isChecked()) {
    FGps->close();
    return;
  }
  MGps->setChecked(true);
  BGps->setEnabled(false);
  UmistiNastroj(FGps);
  FGps->Zobraz(Oblast, Mapa, Stat, Trasa, MGps, BGps, Progress);
}

void TForm1::GPSsouboru1Click() {
  if (!FGps) return;
  const bool skryte = FGps->isHidden();
  if (skryte) MGpsClick();
  if (!FGps->NactiGpx() && skryte) FGps->close();
}

void TForm1::MGeocachingClick() {
  if (!FGeocaching) return;
  if (MGeocaching->isChecked()) {
    FGeocaching->close();
    return;
  }
  MGeocaching->setChecked(true);
  BGeocaching->setEnabled(false);
  UmistiNastroj(FGeocaching);
  FGeocaching->Zobraz(Oblast, Mapa, Stat, Trasa, MGeocaching, BGeocaching, Progress);
}

void TForm1::Geocache1Click() {
  if (!FGeocaching) return;
  const bool skryte = FGeocaching->isHidden();
  if (skryte) MGeocachingClick();
  if (!FGeocaching->NactiKese() && skryte) FGeocaching->close();
}

// The main window's diary and service log commands: each opens its window modally, the diary
// with the open area, the current route, the catalogue and the settings its route display needs.

#include <QAction>
#include <QToolButton>

#include "app/nastaveni/ZobrazeniZNastaveni.h"
#include "app/hlavni/Unit1.h"
#include "app/nastaveni/Nastaveni.h"
#include "diary/okna/Denik.h"
#include "diary/okna/Servis.h"

void TForm1::PropojDenik() {
  connect(MDenik, &QAction::triggered, this, &TForm1::MDenikClick);
  connect(BDenik, &QToolButton::clicked, this, &TForm1::MDenikClick);
  connect(MServis, &QAction::triggered, this, &TForm1::MServisClick);
  connect(BServis, &QToolButton::clicked, this, &TForm1::MServisClick);
}

void TForm1::MDenikClick() {
  if (!FDenik || !FNast) return;
  TFNast& n = *FNast;
  TNastaveniTrasyVyletu nastaveni;
  nastaveni.Vrstvy = VrstvyProfilu(n, false);
  nastaveni.Barvy = BarvyProfilu(n);
  nastaveni.Osy = {n.ProfilAutoX, n.ProfilAutoY, n.ProfilMinY,
                   n.ProfilMaxY,  n.ProfilMrizkaX, n.ProfilMrizkaY};
  nastaveni.X = &n.ProfilX;
  nastaveni.Y = n.ProfilY;
  nastaveni.MinY = n.ProfilHodnotaMinY;
  nastaveni.MaxY = n.ProfilHodnotaMaxY;
  nastaveni.Nepojmenovane = n.ItinerarNepojmenovane;
  FDenik->Zobraz(Oblast, Trasa, Stat, &ILItinerar, &ILStatistika, NazvyKonstant, nastaveni);
}

void TForm1::MServisClick() {
  if (FServis) FServis->Zobraz();
}

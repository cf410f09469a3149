// The path editor's preview: the route of the path alone, its map and its elevation profile,
// and what the mouse does on the map.

#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "admin/okna/Cesta.h"
#include "admin/okna/NahledMapy.h"
#include "admin/okna/SeznamBodu.h"
#include "komponenty/PlochaObrazu.h"
#include "mapview/Mapa.h"
#include "model/Cisla.h"
#include "model/Hrana.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "platform/CisloText.h"
#include "route/profil/Profil.h"

namespace {

// Shared by the measuring and the drawing of the profile, which have to agree on the axes.
constexpr TOsyProfilu OsyNahledu{true, true, false, false, true, true};

}  // namespace

// An end ID of -1 stands for an end not chosen yet. The route methods use both ends, so callers
// ask here first.
bool TFCesta::PripravenaKNahledu() const {
  return hrana_ && hrana_->IdUzluA != -1 && hrana_->IdUzluB != -1 &&
         hrana_->IdUzluA != hrana_->IdUzluB && hrana_->Delka > 0;
}

void TFCesta::PripojNahled() {
  // Looked up at each call instead of stored, because hrana_ changes with every run of the dialog.
  Nahled->Body = [this]() -> const TBody* { return hrana_ ? hrana_->Tvar.get() : nullptr; };
  Nahled->PripojSeznam(LVTvar, [this] { PrevezmiTvar(false, true); });
  Nahled->VlozBod = [this](qint32 x, qint32 y) { VlozBodMysi(x, y); };
  Nahled->Prekresli = [this] {
    Progress->setValue(0);
    // Only view-only mode draws the route; when editing, the path is marked as the map's
    // VybranaHrana instead.
    Nahled->Mapa()->Vykresli(rezim_ == EditorProhlizeni ? trasa_.get() : nullptr, nullptr, true, 0);
    Progress->setValue(0);
    Nahled->Ukaz();
  };
  Nahled->Klik = [this] { BOK->setFocus(); };
}

// The clicked pixel is turned into coordinates, and the nearest stretch of the path found by
// NajdiUsekHrany gives the row for the new point. Nothing is drawn on taking the shape over;
// selecting the new row leads to LVTvarSelectItem, which redraws.
void TFCesta::VlozBodMysi(qint32 x, qint32 y) {
  TMapa* mapa = Nahled->Mapa();
  double delka = 0, sirka = 0;
  mapa->PixelNaSouradnice(x, y, delka, sirka);
  const qint32 index = mapa->NajdiUsekHrany(x, y, hrana_);
  LVTvar->VlozPolohu(index, delka, sirka);
  PrevezmiTvar(false, false);
  LVTvar->VyberJen(index);
}

// A route with a single leg, from end 1 to end 2.
void TFCesta::VytvorTrasu() {
  trasa_ = std::make_unique<TTrasa>();
  trasa_->Zacni(hrana_->Uzel(1));
  trasa_->PridejHranu(hrana_, hrana_->Uzel(2));
}

// Needs trasa_ from VytvorTrasu. The profile is computed here without a painter; VykresliNahled
// lends it one later.
void TFCesta::VytvorProfil() {
  profil_ = std::make_unique<TProfil>();
  TVrstvyProfilu vrstvy;
  vrstvy.CykloZnaceni = true;
  vrstvy.PesiZnaceni = true;
  vrstvy.Nazev = true;
  vrstvy.Pohostin = false;
  vrstvy.TypMista = true;
  vrstvy.TypCesty = true;
  vrstvy.Krivka = false;
  vrstvy.PodkladNazvu = false;
  profil_->NastavVrstvy(vrstvy);
  profil_->NastavPlatno(nullptr, nullptr, OsyNahledu, &prubeh_);
  obrazProfilu_ = QImage(IProfil->size(), QImage::Format_RGB32);
  profil_->SpocitejProObraz(*trasa_, obrazProfilu_, false, IProfil->width(), IProfil->height(), 0,
                            0);
}

void TFCesta::VytvorMapu() {
  TMapa& mapa = Nahled->Vytvor(oblast_, stat_, Ikony, &prubeh_);
  if (rezim_ != EditorProhlizeni) mapa.VybranaHrana = hrana_;
  mapa.ZobrazHranu(hrana_);
  mapa.NastavPosuvniky();
}

// Draws just the page in view, which saves work on each edit; PCDataChange draws the other one
// when the user switches.
void TFCesta::VykresliNahled() {
  if (PCData->currentWidget() == TSProfil && profil_) {
    obrazProfilu_ = QImage(IProfil->size(), QImage::Format_RGB32);
    {
      QPainter platno(&obrazProfilu_);
      profil_->NastavPlatno(&platno, nullptr, OsyNahledu, &prubeh_);
      profil_->Vykresli(Ikony, obrazProfilu_.width(), obrazProfilu_.height(), 0, 0);
      // The painter lives only in this block, so the profile must let go of it before the block
      // ends. Its end also finishes painting before the image is turned into a pixmap.
      profil_->NastavPlatno(nullptr, nullptr, OsyNahledu, &prubeh_);
    }
    IProfil->setPixmap(QPixmap::fromImage(obrazProfilu_));
  } else if (PCData->currentWidget() == TSTvar && Nahled->Mapa()) {
    Nahled->Mapa()->Vykresli(rezim_ == EditorProhlizeni ? trasa_.get() : nullptr, nullptr, true, 0);
    Nahled->Ukaz();
  }
}

// The route comes first because the profile is computed from it. The waiting flag is cleared even
// when the path is not ready, so the type-ahead does not ask again.
void TFCesta::ObnovNahled() {
  if (PripravenaKNahledu()) {
    VytvorTrasu();
    VytvorMapu();
    VytvorProfil();
    VykresliNahled();
  }
  cekaNahled_ = false;
}

void TFCesta::PCDataChange() {
  if (!plneni_ && PripravenaKNahledu()) VykresliNahled();
}

void TFCesta::TPreviewTimer() {
  TPreview->stop();
  VykresliNahled();
}

void TFCesta::LVTvarSelectItem() {
  if (Nahled->ZnackaVyberu(*LVTvar)) VykresliNahled();
}

/*
 * Turns mouse, wheel and scroll bar input over a drawn map into callbacks to the editor that hosts
 * it. Vytvor has to run first: without mapa_, presses, releases, scrolling and the wheel have no
 * effect. A press decides what the gesture is, moves carry it on, and the release finishes it and
 * clears its flags. Panning, scrolling and zooming change the map view before Prekresli is called,
 * so the redraw works from the new state.
 */
#include "admin/okna/NahledMapy.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "admin/okna/SeznamBodu.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/PosuvnikMapy.h"
#include "mapview/Mapa.h"
#include "model/kresba/PeroGdi.h"
#include "platform/CisloText.h"

namespace {

// One value for the radius of the drawn circle and for the distance passed to NajdiBod when a
// press looks for a point.
constexpr qint32 PolomerKruhu = 5;
constexpr qint32 OkrajNahledu = 10;

}  // namespace

TNahledMapy::TNahledMapy(QWidget* parent)
    : QWidget(parent),
      PBMapa(new TPlochaObrazu(QStringLiteral("PBMapa"))),
      SBHoriz(new TPosuvnikMapy(Qt::Horizontal, QStringLiteral("SBHoriz"))),
      SBVert(new TPosuvnikMapy(Qt::Vertical, QStringLiteral("SBVert"))) {
  setObjectName(QStringLiteral("IMapa"));
  SBHoriz->setSingleStep(20);
  SBHoriz->setPageStep(100);
  SBVert->setSingleStep(10);
  SBVert->setPageStep(50);
  SBVert->setEnabled(false);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* mrizka = new QGridLayout(this);
  mrizka->setContentsMargins(0, 0, 0, 0);
  mrizka->setSpacing(0);
  mrizka->addWidget(PBMapa, 0, 0);
  mrizka->addWidget(SBVert, 0, 1);
  mrizka->addWidget(SBHoriz, 1, 0);
  PBMapa->KresliNad = [this](QPainter& malir) {
    if (!kruh_) return;
    malir.save();
    // This operation inverts the pixels already there, so the pen only gives the outline its width
    // and its black never shows.
    malir.setCompositionMode(QPainter::RasterOp_NotDestination);
    malir.setPen(PeroGdi(Qt::black, 1));
    malir.setBrush(Qt::NoBrush);
    malir.drawEllipse(*kruh_, PolomerKruhu, PolomerKruhu);
    malir.restore();
  };
  connect(PBMapa, &TPlochaObrazu::MysStisknuta, this, &TNahledMapy::PBMapaMouseDown);
  connect(PBMapa, &TPlochaObrazu::MysPohyb, this, &TNahledMapy::PBMapaMouseMove);
  connect(PBMapa, &TPlochaObrazu::MysUvolnena, this, &TNahledMapy::PBMapaMouseUp);
  connect(PBMapa, &TPlochaObrazu::MysDvojklik, this, &TNahledMapy::PBMapaDblClick);
  for (TPosuvnikMapy* posuvnik : {SBHoriz, SBVert})
    connect(posuvnik, &TPosuvnikMapy::KonecPosunu, this, &TNahledMapy::SBHorizScroll);
}

// Defined here because the header only declares TMapa, and unique_ptr needs the complete type to
// delete it.
TNahledMapy::~TNahledMapy() = default;

TMapa& TNahledMapy::Vytvor(TOblast* oblast, TStat* stat, const TIkonyMist* ikony, TPrubeh* prubeh) {
  // The bitmap is fitted first, since the map view is given its address, width and height below.
  PBMapa->PrizpusobBitmapu();
  // The earlier view is destroyed here, so a reference from a previous call must not be used any
  // more.
  mapa_ = std::make_unique<TMapa>();
  QImage& bitmapa = PBMapa->Bitmapa();
  mapa_->Nastav(oblast, stat, &bitmapa, ikony, 0, 0, bitmapa.width(), bitmapa.height(),
                OkrajNahledu, 1.0, prubeh, &SBHoriz->Hodnoty, &SBVert->Hodnoty);
  return *mapa_;
}

void TNahledMapy::Zrus() { mapa_.reset(); }

void TNahledMapy::Vymaz() {
  PBMapa->PrizpusobBitmapu();
  PBMapa->Bitmapa().fill(palette().color(QPalette::Window));
  PBMapa->update();
}

void TNahledMapy::Ukaz() {
  PBMapa->update();
  SBHoriz->Ukaz();
  SBVert->Ukaz();
}

void TNahledMapy::Kolecko(QWheelEvent* udalost) {
  const int otoceni = udalost->angleDelta().y();
  // A purely sideways turn has a vertical delta of 0 and is ignored too, which lets Qt offer the
  // event to the parent widget.
  if (otoceni == 0 || !MysNad || !mapa_) {
    udalost->ignore();
    return;
  }
  if (otoceni > 0)
    mapa_->Priblizit();
  else
    mapa_->Oddalit();
  if (Prekresli) Prekresli();
  udalost->accept();
}

// Needed between calls because a release that comes after Zrus returns before it clears the flags,
// which would leave a pan or the circle active.
void TNahledMapy::ZrusMys() {
  posun_ = presunBodu_ = dvojklik_ = pohnuto_ = false;
  MysNad = false;
  kruh_.reset();
}

// The callbacks keep the plain list pointer, so the list must live as long as they can be called.
// posunuto is called without a test and must not be empty.
void TNahledMapy::PripojSeznam(TSeznamBodu* seznam, std::function<void()> posunuto) {
  JeVybranyBod = [seznam] { return !seznam->Vybrane().isEmpty(); };
  VyberBod = [seznam](TBod* bod) { seznam->VyberJen(seznam->RadekBodu(bod)); };
  PresunBod = [seznam, posunuto](double delka, double sirka) {
    const QList<qint32> vybrane = seznam->Vybrane();
    if (vybrane.isEmpty()) return;
    seznam->NastavPolohu(vybrane.first(), delka, sirka);
    posunuto();
  };
}

bool TNahledMapy::ZnackaVyberu(const TSeznamBodu& seznam) {
  if (JenProhlizeni || !mapa_) return false;
  const qint32 radek = seznam.JedinyVybrany();
  double sirka = 0, delka = 0;
  // Column 1 holds the latitude and column 2 the longitude, while TBod takes the longitude first.
  // A cell that is not a number counts as no single selection.
  if (radek >= 0 && TextNaCislo(seznam.Text(radek, 1), sirka) &&
      TextNaCislo(seznam.Text(radek, 2), delka)) {
    mapa_->ZobrazitZnacku = true;
    mapa_->Znacka = TBod{delka, sirka};
    return true;
  }
  // Going from one selected row to three turns the marker off and returns true; asked again, it
  // returns false here because the marker is already off.
  if (!mapa_->ZobrazitZnacku) return false;
  mapa_->ZobrazitZnacku = false;
  return seznam.Vybrane().size() > 1;
}

void TNahledMapy::PBMapaMouseDown(QMouseEvent* udalost) {
  if (!mapa_ || udalost->button() != Qt::LeftButton) return;
  const QPoint bod = udalost->position().toPoint();
  dole_ = posledni_ = bod;
  pohnuto_ = false;
  if (!JenProhlizeni) {
    // The marker is tested before the points, so a press on it drags the selected point even when
    // another lies within reach.
    if (mapa_->JeNaZnacce(bod.x(), bod.y()) && JeVybranyBod && JeVybranyBod()) {
      presunBodu_ = true;
      kruh_ = bod;
      PBMapa->update();
      return;
    }
    if (TBod* blizky = Body ? mapa_->NajdiBod(bod.x(), bod.y(), Body(), PolomerKruhu) : nullptr) {
      if (VyberBod) VyberBod(blizky);
      return;
    }
  }
  // Reached only when no point was hit, or in view-only mode; with both bars disabled there is
  // nothing to pan.
  if (SBHoriz->Hodnoty.Povoleny || SBVert->Hodnoty.Povoleny) posun_ = true;
}

void TNahledMapy::PBMapaMouseMove(QMouseEvent* udalost) {
  MysNad = true;
  if (!mapa_) return;
  const QPoint bod = udalost->position().toPoint();
  // Stays set even if the pointer comes back, so a drag that ends where it began is not taken for
  // a click.
  if (bod != posledni_) pohnuto_ = true;
  if (posun_ && bod != posledni_) {
    PBMapa->setCursor(Qt::SizeAllCursor);
    // The view moves against the pointer so that the map follows it: from x 120 to 100 the
    // horizontal position grows by 20.
    for (const auto& [posuvnik, posunuti] :
         {std::pair{SBHoriz, posledni_.x() - bod.x()}, std::pair{SBVert, posledni_.y() - bod.y()}})
      if (posuvnik->Hodnoty.Povoleny)
        posuvnik->Hodnoty.NastavPozici(posuvnik->Hodnoty.Pozice + posunuti);
    mapa_->PrevezmiPosuvniky();
    if (Prekresli) Prekresli();
  }
  if (presunBodu_ && bod != posledni_) {
    kruh_ = bod;
    PBMapa->update();
  }
  posledni_ = bod;
}

void TNahledMapy::PBMapaMouseUp(QMouseEvent* udalost) {
  if (!mapa_) return;
  const QPoint bod = udalost->position().toPoint();
  if (presunBodu_) {
    kruh_.reset();
    PBMapa->update();
    // The point itself moves only now; during the drag just the circle was repainted.
    const TBod znacka = mapa_->NastavZnacku(bod.x(), bod.y());
    if (PresunBod) PresunBod(znacka.x, znacka.y);
  } else if (dvojklik_ && !JenProhlizeni) {
    if (VlozBod) VlozBod(bod.x(), bod.y());
  }
  posun_ = presunBodu_ = dvojklik_ = false;
  PBMapa->unsetCursor();
  if (udalost->button() == Qt::LeftButton && bod == dole_ && !pohnuto_ && Klik) Klik();
}

// Qt sends press, release, double click, release, so the insertion waits for the second release to
// find this flag.
void TNahledMapy::PBMapaDblClick() { dvojklik_ = true; }

void TNahledMapy::SBHorizScroll() {
  if (!mapa_) return;
  // Both bars share this handler, so both positions are taken over before the map view reads them.
  SBHoriz->Prevezmi();
  SBVert->Prevezmi();
  mapa_->PrevezmiPosuvniky();
  if (Prekresli) Prekresli();
}

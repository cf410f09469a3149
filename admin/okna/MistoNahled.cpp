// The place editor's preview map on the "Mapa" tab: its creation and redraw, panning and
// zooming, and dragging the place to a new position.

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>

#include "admin/okna/Misto.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/PosuvnikMapy.h"
#include "komponenty/Progress.h"
#include "mapview/Mapa.h"
#include "model/Cisla.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "platform/CisloText.h"

namespace {

constexpr int OkrajNahledu = 10;
constexpr int PolomerZnacky = 5;
// Decimal places kept for a dragged position, in degrees.
constexpr int DesetinPolohy = 6;

}  // namespace

void TFMisto::VytvorNahled() {
  Nahled = std::make_unique<TMapa>();
  // The bitmap is fitted to the widget first, because its width and height are handed to the map
  // just below.
  PBMapa->PrizpusobBitmapu();
  QImage& bitmapa = PBMapa->Bitmapa();
  Nahled->Nastav(oblast_, stat_, &bitmapa, Ikony, 0, 0, bitmapa.width(), bitmapa.height(),
                 OkrajNahledu, 1.0, Progress, &SBHoriz->Hodnoty, &SBVert->Hodnoty);
  // A place without a position, such as one still at 0, 0, has no surroundings to show, so the
  // whole area is shown instead.
  if (uzel_->Delka > 0 && uzel_->Sirka > 0)
    Nahled->ZobrazUzelSOkolim(uzel_);
  else
    Nahled->ZobrazCelouOblast();
  // The map writes its view into the Hodnoty of both scroll bars, which it was given above, and
  // Ukaz then brings the widgets into line.
  Nahled->NastavPosuvniky();
  SBHoriz->Ukaz();
  SBVert->Ukaz();
  // The drag's circle lies over the drawing, inverting it, and never enters the bitmap.
  PBMapa->KresliNad = [this](QPainter& malir) {
    if (!tazeni_) return;
    malir.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    malir.setPen(QPen(Qt::white, 1));
    malir.setBrush(Qt::NoBrush);
    malir.drawEllipse(posledni_, PolomerZnacky, PolomerZnacky);
  };
}

void TFMisto::PrekresliNahled() {
  // Nothing is drawn while another tab is in front; PCDataChange calls this again on a tab change,
  // so the map catches up then.
  if (!Nahled || PCData->currentWidget() != TSMapa) return;
  // The visible places are gathered anew: the edited place may have moved into or out of view.
  Nahled->Vykresli(nullptr, nullptr, true, 0);
  PBMapa->update();
}

void TFMisto::ZobrazNaMape() {
  if (!Nahled) return;
  Nahled->ZobrazUzelSOkolim(uzel_);
  Nahled->NastavPosuvniky();
  SBHoriz->Ukaz();
  SBVert->Ukaz();
}

// Needs an existing Nahled and does not check for it, so callers must.
void TFMisto::PrekresliPoPosunu() {
  Progress->Nastav(0);
  Nahled->Vykresli(nullptr, nullptr, true, 100);
  Progress->Nastav(0);
  SBHoriz->Ukaz();
  SBVert->Ukaz();
  PBMapa->update();
}

void TFMisto::PCDataChange() { PrekresliNahled(); }

void TFMisto::PBMapaMouseDown(Qt::MouseButton tlacitko, QPoint bod) {
  if (!Nahled || tlacitko != Qt::LeftButton) return;
  stisk_ = posledni_ = bod;
  // The mark is placed from the text fields, latitude as y and longitude as x, so that the hit
  // test below uses the position now entered.
  TextNaCislo(ESirka->text(), Nahled->Znacka.y);
  TextNaCislo(EDelka->text(), Nahled->Znacka.x);
  Nahled->PrepoctiZnacku();
  // A press on the mark starts dragging the place, except when only viewing. Elsewhere it starts
  // panning, provided at least one scroll bar has room to move.
  if (Nahled->JeNaZnacce(bod.x(), bod.y()) && rezim_ != EditorProhlizeni) {
    tazeni_ = true;
    PBMapa->update();
  } else if (SBHoriz->isEnabled() || SBVert->isEnabled()) {
    posun_ = true;
  }
}

void TFMisto::PBMapaMouseMove(QPoint bod) {
  mysNadNahledem_ = true;
  if (!Nahled) return;
  // The scroll position moves against the mouse so that the map follows it: going from x 100 to 90
  // adds 10 to the horizontal position.
  if (posun_ && bod != posledni_) {
    PBMapa->setCursor(Qt::SizeAllCursor);
    if (SBHoriz->isEnabled())
      SBHoriz->Hodnoty.NastavPozici(SBHoriz->Hodnoty.Pozice + posledni_.x() - bod.x());
    if (SBVert->isEnabled())
      SBVert->Hodnoty.NastavPozici(SBVert->Hodnoty.Pozice + posledni_.y() - bod.y());
    Nahled->PrevezmiPosuvniky();
    PrekresliPoPosunu();
  }
  if (tazeni_ && bod != posledni_) {
    posledni_ = bod;
    PBMapa->update();
  }
  // The next move measures its shift from here, and the release compares it with the point of the
  // press.
  posledni_ = bod;
}

void TFMisto::PBMapaMouseUp(Qt::MouseButton tlacitko, QPoint bod) {
  if (!Nahled) return;
  if (tazeni_) {
    // Cleared before the redraw, so that the circle is no longer painted over the map.
    tazeni_ = false;
    const TBod poloha = Nahled->NastavZnacku(bod.x(), bod.y());
    const double delka = Zaokrouhli(poloha.x, DesetinPolohy);
    const double sirka = Zaokrouhli(poloha.y, DesetinPolohy);
    // The flag marks the texts as set by code, not typed. Both rounded coordinates are then
    // written into the place directly, before the redraw that needs them.
    aktualizace_ = true;
    ESirka->setText(CisloNaText(sirka));
    EDelka->setText(CisloNaText(delka));
    aktualizace_ = false;
    uzel_->Sirka = sirka;
    uzel_->Delka = delka;
    oblast_->ZmenaSite();
    PrekresliNahled();
    // The minutes or seconds fields show the same position and must follow the new decimal values.
    VyplnZapis();
  }
  posun_ = false;
  PBMapa->unsetCursor();
  // A left press and release on the same point counts as a plain click and moves the focus to OK.
  if (tlacitko == Qt::LeftButton && bod == stisk_ && bod == posledni_) BOK->setFocus();
}

void TFMisto::SBHorizScroll() {
  if (!Nahled) return;
  // The positions go from the widgets to Hodnoty and from there to the map, so both bars are read
  // before the map takes them over.
  SBHoriz->Prevezmi();
  SBVert->Prevezmi();
  Nahled->PrevezmiPosuvniky();
  PrekresliPoPosunu();
}

bool TFMisto::FormMouseWheel(int vzdalenost) {
  // False tells the caller that the wheel was not used here. The mouse counts as over the preview
  // from its last move there until it moves over the kind list.
  if (vzdalenost == 0 || !mysNadNahledem_ || !Nahled) return false;
  if (vzdalenost > 0)
    Nahled->Priblizit();
  else
    Nahled->Oddalit();
  // Zooming changes the view, so the scroll bars are set from it before the redraw.
  Nahled->NastavPosuvniky();
  PrekresliPoPosunu();
  return true;
}

void TFMisto::CTypMouseMove() { mysNadNahledem_ = false; }

/*
 * Records what is painted through Malir() and replays it onto the target painter, with plain solid
 * pieces going through the stamps of TPlneCary. TStrojZaznamu is the paint engine that collects
 * the pieces in kresba_, and Predej draws and empties that list. The destructor does not replay,
 * so Predej has to be called after the drawing. If the target takes no stamps, Malir() is the
 * target itself and nothing is recorded.
 */
#include "mapview/ZaznamCar.h"

#include <QPaintEngine>
#include <QPainter>

#include "model/kresba/BarvaQt.h"
#include "model/kresba/PeroGdi.h"

// Keeps lines, points and paths with the pen and brush they were painted with.
class TStrojZaznamu : public QPaintEngine {
 public:
  // AllFeatures makes QPainter hand over primitives as they are instead of emulating some of them
  // first.
  explicit TStrojZaznamu(TZaznamCar& zaznam) : QPaintEngine(AllFeatures), zaznam_(zaznam) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }
  // Qt reports only what has changed, so the last pen and brush are kept and copied into each
  // piece.
  void updateState(const QPaintEngineState& stav) override {
    if (stav.state() & DirtyPen) pero_ = stav.pen();
    if (stav.state() & DirtyBrush) stetec_ = stav.brush();
  }
  void drawLines(const QLine* cary, int pocet) override {
    for (int i = 0; i < pocet; ++i) zaznam_.kresba_.push_back(TZaznamCar::TCara{cary[i], pero_});
  }
  void drawPoints(const QPoint* body, int pocet) override {
    for (int i = 0; i < pocet; ++i)
      zaznam_.kresba_.push_back(TZaznamCar::TBodKresby{body[i], pero_});
  }
  void drawPath(const QPainterPath& cesta) override {
    zaznam_.kresba_.push_back(TZaznamCar::TCesta{cesta, pero_, stetec_});
  }
  // KresliUsek paints no pictures.
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

 private:
  TZaznamCar& zaznam_;
  QPen pero_;
  QBrush stetec_;
};

TZaznamCar::TZaznamCar(QPainter& malir, TRazitkaCar& razitka)
    : cil_(malir), plne_(malir, razitka), stroj_(std::make_unique<TStrojZaznamu>(*this)) {
  if (!plne_.Razitkuje()) return;
  // Starting a painter on this device asks paintEngine() for stroj_, which the initialiser list
  // has already made.
  malir_ = std::make_unique<QPainter>(this);
  malir_->setTransform(cil_.deviceTransform());
}

TZaznamCar::~TZaznamCar() {
  // The painter works through stroj_ until it ends, so it is ended before the members are
  // destroyed.
  if (malir_) malir_->end();
}

QPainter& TZaznamCar::Malir() { return malir_ ? *malir_ : cil_; }

QPaintEngine* TZaznamCar::paintEngine() const { return stroj_.get(); }

// Reports the target's size, depth and resolution, so that drawing which depends on them comes out
// as it would on the target.
int TZaznamCar::metric(PaintDeviceMetric metrika) const {
  const QPaintDevice& zarizeni = *cil_.device();
  switch (metrika) {
    case PdmWidth:
      return zarizeni.width();
    case PdmHeight:
      return zarizeni.height();
    case PdmWidthMM:
      return zarizeni.widthMM();
    case PdmHeightMM:
      return zarizeni.heightMM();
    case PdmNumColors:
      return zarizeni.colorCount();
    case PdmDepth:
      return zarizeni.depth();
    case PdmDpiX:
      return zarizeni.logicalDpiX();
    case PdmDpiY:
      return zarizeni.logicalDpiY();
    case PdmPhysicalDpiX:
      return zarizeni.physicalDpiX();
    case PdmPhysicalDpiY:
      return zarizeni.physicalDpiY();
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return qRound(devicePixelRatioFScale());
  }
  return 0;
}

// Gives a colour only for an opaque pen equal to the one PeroGdi makes from that colour and width;
// a dashed pen, for example, would lose its pattern as a stamp. The last answer is remembered, the
// empty one included, because successive pieces often share a pen.
std::optional<TColor> TZaznamCar::BarvaPera(const QPen& pero, qint32 sirka) {
  if (sirka == posledniSirka_ && pero == posledniPero_) return posledniBarva_;
  posledniPero_ = pero;
  posledniSirka_ = sirka;
  posledniBarva_ = std::nullopt;
  if (pero.color().alpha() == 255 && pero == PeroGdi(pero.color(), sirka))
    posledniBarva_ = TColorZBarvy(pero.color());
  return posledniBarva_;
}

void TZaznamCar::Predej() {
  // Pieces are replayed in the order they were painted, so later ones still cover earlier ones.
  for (const auto& kus : kresba_) {
    if (const auto* c = std::get_if<TCara>(&kus)) {
      // KresliUsek draws wide pieces as lines and thin ones as pixels.
      if (const auto barva = BarvaPera(c->Pero, c->Pero.width()); barva && c->Pero.width() > 1) {
        plne_.Kresli(c->Cara.x1(), c->Cara.y1(), c->Cara.x2(), c->Cara.y2(), c->Pero.width(),
                     *barva);
      } else {
        cil_.setPen(c->Pero);
        cil_.drawLine(c->Cara);
      }
    } else if (const auto* b = std::get_if<TBodKresby>(&kus)) {
      if (const auto barva = BarvaPera(b->Pero, 1)) {
        // A point becomes a segment of width 1 whose ends coincide, offset 0, 0 in the stamp
        // table.
        plne_.Kresli(b->Bod.x(), b->Bod.y(), b->Bod.x(), b->Bod.y(), 1, *barva);
      } else {
        cil_.setPen(b->Pero);
        cil_.drawPoint(b->Bod);
      }
    } else {
      const auto& p = std::get<TCesta>(kus);
      // Unlike the line and point branches, this one also changes the brush, so the target's state
      // is put back afterwards.
      cil_.save();
      cil_.setPen(p.Pero);
      cil_.setBrush(p.Stetec);
      cil_.drawPath(p.Cesta);
      cil_.restore();
    }
  }
  // Emptied so that a further call draws only what was recorded since.
  kresba_.clear();
}

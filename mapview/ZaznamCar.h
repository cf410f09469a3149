#pragma once
// A stand-in canvas for the patterned segments of the path layers: what KresliUsek paints on it
// is kept and passed on to the real canvas, its straight pieces and pixels through TPlneCary.

#include <QBrush>
#include <QLine>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPen>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "mapview/PlneCary.h"

class QPainter;
class TStrojZaznamu;

// Only for a canvas that TPlneCary stamps into: anywhere else Malir() is the real painter and
// nothing is kept. The stand-in has the real canvas's size and transform, so that KresliUsek
// leaves out the same pixels beyond its edges.
class TZaznamCar : public QPaintDevice {
 public:
  TZaznamCar(QPainter& malir, TRazitkaCar& razitka);
  ~TZaznamCar() override;

  // The painter to hand to KresliUsek.
  QPainter& Malir();
  // Solid segments straight onto the real canvas.
  TPlneCary& Plne() { return plne_; }
  // Draws onto the real canvas what was painted since the last call, in the same order.
  void Predej();

  QPaintEngine* paintEngine() const override;

 protected:
  int metric(PaintDeviceMetric metrika) const override;

 private:
  friend class TStrojZaznamu;
  struct TCara {
    QLine Cara;
    QPen Pero;
  };
  struct TBodKresby {
    QPoint Bod;
    QPen Pero;
  };
  struct TCesta {
    QPainterPath Cesta;
    QPen Pero;
    QBrush Stetec;
  };

  // The colour of the pen that KresliUsek sets for the width, when it is that pen; the last
  // pen asked about is remembered, as one pen serves many pieces.
  std::optional<TColor> BarvaPera(const QPen& pero, qint32 sirka);

  QPainter& cil_;
  TPlneCary plne_;
  QPen posledniPero_;
  qint32 posledniSirka_ = -1;
  std::optional<TColor> posledniBarva_;
  std::unique_ptr<TStrojZaznamu> stroj_;
  std::unique_ptr<QPainter> malir_;  // null when the real painter is used
  std::vector<std::variant<TCara, TBodKresby, TCesta>> kresba_;
};

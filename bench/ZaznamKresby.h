#pragma once
// What a painter was asked to paint, kept as its primitives with the pens, brushes and fonts they
// were painted with, and played back through a plain painter: the floor of painting the same
// picture with nothing left to decide.

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QRegion>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TZaznamKresby : public QPaintDevice {
 public:
  // The device takes the measures of the image it stands for, so that fonts come out the same.
  explicit TZaznamKresby(const QImage& vzor);
  ~TZaznamKresby() override;

  QPaintEngine* paintEngine() const override;
  // Plays everything back, in the order it was painted.
  void Prehraj(QPainter& malir) const;
  size_t Pocet() const { return kroky_.size(); }

 protected:
  int metric(PaintDeviceMetric metrika) const override;

 private:
  class TStroj;
  friend class TStroj;

  QImage vzor_;
  std::unique_ptr<TStroj> stroj_;
  std::vector<std::function<void(QPainter&)>> kroky_;
};

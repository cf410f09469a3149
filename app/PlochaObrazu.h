#pragma once
// An image control of the main window: shows its bitmap, which the map view or the profile
// draws onto, passes the mouse on and draws a passing outline or line over the bitmap (the zoom
// rectangle, the ruler's rubber band) without touching it.

#include <QImage>
#include <QLine>
#include <QPen>
#include <QRect>
#include <QWidget>

#include <optional>

class TPlochaObrazu : public QWidget {
  Q_OBJECT

 public:
  explicit TPlochaObrazu(const QString& jmeno, QWidget* parent = nullptr);

  // Drawers paint here and then call update().
  QImage& Bitmapa() { return bitmapa_; }
  // A new white bitmap of the control's size when the size differs.
  void PrizpusobBitmapu();

  void NastavRamecek(const QRect& ramecek, const QPen& pero);
  void NastavCaru(const QLine& cara, const QPen& pero);
  void ZrusPrekryv();

 signals:
  void MysStisknuta(QMouseEvent* udalost);
  void MysPohyb(QMouseEvent* udalost);
  void MysUvolnena(QMouseEvent* udalost);
  void MysDvojklik(QMouseEvent* udalost);

 protected:
  void paintEvent(QPaintEvent* udalost) override;
  void mousePressEvent(QMouseEvent* udalost) override;
  void mouseMoveEvent(QMouseEvent* udalost) override;
  void mouseReleaseEvent(QMouseEvent* udalost) override;
  void mouseDoubleClickEvent(QMouseEvent* udalost) override;

 private:
  QImage bitmapa_;
  std::optional<QRect> ramecek_;
  std::optional<QLine> cara_;
  QPen pero_;
};

#pragma once
// An image control of the main window: shows its bitmap, which the map view or the profile
// draws onto, passes the mouse on and draws over the bitmap, without touching it, an inverted
// outline (the zoom rectangle) and whatever its owner draws there (the ruler's rubber band).

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QPainter;

class TPlochaObrazu : public QWidget {
  Q_OBJECT

 public:
  explicit TPlochaObrazu(const QString& jmeno, QWidget* parent = nullptr);

  // Drawers paint here and then call update().
  QImage& Bitmapa() { return bitmapa_; }
  // A new white bitmap of the control's size when the size differs.
  void PrizpusobBitmapu();

  // The outline of the rectangle with corners a and b, 5 pixels wide, inverting what lies
  // beneath, until it is removed.
  void NastavRamecek(QPoint a, QPoint b);
  void ZrusRamecek();

  // Drawn over the bitmap and the outline at every repaint.
  std::function<void(QPainter&)> KresliNad;

 signals:
  void MysStisknuta(QMouseEvent* udalost);
  void MysPohyb(QMouseEvent* udalost);
  void MysUvolnena(QMouseEvent* udalost);
  // Followed by MysStisknuta for the press that belongs to the double click.
  void MysDvojklik(QMouseEvent* udalost);
  void ZmenaVelikosti();

 protected:
  void paintEvent(QPaintEvent* udalost) override;
  void resizeEvent(QResizeEvent* udalost) override;
  void mousePressEvent(QMouseEvent* udalost) override;
  void mouseMoveEvent(QMouseEvent* udalost) override;
  void mouseReleaseEvent(QMouseEvent* udalost) override;
  void mouseDoubleClickEvent(QMouseEvent* udalost) override;

 private:
  QImage bitmapa_;
  std::optional<std::pair<QPoint, QPoint>> ramecek_;
};

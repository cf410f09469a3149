#pragma once
// The legend: three tabs with the map's symbols of place kinds, the look of the path classes
// and trail markings, and the look of the area and line map objects, each with its name. The
// samples are drawn by the map's own drawing routines on temporary objects.

#include <QDialog>

#include "nazvy/NazvyKonstant.h"

class QLabel;
class QPainter;
class QPushButton;
class QTabWidget;
struct TIkonyMist;

class TFVysvetlivky : public QDialog {
  Q_OBJECT

 public:
  // The size of each tab's picture.
  static constexpr int SirkaObrazku = 505;
  static constexpr int VyskaObrazku = 453;

  explicit TFVysvetlivky(QWidget* parent = nullptr);

  // Shows the legend modally with the main window's symbol list (place-kind pictograms at the
  // kind, area fill patterns at 135 to 139; borrowed, may be null, a missing icon leaving its
  // place blank) and the names of the names table.
  void Zobraz(const TIkonyMist* ikony, TNazvyKonstant nazvy);

  // Each row's name is written 10 pixels right of its sample, centred on the row at y0 + d × row.
  // Path classes 1 to 10, each x0 to x0 + w.
  void KresliTypyCest(QPainter& malir, qint32 x0, qint32 y0, qint32 w, qint32 d) const;
  // Hiking markings 1 to 11, ski markings 1 to 9 and the pole marking, each x0 to x0 + w.
  void KresliZnaceni(QPainter& malir, qint32 x0, qint32 y0, qint32 w, qint32 d) const;
  // Place kinds 1 to 90 in four columns of 23 rows, w apart; names 20 pixels right of the icon.
  void KresliMista(QPainter& malir, qint32 x0, qint32 y0, qint32 w, qint32 d) const;
  // The area types as swatches x0 to x0 + w, the line types in a column 215 pixels further
  // right, both in the map's drawing order.
  void KresliObjekty(QPainter& malir, qint32 x0, qint32 y0, qint32 w, qint32 d) const;

 protected:
  void showEvent(QShowEvent* udalost) override;

 private:
  const TIkonyMist* Ikony = nullptr;
  TNazvyKonstant Nazvy;
  QTabWidget* PageControl1;
  QLabel* IMista;
  QLabel* ICesty;
  QLabel* IObjekty;
  QPushButton* BStorno;

  // Draws the three pictures.
  void FormShow();
  // The name with its left edge at x, its cell centred on row y.
  void PisNazev(QPainter& malir, qint32 x, qint32 y, TTabulkaNazvu tabulka, int hodnota) const;
};

extern TFVysvetlivky* FVysvetlivky;

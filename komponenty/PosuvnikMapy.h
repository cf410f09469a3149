#pragma once
// A scroll bar of the map panel: shows the numbers the map view keeps for it and hands the
// user's position back once the user lets go.

#include <QScrollBar>

#include "mapview/Posuvnik.h"

class TPosuvnikMapy : public QScrollBar {
  Q_OBJECT

 public:
  TPosuvnikMapy(Qt::Orientation smer, const QString& jmeno, QWidget* parent = nullptr);

  // The map view reads and writes these; the bar shows them with Ukaz.
  TPosuvnik Hodnoty;

  // Limits, position and enabled state from Hodnoty, without reporting a scroll.
  void Ukaz();
  // The position the user left the bar at into Hodnoty.
  void Prevezmi();

 signals:
  // The user let go of the thumb, an arrow or the track, or turned the wheel over the bar;
  // moves in between are not reported.
  void KonecPosunu();

 protected:
  void mouseReleaseEvent(QMouseEvent* udalost) override;
  void wheelEvent(QWheelEvent* udalost) override;
};

#pragma once
// The ruler and point picker, without its window: clicks on the map build a polyline measured
// in km and listed point by point, or pick the position of a new place, the shape of a new path
// or map object, or a place that splits a path. The map panel hands it its clicks and mouse
// moves and draws its rubber band; the window shows its rows.

#include <QPoint>
#include <QPolygon>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

#include "mapview/PredaniVyberu.h"

class QPainter;
class TMapa;
class TPrubeh;
class TTrasa;

enum : quint8 {
  RezimMereni = 0,
  RezimNoveMisto = 1,
  RezimNovaCesta = 2,
  RezimNovyObjekt = 3,
  RezimDeliciMisto = 4,  // a new place that splits a path
};

// One point of the list: km along the polyline from its first point, the latitude and the
// longitude texts.
struct TRadekPravitka {
  QString Vzdalenost;
  QString Sirka;
  QString Delka;

  bool operator==(const TRadekPravitka&) const = default;
};

class TMereniPravitka {
 public:
  // The window's caption in the mode; empty outside 0..4.
  static QString Titulek(quint8 rezim);

  // A fresh, unstarted picking in the mode; the rows stay. Nothing is owned.
  void Zobraz(quint8 rezim, TMapa* mapa, TTrasa* trasa, TPrubeh* prubeh);
  // The main window's current route and map view whenever it replaces them; null for none.
  void NastavTrasu(TTrasa* trasa) { trasa_ = trasa; }
  void NastavMapu(TMapa* mapa) { mapa_ = mapa; }

  // The mouse over a map pixel: the last row of the list, the live row, shows the distance along
  // the polyline up to the pixel and its coordinates. Nothing without a map view.
  void Pohyb(qint32 x, qint32 y);
  // A click on a map pixel: adds a point, ends the measurement when it falls on the last point,
  // or picks what the mode picks. Nothing without a map view.
  void Klik(qint32 x, qint32 y);
  // Ends a started measurement and empties the list, without redrawing: the main window calls
  // it before every change of the view or of the data shown.
  void Zrus();
  // Empties the list and ends the measurement; a started one is drawn away by redrawing the
  // map. Also what closing the window does.
  void OdstranVse();
  // Esc in modes 1 to 4: the mode's completion step runs with a new, empty place, path or map
  // object in place of a picked one.
  void Preskoc();

  quint8 Rezim() const { return rezim_; }
  // A measurement, or the shape of a path or map object, has its first point.
  bool Zahajeno() const { return zahajeno_; }
  // The same in one of the picking modes 1 to 4.
  bool VyberZahajen() const { return zahajeno_ && rezim_ != RezimMereni; }
  // Km up to the last point, as shown in its row.
  double Vzdalenost() const { return vzdalenost_; }
  // The map pixel of the last point; (-1, -1) for none.
  QPoint PosledniBod() const { return posledni_; }
  const std::vector<TRadekPravitka>& Radky() const { return radky_; }

  // The rubber band: the points of the started measurement and the mouse; empty when none is
  // started.
  QPolygon Cara() const;
  // Draws the rubber band 5 pixels wide, inverting what lies beneath; on a raster device.
  void KresliCaru(QPainter& malir) const;

  TPredaniVyberu Predani;
  // Runs whenever the rubber band changed or the map was redrawn, for the map panel to repaint.
  std::function<void()> PriZmeneKresby;

 private:
  void Zahaj(QPoint bod);
  void PridejRadek(QPoint mys);
  void PridejBodTvaru(double delka, double sirka);
  void Prekresli();
  void ZmenaKresby() const;
  THrana* NovaCesta() const;
  TEntita* NovyObjekt() const;

  quint8 rezim_ = RezimMereni;
  TMapa* mapa_ = nullptr;
  TTrasa* trasa_ = nullptr;
  TPrubeh* prubeh_ = nullptr;
  QPoint posledni_{-1, -1};
  double vzdalenost_ = 0;
  double zobrazeno_ = 0;  // the live row's km
  bool zahajeno_ = false;
  std::vector<QPoint> body_;  // of the started measurement
  QPoint mys_;
  bool mysZnama_ = false;
  std::vector<TRadekPravitka> radky_;
};

#pragma once
// The ruler window: a small tool window above the main window that lists the points measured on
// the map, or tells the user what to click while the administration picks the position of a new
// place, the shape of a new path or map object, or a place that splits a path. The map panel
// drives it through PohybMysi and Klik and draws its rubber band with KresliCaru.

#include <QWidget>

#include "mapview/MereniPravitka.h"

class QAction;
class QPushButton;
class QTreeWidget;

class TFPravitko : public QWidget {
  Q_OBJECT

 public:
  explicit TFPravitko(QWidget* parent = nullptr);

  // Set once by the main window: where the new objects are held and its completion steps.
  void NastavPredani(TPredaniVyberu predani) { mereni_.Predani = std::move(predani); }

  // Shows the window without blocking in the mode (RezimMereni .. RezimDeliciMisto), its list
  // kept and a fresh picking begun. The menu item is unchecked and the tool button enabled when
  // the window closes; the map view, whose panel carries the rubber band, is redrawn with the
  // route when a measurement is drawn away. Nothing is owned; all but the mode may be null.
  void Zobraz(quint8 rezim, QAction* menu, QWidget* tlacitko, TMapa* mapa, TTrasa* trasa,
              TPrubeh* prubeh);
  // Places the window at the top right of the map widget.
  void UmistiKMape(const QWidget* mapa);

  // The main window's current route and map view, whenever it replaces them.
  void NastavTrasu(TTrasa* trasa) { mereni_.NastavTrasu(trasa); }
  void NastavMapu(TMapa* mapa) { mereni_.NastavMapu(mapa); }

  // Ends a started measurement and empties the list, without redrawing; the main window calls
  // it before every change of the map view or of the data it shows.
  void ZrusMereniPravitka();
  // From the map panel while the window is visible: every mouse move over the map, and a left
  // press and release on one map pixel.
  void PohybMysi(qint32 x, qint32 y);
  void Klik(qint32 x, qint32 y);
  // The main window's Esc while the window is visible.
  void Preskoc();

  quint8 Rezim() const { return mereni_.Rezim(); }
  // While set, map drags neither pan nor zoom.
  bool Zahajeno() const { return mereni_.Zahajeno(); }
  // While set, the map's double click does nothing.
  bool VyberZahajen() const { return mereni_.VyberZahajen(); }
  // Over the map bitmap, after it.
  void KresliCaru(QPainter& malir) const { mereni_.KresliCaru(malir); }
  const TMereniPravitka& Mereni() const { return mereni_; }

 signals:
  // The rubber band moved or the map bitmap was redrawn: the map panel repaints.
  void ZmenaKresby();

 protected:
  void closeEvent(QCloseEvent* udalost) override;

 private:
  QWidget* Panel;
  QPushButton* BOdstranitVse;
  QTreeWidget* LV;
  QAction* menu_ = nullptr;
  QWidget* tlacitko_ = nullptr;
  TMereniPravitka mereni_;

  void BOdstranitVseClick();
  // The list shows the rows, the live row and any new one scrolled into view.
  void ObnovSeznam();
};

extern TFPravitko* FPravitko;

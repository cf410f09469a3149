#pragma once
// What the GPS records window and the geocache window share: a tool window on top of the main
// window that borrows its open area, map view, catalogue, route and progress bar, draws the main
// map for it, and unticks the main window's command when it closes. Esc closes it; on its list
// Insert opens a file and Delete removes, while removing is possible.

#include <QWidget>

class QAction;
class TMapa;
class TOblast;
class TPrubeh;
class TStat;
class TTrasa;
class TUzel;

class TOknoNadMapou : public QWidget {
  Q_OBJECT

 public:
  // The main window's open area, its map view and the catalogue whenever it opens or closes an
  // area (null for a closed one), and its current route whenever it changes.
  void NastavOblast(TOblast* oblast, TMapa* mapa, TStat* stat);
  void NastavTrasu(TTrasa* trasa) { trasa_ = trasa; }

 signals:
  // The main map view was drawn anew: the main window shows its bitmap.
  void MapaPrekreslena();

 protected:
  TOknoNadMapou(const QString& jmeno, const QString& titulek, QWidget* parent);

  // What Zobraz keeps: the objects borrowed, the menu item unchecked and the tool button
  // enabled when the window closes.
  void Prevezmi(TOblast* oblast, TMapa* mapa, TStat* stat, TTrasa* trasa, QAction* menu,
                QWidget* tlacitko, TPrubeh* prubeh);
  // The main map drawn with the current route and the place marked, its places rebuilt;
  // nothing without a map view.
  void Prekresli(TUzel* vybrany = nullptr);
  // The control's keys: Esc; for a list also Insert and Delete, acting on release.
  void SledujKlavesy(QWidget* ovladac);
  virtual void Otevri() = 0;
  virtual bool LzeOdstranit() const = 0;
  virtual void Odstran() = 0;

  void closeEvent(QCloseEvent* udalost) override;
  bool eventFilter(QObject* objekt, QEvent* udalost) override;

  TOblast* oblast_ = nullptr;
  TMapa* mapa_ = nullptr;
  TStat* stat_ = nullptr;
  TTrasa* trasa_ = nullptr;
  TPrubeh* prubeh_ = nullptr;

 private:
  QAction* menu_ = nullptr;
  QWidget* tlacitko_ = nullptr;
};

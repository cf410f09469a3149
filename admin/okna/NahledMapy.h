#pragma once
// The preview map of the path and object editors: the area drawn around the edited thing, whose
// points the mouse picks, drags and inserts, panned by dragging and by its scroll bars and zoomed
// by the wheel. The editor owns the points and the drawing; the preview owns its map view and
// the mouse state, and tells the editor what the mouse did.

#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QMouseEvent;
class QWheelEvent;
class TBody;
class TMapa;
class TOblast;
class TPlochaObrazu;
class TPosuvnikMapy;
class TPrubeh;
class TSeznamBodu;
class TStat;
struct TBod;
struct TIkonyMist;

class TNahledMapy : public QWidget {
  Q_OBJECT

 public:
  explicit TNahledMapy(QWidget* parent = nullptr);
  ~TNahledMapy() override;

  // A new map view over the bitmap, attached to the area with the scroll bars; the scale and the
  // origin are the caller's to fit.
  TMapa& Vytvor(TOblast* oblast, TStat* stat, const TIkonyMist* ikony, TPrubeh* prubeh);
  void Zrus();
  TMapa* Mapa() const { return mapa_.get(); }
  // The bitmap in the colour of the panel around it, so nothing of an earlier call shows.
  void Vymaz();
  // Shows the bitmap and the scroll bars as the map view left them.
  void Ukaz();

  // View only: the mouse only pans and zooms.
  bool JenProhlizeni = false;
  // The pointer was last over the preview, which lets the wheel zoom.
  bool MysNad = false;
  // The editor's wheel: forward zooms in, backward out, and the wheel counts as handled; ignored,
  // doing nothing, unless the pointer is over the preview and a map exists.
  void Kolecko(QWheelEvent* udalost);
  // Clears the mouse flags between two calls of the editor.
  void ZrusMys();
  // The marker follows the selection of a shape list: on at the one selected row's point, off
  // otherwise. True when the preview is to be drawn again: at a new marker, and where the marker
  // went off while several rows stay selected (a change from one row to another draws with
  // the selection that follows).
  bool ZnackaVyberu(const TSeznamBodu& seznam);

  // The shape list whose rows the mouse selects and moves; posunuto runs after a row was moved.
  void PripojSeznam(TSeznamBodu* seznam, std::function<void()> posunuto);

  // What the editor answers and does.
  std::function<const TBody*()> Body;             // the points the mouse picks among
  std::function<bool()> JeVybranyBod;             // one row is selected
  std::function<void(TBod*)> VyberBod;            // select only the point's row
  std::function<void(double, double)> PresunBod;  // the selected point to longitude, latitude
  std::function<void(qint32, qint32)> VlozBod;    // a double click at the pixel
  std::function<void()> Prekresli;                // the map after a pan, scroll or zoom
  std::function<void()> Klik;                     // released where it was pressed

  TPlochaObrazu* PBMapa;
  TPosuvnikMapy* SBHoriz;
  TPosuvnikMapy* SBVert;

  void PBMapaMouseDown(QMouseEvent* udalost);
  void PBMapaMouseMove(QMouseEvent* udalost);
  void PBMapaMouseUp(QMouseEvent* udalost);
  void PBMapaDblClick();
  void SBHorizScroll();

 private:
  std::unique_ptr<TMapa> mapa_;
  QPoint dole_;
  QPoint posledni_;
  bool posun_ = false;
  bool presunBodu_ = false;
  bool dvojklik_ = false;
  bool pohnuto_ = false;
  // The inverted circle around the point being moved, drawn over the bitmap, never into it.
  std::optional<QPoint> kruh_;
};

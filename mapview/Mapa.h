#pragma once
// The map view: projects one area onto one canvas, keeps the view's scale and origin, fits it to
// things, zooms and scrolls it, and holds what the drawing layers read and what the last drawing
// put where.

#include <QtGlobal>
#include <array>
#include <memory>
#include <vector>

#include "mapview/IndexMapy.h"
#include "mapview/PlneCary.h"
#include "mapview/PolozkyMapy.h"
#include "mapview/SazbaTextu.h"
#include "mapview/ZobrazeniMapy.h"
#include "model/Barva.h"
#include "model/Body.h"

class QPaintDevice;
class QPainter;
class QPolygon;
class TEntita;
class THlavicky;
class THrana;
class TOblast;
class TPrubeh;
class TStat;
class TTrack;
class TTrasa;
class TUzel;
class TVektorEntit;
class TVektorHran;
class TVektorUzlu;
struct TIkonyMist;
struct TPlt;
struct TPosuvnik;
struct TWpt;

// Scale x is pixels per degree of longitude, scale y pixels per degree of latitude, always 1.5
// times as many. A point is drawn at x = offset x + (longitude − origin longitude) × scale x and
// y = offset y + (origin latitude − latitude) × scale y, both truncated toward zero: y grows
// southward. The view owns none of what it is attached to.
class TMapa {
 public:
  // The largest scale x a fit gives, per unit of output factor.
  static constexpr double MaxMeritko = 50000;

  void NastavZobrazeni(const TZobrazeniMapy& zobrazeni) { Zobrazeni = zobrazeni; }
  // Attaches the view and takes the area's freshly computed box; the scale and origin stay
  // until a fit. An output factor that is no positive number counts as 1. The scroll bars and
  // the progress bar may be null.
  void Nastav(TOblast* oblast, TStat* stat, QPaintDevice* platno, const TIkonyMist* ikony,
              qint32 offsetX, qint32 offsetY, qint32 sirka, qint32 vyska, qint32 okraj,
              double faktor, TPrubeh* prubeh, TPosuvnik* vodorovny, TPosuvnik* svisly);

  // The fits. What there is nothing to fit to leaves the view as it was or shows the whole
  // area: a null or one-place route and a null place change nothing; a null path, object or
  // track, and an object or track of fewer than two points, show the whole area.
  void ZobrazCelouOblast();
  void ZobrazTrasu(TTrasa* trasa);
  void ZobrazHranu(THrana* hrana);
  void ZobrazUzelSOkolim(TUzel* uzel);
  void ZobrazEntitu(TEntita* entita);
  void ZobrazStopu(TTrack* stopa);
  void ZobrazBod(const TPlt& bod);
  // The rectangle between two pixels of the drawing, without the canvas offset and without
  // margins.
  void ZobrazVyrez(qint32 x1, qint32 y1, qint32 x2, qint32 y2);

  // By 1.2 about the drawing's centre; zooming in stops from scale x 50000 whatever the output
  // factor, zooming out once the whole area is in view both ways.
  void Priblizit();
  void Oddalit();
  // Keeps the view's scale and the place within reach of the west and north edges; nothing when
  // the place is null or already among the visible places.
  void VycentrujNaUzel(TUzel* uzel);

  // The scale that fits the box into the drawing, less the margins when okraje is set; a
  // single point gets the largest scale, and so does anything larger.
  void NastavMeritko(double vychod, double sever, double zapad, double jih, bool okraje);
  // The origin that centres the box, each way held within one margin of the area's box when
  // the area is larger than the drawing, else centring the whole area.
  void Vycentruj(double vychod, double sever, double zapad, double jih);
  // View to scroll bars and back; nothing without both bars.
  void NastavPosuvniky();
  void PrevezmiPosuvniky();
  // 0..11 from the scale, the same on a printed page as on the screen for the same extent.
  void SpoctiUrovenDetailu();

  void SouradniceNaPixel(double delka, double sirka, qint32& x, qint32& y) const;
  void PixelNaSouradnice(qint32 x, qint32 y, double& delka, double& sirka) const;
  // Km between the map points under two canvas pixels.
  double VzdalenostPixelu(qint32 x1, qint32 y1, qint32 x2, qint32 y2) const;
  // The map point under the pixel becomes the marker's position; the marker is not shown.
  TBod NastavZnacku(qint32 x, qint32 y);
  void PrepoctiZnacku();

  // Draws the whole map onto the canvas, layer by layer, and rebuilds the drawn-item lists; the
  // selected place's label is highlighted. The progress bar advances by at most rozpeti and is
  // never set back. The visible places are rebuilt only when obnovitMista is set.
  void Vykresli(TTrasa* trasa, TUzel* vybrany, bool obnovitMista, qint32 rozpeti);
  // The same with a painter already open on the canvas, as printing has one.
  void Vykresli(QPainter& malir, TTrasa* trasa, TUzel* vybrany, bool obnovitMista, qint32 rozpeti);
  void ObnovZobrazenaMista();

  // What lies under a pixel, read from the drawn-item lists of the last draw. Squares are strict:
  // (x, y) is within radius r of (cx, cy) when cx − r < x < cx + r and cy − r < y < cy + r, so a
  // radius of 0 or less holds nothing. A maximum count of 0 or less sets no limit.
  // The nearest visible place in the square; unnamed places, places whose importance exceeds
  // the symbol step and places without paths (geocaches excepted) count only when their flag
  // says so. Of equal distances the first in list order wins.
  TUzel* NajdiUzel(qint32 x, qint32 y, qint32 polomer, bool iNepojmenovane, bool iBezCest,
                   bool bezKroku) const;
  // Visible places other than geocaches, paths and map objects near the pixel, in drawing
  // order; the lists borrow what they hold.
  std::unique_ptr<TVektorUzlu> MistaVOkoli(qint32 x, qint32 y, qint32 polomer, qint32 nejvic) const;
  std::unique_ptr<TVektorHran> CestyVOkoli(qint32 x, qint32 y, qint32 polomer, qint32 nejvic) const;
  std::unique_ptr<TVektorEntit> ObjektyVOkoli(qint32 x, qint32 y, qint32 polomer,
                                              qint32 nejvic) const;
  // The other areas whose drawn rectangle holds the pixel; a borrowing list.
  std::unique_ptr<THlavicky> OblastiNaPozici(qint32 x, qint32 y) const;
  // The point of the list nearest to the pixel within the square; null when none.
  TBod* NajdiBod(qint32 x, qint32 y, const TBody* body, qint32 polomer) const;
  // Where a point clicked at the pixel goes into the path's shape (before shape point i, end B
  // being after the last) or into the object's points (before point i, the closing segment of
  // an area giving the point count).
  qint32 NajdiUsekHrany(qint32 x, qint32 y, const THrana* hrana) const;
  qint32 NajdiUsekEntity(qint32 x, qint32 y, const TEntita* entita) const;
  bool JeUzelZobrazen(const TUzel* uzel) const;
  // Strictly inside the attached area's box; on the marker drawn last.
  bool JeVOblasti(qint32 x, qint32 y) const;
  bool JeNaZnacce(qint32 x, qint32 y) const;
  void SmazZobrazenaMista() { Mista.clear(); }
  void SmazZobrazeneUseky() { Useky.clear(); }
  void SmazZobrazeneObjekty() { Objekty.clear(); }
  void SmazZobrazeneOblasti() { Oblasti.clear(); }

  // Attached, all borrowed.
  TStat* Stat = nullptr;
  TOblast* Oblast = nullptr;
  const TIkonyMist* Ikony = nullptr;  // place symbols by kind; area-object patterns at 135..139
  qint32 UrovenDetailu = 0;
  qint32 OffsetX = 0;  // canvas pixel of the drawing's top-left corner
  qint32 OffsetY = 0;
  qint32 Okraj = 0;  // pixels left free around the area when fitting and scrolling
  // 1 on the screen, larger on printed pages and exported images: scales widths, symbol and
  // text sizes and the largest scale.
  double Faktor = 1;
  // Set by the fits, the zoom and the scroll bars only.
  double MeritkoX = 1;
  double MeritkoY = 1.5;
  double PocatekDelky = 0;  // longitude of the drawing's left edge
  double PocatekSirky = 0;  // latitude of the drawing's top edge
  TPrubeh* Prubeh = nullptr;
  TPosuvnik* Vodorovny = nullptr;
  TPosuvnik* Svisly = nullptr;
  QPaintDevice* Platno = nullptr;
  // How sparse the area's most important places are: 2 for at most 40, 1 for up to 200, else 0.
  quint8 TridaHustoty = 1;
  TUzlyMapy Mista;
  THranyMapy Useky;
  TEntityMapy Objekty;
  TOblastiMapy Oblasti;
  // The attached area's box, degrees.
  double Sever = 0;
  double Jih = 0;
  double Vychod = 0;
  double Zapad = 0;
  qint32 SirkaKresby = 0;  // pixels
  qint32 VyskaKresby = 0;
  TZobrazeniMapy Zobrazeni;
  TColor BarvaPozadi = 0xFFFFFF;
  bool ZobrazitZnacku = false;  // set by the editors directly
  TBod Znacka;                  // longitude as x, latitude as y
  qint32 ZnackaX = 0;           // canvas pixel, recomputed before the marker is drawn
  qint32 ZnackaY = 0;
  qint32 KrokSymbolu = 0;  // 0..6, set by each draw from the scale
  // Set by the GPS window and the editors between draws; null for none.
  TWpt* VybranyBod = nullptr;
  TTrack* VybranaStopa = nullptr;
  THrana* VybranaHrana = nullptr;
  TEntita* VybranaEntita = nullptr;
  // Set by printing: the layers then use thinner base widths and leave out the place symbols.
  bool NaTiskarne = false;

 private:
  // What the path layers read of a path, copied once per draw.
  struct TViditelnaCesta {
    THrana* Hrana;
    std::vector<std::array<qint32, 4>> Useky;
    qint32 Trida;
    qint32 Druh;
  };
  // The paths with a segment in view, in the area's order, with those segments; cut afresh by
  // each draw.
  std::vector<TViditelnaCesta> ViditelneCesty;
  // Where the attached area's things lie, brought up to date by each draw.
  TIndexMapy index_;
  // Learnt by the path and label layers and kept from draw to draw.
  TRazitkaCar razitka_;
  TSazbaTextu sazba_;

  void Zobraz(double vychod, double sever, double zapad, double jih, bool okraje);

  // The layers, in the order the draw calls them.
  void KresliPodklad(QPainter& malir);
  void KresliOblasti(QPainter& malir);
  void KresliUzemi(QPainter& malir);
  void KresliPlosneObjekty(QPainter& malir);
  void KresliLinioveObjekty(QPainter& malir);
  void OznacBodyEntity(QPainter& malir);
  void KresliStopy(QPainter& malir);
  void KresliStopu(QPainter& malir, const TTrack* stopa);
  void KresliBody(QPainter& malir);
  void KresliTrasu(QPainter& malir, TTrasa* trasa);
  void KresliPruhyZnaceni(QPainter& malir);
  void KresliTunely(QPainter& malir, qint32 uroven, TTrasa* trasa);
  void KresliCesty(QPainter& malir, qint32 uroven, TTrasa* trasa);
  void KresliMosty(QPainter& malir, qint32 uroven, TTrasa* trasa);
  void KresliPiktogramy(QPainter& malir, qint32 krok);
  void KresliCislaTras(QPainter& malir, qint32 velikost);
  void KresliNazvyObjektu(QPainter& malir, qint32 velikost);
  void KresliNazvyMist(QPainter& malir, TUzel* vybrany, const std::array<qint32, 6>& radek);
  void KresliMeritko(QPainter& malir);
  void KresliZnacku(QPainter& malir);

  // Records the object when it may show; null when it lies wholly outside the drawing.
  // body takes all of the object's points projected.
  TEntitaMapy* ZaznamenejObjekt(TEntita* entita, QPolygon& body);
  // The path's segments in canvas pixels, those outside the view left out.
  // With celaVPohledu the path is known to lie in the view, and nothing is left out.
  std::vector<std::array<qint32, 4>> ViditelneUseky(const THrana* hrana, const TBoxMapy& pohled,
                                                    bool celaVPohledu) const;
  // The view in degrees, west and north at the origin.
  TBoxMapy BoxPohledu() const;
  // The places that may show in the view, in list order; each layer still tests its own.
  std::vector<TUzel*> MistaVPohledu() const;
  // The map objects that ZaznamenejObjekt would record, in list order.
  std::vector<TEntita*> ObjektyVPohledu() const;
  // Cuts the paths that the level filter or the marking stripes let through to the view, once
  // per draw for all the path layers.
  void OrizniCesty(qint32 uroven, TTrasa* trasa, bool pruhy);
  // Whether the marking switches give the path stripes.
  bool MaPruhy(const THrana* hrana) const;
  // trida is the path's class, as the caller read it.
  bool ProjdeFiltry(const THrana* hrana, qint32 trida, qint32 uroven, TTrasa* trasa) const;
  // The base width term of the route and GPS layers.
  qint32 ZakladSirky() const;
  // The label font at the size; returns its colour, black for the stand-in Arial.
  TColor NastavPismo(QPainter& malir, qint32 velikost) const;
};

// The map draw and its layers of the catalogue, map objects, GPS data and the marker.

#include <QPainter>
#include <algorithm>
#include <array>
#include <iterator>

#include "mapview/Mapa.h"
#include "mapview/Obrazce.h"
#include "mapview/TypyObjektu.h"
#include "mapview/Usecky.h"
#include "mapview/VelikostiMapy.h"
#include "model/CelaCast.h"
#include "model/Entita.h"
#include "model/Prubeh.h"
#include "model/Prvky.h"
#include "model/gps/Track.h"
#include "model/gps/Wpts.h"
#include "model/kresba/BarvaQt.h"
#include "model/kresba/KresliUsek.h"
#include "model/kresba/PeroGdi.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/Stat.h"

namespace {

// Limit on the points handed to the painter for one object. Points beyond it are not drawn, though
// they still count in the box that ZaznamenejObjekt records.
constexpr qint32 NejvicBoduObjektu = 10000;
constexpr TColor BarvaJinychOblasti = 0x008080;
constexpr TColor Seda = 0x808080;

// A line type's pattern drawn over its pen, segment by segment.
struct TVzorLinie {
  quint8 Styl = 0;
  qint32 Sirka = 0;
  qint32 Perioda = 0;
  TColor Barva = 0;
};

// Gives the pattern drawn over a line of this type, with z as the scaled line size and f as the
// drawing factor. Returns false, leaving vzor untouched, for types without a pattern and where the
// scale is too small: type 0 needs meritkoX above 4000, type 10 above 10000.
bool VzorLinie(qint32 typ, double meritkoX, double z, double f, TVzorLinie& vzor) {
  switch (typ) {
    case 0:
      if (!(meritkoX * 0.0005 > 2)) return false;
      vzor = {CaraCerchovana, CelaCast(3 * f), CelaCast(20 * f), Seda};
      return true;
    case 8:
    case 11:
      vzor = {CaraTeckovana, CelaCast((z * 10 / 17 + 2) * f), CelaCast((z * 10 / 13 + 5) * f),
              typ == 8 ? TColor(0x000000) : TColor(0xFFB15D)};
      return true;
    case 4:
      vzor = {CaraCarkovana, CelaCast((z * 0.25 + 2) * f), CelaCast((z * 10 / 13 + 5) * f),
              0xFFFFFF};
      return true;
    case 10:
      if (!(meritkoX * 0.001 > 10)) return false;
      // With z = 12 and f = 1 the dashes are 3 wide with a period of 9.
      vzor = {CaraCarkovana, CelaCast((z / 6 + 1) * f), CelaCast((z * 0.5 + 3) * f), 0xE0E0E0};
      return true;
    default:
      return false;
  }
}

// The objects of each type of the drawing order, in list order; objects of other types are left
// out.
template <size_t N>
std::array<std::vector<TEntita*>, N> PodleTypu(const std::vector<TEntita*>& entity,
                                               const qint32 (&poradi)[N]) {
  std::array<std::vector<TEntita*>, N> podleTypu;
  for (TEntita* e : entity) {
    // The position in the drawing order becomes the bucket's index, so callers can walk both
    // arrays with one counter.
    const auto it = std::find(std::begin(poradi), std::end(poradi), e->Typ);
    if (it != std::end(poradi)) podleTypu[size_t(it - std::begin(poradi))].push_back(e);
  }
  return podleTypu;
}

}  // namespace

// Draws on the map's own canvas; without one nothing happens.
void TMapa::Vykresli(TTrasa* trasa, TUzel* vybrany, bool obnovitMista, qint32 rozpeti) {
  if (!Platno) return;
  QPainter malir(Platno);
  Vykresli(malir, trasa, vybrany, obnovitMista, rozpeti);
}

// Draws the whole map from the bottom up: background, areas, objects, tracks, points, route,
// stripes, paths, symbols and labels, then the scale bar and marker. Later layers cover earlier
// ones, so the order of calls is the stacking order. Progress moves by at most rozpeti from where
// it stood.
void TMapa::Vykresli(QPainter& malir, TTrasa* trasa, TUzel* vybrany, bool obnovitMista,
                     qint32 rozpeti) {
  if (!Oblast) return;
  // Must come first: the passes for objects, paths and places take their candidates from this
  // index.
  index_.Obnov(Oblast);
  malir.setRenderHint(QPainter::Antialiasing, false);
  const auto& z = Zobrazeni;
  const bool symboly = z.SymbolyMist || z.SymbolySamotnychMist;
  const bool nazvy = z.NazvyMist || z.NazvySamotnychMist;
  const qint32 p0 = Prubeh ? Prubeh->Pozice() : 0;
  // Number of progress steps, 9 less one for each condition that fails. There are seven
  // conditions, so n never drops below 2. With n = 2, krok(2) already gives the full span and
  // krok(4) is held there by the minimum.
  const qint32 n = 9 - !symboly - !nazvy - !(z.PesiZnaceni || z.CykloZnaceni) - !z.CykloZnaceni -
                   !z.Objekty - !(z.Objekty && z.NazvyObjektu) - !(z.CykloZnaceni && z.CislaTras);
  // With few steps left the later steps' fixed numbers would pass the span, and the bar.
  auto krok = [&](qint32 k) {
    if (Prubeh) Prubeh->Nastav(p0 + std::min(rozpeti, rozpeti * k / n));
  };

  KresliPodklad(malir);
  // Scale with the drawing factor taken out, so size limits mean the same at any factor. The
  // variant s2 is 1.3 times larger when the factor is not 1, and serves the sizes of route numbers
  // and place labels.
  const double s = MeritkoX / Faktor;
  const double s2 = Faktor != 1 ? s * 1.3 : s;
  if (z.JineOblasti) {
    SmazZobrazeneOblasti();
    KresliOblasti(malir);
  }
  if (z.Objekty) {
    SmazZobrazeneObjekty();
    KresliPlosneObjekty(malir);
    if (s > 800) KresliLinioveObjekty(malir);
    krok(1);
  }
  KresliStopy(malir);
  KresliBody(malir);
  KresliTrasu(malir, trasa);
  krok(2);
  const bool pruhy = (z.PesiZnaceni || z.CykloZnaceni) && UrovenDetailu <= 1 && MeritkoX > 2000;
  OrizniCesty(UrovenDetailu, trasa, pruhy);
  if (z.PesiZnaceni || z.CykloZnaceni) {
    if (pruhy) KresliPruhyZnaceni(malir);
    krok(3);
  }
  // KresliTunely and KresliCesty append to Useky, so the previous draw's segments have to go
  // before them.
  SmazZobrazeneUseky();
  KresliTunely(malir, UrovenDetailu, trasa);
  KresliCesty(malir, UrovenDetailu, trasa);
  KresliMosty(malir, UrovenDetailu, trasa);
  krok(4);
  // Stored even when the symbols are then left out, as they are when printing.
  KrokSymbolu = SymbolovyKrok(s);
  if (KrokSymbolu > 0 && !NaTiskarne && symboly) {
    KresliPiktogramy(malir, KrokSymbolu);
    krok(5);
  }
  if (z.CislaTras) {
    const qint32 velikost = VelikostCiselTras(s2);
    if (UrovenDetailu <= 1 && velikost > 0) KresliCislaTras(malir, velikost);
    krok(6);
  }
  if (z.Objekty && z.NazvyObjektu) {
    const qint32 velikost = VelikostNazvuObjektu(s);
    if (velikost > 0) KresliNazvyObjektu(malir, velikost);
    krok(7);
  }
  if (nazvy) {
    KresliNazvyMist(malir, vybrany, RadekVelikostiPopisku(TridaHustoty, s, s2));
    if (Prubeh) Prubeh->Nastav(p0 + rozpeti);
  }
  if (obnovitMista) ObnovZobrazenaMista();
  if (z.Meritko) KresliMeritko(malir);
  KresliZnacku(malir);
}

void TMapa::KresliPodklad(QPainter& malir) {
  VyplnObdelnik(malir, 0, 0, SirkaKresby, VyskaKresby, BarvaPozadi);
}

// Hatches the boxes of the state's areas and records them in Oblasti, then draws the state border.
// The current area's box is painted last in the background colour, which wipes the hatching from
// it before the map's content is drawn.
void TMapa::KresliOblasti(QPainter& malir) {
  const QColor barva = BarvaZTColor(BarvaJinychOblasti);
  if (Stat) {
    malir.setPen(PeroGdi(barva, 1));
    malir.setBrush(QBrush(barva, Qt::DiagCrossPattern));
    for (qint32 i = 0; i < Stat->Hlavicky.Pocet(); ++i) {
      THlavickaOblasti* h = Stat->Hlavicky.Hlavicka(i);
      if (!h || h->Id == 0) continue;
      qint32 xw, yn, xe, ys;
      SouradniceNaPixel(h->Zapad, h->Sever, xw, yn);
      SouradniceNaPixel(h->Vychod, h->Jih, xe, ys);
      // The box's two opposite corners are passed as a segment, so this tests whether the box may
      // reach into the drawing.
      if (!UsekMuzeBytVidet(xw, yn, xe, ys, 0, 0, SirkaKresby, VyskaKresby)) continue;
      Oblasti.push_back({yn, ys, xw, xe, h});
      Obdelnik(malir, xw, yn, xe, ys);
    }
    KresliUzemi(malir);
  }
  qint32 xw, yn, xe, ys;
  SouradniceNaPixel(Oblast->Zapad, Oblast->Sever, xw, yn);
  SouradniceNaPixel(Oblast->Vychod, Oblast->Jih, xe, ys);
  malir.setPen(PeroGdi(barva, 1));
  malir.setBrush(QBrush(BarvaZTColor(BarvaPozadi)));
  Obdelnik(malir, xw, yn, xe, ys);
}

void TMapa::KresliUzemi(QPainter& malir) {
  const TBody& obrys = Stat->Obrys;
  if (obrys.Pocet() < 2) return;
  const double z = MeritkoX * (NaTiskarne ? 0.0001 : 0.0005);
  // A temporary line entity of type 0, made only so that the border takes the same pen as map
  // lines of that type.
  TEntita hranice;
  hranice.Druh = EntitaLinie;
  hranice.Typ = 0;
  qint32 faze = 0;
  for (qint32 i = 1; i < obrys.Pocet(); ++i) {
    const TBod* a = obrys.BodNa(i - 1);
    const TBod* b = obrys.BodNa(i);
    qint32 x1, y1, x2, y2;
    SouradniceNaPixel(a->x, a->y, x1, y1);
    SouradniceNaPixel(b->x, b->y, x2, y2);
    if (!UsekMuzeBytVidet(x1, y1, x2, y2, 0, 0, SirkaKresby, VyskaKresby)) continue;
    // Set again for each segment, because KresliUsek works on the same painter in between.
    hranice.NastavPero(malir, BarvaPozadi, z, Faktor);
    malir.drawLine(x1, y1, x2, y2);
    // On screen this is the limit VzorLinie has for type 0, MeritkoX above 4000. When printing,
    // the smaller z moves it to 20000.
    if (z > 2)
      KresliUsek(malir, x1, y1, x2, y2, CaraCerchovana, CelaCast(3 * Faktor), CelaCast(20 * Faktor),
                 faze, Seda);
  }
}

// Projects all the object's points into body, which the callers then draw, and adds a record of
// the object to Objekty. Returns null and records nothing when the object has no points or its box
// cannot be seen. The buffer is cleared first, so one polygon serves many objects.
TEntitaMapy* TMapa::ZaznamenejObjekt(TEntita* entita, QPolygon& body) {
  qint32 minX = 0, minY = 0, maxX = 0, maxY = 0;
  qint32 vMinX = 0, vMinY = 0, vMaxX = 0, vMaxY = 0;
  bool nejaky = false, uvnitr = false;
  body.clear();
  for (qint32 i = 0; i < entita->Body->Pocet(); ++i) {
    const TBod* b = entita->Body->BodNa(i);
    qint32 x, y;
    SouradniceNaPixel(b->x, b->y, x, y);
    body.append(QPoint(x, y));
    if (!nejaky) {
      minX = maxX = x;
      minY = maxY = y;
      nejaky = true;
    }
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
    const qint32 dx = x - OffsetX, dy = y - OffsetY;
    if (dx > 0 && dx < SirkaKresby && dy > 0 && dy < VyskaKresby) {
      if (!uvnitr) {
        vMinX = vMaxX = x;
        vMinY = vMaxY = y;
        uvnitr = true;
      }
      vMinX = std::min(vMinX, x), vMaxX = std::max(vMaxX, x);
      vMinY = std::min(vMinY, y), vMaxY = std::max(vMaxY, y);
    }
  }
  if (!nejaky || !UsekMuzeBytVidet(minX, minY, maxX, maxY, 0, 0, SirkaKresby, VyskaKresby))
    return nullptr;
  TEntitaMapy zaznam;
  zaznam.Entita = entita;
  // The box of the points inside the drawing is preferred. An object that crosses the drawing with
  // no point inside, such as a large area around it, falls back to the box of all its points.
  if (uvnitr)
    zaznam.MinY = vMinY, zaznam.MaxY = vMaxY, zaznam.MinX = vMinX, zaznam.MaxX = vMaxX;
  else
    zaznam.MinY = minY, zaznam.MaxY = maxY, zaznam.MinX = minX, zaznam.MaxX = maxX;
  // Only lines, and objects labelled along a line, need their visible segments; other objects
  // leave Obrys empty.
  if (entita->Druh == EntitaLinie || entita->ZpusobPopisu == PopisPodelLinie) {
    for (qsizetype i = 1; i < body.size(); ++i) {
      const QPoint a = body[i - 1], b = body[i];
      if (UsekMuzeBytVidet(a.x(), a.y(), b.x(), b.y(), 0, 0, SirkaKresby, VyskaKresby))
        zaznam.Obrys.push_back({a.y(), b.y(), a.x(), b.x()});
    }
  }
  Objekty.push_back(std::move(zaznam));
  return &Objekty.back();
}

// Filters objects by their indexed boxes, so that the points of those outside the view need not be
// projected at all.
std::vector<TEntita*> TMapa::ObjektyVPohledu() const {
  std::vector<TEntita*> objekty;
  for (const auto& [box, e] : index_.Objekty()) {
    // The projection keeps the order of longitudes and (reversed) of latitudes, so this is the
    // box of the object's projected points that ZaznamenejObjekt tests.
    qint32 minX, minY, maxX, maxY;
    // North goes with minY, since pixel rows grow southward.
    SouradniceNaPixel(box.Zapad, box.Sever, minX, minY);
    SouradniceNaPixel(box.Vychod, box.Jih, maxX, maxY);
    if (UsekMuzeBytVidet(minX, minY, maxX, maxY, 0, 0, SirkaKresby, VyskaKresby))
      objekty.push_back(e);
  }
  return objekty;
}

// Draws areas type by type in the order of PoradiPlosnych, later types over earlier ones, and
// records each one drawn. Lines and shapes of two points or fewer are passed over.
void TMapa::KresliPlosneObjekty(QPainter& malir) {
  const double z = MeritkoX * (NaTiskarne ? 0.0001 : 0.0005);
  const auto podleTypu = PodleTypu(ObjektyVPohledu(), PoradiPlosnych);
  QPolygon body;
  for (size_t i = 0; i < std::size(PoradiPlosnych); ++i) {
    const qint32 typ = PoradiPlosnych[i];
    // Type 19 shows only in admin mode with ZobrazovatOznaceni on.
    if (typ == 19 && !(Zobrazeni.RezimAdmin && Zobrazeni.ZobrazovatOznaceni)) continue;
    for (TEntita* e : podleTypu[i]) {
      if (e->Druh == EntitaLinie || e->Body->Pocet() <= 2) continue;
      if (!ZaznamenejObjekt(e, body)) continue;
      e->NastavPero(malir, BarvaPozadi, z, Faktor);
      NastavVzorPlochy(malir, Ikony, typ);
      malir.drawPolygon(body.constData(), std::min(qint32(body.size()), NejvicBoduObjektu));
      // Clears the fill, so that it does not leak into the next shape.
      malir.setBrush(Qt::NoBrush);
    }
  }
  OznacBodyEntity(malir);
}

// Counterpart of KresliPlosneObjekty for lines of two points or more: the pen draws the whole line
// first, then the type's pattern goes over it.
void TMapa::KresliLinioveObjekty(QPainter& malir) {
  const double z = MeritkoX * (NaTiskarne ? 0.0001 : 0.0005);
  const auto podleTypu = PodleTypu(ObjektyVPohledu(), PoradiLiniovych);
  QPolygon body;
  for (size_t j = 0; j < std::size(PoradiLiniovych); ++j) {
    const qint32 typ = PoradiLiniovych[j];
    for (TEntita* e : podleTypu[j]) {
      if (e->Druh != EntitaLinie || e->Body->Pocet() <= 1) continue;
      if (!ZaznamenejObjekt(e, body)) continue;
      // The same limit holds for the pen and the pattern, so both end at the same point.
      const qint32 pocet = std::min(qint32(body.size()), NejvicBoduObjektu);
      e->NastavPero(malir, BarvaPozadi, z, Faktor);
      malir.drawPolyline(body.constData(), pocet);
      TVzorLinie vzor;
      if (!VzorLinie(typ, MeritkoX, z, Faktor, vzor)) continue;
      // One phase for the whole object keeps the pattern even across its points.
      qint32 faze = 0;
      for (qint32 i = 1; i < pocet; ++i)
        KresliUsek(malir, body[i - 1].x(), body[i - 1].y(), body[i].x(), body[i].y(), vzor.Styl,
                   vzor.Sirka, vzor.Perioda, faze, vzor.Barva);
    }
  }
  OznacBodyEntity(malir);
}

// Both object passes call this at their end, so the marks of the selected object also stay above
// the lines drawn after the areas.
void TMapa::OznacBodyEntity(QPainter& malir) {
  if (!VybranaEntita) return;
  for (const TBod* b : Prvky(*VybranaEntita->Body)) {
    qint32 x, y;
    SouradniceNaPixel(b->x, b->y, x, y);
    OznacBod(malir, x, y);
  }
}

// Part of a line's width that grows with the scale: at MeritkoX 10000 it is 2 on screen and 1 in
// print. Tracks, points and the route add it to their set width.
qint32 TMapa::ZakladSirky() const { return CelaCast(MeritkoX * (NaTiskarne ? 0.0001 : 0.0002)); }

// Draws the selected track after all others and twice: first 2 pixels wider in the edge colour,
// then in its own colour, which leaves a rim of about one pixel on each side. The rim is black, or
// white when the track colour is 0.
void TMapa::KresliStopy(QPainter& malir) {
  const qint32 b = ZakladSirky();
  const qint32 sirka = CelaCast(Zobrazeni.SirkaStopy * Faktor + b);
  const QColor barva = BarvaZTColor(Zobrazeni.BarvaStopy);
  malir.setPen(PeroGdi(barva, sirka));
  if (Stat)
    for (const TTrack* stopa : Stat->Stopy)
      if (stopa != VybranaStopa) KresliStopu(malir, stopa);
  if (!VybranaStopa) return;
  const QColor lem = Zobrazeni.BarvaStopy == 0 ? Qt::white : Qt::black;
  malir.setPen(PeroGdi(lem, CelaCast(Zobrazeni.SirkaStopy * Faktor + b + 2)));
  KresliStopu(malir, VybranaStopa);
  malir.setPen(PeroGdi(barva, sirka));
  KresliStopu(malir, VybranaStopa);
}

void TMapa::KresliStopu(QPainter& malir, const TTrack* stopa) {
  if (!stopa || stopa->size() < 2) return;
  QPolygon body;
  for (const TPlt* b : *stopa) {
    qint32 x, y;
    SouradniceNaPixel(b->lon, b->lat, x, y);
    body.append(QPoint(x, y));
  }
  malir.drawPolyline(body);
}

void TMapa::KresliBody(QPainter& malir) {
  if (!Stat) return;
  // Half the point's size in whole pixels, so a size of 7 gives 3.
  const qint32 d2 = CelaCast(Zobrazeni.VelikostBodu * Faktor + ZakladSirky()) / 2;
  const QColor barva = BarvaZTColor(Zobrazeni.BarvaBodu);
  const QColor kontrast = Zobrazeni.BarvaBodu == 0 ? Qt::white : Qt::black;
  malir.setBrush(QBrush(barva));
  for (const TWpt* b : Stat->Waypointy) {
    // The selected point differs only in its outline; the fill is the same for all.
    malir.setPen(PeroGdi(b == VybranyBod ? kontrast : barva, 1));
    qint32 x, y;
    SouradniceNaPixel(b->lon, b->lat, x, y);
    Elipsa(malir, x - d2, y - d2, x + d2, y + d2);
  }
}

void TMapa::KresliZnacku(QPainter& malir) {
  if (!ZobrazitZnacku) return;
  // The marker's pixel position has to be recomputed for the current view before it is read below.
  PrepoctiZnacku();
  malir.setPen(PeroGdi(Qt::black, 1));
  malir.setBrush(QBrush(Qt::red));
  Elipsa(malir, ZnackaX - 5, ZnackaY - 5, ZnackaX + 5, ZnackaY + 5);
}

// Rebuilds Mista, the list of places shown, with their pixel positions. It refreshes the index
// itself, so it does not depend on a draw having run before.
void TMapa::ObnovZobrazenaMista() {
  SmazZobrazenaMista();
  if (!Oblast) return;
  index_.Obnov(Oblast);
  const auto mista = MistaVPohledu();
  for (size_t i = 0; i < mista.size(); ++i) {
    // The places lie scattered in memory: asking for one some places ahead hides the wait.
    if (i + 8 < mista.size()) __builtin_prefetch(mista[i + 8]);
    TUzel* u = mista[i];
    // Special kinds are kept only when a path leads to them.
    if (u->PocetHran() == 0 && u->JeZvlastniDruh()) continue;
    const qint32 x = CelaCast((u->Delka - PocatekDelky) * MeritkoX);
    const qint32 y = CelaCast((PocatekSirky - u->Sirka) * MeritkoY);
    if (x > 0 && x < SirkaKresby && y > 0 && y < VyskaKresby) Mista.push_back({y, x, u});
  }
}

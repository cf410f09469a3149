// The path network on the map: tunnels, paths by class and pass, bridges, marking stripes,
// place symbols and the route band.

#include <QPainter>
#include <cmath>

#include "mapview/BodyCesty.h"
#include "mapview/Mapa.h"
#include "mapview/Obrazce.h"
#include "mapview/Usecky.h"
#include "mapview/ZaznamCar.h"
#include "model/CelaCast.h"
#include "model/Hrana.h"
#include "model/Prvky.h"
#include "model/kresba/BarvaQt.h"
#include "model/kresba/KresliUsek.h"
#include "model/kresba/PeroGdi.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "route/IkonyMist.h"

namespace {

// Highest path class KresliCesty draws. Classes serve as array indices from 0 to 10 inclusive, so
// its table holds 11 lists, and a path whose class falls outside that range is skipped there.
constexpr qint32 NejvicTrid = 10;
// One dash phase per stripe; a path with more marking values draws only this many stripes.
constexpr qint32 NejvicPruhu = 12;
constexpr TColor SedaMostu = 0x808080;

}  // namespace

// Turns a path's points into pixel segments {x1, y1, x2, y2}, in path order, keeping those that
// may touch the view. With celaVPohledu set, the test of each segment is skipped, so the caller
// must have checked that the whole path lies in the view.
std::vector<std::array<qint32, 4>> TMapa::ViditelneUseky(const THrana* hrana,
                                                         const TBoxMapy& pohled,
                                                         bool celaVPohledu) const {
  const auto [zapad, jih, vychod, sever] = pohled;
  const TBodyCesty body(hrana);
  std::vector<std::array<qint32, 4>> useky;
  useky.reserve(size_t(body.Pocet() - 1));
  double px = 0, py = 0, qx, qy;
  qint32 pixelX = 0, pixelY = 0;
  bool promitnut = false;  // whether pixelX, pixelY are the previous point's
  for (qint32 i = 0; i < body.Pocet(); ++i, px = qx, py = qy) {
    body.Bod(i, qx, qy);
    const bool videt =
        i > 0 && (celaVPohledu || UsekMuzeBytVidet(px, py, qx, qy, zapad, jih, vychod, sever));
    // A hidden segment breaks the chain of projected points. With points 0 to 3 and only segment
    // 1-2 hidden, segment 2-3 must project point 2 itself, since pixelX and pixelY still hold
    // point 1. Point 0 also comes through here, as no segment ends at it.
    if (!videt) {
      promitnut = false;
      continue;
    }
    std::array<qint32, 4> u;
    if (promitnut)
      u[0] = pixelX, u[1] = pixelY;
    else
      SouradniceNaPixel(px, py, u[0], u[1]);
    SouradniceNaPixel(qx, qy, u[2], u[3]);
    pixelX = u[2], pixelY = u[3];
    promitnut = true;
    useky.push_back(u);
  }
  return useky;
}

// RodinaLyze marks and the kind CestaTycoveZnaceni both depend on the CykloZnaceni switch,
// RodinaPesi marks on PesiZnaceni.
bool TMapa::MaPruhy(const THrana* hrana) const {
  const bool sport = Zobrazeni.CykloZnaceni;
  return (sport && hrana->Znaceni(RodinaLyze) != 0) ||
         (Zobrazeni.PesiZnaceni && hrana->Znaceni(RodinaPesi) != 0) ||
         (sport && hrana->Druh == CestaTycoveZnaceni);
}

// Fills ViditelneCesty for the current view. The stripe, tunnel, path and bridge passes all read
// this list, so it has to run before them in a draw, and after index_ has been refreshed.
void TMapa::OrizniCesty(qint32 uroven, TTrasa* trasa, bool pruhy) {
  ViditelneCesty.clear();
  const TBoxMapy pohled = BoxPohledu();
  // A path whose box lies beyond one side of the view has every segment beyond it; one whose
  // box lies in the view has every segment in it.
  const auto& cesty = index_.Cesty();
  const std::vector<qint32> kandidati = index_.KandidatiCest(pohled);
  for (size_t i = 0; i < kandidati.size(); ++i) {
    // The paths lie scattered in memory: asking for one some paths ahead hides the wait.
    if (i + 8 < kandidati.size()) __builtin_prefetch(cesty[size_t(kandidati[i + 8])].Prvek);
    const auto& [box, h] = cesty[size_t(kandidati[i])];
    if (!box.Protina(pohled)) continue;
    // With pruhy set, a path may enter for its stripes alone although its class is hidden at this
    // level. The passes that draw the paths themselves therefore ask ProjdeFiltry again.
    if (!(ProjdeFiltry(h, h->TypCesty, uroven, trasa) || (pruhy && MaPruhy(h)))) continue;
    const bool cela = box.Zapad >= pohled.Zapad && box.Vychod <= pohled.Vychod &&
                      box.Jih >= pohled.Jih && box.Sever <= pohled.Sever;
    auto useky = ViditelneUseky(h, pohled, cela);
    if (!useky.empty()) ViditelneCesty.push_back({h, std::move(useky), h->TypCesty, h->Druh});
  }
}

// Classes from 9 up vanish once uroven passes 3, even on the route. Otherwise a path shows when
// its class is at least uroven or its id is found in the route. At uroven 4, class 5 passes, class
// 2 passes only on the route and class 9 fails.
bool TMapa::ProjdeFiltry(const THrana* hrana, qint32 trida, qint32 uroven, TTrasa* trasa) const {
  if (!(trida < 9 || uroven <= 3)) return false;
  return trida >= uroven || (trasa && trasa->Hrany && trasa->Hrany->Najdi(hrana->Id));
}

// Goes through all classes for one layer before starting the next, so where paths cross, the upper
// layers of one class are not cut by the lowest layer of another. Within a layer the classes go in
// rising order. Layer 1 also feeds Useky for the hit test.
void TMapa::KresliCesty(QPainter& malir, qint32 uroven, TTrasa* trasa) {
  malir.setBrush(Qt::NoBrush);
  TZaznamCar kresba(malir, razitka_);
  const double w = MeritkoX * 0.0001;
  // Each class's paths in list order, as a walk of all of them per class would meet them.
  std::array<std::vector<const TViditelnaCesta*>, NejvicTrid + 1> tridy;
  for (const TViditelnaCesta& c : ViditelneCesty)
    if (c.Trida >= 0 && c.Trida <= NejvicTrid && c.Druh != CestaTunel &&
        ProjdeFiltry(c.Hrana, c.Trida, uroven, trasa))
      tridy[size_t(c.Trida)].push_back(&c);
  for (qint32 vrstva = 1; vrstva <= 3; ++vrstva) {
    for (qint32 trida = 0; trida <= NejvicTrid; ++trida) {
      const auto& cesty = tridy[size_t(trida)];
      // The pen is the class's: any of its paths gives it.
      qint32 sirka, krok;
      TColor barva;
      // A class without this layer is skipped whole; if that is layer 1, its paths add nothing to
      // Useky either.
      if (cesty.empty() || !cesty.front()->Hrana->StylCary(vrstva, Faktor, w, sirka, krok, barva))
        continue;
      const bool kreslit = trida > 0 || Zobrazeni.RezimAdmin;
      for (const TViditelnaCesta* c : cesty) {
        // KresliMosty draws the upper layers of bridges later, over the other paths. Layer 1 stays
        // here, and with it the hit test record, because KresliMosty makes none.
        if (c->Druh == CestaMost && vrstva != 1) continue;
        // The phase is kept across the segments of one path, so the dashes run on round its bends,
        // and starts afresh with the next path.
        qint32 faze = 0;
        for (const auto& u : c->Useky) {
          if (kreslit && krok != 0) {
            KresliUsek(kresba.Malir(), u[0], u[1], u[2], u[3], CaraCarkovana, sirka,
                       CelaCast(krok * 1.5), faze, barva);
            kresba.Predej();
          } else if (kreslit) {
            kresba.Plne().Kresli(u[0], u[1], u[2], u[3], sirka, barva);
          }
          // The hit test finds invisible class-0 paths too.
          if (vrstva == 1) Useky.push_back({u[1], u[3], u[0], u[2], c->Hrana});
        }
      }
    }
  }
  // The selected path gets its point marks from its own shape, not from ViditelneCesty, so they
  // appear even when the filters hide the path.
  if (!VybranaHrana) return;
  for (const TBod* b : Prvky(*VybranaHrana->Tvar)) {
    qint32 x, y;
    SouradniceNaPixel(b->x, b->y, x, y);
    OznacBod(malir, x, y);
  }
}

// Draws a tunnel as two dashed lines, one on each side of where the path's own line would run, and
// records its segments for the hit test, since KresliCesty passes tunnels over.
void TMapa::KresliTunely(QPainter& malir, qint32 uroven, TTrasa* trasa) {
  malir.setBrush(Qt::NoBrush);
  TZaznamCar kresba(malir, razitka_);
  const double w0 = MeritkoX * 0.0001;
  const qint32 perioda = CelaCast(MeritkoX * 0.0002 * Faktor + 5);
  for (const auto& [h, useky, trida, druh] : ViditelneCesty) {
    if (druh != CestaTunel || !ProjdeFiltry(h, trida, uroven, trasa)) continue;
    if (trida == 0 && !Zobrazeni.RezimAdmin) continue;
    qint32 w, krok;
    TColor barva;
    if (!h->StylCary(1, Faktor, w0, w, krok, barva)) continue;
    qint32 faze = 0;
    for (const auto& u : useky) {
      const double a = UhelUsecky(u[2] - u[0], u[3] - u[1]);
      const qint32 k = w / 2 + 1;
      const qint32 i = CelaCast(std::sin(a) * k), m = CelaCast(std::cos(a) * k);
      KresliUsek(kresba.Malir(), u[0] - i, u[1] + m, u[2] - i, u[3] + m, CaraCarkovana,
                 CelaCast(Faktor), perioda, faze, 0);
      KresliUsek(kresba.Malir(), u[0] + i, u[1] - m, u[2] + i, u[3] - m, CaraCarkovana,
                 CelaCast(Faktor), perioda, faze, 0);
      kresba.Predej();
      Useky.push_back({u[1], u[3], u[0], u[2], h});
    }
  }
}

// Has to follow KresliCesty, so that a bridge covers the paths it crosses. Layer 1 becomes the
// grey outline with splayed ends; layers 2 and 3 are the path's own lines, dashed or solid as its
// style says.
void TMapa::KresliMosty(QPainter& malir, qint32 uroven, TTrasa* trasa) {
  malir.setBrush(Qt::NoBrush);
  TZaznamCar kresba(malir, razitka_);
  TPlneCary& plne = kresba.Plne();
  const qint32 t = CelaCast(3 * Faktor);
  const double w0 = MeritkoX * 0.0001;
  // Vykresli uses the same limits for the marking stripes, so the outline is never widened for
  // stripes that are too small to be shown.
  const bool obrysy = uroven <= 1 && MeritkoX > 2000;
  for (const auto& [h, useky, trida, druh] : ViditelneCesty) {
    if (druh != CestaMost || !ProjdeFiltry(h, trida, uroven, trasa)) continue;
    if (trida == 0 && !Zobrazeni.RezimAdmin) continue;
    for (qint32 vrstva = 1; vrstva <= 3; ++vrstva) {
      qint32 w, d;
      TColor c;
      if (!h->StylCary(vrstva, Faktor, w0, w, d, c)) continue;
      if (vrstva == 1 && !obrysy) continue;
      qint32 faze = 0;
      for (const auto& u : useky) {
        const qint32 x1 = u[0], y1 = u[1], x2 = u[2], y2 = u[3];
        if (vrstva > 1 && d != 0) {
          KresliUsek(kresba.Malir(), x1, y1, x2, y2, CaraCarkovana, w, CelaCast(d * 1.5), faze, c);
          kresba.Predej();
          continue;
        }
        if (vrstva > 1) {
          plne.Kresli(x1, y1, x2, y2, w, c);
          continue;
        }
        const double a = UhelUsecky(x2 - x1, y2 - y1);
        qint32 sirka = w + t;
        // Wide enough to clear the stripes beside a marked path.
        if ((Zobrazeni.CykloZnaceni && h->Znaceni(RodinaLyze) != 0) ||
            (Zobrazeni.PesiZnaceni && h->Znaceni(RodinaPesi) != 0))
          sirka = CelaCast(sirka + 7 * Faktor);
        // Half the outline's width. With Faktor 1 and w = 6, sirka is 9 and k is 5; on a marked
        // path sirka grows to 16 and k to 9.
        const qint32 k = sirka / 2 + 1;
        const qint32 i = CelaCast(std::sin(a) * k), m = CelaCast(std::cos(a) * k);
        const double ell = (MeritkoX * 0.0002 + 3) * Faktor;
        const qint32 p = CelaCast(std::cos(a) * ell), q = CelaCast(std::sin(a) * ell);
        // Two side lines, each shortened at both ends, then four wings leading outward from their
        // ends. For angle 0 with k = 5 and ell = 5, one side runs from (x1 + 5, y1 + 5) to (x2 -
        // 5, y2 + 5), and its first wing goes from there to (x1, y1 + 10).
        const qint32 cary[6][4] = {
            {x1 + p - i, y1 + m + q, x2 - i - p, y2 + m - q},
            {x1 + i + p, y1 + q - m, x2 + i - p, y2 - m - q},
            {x1 + p - i, y1 + m + q, x1 - i - q, y1 + m + p},
            {x1 + i + p, y1 + q - m, x1 + i + q, y1 - m - p},
            {x2 - i - p, y2 + m - q, x2 - i - q, y2 + m + p},
            {x2 + i - p, y2 - m - q, x2 + i + q, y2 - m - p},
        };
        for (const auto& c6 : cary) plne.Kresli(c6[0], c6[1], c6[2], c6[3], t, SedaMostu);
      }
    }
  }
}

// Draws the marking stripes beside the paths, before the paths themselves, which then lie on top.
// ProjdeFiltry is not asked here: a marked path shows its stripes even where its class is hidden.
void TMapa::KresliPruhyZnaceni(QPainter& malir) {
  const qint32 K = CelaCast(5 * Faktor);
  const double w0 = MeritkoX * 0.0001;
  const bool pesi = Zobrazeni.PesiZnaceni, sport = Zobrazeni.CykloZnaceni;
  TZaznamCar kresba(malir, razitka_);
  for (const auto& [h, useky, trida, druh] : ViditelneCesty) {
    if (!MaPruhy(h)) continue;
    const bool tycove = druh == CestaTycoveZnaceni;
    qint32 faze[NejvicPruhu] = {};
    qint32 W = 0, krok;
    TColor barva;
    h->StylCary(1, Faktor, w0, W, krok, barva);
    for (const auto& u : useky) {
      const qint32 x1 = u[0], y1 = u[1], x2 = u[2], y2 = u[3];
      const double a = UhelUsecky(x2 - x1, y2 - y1);
      qint32 s = 1;
      // Stripes alternate between the two sides, each pair one stripe width minus one further out.
      auto pruh = [&](auto&& kresli) {
        // Keeps faze[s - 1] inside the array: stripe 12 uses the last element, and further ones
        // draw nothing.
        if (s > NejvicPruhu) return;
        // Distance of the stripe's axis from the path's. With K = 5 and W = 4, stripes 1 and 2 lie
        // 5 pixels out on opposite sides and stripes 3 and 4 lie 9 out, so neighbours overlap by
        // one pixel.
        const qint32 D = ((s - 1) / 2) * (K - 1) + (W + K + 1) / 2;
        const qint32 du = CelaCast(std::sin(a) * D), dv = CelaCast(std::cos(a) * D);
        const qint32 znam = s % 2 == 1 ? 1 : -1;
        kresli(x1 - znam * du, y1 + znam * dv, x2 - znam * du, y2 + znam * dv, faze[s - 1]);
        kresba.Predej();
        ++s;
      };
      for (qint32 rodina : {RodinaPesi, RodinaLyze}) {
        if (!(rodina == RodinaPesi ? pesi : sport)) continue;
        const qint32 hlavni = h->Znaceni(rodina);
        for (qint32 hodnota : *h->SeznamZnaceni(rodina)) {
          // KresliZnaceni gets no value as an argument, so each one is set on the path itself for
          // the time of the call. The main value must be put back after the loop, because MaPruhy
          // and KresliMosty read it; an early exit from the loop would leave the path changed.
          h->NastavZnaceni(rodina, hodnota);
          pruh([&](qint32 ax, qint32 ay, qint32 bx, qint32 by, qint32& f) {
            h->KresliZnaceni(kresba.Malir(), rodina, ax, ay, bx, by, K, f, true);
          });
        }
        h->NastavZnaceni(rodina, hlavni);
      }
      // Comes after both families, so it takes the next free number and lies outside their
      // stripes.
      if (tycove && sport)
        pruh([&](qint32 ax, qint32 ay, qint32 bx, qint32 by, qint32& f) {
          h->KresliTycoveZnaceni(kresba.Malir(), ax, ay, bx, by, K, f);
        });
    }
  }
}

// Draws the icons of places whose Vyznam does not exceed krok. Without an icon set it draws
// nothing.
void TMapa::KresliPiktogramy(QPainter& malir, qint32 krok) {
  if (!Ikony) return;
  const qint32 iw = Ikony->Velikost.width(), ih = Ikony->Velikost.height();
  const auto [zapad, jih, vychod, sever] = BoxPohledu();
  for (const TUzel* u : MistaVPohledu()) {
    if (u->Vyznam > krok) continue;
    if (u->Druh == 21 && !Zobrazeni.RezimAdmin) continue;
    // Places joined to a path and lone places have separate switches.
    if (!(u->PocetHran() > 0 ? Zobrazeni.SymbolyMist : Zobrazeni.SymbolySamotnychMist)) continue;
    // The comparison is strict, so a place exactly on the edge of the view gets no icon.
    if (!(u->Delka > zapad && u->Delka < vychod && u->Sirka > jih && u->Sirka < sever)) continue;
    if (u->JeZvlastniDruh()) continue;
    if (u->Druh == DruhTuristickaZnamka && !Zobrazeni.TuristickeZnamky) continue;
    // A kind without an icon shows nothing.
    if (u->Druh < 0 || u->Druh >= Ikony->Ikony.size() || Ikony->Ikony[u->Druh].isNull()) continue;
    qint32 x, y;
    SouradniceNaPixel(u->Delka, u->Sirka, x, y);
    malir.drawPixmap(x - iw / 2, y - ih / 2, Ikony->Ikony[u->Druh]);
  }
}

// Draws the route as a wide band under the paths, one polyline for each path in it. It projects
// all the points itself, since Vykresli calls it before OrizniCesty has filled ViditelneCesty.
void TMapa::KresliTrasu(QPainter& malir, TTrasa* trasa) {
  if (!trasa || !trasa->Hrany) return;
  const qint32 sirka = CelaCast(Zobrazeni.SirkaTrasy * Faktor + ZakladSirky());
  malir.setPen(PeroGdi(BarvaZTColor(Zobrazeni.BarvaTrasy), sirka));
  malir.setBrush(Qt::NoBrush);
  for (const THrana* h : Prvky(*trasa->Hrany)) {
    if (!h) continue;
    const TBodyCesty body(h);
    QPolygon cara;
    for (qint32 i = 0; i < body.Pocet(); ++i) {
      double bx, by;
      body.Bod(i, bx, by);
      qint32 x, y;
      SouradniceNaPixel(bx, by, x, y);
      cara.append(QPoint(x, y));
    }
    if (cara.size() >= 2) malir.drawPolyline(cara);
  }
}

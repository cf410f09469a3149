// The map's hit tests: what the last draw put under a pixel.

#include <algorithm>
#include <vector>

#include "mapview/Mapa.h"
#include "mapview/Usecky.h"
#include "mapview/Vzorky.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/VektorEntit.h"
#include "model/VektorHran.h"
#include "model/VektorUzlu.h"
#include "model/oblast/Hlavicky.h"
#include "model/oblast/Oblast.h"

namespace {

// Wide arithmetic, so that neither a huge radius nor a pixel far outside wraps around.
bool VeCtverci(qint32 x, qint32 y, qint32 cx, qint32 cy, qint32 polomer) {
  // The edges do not count: radius 5 around 100 accepts 96 to 104, and a radius of zero or less
  // accepts nothing.
  const qint64 r = polomer;
  return qint64(cx) - r < x && x < qint64(cx) + r && qint64(cy) - r < y && y < qint64(cy) + r;
}

// The square is enough for comparing distances and saves the root.
double CtverecVzdalenosti(qint32 x1, qint32 y1, qint32 x2, qint32 y2) {
  const double dx = double(x2) - x1, dy = double(y2) - y1;
  return dx * dx + dy * dy;
}

// A limit of zero or less means no limit.
bool Plno(qint32 pocet, qint32 nejvic) { return nejvic > 0 && pocet >= nejvic; }

struct TPixel {
  qint32 x = 0, y = 0;
  // False marks a gap: the point keeps its index but no segment may use it.
  bool platny = false;
};

// The index of the first of the segments between consecutive points whose nearest sample is
// nearest to the pixel; segments touching a missing point are passed over. -1 when none counts.
qint32 NejblizsiUsek(const std::vector<TPixel>& body, qint32 x, qint32 y) {
  qint32 nejlepsi = -1;
  double nejmensi = 0;
  for (size_t i = 0; i + 1 < body.size(); ++i) {
    const TPixel& a = body[i];
    const TPixel& b = body[i + 1];
    if (!a.platny || !b.platny) continue;
    const double d = TVzorkyUsecky(a.x, a.y, b.x, b.y).NejmensiCtverec(x, y);
    // The strict comparison keeps the earlier of two equally near segments.
    if (nejlepsi < 0 || d < nejmensi) nejlepsi = qint32(i), nejmensi = d;
  }
  return nejlepsi;
}

}  // namespace

// Finds the nearest place among those the last draw stored in Mista. Each flag lifts one filter:
// the first admits places without a name, the second places without paths, the third places whose
// importance is above the current symbol step.
TUzel* TMapa::NajdiUzel(qint32 x, qint32 y, qint32 polomer, bool iNepojmenovane, bool iBezCest,
                        bool bezKroku) const {
  TUzel* nejblizsi = nullptr;
  double nejmensi = 0;
  for (const TUzelMapy& m : Mista) {
    const TUzel* u = m.Uzel;
    if (!u || !VeCtverci(m.X, m.Y, x, y, polomer)) continue;
    if (!iNepojmenovane && u->Jmeno.isEmpty()) continue;
    if (!bezKroku && u->Vyznam > KrokSymbolu) continue;
    // Places of kind DruhKes pass even without paths.
    if (!iBezCest && u->PocetHran() == 0 && u->Druh != DruhKes) continue;
    const double d = CtverecVzdalenosti(m.X, m.Y, x, y);
    // Of two places equally far away, the one earlier in Mista wins.
    if (!nejblizsi || d < nejmensi) nejblizsi = m.Uzel, nejmensi = d;
  }
  return nejblizsi;
}

// The places come in the order of Mista and not by distance, so a limit of 3 gives the first three
// found, which need not be the nearest.
std::unique_ptr<TVektorUzlu> TMapa::MistaVOkoli(qint32 x, qint32 y, qint32 polomer,
                                                qint32 nejvic) const {
  auto vysledek = std::make_unique<TVektorUzlu>();
  qint32 pocet = 0;
  for (const TUzelMapy& m : Mista) {
    if (!m.Uzel || m.Uzel->Druh == DruhKes || !VeCtverci(m.X, m.Y, x, y, polomer)) continue;
    vysledek->Pridej(m.Uzel);
    if (Plno(++pocet, nejvic)) break;
  }
  return vysledek;
}

std::unique_ptr<TVektorHran> TMapa::CestyVOkoli(qint32 x, qint32 y, qint32 polomer,
                                                qint32 nejvic) const {
  auto vysledek = std::make_unique<TVektorHran>();
  for (const THranaMapy& u : Useky) {
    // A path has many segments but is listed once. The check comes before the geometry, so the
    // remaining segments of a listed path cost no sampling.
    if (!u.Hrana || vysledek->Obsahuje(u.Hrana)) continue;
    if (!TVzorkyUsecky(u.X1, u.Y1, u.X2, u.Y2).ZasahujeCtverec(x, y, polomer, 5)) continue;
    vysledek->Pridej(u.Hrana);
    if (Plno(vysledek->Pocet(), nejvic)) break;
  }
  return vysledek;
}

std::unique_ptr<TVektorEntit> TMapa::ObjektyVOkoli(qint32 x, qint32 y, qint32 polomer,
                                                   qint32 nejvic) const {
  auto vysledek = std::make_unique<TVektorEntit>();
  // The box test below needs a proper square: with x = 10 and a radius of -3 its left side would
  // be 13 and its right side 7.
  if (polomer <= 0) return vysledek;
  const double r = polomer;
  for (const TEntitaMapy& o : Objekty) {
    if (!o.Entita) continue;
    bool zasah = false;
    if (o.Entita->Druh == EntitaLinie) {
      // One segment within reach is enough for a line, so the search stops there.
      for (const TObrysEntityMapy& u : o.Obrys)
        if (TVzorkyUsecky(u.X1, u.Y1, u.X2, u.Y2).ZasahujeCtverec(x, y, polomer, 5)) {
          zasah = true;
          break;
        }
    } else {
      // Other objects are judged by their bounding box and not by their outline, so a pixel in an
      // empty corner of the box can count as a hit.
      zasah = UsekMuzeBytVidet(x - r, y - r, x + r, y + r, o.MinX, o.MinY, o.MaxX, o.MaxY);
    }
    if (!zasah) continue;
    vysledek->Pridej(o.Entita);
    if (Plno(vysledek->Pocet(), nejvic)) break;
  }
  return vysledek;
}

std::unique_ptr<THlavicky> TMapa::OblastiNaPozici(qint32 x, qint32 y) const {
  auto vysledek = std::make_unique<THlavicky>(false);
  // Areas may overlap, so all that hold the pixel are returned. A pixel exactly on an edge is
  // outside.
  for (const TOblastMapy& o : Oblasti)
    if (o.Hlavicka && o.Levy < x && x < o.Pravy && o.Horni < y && y < o.Dolni)
      vysledek->Pridej(o.Hlavicka);
  return vysledek;
}

// Unlike the searches above, this one converts the coordinates anew, so the points need not have
// been part of the last draw. The result points into the given list.
TBod* TMapa::NajdiBod(qint32 x, qint32 y, const TBody* body, qint32 polomer) const {
  if (!body) return nullptr;
  TBod* nejblizsi = nullptr;
  double nejmensi = 0;
  for (qint32 i = 0; i < body->Pocet(); ++i) {
    TBod* b = body->BodNa(i);
    if (!b) continue;
    qint32 bx, by;
    SouradniceNaPixel(b->x, b->y, bx, by);
    if (!VeCtverci(bx, by, x, y, polomer)) continue;
    const double d = CtverecVzdalenosti(bx, by, x, y);
    if (!nejblizsi || d < nejmensi) nejblizsi = b, nejmensi = d;
  }
  return nejblizsi;
}

// The result is also the position in the shape where a point on that segment belongs. With two
// shape points there are three segments, 0 to 2, and segment 1 runs between shape points 0 and 1,
// so a new point goes in at 1.
qint32 TMapa::NajdiUsekHrany(qint32 x, qint32 y, const THrana* hrana) const {
  if (!hrana) return 0;
  std::vector<TPixel> body;
  auto pridej = [&](double delka, double sirka) {
    TPixel p;
    SouradniceNaPixel(delka, sirka, p.x, p.y);
    p.platny = true;
    body.push_back(p);
  };
  // An end not linked to a place is kept as a gap, so that the indices stay those of the shape.
  auto pridejKonec = [&](const TUzel* u) {
    if (u)
      pridej(u->Delka, u->Sirka);
    else
      body.push_back({});
  };
  pridejKonec(hrana->Uzel(1));
  if (hrana->Tvar)
    for (qint32 i = 0; i < hrana->Tvar->Pocet(); ++i) {
      const TBod* b = hrana->Tvar->BodNa(i);
      if (b)
        pridej(b->x, b->y);
      else
        body.push_back({});
    }
  pridejKonec(hrana->Uzel(2));
  // When no segment can be measured, -1 becomes 0, the start of the shape.
  return std::max(0, NejblizsiUsek(body, x, y));
}

// Here the list has no separate ends, so a point on the segment from i to i + 1 belongs at i + 1,
// one more than the segment's index.
qint32 TMapa::NajdiUsekEntity(qint32 x, qint32 y, const TEntita* entita) const {
  if (!entita || !entita->Body) return 0;
  std::vector<TPixel> body;
  for (qint32 i = 0; i < entita->Body->Pocet(); ++i) {
    TPixel p;
    if (const TBod* b = entita->Body->BodNa(i)) {
      SouradniceNaPixel(b->x, b->y, p.x, p.y);
      p.platny = true;
    }
    body.push_back(p);
  }
  // Counted before the ring is closed, because the repeated first point is not in the object's
  // list.
  const qint32 pocet = qint32(body.size());
  // Anything but a line is a closed outline. With four points the closing segment has index 3 and
  // gives 4, which means after the last point.
  if (entita->Druh != EntitaLinie && !body.empty()) body.push_back(body.front());
  // Without a segment to measure, the point goes after the last one.
  const qint32 usek = NejblizsiUsek(body, x, y);
  return usek < 0 ? pocet : usek + 1;
}

bool TMapa::JeVOblasti(qint32 x, qint32 y) const {
  if (!Oblast) return false;
  qint32 xw, yn, xe, ys;
  // Two opposite corners are enough. North is the smaller pixel row, hence yn < y < ys.
  SouradniceNaPixel(Oblast->Zapad, Oblast->Sever, xw, yn);
  SouradniceNaPixel(Oblast->Vychod, Oblast->Jih, xe, ys);
  return xw < x && x < xe && yn < y && y < ys;
}

// The reach is strict, so the pixel may be at most 4 away in each direction.
bool TMapa::JeNaZnacce(qint32 x, qint32 y) const { return VeCtverci(x, y, ZnackaX, ZnackaY, 5); }

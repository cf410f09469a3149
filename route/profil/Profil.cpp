/*
 * Turns a route's elevation points into one sample per pixel column and finds the places and paths
 * near a column. Spocitej runs its steps in a fixed order: the elevation range gives the scales,
 * the scales give the curve's rows, and the places are then attached to the finished columns.
 * NastavPlatno must come before it, because the axis modes decide the range and scales. The
 * queries read only the samples, so an empty profile yields null or empty lists.
 */
#include "route/profil/Profil.h"

#include <algorithm>
#include <cmath>

#include "model/Body.h"
#include "model/CelaCast.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/VektorHran.h"
#include "model/VektorUzlu.h"
#include "model/trasa/Trasa.h"

namespace {

bool KladneCislo(double v) { return std::isfinite(v) && v > 0; }

// A count of columns or rows that a plot can hold, else 0.
qint32 PocetPixelu(double v) {
  // A started pixel counts as a whole one, so 800.3 gives 801. The range is checked before the
  // cast, and NaN fails it and gives 0.
  const double pocet = std::ceil(v);
  return pocet >= 1 && pocet <= TProfil::NejvicePixelu ? qint32(pocet) : 0;
}

// Passes through y1 at t = 0 and y2 at t = 1; the outer values y0 and y3 only shape the bend
// between them.
double CatmullRom(double y0, double y1, double y2, double y3, double t) {
  return 0.5 * (2 * y1 + (y2 - y0) * t + (2 * y0 - 5 * y1 + 4 * y2 - y3) * t * t +
                (-y0 + 3 * y1 - 3 * y2 + y3) * t * t * t);
}

}  // namespace

void TProfil::NastavPlatno(QPainter* platno, QPainter* platnoOsy, const TOsyProfilu& osy,
                           TPrubeh* prubeh) {
  platno_ = platno;
  platnoOsy_ = platnoOsy;
  // This copy is also changed by SpocitejRozsah, which may switch off MinY or MaxY; they stay off
  // until the axes are set again.
  osy_ = osy;
  prubeh_ = prubeh;
}

void TProfil::Vyprazdni() {
  pixely_.clear();
  kmNaSloupec_ = 0;
  metryNaRadek_ = 0;
  vyska_ = 0;
}

void TProfil::Spocitej(const TTrasa& trasa, double x, double y, double minimum, double maximum) {
  Vyprazdni();
  delka_ = trasa.Delka;
  if (trasa.Uzly->Pocet() < 2 || trasa.Profil->Pocet() < 1 || !KladneCislo(delka_) ||
      !KladneCislo(x) || !KladneCislo(y))
    return;
  SpocitejRozsah(trasa, minimum, maximum);
  const qint32 sloupcu = SpocitejMeritka(x, y);
  if (sloupcu == 0) {
    // SpocitejMeritka has already stored scales and a height, which must not remain beside zero
    // columns.
    Vyprazdni();
    return;
  }
  SpocitejKrivku(trasa, sloupcu);
  UmistiMista(trasa);
}

// A fixed end that the route crosses is dropped, and a free end gets a 7 % margin. With both ends
// free, a route from 200 to 300 m gets 193 at the bottom and 300 + 107 * 0.07 = 307.49 at the top.
void TProfil::SpocitejRozsah(const TTrasa& trasa, double minimum, double maximum) {
  const double nejnizsi = trasa.MinVyska();
  const double nejvyssi = trasa.MaxVyska();
  if (osy_.MinY && nejnizsi < minimum) osy_.MinY = false;
  if (osy_.MaxY && nejvyssi > maximum) osy_.MaxY = false;
  nejnizsi_ = osy_.MinY ? minimum : nejnizsi;
  nejvyssi_ = osy_.MaxY ? maximum : nejvyssi;
  if (!osy_.MinY) nejnizsi_ -= (nejvyssi_ - nejnizsi_) * 0.07;
  // The top margin is taken of the range that the bottom margin has already widened.
  if (!osy_.MaxY) nejvyssi_ += (nejvyssi_ - nejnizsi_) * 0.07;
  // A level route has no range to divide by, so 250 m becomes 200 to 300 m.
  if (nejvyssi_ == nejnizsi_) {
    nejvyssi_ += 50;
    nejnizsi_ -= 50;
  }
}

// Each axis has either its pixel count or its scale given and derives the other. A 20 km route at
// a width of 800 gives 0.025 km per column; at a fixed 0.5 km per column it gives 40 columns.
qint32 TProfil::SpocitejMeritka(double x, double y) {
  const double rozsah = nejvyssi_ - nejnizsi_;
  const qint32 sloupcu = PocetPixelu(osy_.AutoX ? x : delka_ / x);
  kmNaSloupec_ = osy_.AutoX ? delka_ / x : x;
  vyska_ = PocetPixelu(osy_.AutoY ? y : rozsah / y);
  metryNaRadek_ = osy_.AutoY ? rozsah / y : y;
  if (vyska_ == 0 || !KladneCislo(kmNaSloupec_) || !KladneCislo(metryNaRadek_)) return 0;
  return sloupcu;
}

void TProfil::SpocitejKrivku(const TTrasa& trasa, qint32 sloupcu) {
  const TBody& body = *trasa.Profil;
  const qint32 n = body.Pocet();
  std::vector<double> X(static_cast<size_t>(n)), Y(static_cast<size_t>(n));
  for (qint32 i = 0; i < n; ++i) {
    X[size_t(i)] = body.BodNa(i)->x / kmNaSloupec_;
    Y[size_t(i)] = (body.BodNa(i)->y - nejnizsi_) / metryNaRadek_;
  }
  // The curve's ends repeat their own point as the missing neighbour.
  const auto Yk = [&](qint32 k) { return Y[size_t(std::clamp(k, 0, n - 1))]; };
  // Heights count up from the bottom while rows count down from the top: in a plot of 100 rows,
  // height 0 lands in row 99.
  const auto Pridej = [&](double hodnota) {
    pixely_.push_back({CelaCast((vyska_ - 1) - hodnota), nullptr, nullptr});
  };
  pixely_.reserve(size_t(sloupcu));
  // The next column to fill, carried across segments. With points at columns 0, 4 and 10 in a plot
  // of 10 columns, the first segment fills 0 to 4 and the second 5 to 9; a segment ending before
  // column j adds nothing.
  qint32 j = 0;
  for (qint32 k = 0; k + 1 < n; ++k) {
    const double dx = X[size_t(k + 1)] - X[size_t(k)];
    // Two points at the same distance would otherwise divide by zero.
    const double krok = dx == 0 ? 1 : 1 / dx;
    // A point a rounding error past the last column must not add a column of its own.
    const qint32 posledni = std::min(CelaCast(X[size_t(k + 1)]), sloupcu - 1);
    // The parameter starts at 0 in the first unfilled column, wherever that lies in the segment.
    for (double t = 0; t <= 1 && j <= posledni; t += krok, ++j)
      Pridej(Yk(k) == Yk(k + 1) ? Yk(k) : CatmullRom(Yk(k - 1), Yk(k), Yk(k + 1), Yk(k + 2), t));
  }
  while (qint32(pixely_.size()) < sloupcu) Pridej(Yk(n - 1));
}

// Each place goes to the column of the path lengths summed before it, and the last place always to
// the last column. With paths of 3 and 2 km at 0.5 km per column, the places land in columns 0, 6
// and 9. When two places share a column, the later one replaces the earlier.
void TProfil::UmistiMista(const TTrasa& trasa) {
  const QList<TUzel*> uzly = trasa.VsechnyUzly();
  const QList<THrana*> hrany = trasa.VsechnyHrany();
  const qint32 posledni = DejPocetSloupcu() - 1;
  double vzdalenost = 0;
  for (qsizetype i = 0; i + 1 < uzly.size(); ++i) {
    THrana* hrana = hrany.value(i, nullptr);
    // Summed path lengths may differ from the route's stored length; a place stays in the plot.
    const qint32 sloupec = std::clamp(CelaCast(vzdalenost / kmNaSloupec_), 0, posledni);
    pixely_[size_t(sloupec)].Uzel = uzly[i];
    pixely_[size_t(sloupec)].Hrana = hrana;
    if (hrana) vzdalenost += hrana->Delka;
  }
  pixely_.back().Uzel = uzly.back();
}

TUzel* TProfil::NajdiMisto(qint32 sloupec, qint32 okoli, bool kterekoli) const {
  // 64-bit arithmetic keeps a column plus a large radius from overflowing.
  const qint64 pocet = DejPocetSloupcu();
  const auto Misto = [&](qint64 s) {
    return s >= 0 && s < pocet ? pixely_[size_t(s)].Uzel : nullptr;
  };
  if (TUzel* uzel = Misto(sloupec)) return uzel;
  for (qint64 d = 1; d <= okoli; ++d) {
    // Past both ends nothing more can be found.
    if (sloupec + d >= pocet && sloupec - d < 0) break;
    // Around column 10 the order is 11, 9, 12, 8 and so on.
    for (const qint64 s : {sloupec + d, sloupec - d}) {
      TUzel* uzel = Misto(s);
      if (uzel && (kterekoli || !uzel->Jmeno.isEmpty())) return uzel;
    }
  }
  return nullptr;
}

std::unique_ptr<TVektorUzlu> TProfil::MistaVOkoli(qint32 sloupec, qint32 okoli,
                                                  qint32 limit) const {
  auto mista = std::make_unique<TVektorUzlu>();
  const qint64 konec = std::min<qint64>(qint64(sloupec) + okoli, DejPocetSloupcu() - 1);
  qint32 pocet = 0;
  for (qint64 s = std::max<qint64>(qint64(sloupec) - okoli, 0); s <= konec && pocet < limit; ++s)
    if (TUzel* uzel = pixely_[size_t(s)].Uzel) {
      mista->Pridej(uzel);
      ++pocet;
    }
  return mista;
}

std::unique_ptr<TVektorHran> TProfil::CestyVOkoli(qint32 sloupec, qint32 okoli,
                                                  qint32 limit) const {
  auto cesty = std::make_unique<TVektorHran>();
  if (limit < 1) return cesty;
  const qint64 levy = qint64(sloupec) - okoli;
  // The scan does not stop at the window's left edge, because the path covering that edge is
  // stored at its starting place further left. With paths starting in columns 0 and 6, column 7
  // and radius 2, it takes the path at 6, passes the edge at 5 and ends with the path at 0.
  for (qint64 s = std::min<qint64>(qint64(sloupec) + okoli, DejPocetSloupcu() - 1); s >= 0; --s) {
    THrana* hrana = pixely_[size_t(s)].Hrana;
    if (!hrana) continue;
    cesty->Pridej(hrana);
    // The path found left of the window, or in column 0, is the one covering its left end.
    if (cesty->Pocet() >= limit || s < levy || s == 0) break;
  }
  return cesty;
}

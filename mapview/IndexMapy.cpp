/*
 * Caches bounding boxes of an area's things and builds grids over those of paths and places. Obnov
 * first compares the area, its revision and three counts with the last read, and rebuilds
 * everything on a difference. The entries hold borrowed pointers into the area.
 */
#include "mapview/IndexMapy.h"

#include <algorithm>

#include "mapview/BodyCesty.h"
#include "model/Entita.h"
#include "model/Prvky.h"
#include "model/oblast/Oblast.h"

namespace {

// The box of the points handed to it, starting at the first.
class TRozsah {
 public:
  void Zahrn(double x, double y) {
    // The first point replaces the default box; merging with it would stretch every box to include
    // 0, 0.
    if (prazdny_) {
      box_ = {x, y, x, y};
      prazdny_ = false;
      return;
    }
    box_.Zapad = std::min(box_.Zapad, x), box_.Vychod = std::max(box_.Vychod, x);
    box_.Jih = std::min(box_.Jih, y), box_.Sever = std::max(box_.Sever, y);
  }
  const TBoxMapy& Box() const { return box_; }

 private:
  TBoxMapy box_;
  bool prazdny_ = true;
};

template <class T>
std::vector<TBoxMapy> Boxy(const std::vector<TZaznamIndexu<T>>& zaznamy) {
  std::vector<TBoxMapy> boxy;
  boxy.reserve(zaznamy.size());
  for (const auto& z : zaznamy) boxy.push_back(z.Box);
  return boxy;
}

}  // namespace

void TIndexMapy::Obnov(TOblast* oblast) {
  if (oblast == oblast_ &&
      (!oblast || (oblast->RevizeSite() == revize_ && oblast->Uzly.Pocet() == pocetMist_ &&
                   oblast->Hrany.Pocet() == pocetCest_ && oblast->Entity.Pocet() == pocetObjektu_)))
    return;
  // Stored before the null return, so a repeated call with null stops at the test above.
  oblast_ = oblast;
  cesty_.clear();
  objekty_.clear();
  mista_.clear();
  mrizkaCest_.Postav({});
  mrizkaMist_.Postav({});
  if (!oblast) return;
  revize_ = oblast->RevizeSite();
  pocetMist_ = oblast->Uzly.Pocet();
  pocetCest_ = oblast->Hrany.Pocet();
  pocetObjektu_ = oblast->Entity.Pocet();
  for (THrana* h : Prvky(oblast->Hrany)) {
    if (!h) continue;
    const TBodyCesty body(h);
    // One point makes no line, as when end B is missing and there are no shape points. Skipped
    // paths leave no gap, so a position in cesty_ can differ from the one in oblast->Hrany.
    if (body.Pocet() < 2) continue;
    TRozsah rozsah;
    for (qint32 i = 0; i < body.Pocet(); ++i) {
      double x, y;
      body.Bod(i, x, y);
      rozsah.Zahrn(x, y);
    }
    cesty_.push_back({rozsah.Box(), h});
  }
  for (TEntita* e : Prvky(oblast->Entity)) {
    if (!e || e->Body->Pocet() == 0) continue;
    TRozsah rozsah;
    for (qint32 i = 0; i < e->Body->Pocet(); ++i)
      rozsah.Zahrn(e->Body->BodNa(i)->x, e->Body->BodNa(i)->y);
    objekty_.push_back({rozsah.Box(), e});
  }
  for (TUzel* u : Prvky(oblast->Uzly))
    if (u) mista_.push_back({{u->Delka, u->Sirka, u->Delka, u->Sirka}, u});
  // Built last from the finished lists: the numbers a grid returns are positions in cesty_ or
  // mista_, so list and grid must change together.
  mrizkaCest_.Postav(Boxy(cesty_));
  mrizkaMist_.Postav(Boxy(mista_));
}

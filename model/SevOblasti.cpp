#include "model/SevOblasti.h"

#include <cmath>

#include "model/HlavickaOblasti.h"
#include "model/SpojOblasti.h"

bool JeIdOblasti(qint32 id, qint32 idOblasti) {
  const qint64 prvni = qint64(idOblasti) * RozsahIdOblasti;
  return id >= prvni && id < prvni + RozsahIdOblasti;
}

bool JeSvislaStrana(qint32 strana) { return strana == StranaZapad || strana == StranaVychod; }

qint32 OpacnaStrana(qint32 strana) {
  switch (strana) {
    case StranaSever:
      return StranaJih;
    case StranaJih:
      return StranaSever;
    case StranaZapad:
      return StranaVychod;
    case StranaVychod:
      return StranaZapad;
  }
  return strana;
}

double OkrajOblasti(const THlavickaOblasti& oblast, qint32 strana) {
  switch (strana) {
    case StranaJih:
      return oblast.Jih;
    case StranaZapad:
      return oblast.Zapad;
    case StranaVychod:
      return oblast.Vychod;
  }
  return oblast.Sever;
}

void RozsahOblasti(const THlavickaOblasti& oblast, qint32 strana, double& dolni, double& horni) {
  dolni = JeSvislaStrana(strana) ? oblast.Jih : oblast.Zapad;
  horni = JeSvislaStrana(strana) ? oblast.Sever : oblast.Vychod;
}

void ZuzPodle(TSevOblasti& sev, const TSevOblasti& j) {
  struct TRadek {
    qint32 strana, stranaJ;
    bool horniJ;  // the condition asks whether j's high end lies above c, else its low end below
    bool dolni;   // the end of this seam that is set
  };
  static constexpr TRadek Radky[] = {
      {StranaJih, StranaVychod, true, true},    {StranaJih, StranaZapad, true, false},
      {StranaSever, StranaVychod, false, true}, {StranaSever, StranaZapad, false, false},
      {StranaVychod, StranaJih, false, false},  {StranaVychod, StranaSever, false, true},
      {StranaZapad, StranaJih, true, false},    {StranaZapad, StranaSever, true, true},
  };
  for (const TRadek& r : Radky) {
    if (r.strana != sev.Strana || r.stranaJ != j.Strana) continue;
    const bool pres = r.horniJ ? j.Horni > sev.Souradnice : j.Dolni < sev.Souradnice;
    if (pres) (r.dolni ? sev.Dolni : sev.Horni) = j.Souradnice;
  }
}

double UhelUseku(const TBod& a, const TBod& b, qint32 strana) {
  if (JeSvislaStrana(strana)) return b.y == a.y ? 0 : std::atan(std::fabs(b.x - a.x) / (b.y - a.y));
  return b.x == a.x ? 0 : std::atan(std::fabs(b.y - a.y) / (b.x - a.x));
}

namespace {

// Along the seam the point and the segment take their coordinates u, across it v; beyond the
// seam lies the side of greater v for vetsiZa, else of smaller v.
int Poloha(double pu, double pv, double au, double av, double bu, double bv, bool vetsiZa,
           double uhel) {
  if (pu < au || pu > bu) return MimoUsek;
  const auto za = [&](double v, double w) { return vetsiZa ? v > w : v < w; };
  if (za(pv, av) && za(pv, bv)) return ZaSvem;
  if (!za(pv, av) && !za(pv, bv)) return PredSvem;
  const double t = std::fabs(pv - av);
  const double a = pu == au ? 0 : std::atan(t / (pu - au));
  // Seen from the segment's start, a point on the far side lies beyond the segment's line when
  // it stands steeper than the segment, one on the near side when it stands flatter.
  return (a < uhel && za(av, pv)) || (a > uhel && za(pv, av)) ? ZaSvem : PredSvem;
}

}  // namespace

int PolohaVuciSvu(const TBod& p, const TBod& a, const TBod& b, qint32 strana, double c, double uhel,
                  bool libovolny) {
  if (!libovolny) {
    if ((strana == StranaSever && p.y > c) || (strana == StranaJih && p.y < c) ||
        (strana == StranaZapad && p.x < c) || (strana == StranaVychod && p.x > c))
      return PredSvem;
  }
  switch (strana) {
    case StranaSever:
      return Poloha(p.x, p.y, a.x, a.y, b.x, b.y, true, uhel);
    case StranaJih:
      return Poloha(p.x, p.y, a.x, a.y, b.x, b.y, false, uhel);
    case StranaZapad:
      return Poloha(p.y, p.x, a.y, a.x, b.y, b.x, false, uhel);
    case StranaVychod:
      return Poloha(p.y, p.x, a.y, a.x, b.y, b.x, true, uhel);
  }
  return PredSvem;
}

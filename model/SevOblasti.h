#pragma once
// One seam between an open area and a neighbour joined into it, as one link of the open area
// describes it, and the geometry of seams: box edges, extents and where a point lies.

#include <QtGlobal>

#include "model/Body.h"

class THlavickaOblasti;

// Joined areas keep their ids apart: the places, paths, map objects and media items that came
// from area k have ids from k × RozsahIdOblasti to k × RozsahIdOblasti + RozsahIdOblasti − 1.
constexpr qint32 RozsahIdOblasti = 100000;
bool JeIdOblasti(qint32 id, qint32 idOblasti);

struct TSevOblasti {
  qint32 Strana = 0;      // where the neighbour lies (StranaSever ... StranaVychod)
  double Souradnice = 0;  // the seam's latitude (north, south) or longitude (west, east)
  // The stretch of the seam: longitudes for the sides north and south, latitudes for west and
  // east.
  double Dolni = 0;
  double Horni = 0;
  bool Orezat = true;    // line objects are cut off at the seam
  qint32 Vlastnik = -1;  // the area whose ids the cut is limited to; -1 for any
};

// West and east seams run along a meridian, so their places are ordered by latitude.
bool JeSvislaStrana(qint32 strana);
qint32 OpacnaStrana(qint32 strana);
// The area's box edge on that side: north, south, west or east.
double OkrajOblasti(const THlavickaOblasti& oblast, qint32 strana);
// The area's stretch along a seam on that side: south to north, or west to east.
void RozsahOblasti(const THlavickaOblasti& oblast, qint32 strana, double& dolni, double& horni);
// Where two links of one area name the same neighbour, the later seam ends where the earlier
// one runs across it.
void ZuzPodle(TSevOblasti& sev, const TSevOblasti& drivejsi);

// Where a point lies against one segment of a seam, from a to b along it.
enum : int {
  ZaSvem = 0,    // beyond the seam: cut away
  PredSvem = 1,  // on the kept side
  MimoUsek = 2,  // outside the segment's stretch along the seam: no decision
};
// uhel is the segment's angle against the seam's direction. Unless libovolny (the cut is not
// limited to one area's ids), a point beyond the seam coordinate on the seam's side stays.
int PolohaVuciSvu(const TBod& p, const TBod& a, const TBod& b, qint32 strana, double souradnice,
                  double uhel, bool libovolny);
// The angle of the segment from a to b against a seam on that side.
double UhelUseku(const TBod& a, const TBod& b, qint32 strana);

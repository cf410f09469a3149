/*
 * Checks the geometry of the seams where neighbouring map areas meet: the edge and stretch of each
 * side, the ids an area owns, how one seam shortens another, and where a point lies against a
 * seam. Each test runs a table of cases through free functions on plain values, so nothing carries
 * over between tests. The last two belong together, since the angle that UhelUseku gives is an
 * argument of PolohaVuciSvu.
 */
#include "model/SevOblasti.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/HlavickaOblasti.h"

TEST(SevOblasti, EachSideHasItsEdgeItsOppositeAndItsStretch) {
  struct Case {
    qint32 strana;
    double okraj;
    qint32 opacna;
    double dolni, horni;
  };
  // Side 7 is none of the four named sides: it gets the northern edge 51 and the stretch 14 to 16,
  // yet it is its own opposite.
  const Case cases[] = {
      {StranaSever, 51, StranaJih, 14, 16},
      {StranaJih, 50, StranaSever, 14, 16},
      {StranaZapad, 14, StranaVychod, 50, 51},
      {StranaVychod, 16, StranaZapad, 50, 51},
      {7, 51, 7, 14, 16},
  };
  THlavickaOblasti o;
  o.Zapad = 14;
  o.Vychod = 16;
  o.Jih = 50;
  o.Sever = 51;
  for (const auto& c : cases) {
    EXPECT_EQ(OkrajOblasti(o, c.strana), c.okraj) << c.strana;
    EXPECT_EQ(OpacnaStrana(c.strana), c.opacna) << c.strana;
    // No expected bound is 0, so a bound that RozsahOblasti left unwritten would fail the
    // comparison.
    double dolni = 0, horni = 0;
    RozsahOblasti(o, c.strana, dolni, horni);
    EXPECT_EQ(dolni, c.dolni) << c.strana;
    EXPECT_EQ(horni, c.horni) << c.strana;
  }
}

TEST(SevOblasti, AreaRangesHoldOneHundredThousandIdsEach) {
  struct Case {
    qint32 id, oblast;
    bool patri;
  };
  // Area 110 owns 110 * 100000 = 11000000 up to 11099999. The row with -1 guards the lower end: a
  // plain integer division of -1 by 100000 gives 0 and would count the id to area 0.
  const Case cases[] = {
      {11000000, 110, true}, {11099999, 110, true}, {11100000, 110, false}, {10999999, 110, false},
      {5, 0, true},          {-1, 0, false},        {99999999, 999, true},
  };
  for (const auto& c : cases) EXPECT_EQ(JeIdOblasti(c.id, c.oblast), c.patri) << c.id;
}

TEST(SevOblasti, LaterSeamEndsWhereAnEarlierSeamOfTheSameNeighbourCrossesIt) {
  struct Case {
    const char* nazev;
    TSevOblasti sev, drivejsi;
    double dolni, horni;
  };
  // A south or north seam at latitude 50 over longitudes 15..16; a west or east one at
  // longitude 15 or 16 over latitudes 50..51.
  const auto jizni = [](qint32 strana) { return TSevOblasti{strana, 50, 15, 16}; };
  const auto svisly = [](qint32 strana, double c, double dolni, double horni) {
    return TSevOblasti{strana, c, dolni, horni};
  };
  // The part that remains lies on the earlier seam's own side. In the first row latitude 50 falls
  // within 49 to 50.5, so the stretch 15 to 16 is cut at 15.8 and keeps what is east of it. An
  // earlier seam that stops short, such as one ending at 49.9, changes nothing.
  const Case cases[] = {
      {"south after east reaching north of it", jizni(StranaJih),
       svisly(StranaVychod, 15.8, 49, 50.5), 15.8, 16},
      {"south after west reaching north of it", jizni(StranaJih),
       svisly(StranaZapad, 15.2, 49, 50.5), 15, 15.2},
      {"north after east reaching south of it", jizni(StranaSever),
       svisly(StranaVychod, 15.8, 49.5, 51), 15.8, 16},
      {"north after west reaching south of it", jizni(StranaSever),
       svisly(StranaZapad, 15.2, 49.5, 51), 15, 15.2},
      {"east after south reaching west of it", svisly(StranaVychod, 15.5, 50, 51),
       TSevOblasti{StranaJih, 50.3, 15, 16}, 50, 50.3},
      {"east after north reaching west of it", svisly(StranaVychod, 15.5, 50, 51),
       TSevOblasti{StranaSever, 50.7, 15, 16}, 50.7, 51},
      {"west after south reaching east of it", svisly(StranaZapad, 15.5, 50, 51),
       TSevOblasti{StranaJih, 50.3, 15, 16}, 50, 50.3},
      {"west after north reaching east of it", svisly(StranaZapad, 15.5, 50, 51),
       TSevOblasti{StranaSever, 50.7, 15, 16}, 50.7, 51},
      {"south after east ending south of it", jizni(StranaJih),
       svisly(StranaVychod, 15.8, 49, 49.9), 15, 16},
      {"east after north beginning east of it", svisly(StranaVychod, 15.5, 50, 51),
       TSevOblasti{StranaSever, 50.7, 15.6, 16}, 50, 51},
      {"parallel seams leave each other alone", jizni(StranaJih), jizni(StranaSever), 15, 16},
  };
  for (const auto& c : cases) {
    // ZuzPodle narrows its first argument in place, so it works on a copy of the constant case.
    TSevOblasti sev = c.sev;
    ZuzPodle(sev, c.drivejsi);
    EXPECT_EQ(sev.Dolni, c.dolni) << c.nazev;
    EXPECT_EQ(sev.Horni, c.horni) << c.nazev;
  }
}

TEST(SevOblasti, SegmentAngleIsTakenAgainstTheSeamsDirection) {
  struct Case {
    TBod a, b;
    qint32 strana;
    double uhel;
  };
  // East and west seams are measured from the north-south direction, north and south ones from the
  // east-west direction: 0.2 across over 0.5 along gives atan(0.4), positive whichever way the
  // segment slants. A segment with no length along the seam's direction, such as the one from 14
  // to 14.3 at latitude 49 for an east seam, gives 0 and not a right angle.
  const Case cases[] = {
      {{14, 49}, {14.2, 49.5}, StranaVychod, std::atan(0.4)},
      {{14.2, 49}, {14, 49.5}, StranaZapad, std::atan(0.4)},
      {{14, 49}, {14.3, 49}, StranaVychod, 0},
      {{14, 49}, {14.5, 49.2}, StranaSever, std::atan(0.4)},
      {{14, 49.2}, {14.5, 49}, StranaJih, std::atan(0.4)},
      {{14, 49}, {14, 49.5}, StranaSever, 0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(UhelUseku(c.a, c.b, c.strana), c.uhel, 1e-12) << c.strana << " " << c.b.x;
}

TEST(SevOblasti, PointLiesBeyondTheSeamOnTheKeptSideOrOutsideTheSegment) {
  struct Case {
    const char* nazev;
    TBod p, a, b;
    qint32 strana;
    // With libovolny false, a point past this edge on the seam's side is kept: for 14.5 on the
    // east, 14.6 gives PredSvem but 14.1 gives ZaSvem. With libovolny true the edge does not
    // count, so 14.1 is ZaSvem although it is past 0.
    double c;
    bool libovolny;
    int poloha;
  };
  const TBod a{14.0, 49.0}, b{14.0, 49.5};
  // Ends of the slanting segments. From a to sv the seam is at 14 + 0.2 * 0.4 = 14.08 on latitude
  // 49.2, so 14.15 lies beyond it; on latitude 49.4 it is at 14.16, so 14.05 does not.
  const TBod sv{14.2, 49.5}, sz{14.0, 49.5}, jz{14.2, 49.0};
  const TBod v{14.5, 49.2}, vj{14.5, 49.0}, zs{14.0, 49.2};
  // The first three: the seam from 14.0, 49.0 to 14.0, 49.5, any area's ids.
  const Case cases[] = {
      {"east of an east seam", {14.1, 49.2}, a, b, StranaVychod, 0, true, ZaSvem},
      {"west of an east seam", {13.9, 49.2}, a, b, StranaVychod, 0, true, PredSvem},
      {"north of the segment's stretch", {14.1, 49.6}, a, b, StranaVychod, 0, true, MimoUsek},
      {"south of the segment's stretch", {14.1, 48.9}, a, b, StranaVychod, 0, true, MimoUsek},
      {"on the seam itself", {14.0, 49.2}, a, b, StranaVychod, 0, true, PredSvem},
      {"east of a slanting east seam", {14.15, 49.2}, a, sv, StranaVychod, 0, true, ZaSvem},
      {"west of a slanting east seam", {14.05, 49.4}, a, sv, StranaVychod, 0, true, PredSvem},
      {"west of a slanting west seam", {14.05, 49.2}, jz, sz, StranaZapad, 0, true, ZaSvem},
      {"east of a slanting west seam", {14.15, 49.4}, jz, sz, StranaZapad, 0, true, PredSvem},
      {"west of both ends of a west seam", {13.9, 49.2}, jz, sz, StranaZapad, 0, true, ZaSvem},
      {"north of a rising north seam", {14.25, 49.15}, a, v, StranaSever, 0, true, ZaSvem},
      {"south of a rising north seam", {14.25, 49.05}, a, v, StranaSever, 0, true, PredSvem},
      {"north of both ends of a north seam", {14.25, 49.3}, a, v, StranaSever, 0, true, ZaSvem},
      {"west of a north segment", {13.9, 49.3}, a, v, StranaSever, 0, true, MimoUsek},
      {"south of a falling south seam", {14.25, 49.05}, zs, vj, StranaJih, 0, true, ZaSvem},
      {"north of a falling south seam", {14.25, 49.15}, zs, vj, StranaJih, 0, true, PredSvem},
      {"south of both ends of a south seam", {14.25, 48.9}, zs, vj, StranaJih, 0, true, ZaSvem},
      {"beyond the own box edge stays", {14.6, 49.2}, a, b, StranaVychod, 14.5, false, PredSvem},
      {"between the seam and the box edge", {14.1, 49.2}, a, b, StranaVychod, 14.5, false, ZaSvem},
      {"north of a north box edge stays", {14.25, 49.5}, a, v, StranaSever, 49.4, false, PredSvem},
      {"south of a south box edge stays", {14.25, 48.5}, zs, vj, StranaJih, 48.8, false, PredSvem},
      {"west of a west box edge stays", {13.5, 49.2}, jz, sz, StranaZapad, 13.8, false, PredSvem},
      {"an unknown side keeps everything", {14.1, 49.2}, a, b, 9, 0, true, PredSvem},
  };
  for (const auto& c : cases) {
    // The angle has to come from the same ends and side as the call below, because PolohaVuciSvu
    // is given it along with them.
    const double uhel = UhelUseku(c.a, c.b, c.strana);
    EXPECT_EQ(PolohaVuciSvu(c.p, c.a, c.b, c.strana, c.c, uhel, c.libovolny), c.poloha) << c.nazev;
  }
}

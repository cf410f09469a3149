/*
 * Draws small scenes with places, paths, objects and a neighbouring area at chosen pixels, then
 * asks the map what lies near a pixel and where a new point would be inserted. The TZasahy fixture
 * builds one scene and draws it at the end of SetUp, so the tests using it start from a finished
 * drawing. Two tests draw denser scenes of their own to check the limits on result counts. The
 * last test draws nothing and fills the map's segment list Useky by hand, which is the list the
 * path search reads.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "model/Entita.h"
#include "model/HlavickaOblasti.h"
#include "model/VektorEntit.h"
#include "model/VektorHran.h"
#include "model/VektorUzlu.h"
#include "tests/mapview/KresbaPomucky.h"

namespace {

// The point under the pixel of a view drawn by TKresba at its default scale.
TBod* Bod(qint32 x, qint32 y) {
  // One degree is 8000 pixels across and 12000 down from 15° E, 50.25° N, and the half aims at the
  // pixel's centre: x = 100 gives 15 + 100.5 / 8000 = 15.0125625. The point is allocated here, so
  // a caller that does not hand it to a list has to delete it.
  return new TBod{15 + (x + 0.5) / 8000, 50.25 - (y + 0.5) / 12000, false};
}

// A small area drawn once: a straight path A–B along row 100, a path C–D bent by four shape
// points, an unnamed place E on a short path, a place F without paths, two close places G and
// H, a five-point wood and a two-segment line object, and another area in the south-west.
struct TZasahy : ::testing::Test {
  void SetUp() override {
    k.mapa.Zobrazeni.JineOblasti = true;
    a = k.Misto(1, 100, 100, "A");
    b = k.Misto(2, 300, 100, "B");
    c = k.Misto(3, 100, 200, "C");
    d = k.Misto(4, 300, 260, "D");
    e = k.Misto(5, 40, 240);
    f = k.Misto(6, 250, 150, "F");
    g = k.Misto(7, 150, 250, "G");
    h = k.Misto(8, 160, 250, "H");
    TUzel* i = k.Misto(9, 40, 290, "I");
    rovna = k.Cesta(10, a, b, 4);
    lomena = k.Cesta(11, c, d, 4);
    // With the ends C and D these four points make five segments, numbered 0 to 4 in the insert
    // position test: C to (140, 200) is 0 and (260, 260) to D is 4.
    for (auto [x, y] : {std::pair{140, 200}, {180, 220}, {220, 240}, {260, 260}})
      lomena->Tvar->Pridej(Bod(x, y));
    k.Cesta(12, e, i, 4);
    k.Cesta(13, g, h, 4);
    les = Objekt(20, EntitaPlocha, 0, {{250, 20}, {350, 20}, {350, 80}, {300, 90}, {250, 80}});
    linie = Objekt(21, EntitaLinie, 3, {{20, 40}, {200, 40}, {200, 60}});
    auto* jina = new THlavickaOblasti;
    jina->Id = 50;
    // Two temporary points turn the pixel corners into coordinates. The box spans columns 20 to 80
    // and rows 220 to 280, and the tests on other areas count on those edges.
    const TBod *sz = Bod(20, 220), *jv = Bod(80, 280);
    jina->Zapad = sz->x, jina->Sever = sz->y, jina->Vychod = jv->x, jina->Jih = jv->y;
    delete sz;
    delete jv;
    k.stat.Hlavicky.Pridej(jina);
    k.Kresli();
  }

  TEntita* Objekt(qint32 id, quint8 druh, qint32 typ, std::vector<std::pair<int, int>> body) {
    TEntita* o = PridejEntitu(k.oblast, id, druh, typ, "o");
    // Whatever points the helper gave the object are dropped, so that its shape is exactly the
    // list passed in.
    o->Body->SmazVse();
    for (auto [x, y] : body) o->Body->Pridej(Bod(x, y));
    return o;
  }

  TKresba k;
  TUzel *a, *b, *c, *d, *e, *f, *g, *h;
  THrana *rovna, *lomena;
  TEntita *les, *linie;
};

TEST_F(TZasahy, NearestPlaceHonoursSquareNameStepPathsAndTies) {
  struct Case {
    qint32 x, y, polomer;
    bool nepojmenovane, bezCest;
    TUzel* TZasahy::*cekane;  // null member for no place
  };
  // A and the pixel (104, 100) are 4 apart, inside radius 5, while at (105, 100) the distance
  // equals the radius and misses. At (155, 250) both G and H are 5 away and G wins; at (158, 250)
  // they are 8 and 2 away, so H does.
  const Case cases[] = {
      {101, 101, 5, false, false, &TZasahy::a},
      {104, 100, 5, false, false, &TZasahy::a},
      {105, 100, 5, false, false, nullptr},  // the square is strict
      {200, 100, 5, false, false, nullptr},  // between A and B
      {40, 240, 5, false, false, nullptr},   // unnamed
      {40, 240, 5, true, false, &TZasahy::e},
      {250, 150, 5, false, false, nullptr},  // without paths
      {250, 150, 5, false, true, &TZasahy::f},
      {155, 250, 10, false, false, &TZasahy::g},  // equal distances: the first in list order
      {158, 250, 10, false, false, &TZasahy::h},  // the nearer, though later in the list
      {200, 200, 0, true, true, nullptr},
  };
  for (const auto& c : cases) {
    TUzel* cekany = c.cekane ? this->*c.cekane : nullptr;
    EXPECT_EQ(k.mapa.NajdiUzel(c.x, c.y, c.polomer, c.nepojmenovane, c.bezCest, false), cekany)
        << c.x << " " << c.y;
  }
}

TEST_F(TZasahy, PlaceAboveTheSymbolStepIsFoundOnlyWhenTheStepIsIgnored) {
  // The raised value 7 means something only against a step of 6, hence the check first. The place
  // is changed after the drawing and not drawn again, so the search has to look at its present
  // value.
  ASSERT_EQ(k.mapa.KrokSymbolu, 6);
  a->Vyznam = 7;
  EXPECT_EQ(k.mapa.NajdiUzel(100, 100, 5, false, false, false), nullptr);
  EXPECT_EQ(k.mapa.NajdiUzel(100, 100, 5, false, false, true), a);
}

TEST(MapaZasahy, PlacesNearPixelLeaveOutGeocachesAndStopAtTheMaximum) {
  TKresba k;
  for (qint32 i = 0; i < 4; ++i) k.Misto(i + 1, 200 + i, 150, "M");
  TUzel* kes = k.Misto(9, 201, 150, "K");
  kes->Druh = DruhKes;
  k.Kresli();
  // The geocache must be on the map, otherwise its absence from the results would prove nothing
  // about the search itself.
  ASSERT_TRUE(k.mapa.JeUzelZobrazen(kes));
  struct Case {
    qint32 nejvic, pocet;
  };
  // All four ordinary places lie within 2 pixels of the query. A maximum of 3 cuts the list short,
  // while 0 and -1 both mean no limit.
  const Case cases[] = {{0, 4}, {3, 3}, {-1, 4}};
  for (const auto& c : cases) {
    auto mista = k.mapa.MistaVOkoli(201, 150, 5, c.nejvic);
    qint32 pocet = 0;
    // The list has no count here: Uzel gives null past the last place, which ends the loop and
    // leaves the number of places in pocet.
    for (; mista->Uzel(pocet); ++pocet) EXPECT_NE(mista->Uzel(pocet), kes);
    EXPECT_EQ(pocet, c.pocet) << c.nejvic;
  }
}

TEST_F(TZasahy, PathsNearPixelAreSampledEveryFivePixelsAndListedOnce) {
  struct Case {
    qint32 x, y;
    std::vector<THrana * TZasahy::*> cekane;
  };
  // The first pixel is 100 away from both ends of its path, so looking at the ends alone would
  // miss it. At the bend (180, 220) segments 1 and 2 of the path both come within the radius, yet
  // it may be listed just once.
  const Case cases[] = {
      {200, 100, {&TZasahy::rovna}},  // the middle of one long segment
      {200, 104, {&TZasahy::rovna}},
      {200, 106, {}},                  // 6 px off with radius 5
      {180, 221, {&TZasahy::lomena}},  // a bend: two segments, one path
      {150, 150, {}},
  };
  for (const auto& c : cases) {
    auto cesty = k.mapa.CestyVOkoli(c.x, c.y, 5, 0);
    ASSERT_EQ(cesty->Pocet(), qint32(c.cekane.size())) << c.x << " " << c.y;
    for (size_t i = 0; i < c.cekane.size(); ++i)
      EXPECT_EQ(cesty->Dej(qint32(i)), this->*c.cekane[i]);
  }
}

TEST(MapaZasahy, PathWalkEndsAtTheMaximumCount) {
  TKresba k;
  TUzel* stred = k.Misto(1, 200, 150, "S");
  const std::pair<int, int> konce[] = {{100, 150}, {300, 150}, {200, 50}, {200, 250}};
  for (qint32 i = 0; i < 4; ++i)
    k.Cesta(10 + i, stred, k.Misto(2 + i, konce[i].first, konce[i].second, "K"), 4);
  k.Kresli();
  struct Case {
    qint32 nejvic, pocet;
  };
  // The four paths share the place under the queried pixel, so each is in reach. A maximum above
  // their number, such as 5, changes nothing.
  const Case cases[] = {{0, 4}, {3, 3}, {5, 4}};
  for (const auto& c : cases)
    EXPECT_EQ(k.mapa.CestyVOkoli(200, 150, 5, c.nejvic)->Pocet(), c.pocet) << c.nejvic;
}

TEST_F(TZasahy, ObjectsNearPixelTouchTheAreaBoxOrALineSample) {
  struct Case {
    qint32 x, y;
    TEntita* TZasahy::*cekana;  // null member for none
  };
  // The wood's box starts at column 250. With radius 5 a query at 245 reaches exactly 250 and
  // counts, unlike the strict distance for places, while 244 reaches only 249. The line lies on
  // row 40, so row 44 hits and row 46 does not.
  const Case cases[] = {
      {300, 50, &TZasahy::les},    // inside the wood
      {245, 50, &TZasahy::les},    // the square's corner reaches the box
      {244, 50, nullptr},          // wholly west of it
      {100, 40, &TZasahy::linie},  // on the line
      {100, 44, &TZasahy::linie}, {100, 46, nullptr},
      {203, 55, &TZasahy::linie},  // beside its second segment
      {150, 150, nullptr},
  };
  for (const auto& c : cases) {
    auto objekty = k.mapa.ObjektyVOkoli(c.x, c.y, 5, 0);
    ASSERT_EQ(objekty->Pocet(), c.cekana ? 1 : 0) << c.x << " " << c.y;
    if (c.cekana) {
      EXPECT_EQ(objekty->Dej(0), this->*c.cekana);
    }
  }
  // Radius 100 around (225, 40) takes in both the wood and the line, so the difference between the
  // two calls comes from the maximum alone.
  EXPECT_EQ(k.mapa.ObjektyVOkoli(225, 40, 100, 1)->Pocet(), 1);
  EXPECT_EQ(k.mapa.ObjektyVOkoli(225, 40, 100, 0)->Pocet(), 2);
}

TEST_F(TZasahy, OtherAreasUnderPixelAreStrictlyInside) {
  struct Case {
    qint32 x, y;
    bool zasah;
  };
  // Column 20 is the western edge itself and misses, column 21 is the first one inside, and row
  // 285 is below the southern edge at 280.
  const Case cases[] = {{50, 250, true}, {20, 250, false}, {21, 250, true}, {50, 285, false}};
  for (const auto& c : cases) {
    auto oblasti = k.mapa.OblastiNaPozici(c.x, c.y);
    ASSERT_EQ(oblasti->Pocet(), c.zasah ? 1 : 0) << c.x << " " << c.y;
    if (c.zasah) {
      EXPECT_EQ(oblasti->Hlavicka(0)->Id, 50);
    }
  }
}

TEST_F(TZasahy, InsertPositionInPathIsTheNearestSegment) {
  struct Case {
    qint32 x, y;
    THrana* TZasahy::*hrana;
    qint32 usek;
  };
  // The result is the index in the path's shape points at which a new point belongs, and the ends
  // A and B are not among those points. Near (200, 233) the closest segment runs from (180, 220)
  // to (220, 240), the third, so the answer is 2; 4 appends after the last shape point.
  const Case cases[] = {
      {200, 103, &TZasahy::rovna, 0},   // no shape points
      {120, 198, &TZasahy::lomena, 0},  // end A to the first shape point
      {200, 233, &TZasahy::lomena, 2},
      {280, 262, &TZasahy::lomena, 4},  // the last shape point to end B
      {400, 300, &TZasahy::lomena, 4},  // beyond end B
  };
  for (const auto& c : cases)
    EXPECT_EQ(k.mapa.NajdiUsekHrany(c.x, c.y, this->*c.hrana), c.usek) << c.x << " " << c.y;
  EXPECT_EQ(k.mapa.NajdiUsekHrany(1, 1, nullptr), 0);
}

TEST_F(TZasahy, InsertPositionInObjectCountsTheClosingSegmentOfAnArea) {
  TEntita jediny;
  jediny.Body->SmazVse();
  jediny.Body->Pridej(Bod(10, 10));
  struct Case {
    qint32 x, y;
    const TEntita* entita;
    qint32 usek;
  };
  // An object's ends are part of its own list, so the numbering starts at 1: a point on the first
  // segment goes in before index 1. The wood has five points, and its closing segment from (250,
  // 80) back to (250, 20) gives 5, which appends.
  const Case cases[] = {
      {300, 18, les, 1},   {352, 50, les, 2},   {248, 50, les, 5},  // the closing segment
      {100, 42, linie, 1}, {202, 50, linie, 2}, {1, 1, &jediny, 1}, {1, 1, nullptr, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(k.mapa.NajdiUsekEntity(c.x, c.y, c.entita), c.usek) << c.x << " " << c.y;
}

TEST_F(TZasahy, NearestShapePointTakesTheFirstOfEqualDistances) {
  TBody body;
  for (auto [x, y] : {std::pair{100, 100}, {110, 100}, {200, 200}}) body.Pridej(Bod(x, y));
  struct Case {
    qint32 x, y;
    const TBody* body;
    qint32 index;  // -1 for none
  };
  // From (105, 100) the first two points are both 5 away and the first is taken; from (107, 100)
  // they are 7 and 3 away. At (150, 150) no point is within 8.
  const Case cases[] = {
      {105, 100, &body, 0}, {107, 100, &body, 1}, {150, 150, &body, -1}, {100, 100, nullptr, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(k.mapa.NajdiBod(c.x, c.y, c.body, 8), c.index < 0 ? nullptr : body.BodNa(c.index))
        << c.x << " " << c.y;
}

TEST_F(TZasahy, AreaBoxAndMarkerAreStrict) {
  qint32 zapad, sever, vychod, jih;
  // The expected edges come from the area's own bounds through the same conversion the map uses,
  // so the cases hold whatever bounds the helper gives the area.
  k.mapa.SouradniceNaPixel(k.oblast.Zapad, k.oblast.Sever, zapad, sever);
  k.mapa.SouradniceNaPixel(k.oblast.Vychod, k.oblast.Jih, vychod, jih);
  k.mapa.NastavZnacku(150, 150);
  k.mapa.PrepoctiZnacku();
  // The marker's pixel is read back after the recalculation instead of being taken as 150. An
  // offset of 4 on both axes still hits and 5 does not.
  const qint32 zx = k.mapa.ZnackaX, zy = k.mapa.ZnackaY;
  struct Case {
    qint32 x, y;
    bool vOblasti, naZnacce;
  };
  const Case cases[] = {
      {zapad + 1, sever + 1, true, false}, {zapad, sever + 1, false, false},
      {vychod - 1, jih - 1, true, false},  {vychod - 1, jih, false, false},
      {zx + 4, zy - 4, true, true},        {zx + 5, zy, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(k.mapa.JeVOblasti(c.x, c.y), c.vOblasti) << c.x << " " << c.y;
    EXPECT_EQ(k.mapa.JeNaZnacce(c.x, c.y), c.naZnacce) << c.x << " " << c.y;
  }
}

TEST(MapaZasahy, DegenerateListsAndInputGiveEmptyAnswers) {
  constexpr qint32 Max = std::numeric_limits<qint32>::max();
  constexpr qint32 Min = std::numeric_limits<qint32>::min();
  TMapa mapa;
  EXPECT_EQ(mapa.NajdiUzel(0, 0, Max, true, true, true), nullptr);
  EXPECT_EQ(mapa.CestyVOkoli(0, 0, Max, 0)->Pocet(), 0);
  EXPECT_EQ(mapa.ObjektyVOkoli(0, 0, Max, 0)->Pocet(), 0);
  EXPECT_EQ(mapa.OblastiNaPozici(0, 0)->Pocet(), 0);
  EXPECT_FALSE(mapa.JeVOblasti(0, 0));

  THrana hrana;
  // Both segments carry the same path, so even a query that reaches both must count 1.
  mapa.Useky.push_back({50, 50, 50, 50, &hrana});  // a segment of no length
  mapa.Useky.push_back({0, 0, Min, Max, &hrana});  // the whole int range, found near its middle
  struct Case {
    qint32 x, y, polomer;
    qint32 pocet;
  };
  // The first pixel is 2 away from the dot at (50, 50). A radius of zero or less finds nothing
  // even right on it. With pixel and radius both at Max, adding them would overflow qint32, yet
  // the dot at distance Max - 50 has to be found.
  const Case cases[] = {
      {52, 52, 5, 1}, {50, 50, 0, 0}, {50, 50, -3, 0}, {Max, Max, Max, 1}, {Min, Min, 5, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(mapa.CestyVOkoli(c.x, c.y, c.polomer, 0)->Pocet(), c.pocet) << c.x << " " << c.y;
  mapa.Useky.erase(mapa.Useky.begin());
  // Only the long segment is left, and its start (0, 0) is 3 and 2 pixels from the query, inside
  // radius 5.
  EXPECT_EQ(mapa.CestyVOkoli(3, 2, 5, 0)->Pocet(), 1);
}

}  // namespace

/*
 * Checks the methods that fit the view to something: the whole area, a path, a place with its
 * neighbours, an object, a track, a point, a pixel rectangle or a route. Each fit reduces its
 * subject to a box, takes the smaller of the scales that width and height allow, up to a cap, and
 * centres the box within the area's limits. Subjects without a usable box fall back on the whole
 * area, but a missing place and a route that is missing or has one place leave the view alone. The
 * last two tests give the scale boxes, areas and drawings of no size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "model/gps/Track.h"
#include "model/trasa/Trasa.h"
#include "tests/mapview/MapaPomucky.h"

namespace {

// The whole of Oblast1 fitted into 580 × 380: the height decides, and the area, narrower and
// shorter than the drawing, is centred both ways.
constexpr double CelaX = 253.33333333333334;
// 380 pixels over 1° of latitude make 380 / 1.5 = 253.33 per degree of longitude, less than the
// 580 / 2 = 290 that the width allows. The drawing then spans 600 / 253.33 = 2.368°, and half of
// the 0.368° left over lies west of 15.
constexpr double CelaDelka = 14.81578947368421;
// 400 / 380 = 1.0526° of latitude fit in the height, and half of the 0.0526° left over lies north
// of 51.
constexpr double CelaSirka = 51.026315789473685;

struct TVysledek {
  double meritkoX, delka, sirka;
};

void Porovnej(const TMapa& m, TVysledek v, const char* nazev) {
  // The tolerance is relative because the expected scales reach from about 253 to 50000.
  EXPECT_NEAR(m.MeritkoX, v.meritkoX, 1e-9 * v.meritkoX) << nazev;
  EXPECT_DOUBLE_EQ(m.MeritkoY, 1.5 * m.MeritkoX) << nazev;
  EXPECT_NEAR(m.PocatekDelky, v.delka, 1e-9) << nazev;
  EXPECT_NEAR(m.PocatekSirky, v.sirka, 1e-9) << nazev;
}

THrana* Cesta(TOblast& o, qint32 id, TUzel* a, TUzel* b, std::initializer_list<TBod> tvar) {
  THrana* h = PridejCestu(o, id, a->Id, b->Id);
  for (const TBod& bod : tvar) h->Tvar->Pridej(new TBod(bod));
  return h;
}

// The caller owns the returned track; both uses hand it to a unique_ptr.
TTrack* Stopa(std::initializer_list<std::pair<double, double>> body) {
  auto* t = new TTrack;
  for (const auto& [delka, sirka] : body) t->push_back(new TPlt(BodGps(delka, sirka)));
  return t;
}

}  // namespace

TEST(TMapa, FitsSetScaleAndOriginToTheirBox) {
  struct Case {
    const char* nazev;
    std::function<void(TOblast&, TMapa&)> zobraz;
    TVysledek vysledek;
  };
  const Case cases[] = {
      {"whole area",
       [](TOblast&, TMapa& m) { m.ZobrazCelouOblast(); },
       {CelaX, CelaDelka, CelaSirka}},
      {"a path: both ends and every shape point",
       [](TOblast& o, TMapa& m) {
         // Longitude 15.1 to 15.6 comes from the shape points, latitude 50.2 to 50.5 from an end
         // and a shape point. The height decides: 380 / 0.3 / 1.5 = 844.44, against 580 / 0.5 =
         // 1160 for the width.
         TUzel* a = PridejMisto(o, 10, "A", 15.2, 50.2);
         TUzel* b = PridejMisto(o, 11, "B", 15.4, 50.4);
         THrana* h = Cesta(o, 1, a, b, {{15.1, 50.5}, {15.6, 50.3}});
         o.Propoj(nullptr, 0);
         m.ZobrazHranu(h);
       },
       {844.4444444444524, 14.994736842105267, 50.507894736842104}},
      {"a tall box keeps a narrower area centred",
       [](TOblast& o, TMapa& m) {
         TUzel* a = PridejMisto(o, 10, "A", 16.9, 50);
         TUzel* b = PridejMisto(o, 11, "B", 17, 51);
         o.Propoj(nullptr, 0);
         m.ZobrazHranu(Cesta(o, 1, a, b, {}));
       },
       {CelaX, CelaDelka, CelaSirka}},
      {"a place and the far ends of its paths",
       [](TOblast& o, TMapa& m) {
         TUzel* u = PridejMisto(o, 10, "U", 16, 50.8);
         TUzel* a = PridejMisto(o, 11, "A", 16.5, 50.6);
         TUzel* b = PridejMisto(o, 12, "B", 16.2, 50.4);
         // One path leads to U and the other away from it, and both far ends count. The box is
         // 0.5° by 0.4°, so the scale is 380 / 0.4 / 1.5 = 633.33; the shape point at 15.5, 50.1
         // would have made it smaller.
         Cesta(o, 1, a, u, {{15.5, 50.1}});  // shapes do not count here
         Cesta(o, 2, u, b, {});
         o.Propoj(nullptr, 0);
         m.ZobrazUzelSOkolim(u);
       },
       {633.3333333333356, 15.776315789473687, 50.810526315789474}},
      {"a map object's points",
       [](TOblast& o, TMapa& m) {
         TEntita* e = PridejEntitu(o, 1, EntitaLinie, 0, "");
         // Points already in the object would widen the box, so only the three below may remain.
         e->Body->SmazVse();
         for (const TBod& b : {TBod{15.9, 50.9}, TBod{16.2, 50.1}, TBod{16, 50.5}})
           e->Body->Pridej(new TBod(b));
         m.ZobrazEntitu(e);
       },
       {316.6666666666678, 15.102631578947372, 50.921052631578945}},
      {"a track's points",
       [](TOblast&, TMapa& m) {
         // Here the width decides: 580 / 0.8 = 725.
         std::unique_ptr<TTrack> t(Stopa({{15.3, 50.3}, {16.1, 50.25}}));
         m.ZobrazStopu(t.get());
       },
       {724.9999999999993, 15.286206896551725, 50.45890804597701}},
      {"a point at the area's edge: the largest scale, within one margin of the edge",
       [](TOblast&, TMapa& m) { m.ZobrazBod(BodGps(15, 50.5)); },
       {50000, 14.9998, 50.50266666666667}},
      {"a pixel rectangle of the whole view, without margins",
       [](TOblast&, TMapa& m) {
         // The rectangle is measured in pixels of the current view, so a known view has to be set
         // first. It is 300 × 200 pixels, given from its lower right corner, and doubles the scale
         // to 506.67; its left edge becomes the origin, 14.8158 + 100 / 253.33 = 15.2105.
         m.ZobrazCelouOblast();
         m.ZobrazVyrez(400, 250, 100, 50);
       },
       {506.666666666666, 15.210526315789474, 50.89473684210527}},
      {"null path: the whole area",
       [](TOblast&, TMapa& m) { m.ZobrazHranu(nullptr); },
       {CelaX, CelaDelka, CelaSirka}},
      {"object of one point: the whole area",
       [](TOblast& o, TMapa& m) {
         TEntita* e = PridejEntitu(o, 1, EntitaPlocha, 0, "");
         e->Body->SmazPosledni();
         m.ZobrazEntitu(e);
       },
       {CelaX, CelaDelka, CelaSirka}},
      {"null object: the whole area",
       [](TOblast&, TMapa& m) { m.ZobrazEntitu(nullptr); },
       {CelaX, CelaDelka, CelaSirka}},
      {"track of one point: the whole area",
       [](TOblast&, TMapa& m) {
         std::unique_ptr<TTrack> t(Stopa({{15.3, 50.3}}));
         m.ZobrazStopu(t.get());
       },
       {CelaX, CelaDelka, CelaSirka}},
      {"null track: the whole area",
       [](TOblast&, TMapa& m) { m.ZobrazStopu(nullptr); },
       {CelaX, CelaDelka, CelaSirka}},
  };
  for (const auto& c : cases) {
    TPohled p;
    // A scale that no case expects, so a fit that does nothing cannot pass, not even where the
    // whole area is the result.
    p.mapa.MeritkoX = 1;
    c.zobraz(p.oblast, p.mapa);
    Porovnej(p.mapa, c.vysledek, c.nazev);
  }
}

TEST(TMapa, RouteFitsItsPlacesAndPathShapesOrChangesNothing) {
  struct Case {
    const char* nazev;
    TBox oblast;
    TBod a, tvar, b;  // end places and a shape point of the one path
    qint32 mist;      // places of the route: 1 stops after the start
    TVysledek vysledek;
  };
  const TVysledek beze = {7, 1, 2};  // the view set before
  // With both coordinates negative, a box that started from 0 would reach to 0 instead of −0.1.
  // The right box is 0.5° by 0.2°, which gives 580 / 0.5 = 1160 from the width.
  const Case cases[] = {
      {"west of Greenwich and south of the equator",
       {-2, 1, 1, -1},
       {-0.5, -0.3},
       {-0.6, -0.2},
       {-0.1, -0.1},
       2,
       {1160, -0.6086206896551725, -0.08505747126436781}},
      {"east and north",
       Oblast1,
       {16.5, 50.7},
       {16.4, 50.8},
       {16.9, 50.9},
       2,
       {1160, 16.391379310344828, 50.91494252873563}},
      {"a route of one place changes nothing", Oblast1, {16.5, 50.7}, {}, {}, 1, beze},
      {"a route of no length: the largest scale",
       Oblast1,
       {16, 50.5},
       {16, 50.5},
       {16, 50.5},
       2,
       {50000, 15.994, 50.50266666666667}},
  };
  for (const auto& c : cases) {
    TPohled p(c.oblast);
    TUzel* a = PridejMisto(p.oblast, 10, "A", c.a.x, c.a.y);
    TUzel* b = PridejMisto(p.oblast, 11, "B", c.b.x, c.b.y);
    THrana* h = Cesta(p.oblast, 1, a, b, {c.tvar});
    p.oblast.Propoj(nullptr, 0);
    TTrasa t;
    t.Zacni(a);
    // Without this step the route holds only its start, and the view must stay at the values set
    // below.
    if (c.mist > 1) t.PridejHranu(h, b);
    p.mapa.MeritkoX = beze.meritkoX, p.mapa.MeritkoY = 1.5 * beze.meritkoX;
    p.mapa.PocatekDelky = beze.delka, p.mapa.PocatekSirky = beze.sirka;
    p.mapa.ZobrazTrasu(&t);
    Porovnej(p.mapa, c.vysledek, c.nazev);
  }
  TPohled p;
  p.mapa.MeritkoX = 7;
  p.mapa.ZobrazTrasu(nullptr);
  p.mapa.ZobrazUzelSOkolim(nullptr);
  EXPECT_EQ(p.mapa.MeritkoX, 7);
}

TEST(TMapa, ScaleOfABoxIsCappedAndNeverDividesByNothing) {
  struct Case {
    const char* nazev;
    TBox box;
    bool okraje;
    qint32 sirka, vyska;
    double faktor;
    double meritkoX;
  };
  // A side without extent sets no limit, so the other one decides: one parallel gives 580 / 2 =
  // 290. A drawing of 15 pixels less two margins of 10 would be negative and counts as 1, hence 1
  // / 2 = 0.5.
  const Case cases[] = {
      {"the width decides", {15, 50.1, 16, 50}, true, 600, 400, 1, 580},
      {"one meridian: the height decides", {15, 51, 15, 50}, true, 600, 400, 1, CelaX},
      {"one parallel: the width decides", {15, 50, 17, 50}, true, 600, 400, 1, 290},
      {"without margins", {15, 51, 17, 50}, false, 600, 400, 1, 800.0 / 3},
      {"places 0.001 degrees apart get the cap",
       {15, 50.001, 15.001, 50},
       true,
       600,
       400,
       1,
       50000},
      {"the cap grows with the factor", {15, 50.001, 15.001, 50}, true, 600, 400, 2, 100000},
      {"a single point", {15, 50, 15, 50}, true, 600, 400, 1, 50000},
      {"a drawing smaller than its margins counts one pixel",
       {15, 51, 17, 50},
       true,
       15,
       15,
       1,
       0.5},
      {"an empty drawing counts one pixel", {15, 51, 17, 50}, false, 0, 0, 1, 0.5},
  };
  for (const auto& c : cases) {
    TPohled p(Oblast1, c.sirka, c.vyska, c.faktor);
    // The corners go in as east and north, then west and south, unlike the order of the fields in
    // TBox.
    p.mapa.NastavMeritko(c.box.vychod, c.box.sever, c.box.zapad, c.box.jih, c.okraje);
    EXPECT_NEAR(p.mapa.MeritkoX, c.meritkoX, 1e-9 * c.meritkoX) << c.nazev;
    EXPECT_DOUBLE_EQ(p.mapa.MeritkoY, 1.5 * p.mapa.MeritkoX) << c.nazev;
  }
}

TEST(TMapa, DegenerateAreasAndDrawingsKeepTheViewFinite) {
  struct Case {
    const char* nazev;
    TBox oblast;
    qint32 sirka, vyska;
    double meritkoX;
  };
  const Case cases[] = {
      {"an area of no extent", {0, 0, 0, 0}, 600, 400, 50000},
      {"a drawing smaller than its margins", Oblast1, 15, 15, 0.5},
      {"an empty drawing", Oblast1, 0, 0, 0.5},
  };
  for (const auto& c : cases) {
    TPohled p(c.oblast, c.sirka, c.vyska);
    // The order matters: the fit gives the zoom steps a scale to start from, and each step then
    // works on what the one before left.
    for (auto krok : {&TMapa::ZobrazCelouOblast, &TMapa::Oddalit, &TMapa::Priblizit}) {
      (p.mapa.*krok)();
      EXPECT_TRUE(std::isfinite(p.mapa.PocatekDelky) && std::isfinite(p.mapa.PocatekSirky))
          << c.nazev;
      // This also fails for a scale that is not a number, since comparisons with NaN are false.
      EXPECT_GT(p.mapa.MeritkoX, 0) << c.nazev;
    }
    // The zoom steps may have changed the scale, so the area is fitted again before the
    // comparison.
    p.mapa.ZobrazCelouOblast();
    EXPECT_NEAR(p.mapa.MeritkoX, c.meritkoX, 1e-9 * c.meritkoX) << c.nazev;
  }
}

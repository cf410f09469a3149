/*
 * Draws small maps with TKresba and checks them by single pixels, by counts of pixels of one
 * colour and by the lists the map fills while drawing. A test places its points by view pixel,
 * adjusts the display settings, hands them to the map with NastavZobrazeni and then calls Kresli,
 * which links the area on its first call and sets the view anew each time. Most sample points lie
 * near row 150, where Vodorovna puts its path.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <functional>

#include "model/gps/Track.h"
#include "model/trasa/Trasa.h"
#include "tests/mapview/KresbaPomucky.h"

namespace {

constexpr TColor Bila = 0xFFFFFF;
constexpr TColor Cerna = 0x000000;
// TColor keeps red in the lowest byte, so 0x0000FF is red and 0x00FFFF is yellow.
constexpr TColor Cervena = 0x0000FF;

// A horizontal path across the view at row 150.
THrana* Vodorovna(TKresba& k, qint32 trida, qint32 druh = CestaNormalni, qint32 id = 100) {
  // The two end places take id and id + 1, so other places in the same area must keep clear of
  // both numbers.
  return k.Cesta(id, k.Misto(id, 50, 150, "A"), k.Misto(id + 1, 350, 150, "B"), trida, druh);
}

TEST(MapaKresba, PathClassesShowTheirFillAndCasing) {
  struct Case {
    qint32 trida;
    qint32 dy;  // rows from the centre line
    TColor barva;
  };
  // Class 4 is a white fill with a black casing two rows out. Class 8 reverses the contrast: a
  // black centre line with colour one row beside it.
  const Case cases[] = {
      {4, 0, Bila},    {4, 2, Cerna}, {5, 0, 0x00FFFF}, {6, 0, 0x24BFF8},
      {7, 0, Cervena}, {8, 0, Cerna}, {8, 1, 0x24BFF8}, {3, 0, Cerna},
  };
  for (const auto& c : cases) {
    TKresba k;
    Vodorovna(k, c.trida);
    k.Kresli();
    EXPECT_EQ(k.Bod(200, 150 + c.dy), c.barva) << c.trida << " " << c.dy;
  }
}

TEST(MapaKresba, RouteBandLiesUnderThePaths) {
  TKresba k;
  THrana* h = Vodorovna(k, 7);
  TTrasa trasa;
  trasa.Hrany->Pridej(h);
  k.Kresli(&trasa);
  EXPECT_EQ(k.Bod(200, 150), Cervena);
  // The band is 21 px wide: route width 20 plus trunc(8000 × 0.0002).
  EXPECT_EQ(k.Bod(200, 158), TColor(0xFFA6A6));
  // A band of 21 rows reaches about 10 to each side of row 150: row 158 is still inside it, row
  // 162 is background.
  EXPECT_EQ(k.Bod(200, 162), Bila);
}

TEST(MapaKresba, IncompleteRouteIsDrawnAndFittedWithoutItsMissingParts) {
  struct Case {
    const char* nazev;
    bool mista;  // the first place and path are there
    bool pas;    // the band shows on that path
    bool vyrez;  // the fit moves the view
  };
  const Case cases[] = {{"a path and a place missing", true, true, true},
                        {"nothing of it left in the area", false, false, false}};
  for (const auto& c : cases) {
    TKresba k;
    TUzel* a = k.Misto(100, 50, 150, "A");
    TUzel* b = k.Misto(101, 350, 150, "B");
    TUzel* konec = k.Misto(102, 350, 250, "C");
    THrana* h = k.Cesta(100, a, b, 7);
    h->Oznaceni = "E3";
    h->Delka = 5;
    TTrasa trasa;
    // Null stands for a place or path the area no longer has. Zacni sets the first place, then
    // each PridejHranu adds a path together with the place it leads to.
    trasa.Zacni(c.mista ? a : nullptr);
    trasa.PridejHranu(c.mista ? h : nullptr, c.mista ? b : nullptr);
    trasa.PridejHranu(nullptr, c.mista ? konec : nullptr);
    trasa.PridejHranu(nullptr, nullptr);
    ASSERT_FALSE(trasa.Kompletni);
    k.Kresli(&trasa);
    // Eight rows off the centre line only the band can show, not the path itself.
    EXPECT_EQ(k.Bod(100, 158) == TColor(0xFFA6A6), c.pas) << c.nazev;
    k.mapa.ZobrazTrasu(&trasa);
    // Kresli has just set MeritkoX to k.meritko, so a difference can come only from ZobrazTrasu.
    EXPECT_EQ(k.mapa.MeritkoX != k.meritko, c.vyrez) << c.nazev;
    // Redraws through the map directly, since Kresli would put the old scale and origin back and
    // undo the fit.
    k.mapa.Vykresli(&trasa, nullptr, true, 0);
    if (!c.vyrez) continue;
    // The places that are there, the far one included, all come into view.
    for (const TUzel* u : {a, b, konec}) {
      qint32 x, y;
      k.mapa.SouradniceNaPixel(u->Delka, u->Sirka, x, y);
      EXPECT_TRUE(x >= 0 && x < TKresba::Sirka && y >= 0 && y < TKresba::Vyska)
          << u->Jmeno.toStdString();
    }
  }
}

TEST(MapaKresba, RouteBandIsThinnerOnThePrinter) {
  struct Case {
    double meritko, faktor;
    bool tisk;
    qint32 sirka;  // trunc(20 × factor + trunc(scale x × 0.0001 printed, × 0.0002 on screen))
  };
  // At scale 8000 the width is 20 + trunc(1.6) = 21. At 20000 with factor 2 it is 40 + 2 = 42
  // printed and 40 + 4 = 44 on screen.
  const Case cases[] = {{8000, 1, false, 21}, {20000, 2, true, 42}, {20000, 2, false, 44}};
  for (const auto& c : cases) {
    TKresba k(c.meritko);
    k.faktor = c.faktor;
    k.mapa.NaTiskarne = c.tisk;
    THrana* h = Vodorovna(k, 0);  // class 0 is not drawn over the band
    TTrasa trasa;
    trasa.Hrany->Pridej(h);
    k.Kresli(&trasa);
    qint32 pas = 0;
    // Counts the band's rows in one column, which gives its width because the path is horizontal.
    for (qint32 y = 0; y < TKresba::Vyska; ++y) pas += k.Bod(200, y) == TColor(0xFFA6A6);
    EXPECT_NEAR(pas, c.sirka, 1) << c.meritko << " " << c.tisk;
  }
}

TEST(MapaKresba, LevelFilterDropsThinPathsUnlessOnTheRoute) {
  struct Case {
    qint32 trida;
    bool naTrase;
    bool kreslena;
  };
  // Scale x 2000 gives detail level 4.
  const Case cases[] = {{2, false, false}, {2, true, true}, {5, false, true}};
  // Class 2 falls to the filter at this level but comes back when the route uses it, while class 5
  // needs no route.
  for (const auto& c : cases) {
    TKresba k(2000);
    THrana* h = Vodorovna(k, c.trida);
    TTrasa trasa;
    if (c.naTrase) trasa.Hrany->Pridej(h);
    k.Kresli(&trasa);
    EXPECT_EQ(!k.mapa.Useky.empty(), c.kreslena) << c.trida << " " << c.naTrase;
  }
}

TEST(MapaKresba, BridgeCoversCrossingPathAndHasGreySides) {
  TKresba k;
  // The crossing path runs down column 200, so both paths want the pixel at 200, 150. The bridge's
  // fill has to win there.
  k.Cesta(1, k.Misto(1, 200, 50, "N"), k.Misto(2, 200, 250, "S"), 4);
  Vodorovna(k, 6, CestaMost);
  k.Kresli();
  EXPECT_EQ(k.Bod(200, 150), TColor(0x24BFF8));
  // Outline 5 px from the centre: half of casing 5 plus 3, plus one.
  EXPECT_EQ(k.Bod(120, 155), TColor(0x808080));
  // The sides are read at column 120, well away from the crossing path at column 200, and must lie
  // equally far above and below the centre.
  EXPECT_EQ(k.Bod(120, 145), TColor(0x808080));
}

TEST(MapaKresba, TunnelIsTwoDashedLinesAndOnlyAdministrationShowsClassZero) {
  struct Case {
    qint32 trida;
    bool admin;
    bool zaznamenan;
    qint32 odstup;  // half the pass-1 width, plus one
  };
  // A class-0 tunnel outside administration mode leaves no recorded segment, so its offset of 0 is
  // never used.
  const Case cases[] = {{4, false, true, 3}, {0, false, false, 0}, {0, true, true, 1}};
  for (const auto& c : cases) {
    TKresba k;
    Vodorovna(k, c.trida, CestaTunel);
    k.zobrazeni.RezimAdmin = c.admin;
    k.zobrazeni.NazvyMist = false;
    k.mapa.NastavZobrazeni(k.zobrazeni);
    k.Kresli();
    ASSERT_EQ(k.mapa.Useky.size(), c.zaznamenan ? 1u : 0u) << c.trida;
    if (!c.zaznamenan) continue;
    EXPECT_EQ(k.Bod(200, 150), Bila);
    qint32 cerne = 0;
    for (qint32 x = 60; x < 340; ++x)
      cerne += k.Bod(x, 150 + c.odstup) == Cerna && k.Bod(x, 150 - c.odstup) == Cerna;
    EXPECT_GT(cerne, 50) << c.trida;
    EXPECT_LT(cerne, 250) << c.trida;  // dashed
  }
}

TEST(MapaKresba, MarkingStripesAlternateSidesEachPairFurtherOut) {
  struct Case {
    QList<qint32> hodnoty;  // hiking marking values of a class-4 path
    qint32 dy;
    TColor barva;
  };
  // Pass-1 width 5 and stripe width 5: stripes at +5, −5, +9, −9, ... +25 (the 11th), and
  // nothing past the 12th.
  const QList<qint32> mnoho(14, 1);
  // With three values the first goes to +5, the second to −5 and the third to +9, which leaves −9
  // empty. With fourteen, the 11th opens the sixth pair at 5 + 5 × 4 = 25, and a 13th would be at
  // 29, which must stay white.
  const Case cases[] = {
      {{1, 3, 4}, 5, Cervena}, {{1, 3, 4}, -5, 0x00C60E}, {{1, 3, 4}, 9, 0x24BFF8},
      {{1, 3, 4}, -9, Bila},   {mnoho, 25, Cervena},      {mnoho, 29, Bila},
  };
  for (const auto& c : cases) {
    TKresba k;
    THrana* h = Vodorovna(k, 4);
    h->NastavZnaceni(RodinaPesi, c.hodnoty.front());
    h->SeznamZnaceni(RodinaPesi)->append(c.hodnoty);
    k.Kresli();
    EXPECT_EQ(k.Bod(200, 150 + c.dy), c.barva) << c.hodnoty.size() << " " << c.dy;
    // Neither the longer list nor the drawing may change the family's single marking value.
    EXPECT_EQ(h->Znaceni(RodinaPesi), c.hodnoty.front());
  }
}

TEST(MapaKresba, DrawnSegmentsAndVisiblePlacesAreRecorded) {
  TKresba k;
  TUzel* a = k.Misto(1, 50, 100, "A");
  TUzel* b = k.Misto(2, 350, 100, "B");
  THrana* nulova = k.Cesta(10, a, b, 0);
  TUzel* c = k.Misto(3, 50, 200, "C");
  TUzel* d = k.Misto(4, 350, 200, "D");
  THrana* lomena = k.Cesta(11, c, d, 4);
  // The shape point lies at pixel 200, 240. The added half pixel keeps truncation from landing on
  // a neighbouring pixel, and 12000 is the vertical scale, 1.5 × 8000.
  lomena->Tvar->Pridej(new TBod{15 + 200.5 / 8000, 50.25 - 240.5 / 12000, false});
  k.Cesta(12, k.Misto(5, -300, -100, "E"), k.Misto(6, -50, -200, "F"), 4);
  k.Misto(7, 100, 50, "G");             // a lone place
  k.Misto(8, 120, 50, "H")->Druh = 25;  // a lone place of a special kind
  k.Kresli();

  // A class-0 path is recorded though not drawn; a path wholly outside leaves nothing.
  EXPECT_EQ(k.Bod(200, 100), Bila);
  struct Usek {
    qint32 y1, y2, x1, x2;
    THrana* hrana;
  };
  // Segments come in the order the paths were added, and the bent path gives one for each side of
  // its shape point.
  const Usek useky[] = {
      {100, 100, 50, 350, nulova}, {200, 240, 50, 200, lomena}, {240, 200, 200, 350, lomena}};
  ASSERT_EQ(k.mapa.Useky.size(), std::size(useky));
  for (size_t i = 0; i < std::size(useky); ++i) {
    const auto& u = k.mapa.Useky[i];
    EXPECT_EQ(u.Y1, useky[i].y1) << i;
    EXPECT_EQ(u.Y2, useky[i].y2) << i;
    EXPECT_EQ(u.X1, useky[i].x1) << i;
    EXPECT_EQ(u.X2, useky[i].x2) << i;
    EXPECT_EQ(u.Hrana, useky[i].hrana) << i;
  }
  std::vector<QString> mista;
  for (const auto& m : k.mapa.Mista) mista.push_back(m.Uzel->Jmeno);
  // E and F lie outside the view, and H is passed over for its kind although it is in view.
  EXPECT_EQ(mista, (std::vector<QString>{"A", "B", "C", "D", "G"}));
  EXPECT_EQ(k.mapa.Mista.back().X, 100);
  EXPECT_EQ(k.mapa.Mista.back().Y, 50);
}

TEST(MapaKresba, DrawnObjectsKeepTheBoxOfTheirPointsInside) {
  TKresba k;
  auto bod = [](qint32 x, qint32 y) {
    return new TBod{15 + (x + 0.5) / 8000, 50.25 - (y + 0.5) / 12000, false};
  };
  TEntita* les = PridejEntitu(k.oblast, 20, EntitaPlocha, 0, "Les");
  // Clears the body first, so that the box depends only on the points added below.
  les->Body->SmazVse();
  for (auto [x, y] : {std::pair{100, 100}, {150, 120}, {500, 130}}) les->Body->Pridej(bod(x, y));
  TEntita* mimo = PridejEntitu(k.oblast, 21, EntitaPlocha, 0, "Mimo");
  mimo->Body->SmazVse();
  for (auto [x, y] : {std::pair{-100, 100}, {-150, 120}, {-50, 130}}) mimo->Body->Pridej(bod(x, y));
  TEntita* reka = PridejEntitu(k.oblast, 22, EntitaLinie, 3, "Řeka");
  reka->Body->SmazVse();
  for (auto [x, y] : {std::pair{10, 280}, {390, 270}}) reka->Body->Pridej(bod(x, y));
  k.Kresli();

  ASSERT_EQ(k.mapa.Objekty.size(), 2u);
  const auto& l = k.mapa.Objekty[0];
  EXPECT_EQ(l.Entita, les);
  // The point at 500, 130 is beyond the right edge at 400 and does not count, so the box ends at
  // 150 and 120.
  EXPECT_EQ(std::tuple(l.MinX, l.MaxX, l.MinY, l.MaxY), std::tuple(100, 150, 100, 120));
  EXPECT_TRUE(l.Obrys.empty());
  const auto& r = k.mapa.Objekty[1];
  EXPECT_EQ(r.Entita, reka);
  ASSERT_EQ(r.Obrys.size(), 1u);
  // A line object also keeps its drawn segments, whereas the area object's outline list stays
  // empty.
  EXPECT_EQ(std::tuple(r.Obrys[0].X1, r.Obrys[0].Y1, r.Obrys[0].X2, r.Obrys[0].Y2),
            std::tuple(10, 280, 390, 270));
}

TEST(MapaKresba, OtherAreasAreRecordedOncePerDrawAndTheOpenAreaBlanked) {
  TKresba k;
  k.Misto(1, 100, 100, "A");
  k.Misto(2, 300, 200, "B");
  // Both headers cover the whole view. The one with id 0 belongs to the open area, so only 111 may
  // be recorded.
  for (qint32 id : {0, 111}) {
    auto* h = new THlavickaOblasti;
    h->Id = id;
    h->Zapad = 15, h->Vychod = 15 + 400.5 / 8000;
    h->Sever = 50.25, h->Jih = 50.25 - 300.5 / 12000;
    k.stat.Hlavicky.Pridej(h);
  }
  k.zobrazeni.JineOblasti = true;
  k.zobrazeni.NazvyMist = k.zobrazeni.NazvySamotnychMist = false;
  k.mapa.NastavZobrazeni(k.zobrazeni);
  k.Kresli();
  // A second draw must start the list of areas afresh; if it appended, the size below would be 2.
  k.Kresli();
  ASSERT_EQ(k.mapa.Oblasti.size(), 1u);
  EXPECT_EQ(k.mapa.Oblasti[0].Hlavicka->Id, 111);
  EXPECT_EQ(std::tuple(k.mapa.Oblasti[0].Levy, k.mapa.Oblasti[0].Horni), std::tuple(0, 0));
  EXPECT_EQ(k.Bod(200, 150), Bila);  // inside the open area's own box
  qint32 srafy = 0;
  // Row 20 and columns below 60 are outside the box of the two places, which starts at 100, 100,
  // so the hatching of the other area is still visible there. Hatching covers only some pixels,
  // hence the count.
  for (qint32 x = 1; x < 60; ++x) srafy += k.Bod(x, 20) == TColor(0x008080);
  EXPECT_GT(srafy, 0);
}

TEST(MapaKresba, PlaceLabelsFollowImportanceAndScale) {
  struct Case {
    qint32 vyznam;
    double meritko;
    bool popsano;
  };
  // Density class 2: at s 2000 importances 0 to 2 are labelled, at s 3000 also 3.
  const Case cases[] = {{3, 2000, false}, {2, 2000, true}, {3, 3000, true}, {5, 12001, true}};
  for (const auto& c : cases) {
    TKresba k(c.meritko);
    k.Misto(1, 200, 150, "Horní Mlýn")->Vyznam = c.vyznam;
    k.Kresli();
    // The place is alone in the area, so any pixel that is not background means its label was
    // drawn.
    EXPECT_EQ(!k.JenPozadi(), c.popsano) << c.vyznam << " " << c.meritko;
  }
}

TEST(MapaKresba, NameAlongLineReadsLeftToRight) {
  struct Case {
    qint32 x1, x2;  // a horizontal line object at row 200
  };
  // Drawn right to left, the name starts at the far end and is turned by π.
  const Case cases[] = {{100, 300}, {300, 100}};
  for (const auto& c : cases) {
    TKresba k;
    TEntita* reka = PridejEntitu(k.oblast, 22, EntitaLinie, 3, "Labe");
    reka->ZpusobPopisu = PopisPodelLinie;
    reka->Body->SmazVse();
    for (qint32 x : {c.x1, c.x2})
      reka->Body->Pridej(new TBod{15 + (x + 0.5) / 8000, 50.25 - 200.5 / 12000, false});
    k.Kresli();
    // Counts dark pixels in the strip just under the line at row 200, where the name is written.
    auto tmave = [&](qint32 x0, qint32 x1) {
      qint32 n = 0;
      for (qint32 y = 204; y < 216; ++y)
        for (qint32 x = x0; x < x1; ++x) n += qGray(k.obraz.pixel(x, y)) < 128;
      return n;
    };
    // Whichever way the line was drawn, the lettering must begin near its left end and leave the
    // last 40 columns before the right end empty.
    EXPECT_GT(tmave(100, 140), 10) << c.x1;
    EXPECT_EQ(tmave(260, 300), 0) << c.x1;
  }
}

TEST(MapaKresba, ElevationIsDroppedWhenTheLabelMeetsTheTopEdge) {
  struct Case {
    qint32 y;
    bool vyska;
  };
  // An unnamed place shows only its elevation, which the label above it pushes out at the top.
  const Case cases[] = {{150, true}, {3, false}};
  for (const auto& c : cases) {
    TKresba k(12001);
    TUzel* u = k.Misto(1, 200, c.y);
    u->Vyska = 1603;
    u->ZobrazitVysku = true;
    k.Kresli();
    EXPECT_EQ(!k.JenPozadi(), c.vyska) << c.y;
  }
}

TEST(MapaKresba, GpsDataAndMarkerShowAtTheirPoints) {
  // The point type is a template parameter of the lambda. A plain call makes a TPlt, and another
  // type has to be named through operator(), as the waypoint case does.
  auto plt = []<class T = TPlt>(qint32 x, qint32 y) {
    auto* b = new T;
    b->lon = 15 + (x + 0.5) / 8000;
    b->lat = 50.25 - (y + 0.5) / 12000;
    return b;
  };
  auto stopa = [&](std::initializer_list<qint32> xs) {
    auto* t = new TTrack;
    for (qint32 x : xs) t->push_back(plt(x, 150));
    return t;
  };
  struct Case {
    const char* co;
    std::function<void(TKresba&)> priprav;
    TColor barva;  // at the view's pixel 200, 150
  };
  const Case cases[] = {
      {"track",
       [&](TKresba& k) {
         k.stat.Stopy.push_back(stopa({100, 300}));
       },
       0x719AF7},
      {"one-point track", [&](TKresba& k) { k.stat.Stopy.push_back(stopa({200})); }, Bila},
      {"selected track outside the list, black",
       [&](TKresba& k) {
         k.zobrazeni.BarvaStopy = 0;
         k.mapa.VybranaStopa = stopa({100, 300});
       },
       Cerna},
      {"waypoint", [&](TKresba& k) { k.stat.Waypointy.push_back(plt.operator()<TWpt>(200, 150)); },
       0x00FFFF},
      {"marker",
       [&](TKresba& k) {
         k.mapa.ZobrazitZnacku = true;
         k.mapa.Znacka = {15 + 200.5 / 8000, 50.25 - 150.5 / 12000, false};
       },
       Cervena},
  };
  for (const auto& c : cases) {
    TKresba k;
    k.zobrazeni.NazvyMist = k.zobrazeni.NazvySamotnychMist = false;
    c.priprav(k);
    // Comes after priprav, because a case may change the display settings, as the black track does
    // with its colour.
    k.mapa.NastavZobrazeni(k.zobrazeni);
    k.Kresli();
    EXPECT_EQ(k.Bod(200, 150), c.barva) << c.co;
    // The selected track is not in the list of tracks, so the test frees it. In the other cases
    // the pointer is null and delete does nothing.
    delete k.mapa.VybranaStopa;
  }
}

TEST(MapaKresba, NamesAreWrittenOverPaths) {
  for (bool nazvy : {false, true}) {
    TKresba k;
    TUzel* m = k.Misto(3, 200, 150, "Velká Úpa");
    k.Cesta(1, k.Misto(1, 50, 150, "A"), m, 5);
    k.Cesta(2, m, k.Misto(2, 350, 150, "B"), 5);
    k.zobrazeni.NazvyMist = nazvy;
    k.mapa.NastavZobrazeni(k.zobrazeni);
    k.Kresli();
    qint32 jine = 0;
    // Row 151 runs inside the yellow fill of both class-5 paths, so a pixel of another colour
    // there is lettering lying on top. With names off the whole stretch must be unbroken.
    for (qint32 x = 120; x < 280; ++x) jine += k.Bod(x, 151) != TColor(0x00FFFF);
    EXPECT_EQ(jine > 0, nazvy);
  }
}

TEST(MapaKresba, RouteNumberSitsOnItsSportMarkingColour) {
  struct Case {
    const char* oznaceni;
    double delka;  // km; below 10000 / scale x the path is too short
    bool cislo;
  };
  // At scale 8000 the limit is 10000 / 8000 = 1.25 km: a path of 5 km gets its number, one of 1 km
  // does not, and an empty number shows nothing at any length.
  const Case cases[] = {{"E3", 5, true}, {"E3", 1, false}, {"", 5, false}};
  for (const auto& c : cases) {
    TKresba k;
    THrana* h = Vodorovna(k, 4);
    h->Oznaceni = c.oznaceni;
    h->Delka = c.delka;
    h->NastavZnaceni(RodinaLyze, 3);
    k.zobrazeni.NazvyMist = false;
    k.mapa.NastavZobrazeni(k.zobrazeni);
    k.Kresli();
    qint32 zelene = 0;
    for (qint32 y = 135; y < 165; ++y)
      for (qint32 x = 170; x < 230; ++x) zelene += k.Bod(x, y) == TColor(0x00C60E);
    // The window surrounds the middle of the path. The ski marking is set in every case, so the
    // green must depend on the number being shown.
    EXPECT_EQ(zelene > 20, c.cislo) << c.oznaceni << " " << c.delka;
  }
}

TEST(MapaKresba, SelectedPlaceIsLabelledOnTheHighlight) {
  TKresba k(2000);
  TUzel* u = k.Misto(1, 200, 150, "Chata");
  u->Vyznam = 5;  // unlabelled at this scale but for the selection
  // With names of lone places off as well, only the selection can bring out a label.
  k.zobrazeni.NazvySamotnychMist = false;
  k.mapa.NastavZobrazeni(k.zobrazeni);
  k.Kresli(nullptr, u);
  qint32 zvyraznene = 0;
  for (qint32 y = 140; y < 190; ++y)
    for (qint32 x = 150; x < 250; ++x) zvyraznene += k.Bod(x, y) == TColor(0xFFCF80);
  EXPECT_GT(zvyraznene, 20);
}

TEST(MapaKresba, SymbolsAreLeftOutWhenPrintingOrWithoutIcon) {
  struct Case {
    qint32 druh;
    bool tisk;
    bool symbol;
  };
  // The kind is an index into the icon list: 1 is the red icon, 2 an empty pixmap and 7 lies past
  // the end of the three entries. The last two must draw no symbol.
  const Case cases[] = {{1, false, true}, {1, true, false}, {2, false, false}, {7, false, false}};
  for (const auto& c : cases) {
    TKresba k;
    QPixmap cervena(8, 8);
    cervena.fill(Qt::red);
    k.ikony.Velikost = QSize(8, 8);
    k.ikony.Ikony = {QPixmap(), cervena, QPixmap()};
    TUzel* u = k.Misto(1, 200, 150, "");
    u->Druh = c.druh;
    u->Vyznam = 1;
    k.mapa.NaTiskarne = c.tisk;
    k.Kresli();
    EXPECT_EQ(k.Bod(200, 150) == Cervena, c.symbol) << c.druh << " " << c.tisk;
  }
}

TEST(MapaKresba, ProgressRunsByFixedStepsAndStopsAtItsSpan) {
  struct Case {
    bool vse;
    QList<int> kroky;
  };
  // With a span of 90, the full drawing advances by 10. With the optional layers off, each of the
  // five steps is worth 90 / 5 = 18, and the values stop exactly at 90.
  const Case cases[] = {
      {true, {10, 20, 30, 40, 50, 60, 70, 90}},
      // Five steps left; the route numbers' sixth would pass the span.
      {false, {36, 54, 72, 90}},
  };
  for (const auto& c : cases) {
    TKresba k;
    Vodorovna(k, 4);
    if (!c.vse) {
      auto& z = k.zobrazeni;
      z.Objekty = z.NazvyMist = z.NazvySamotnychMist = z.SymbolyMist = z.SymbolySamotnychMist =
          false;
      k.mapa.NastavZobrazeni(z);
    }
    TZaznamPrubehu prubeh;
    k.Kresli(nullptr, nullptr, &prubeh, 90);
    EXPECT_EQ(prubeh.Hodnoty, c.kroky) << c.vse;
  }
}

TEST(MapaKresba, ScaleBarShowsOneTwoFiveStep) {
  // At 4000 px/° a pixel spans about 0.0179 km of longitude at 50° N: a reference text of 28 to
  // 55 px spans 0.5 to 1 km and the bar shows 1 km, a longer one 2 km. The bar is
  // trunc(step / (cos φ × 6378) × 180/π × 4000) px, φ the top edge's latitude.
  struct Case {
    double sever;
    qint32 vyskaPisma;  // pixels; 0 for the default label font
    qint32 odkaz;       // the reference text "200 km" is at least this wide...
    qint32 odkazDo;     // ...and at most this
    qint32 delka;       // bar pixels
  };
  // For 1 km the formula gives 55.9 px at 50° and 56.2 px at 50.25°, truncated to 55 and 56. For 2
  // km at 50° it gives 111.8, so 111.
  const Case cases[] = {
      {50, 0, 28, 55, 55},
      {50.25, 0, 28, 55, 56},
      {50, 24, 57, 111, 111},
  };
  for (const auto& c : cases) {
    QFont pismo("Arial");
    if (c.vyskaPisma > 0) pismo.setPixelSize(c.vyskaPisma);
    const qint32 odkaz = QFontMetrics(pismo).horizontalAdvance(QStringLiteral("200 km"));
    // The step depends on the width of this text, so a font of other proportions is reported here
    // before the bar length is compared.
    EXPECT_TRUE(odkaz >= c.odkaz && odkaz <= c.odkazDo) << odkaz;
    TKresba k(4000);
    k.sever = c.sever;
    k.zobrazeni.Meritko = true;
    // The settings hold only the font's address, so the font has to outlive the drawing.
    k.zobrazeni.PismoPopisu = &pismo;
    k.mapa.NastavZobrazeni(k.zobrazeni);
    k.Kresli();
    // The end ticks, between the frame's sides, rise from the bar's row.
    const qint32 y = TKresba::Vyska - 10 - 5 - 2;
    qint32 x = TKresba::Sirka - 10 - 1;
    // Moves x left past the dark run it stands on, then across the light gap to the next dark
    // pixel. The test for x > 0 ends the walk at the image edge if no further line is found.
    auto dalsiCara = [&] {
      while (x > 0 && k.Bod(x, y) == Cerna) --x;
      while (x > 0 && k.Bod(x, y) != Cerna) --x;
      return x;
    };
    // The first call goes from the frame's right side to the right tick and the next one to the
    // left tick. Both stop at a tick's right edge, so the tick width drops out of the difference.
    dalsiCara();
    const qint32 vpravo = x;
    EXPECT_EQ(vpravo - dalsiCara(), c.delka) << c.sever << " " << odkaz;
  }
}

}  // namespace

/*
 * These tests drive the map ruler with simulated mouse moves and clicks and check what it lists,
 * draws and hands on. The fixture loads a sample map, connects the ruler's completion callbacks to
 * a list of step names and shows the ruler in measuring mode, so a test that needs another mode
 * calls Zobraz again. Expected distances are worked out beside the ruler from the same pixels,
 * with the same rounding, and compared as row texts or numbers. New places, paths and objects come
 * back through misto and nove. The last two tests need no map.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStringList>

#include "mapview/MereniPravitka.h"
#include "model/Cisla.h"
#include "platform/CisloText.h"
#include "tests/mapview/VzorovaMapa.h"

namespace {

// The ruler over the sample map, its completion steps recorded.
struct TPravitkoNaMape : ::testing::Test {
  void SetUp() override {
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so the bodies can use
    // the map without checking it.
    if (!m.Nacti()) GTEST_SKIP() << "no sample area";
    pravitko.Predani.Objekty = &nove;
    pravitko.Predani.DokonciNoveMisto = [this](std::unique_ptr<TUzel> u) {
      kroky << "DokonciNoveMisto";
      misto = std::move(u);
    };
    pravitko.Predani.VlozMistoDoCesty = [this](std::unique_ptr<TUzel> u) {
      kroky << "VlozMistoDoCesty";
      misto = std::move(u);
    };
    pravitko.Predani.DokonciNovouCestu = [this] { kroky << "DokonciNovouCestu"; };
    pravitko.Predani.DokonciNovyObjekt = [this] { kroky << "DokonciNovyObjekt"; };
    pravitko.PriZmeneKresby = [this] { ++zmen; };
    // Zobraz runs last, when the callbacks and the target for new objects are already in place.
    pravitko.Zobraz(RezimMereni, &m.mapa, nullptr, &m.prubeh);
  }

  // The mouse moves onto the pixel and clicks there, as the map panel hands it over.
  void Klikni(QPoint p) {
    // The move has to come first: it brings the live row to the pixel that the click then fixes.
    pravitko.Pohyb(p.x(), p.y());
    pravitko.Klik(p.x(), p.y());
  }
  // Whether the map was drawn again since the progress bar's record was cleared: a draw steps
  // the bar, and the ruler sets it back to 0 afterwards.
  bool Prekresleno() const { return m.prubeh.Hodnoty.size() > 1 && m.prubeh.Hodnoty.back() == 0; }

  // Builds the expected row as text, so a comparison covers the number formatting as well as the
  // values.
  TRadekPravitka Radek(QPoint p, double km) const {
    return {CisloNaText(km), m.SirkaText(p), m.DelkaText(p)};
  }
  // Returns the coordinate unrounded, so a test can tell an exact position from one rounded to 6
  // decimals.
  double Delka(QPoint p) const {
    double delka, sirka;
    m.mapa.PixelNaSouradnice(p.x(), p.y(), delka, sirka);
    return delka;
  }
  double Sirka(QPoint p) const {
    double delka, sirka;
    m.mapa.PixelNaSouradnice(p.x(), p.y(), delka, sirka);
    return sirka;
  }

  // The ruler is given pointers to the map and to nove. Members are destroyed in reverse order, so
  // both must be declared before it to outlive it.
  TVzorovaMapa m;
  TNoveObjekty nove;
  TMereniPravitka pravitko;
  QStringList kroky;
  std::unique_ptr<TUzel> misto;
  int zmen = 0;
};

TEST_F(TPravitkoNaMape, RowsListEachPointWithTheRoundedDistanceAlongThePolyline) {
  struct Case {
    const char* nazev;
    std::vector<QPoint> kliky;
  };
  // Neighbouring clicks differ in every case, because a click on the last point would end the
  // measurement. Going back and forth repeats one 11-pixel segment four times, so the same
  // rounding error adds up instead of cancelling out.
  const Case cases[] = {
      {"one point", {{50, 50}}},
      {"A, B, C", {{100, 100}, {300, 250}, {500, 120}}},
      {"back and forth", {{400, 300}, {411, 300}, {400, 300}, {411, 300}, {400, 300}}},
      {"long zigzag", {{20, 20}, {780, 40}, {30, 580}, {770, 560}, {400, 300}}},
  };
  for (const auto& c : cases) {
    // Zobraz alone keeps the rows of the previous case, so they are removed first.
    pravitko.OdstranVse();
    pravitko.Zobraz(RezimMereni, &m.mapa, nullptr, &m.prubeh);
    std::vector<TRadekPravitka> cekane;
    // celkem is rounded at each segment and presne is not. Every rounding shifts the total by at
    // most 0.0005, so five points with four segments differ by at most 0.002, inside the allowed
    // 0.0025.
    double celkem = 0, presne = 0;
    for (size_t i = 0; i < c.kliky.size(); ++i) {
      if (i > 0) {
        const double usek = m.Km(c.kliky[i - 1], c.kliky[i]);
        presne += usek;
        // Rounding the running total is not the same as rounding the sum: two segments of 1.2344
        // give 1.234 and then 2.4684, rounded to 2.468, while their exact sum 2.4688 would round
        // to 2.469.
        celkem = Zaokrouhli(celkem + usek, 3);
      }
      cekane.push_back(Radek(c.kliky[i], celkem));
      Klikni(c.kliky[i]);
    }
    // The live row under the mouse, still on the last point.
    cekane.push_back(cekane.back());
    EXPECT_EQ(pravitko.Radky(), cekane) << c.nazev;
    EXPECT_EQ(pravitko.Radky().front().Vzdalenost, "0") << c.nazev;
    EXPECT_TRUE(pravitko.Zahajeno()) << c.nazev;
    EXPECT_EQ(pravitko.Vzdalenost(), celkem) << c.nazev;
    // Each total is the 3-decimal value shown, so the rounding adds up per segment.
    EXPECT_NEAR(celkem, presne, 0.0005 * double(c.kliky.size())) << c.nazev;
    EXPECT_EQ(pravitko.PosledniBod(), c.kliky.back()) << c.nazev;
  }
}

TEST_F(TPravitkoNaMape, LiveRowFollowsTheMouseFromTheLastPoint) {
  const QPoint a(100, 100), b(300, 250);
  Klikni(a);
  Klikni(b);
  const double doB = Zaokrouhli(m.Km(a, b), 3);
  struct Case {
    QPoint mys;
  };
  // The third position is b itself, where the live segment has no length and the row must repeat
  // the distance of b.
  const Case cases[] = {{{310, 250}}, {{700, 500}}, {{300, 250}}, {{0, 0}}};
  for (const auto& c : cases) {
    pravitko.Pohyb(c.mys.x(), c.mys.y());
    // Two fixed points and one live row: a move replaces the live row and adds none. The assertion
    // also guards the indexes used below.
    ASSERT_EQ(pravitko.Radky().size(), 3u);
    EXPECT_EQ(pravitko.Radky()[1], Radek(b, doB));
    // The live distance starts from the rounded total at b, not from the previous live row, so
    // earlier moves leave no trace in it.
    EXPECT_EQ(pravitko.Radky()[2], Radek(c.mys, Zaokrouhli(doB + m.Km(b, c.mys), 3)))
        << c.mys.x() << " " << c.mys.y();
  }
}

TEST_F(TPravitkoNaMape, MouseBeforeTheFirstClickShowsZeroAndItsCoordinates) {
  const QPoint p(250, 260);
  pravitko.Pohyb(p.x(), p.y());
  ASSERT_EQ(pravitko.Radky().size(), 1u);
  EXPECT_EQ(pravitko.Radky()[0], Radek(p, 0));
  EXPECT_FALSE(pravitko.Zahajeno());
}

TEST_F(TPravitkoNaMape, ClickOnTheLastPointEndsTheMeasurementAndRedraws) {
  const QPoint a(100, 100), b(300, 250);
  Klikni(a);
  Klikni(b);
  // Forgets the bar values recorded so far, so that Prekresleno can only see a draw caused by the
  // ending click.
  m.prubeh.Hodnoty.clear();
  Klikni(b);
  EXPECT_FALSE(pravitko.Zahajeno());
  EXPECT_TRUE(pravitko.Radky().empty());
  EXPECT_EQ(pravitko.Vzdalenost(), 0);
  EXPECT_TRUE(Prekresleno());
  EXPECT_TRUE(pravitko.Cara().isEmpty());

  struct Case {
    QPoint klik;
    bool zahajeno;
  };
  // Another click on that same pixel starts nothing; one pixel away starts afresh.
  const Case cases[] = {{b, false}, {b, false}, {b + QPoint(1, 0), true}};
  // The ruler is not reset between the cases; the third click has to start a measurement after two
  // that were ignored.
  for (const auto& c : cases) {
    Klikni(c.klik);
    EXPECT_EQ(pravitko.Zahajeno(), c.zahajeno) << c.klik.x();
  }
  // The new start and its live row; the ended measurement and the ignored clicks leave nothing
  // behind.
  EXPECT_EQ(pravitko.Radky().size(), 2u);
  EXPECT_EQ(pravitko.Radky()[0].Vzdalenost, "0");
}

TEST_F(TPravitkoNaMape, ClearingEmptiesTheListAndRedrawsOnlyWhereItShould) {
  enum TAkce { Zrus, OdstranVse };
  struct Case {
    const char* nazev;
    TAkce akce;
    bool zahajit;
    size_t radku;  // left in the list
    bool prekresleno;
  };
  const Case cases[] = {
      {"clearing a started measurement", Zrus, true, 0, false},
      {"clearing with none started keeps the live row", Zrus, false, 1, false},
      {"removing all of a started measurement", OdstranVse, true, 0, true},
      {"removing all with none started", OdstranVse, false, 0, false},
  };
  for (const auto& c : cases) {
    pravitko.OdstranVse();
    pravitko.Zobraz(RezimMereni, &m.mapa, nullptr, &m.prubeh);
    // This move makes a live row even where nothing is started, which gives Zrus something to keep
    // and OdstranVse something to remove.
    pravitko.Pohyb(120, 130);
    if (c.zahajit) {
      Klikni({120, 130});
      Klikni({220, 230});
    }
    m.prubeh.Hodnoty.clear();
    if (c.akce == Zrus)
      pravitko.Zrus();
    else
      pravitko.OdstranVse();
    EXPECT_FALSE(pravitko.Zahajeno()) << c.nazev;
    EXPECT_EQ(pravitko.Vzdalenost(), 0) << c.nazev;
    EXPECT_EQ(pravitko.Radky().size(), c.radku) << c.nazev;
    EXPECT_EQ(Prekresleno(), c.prekresleno) << c.nazev;
  }
}

TEST_F(TPravitkoNaMape, ShowingAgainKeepsTheRowsAndStartsUnstarted) {
  const QPoint a(100, 100), b(300, 250);
  Klikni(a);
  Klikni(b);
  // Held by value, so the later check compares with the rows as they were before the second
  // Zobraz.
  const auto radky = pravitko.Radky();
  pravitko.Zobraz(RezimMereni, &m.mapa, nullptr, &m.prubeh);
  EXPECT_EQ(pravitko.Radky(), radky);
  EXPECT_FALSE(pravitko.Zahajeno());
  // (-1, -1) stands for no last point. Without this reset the click on b below would count as
  // ending the measurement instead of starting one.
  EXPECT_EQ(pravitko.PosledniBod(), QPoint(-1, -1));
  EXPECT_EQ(pravitko.Vzdalenost(), 0);
  // The old last point starts a new measurement: the live row becomes its start.
  Klikni(b);
  EXPECT_TRUE(pravitko.Zahajeno());
  // With a, b and the live row there were 3 rows. The click turns row 2 into the start with
  // distance 0 and a new live row follows as row 3, making 4.
  ASSERT_EQ(pravitko.Radky().size(), radky.size() + 1);
  EXPECT_EQ(pravitko.Radky()[radky.size() - 1], Radek(b, 0));
}

TEST_F(TPravitkoNaMape, NewPlaceTakesTheClickedPositionRoundedTo6Decimals) {
  struct Case {
    quint8 rezim;
    const char* krok;
  };
  const Case cases[] = {{RezimNoveMisto, "DokonciNoveMisto"},
                        {RezimDeliciMisto, "VlozMistoDoCesty"}};
  const QPoint p(333, 222);
  for (const auto& c : cases) {
    kroky.clear();
    // Emptied so that a place left from the previous case cannot pass for this one's.
    misto.reset();
    pravitko.Zobraz(c.rezim, &m.mapa, nullptr, &m.prubeh);
    Klikni(p);
    EXPECT_EQ(kroky, QStringList{c.krok});
    ASSERT_TRUE(misto);
    EXPECT_EQ(misto->Delka, Zaokrouhli(Delka(p), 6));
    EXPECT_EQ(misto->Sirka, Zaokrouhli(Sirka(p), 6));
    // Makes sure the pixel's own coordinate has more than 6 decimals; otherwise the checks above
    // would pass without any rounding.
    EXPECT_NE(misto->Delka, Delka(p));
    EXPECT_FALSE(pravitko.Zahajeno());
  }
}

TEST_F(TPravitkoNaMape, NewPathRunsFromAPlaceThroughItsShapeToAPlace) {
  // Changes the view at most 12 times, until it offers two lone places. The pixels used below are
  // read only afterwards, since they hold for the final view.
  for (qint32 i = 0; i < 12 && m.OsamelaMista(40).size() < 2; ++i) m.Priblizit(1);
  const auto osamela = m.OsamelaMista(40);
  const auto prazdna = m.PrazdnaMista(30);
  // Two of each are needed: q is the second lone place, and the first and last empty spots must be
  // different entries.
  ASSERT_GE(osamela.size(), 2u);
  ASSERT_GE(prazdna.size(), 2u);
  const TUzelMapy p = osamela[0], q = osamela[1];
  enum TCil { BlizkoP, BlizkoPJinak, BlizkoQ, Prazdne1, Prazdne2 };
  const auto pixel = [&](TCil cil) {
    switch (cil) {
      case BlizkoP:
        // The clicks near a place are deliberately off its pixel, here 12 to the right and 15 up,
        // and must still pick the place.
        return QPoint(p.X + 12, p.Y - 15);
      case BlizkoPJinak:
        // Another pixel than the starting click, so returning to p is told by the place and not by
        // a repeated click on one pixel.
        return QPoint(p.X + 5, p.Y - 6);
      case BlizkoQ:
        return QPoint(q.X - 7, q.Y + 7);
      case Prazdne1:
        return prazdna.front();
      case Prazdne2:
        return prazdna.back();
    }
    return QPoint();
  };
  struct Case {
    const char* nazev;
    std::vector<TCil> kliky;
    bool hotova;
    TUzel* konec;  // end B when done
    std::vector<TCil> tvar;
  };
  const Case cases[] = {
      {"to another place",
       {BlizkoP, Prazdne1, Prazdne2, BlizkoQ},
       true,
       q.Uzel,
       {Prazdne1, Prazdne2}},
      {"straight to another place", {BlizkoP, BlizkoQ}, true, q.Uzel, {}},
      {"back to its own start", {BlizkoP, Prazdne1, BlizkoPJinak}, true, p.Uzel, {Prazdne1}},
      {"not ended yet", {BlizkoP, Prazdne1}, false, nullptr, {Prazdne1}},
  };
  for (const auto& c : cases) {
    kroky.clear();
    nove.NovaCesta.reset();
    pravitko.OdstranVse();
    pravitko.Zobraz(RezimNovaCesta, &m.mapa, nullptr, &m.prubeh);
    // The sample places may already have paths, so the checks compare with these counts rather
    // than with fixed numbers.
    const qint32 hranP = p.Uzel->PocetHran(), hranQ = q.Uzel->PocetHran();
    double celkem = 0;
    QPoint posledni(p.X, p.Y);  // a path starts at its place's own pixel
    for (TCil cil : c.kliky) {
      const QPoint bod = pixel(cil);
      // The length runs from the start place's own pixel, but to the clicked pixel at the end. For
      // the straight path that is from (p.X, p.Y) to (q.X - 7, q.Y + 7), rounded after each
      // segment like the ruler's total.
      if (cil != BlizkoP) celkem = Zaokrouhli(celkem + m.Km(posledni, bod), 3);
      if (cil != BlizkoP) posledni = bod;
      Klikni(bod);
    }
    THrana* cesta = nove.NovaCesta.get();
    ASSERT_TRUE(cesta) << c.nazev;
    EXPECT_EQ(cesta->Uzel(1), p.Uzel) << c.nazev;
    EXPECT_EQ(cesta->IdUzluA, p.Uzel->Id) << c.nazev;
    // The shape holds only the points between the two places: four clicks leave two shape points,
    // and a straight path leaves none.
    ASSERT_EQ(cesta->Tvar->Pocet(), qint32(c.tvar.size())) << c.nazev;
    for (size_t i = 0; i < c.tvar.size(); ++i) {
      EXPECT_EQ(cesta->Tvar->BodNa(qint32(i))->x, Zaokrouhli(Delka(pixel(c.tvar[i])), 6));
      EXPECT_EQ(cesta->Tvar->BodNa(qint32(i))->y, Zaokrouhli(Sirka(pixel(c.tvar[i])), 6));
    }
    if (c.hotova) {
      EXPECT_EQ(kroky, QStringList{"DokonciNovouCestu"}) << c.nazev;
      EXPECT_EQ(cesta->Uzel(2), c.konec) << c.nazev;
      EXPECT_EQ(cesta->IdUzluB, c.konec->Id) << c.nazev;
      EXPECT_EQ(cesta->Delka, celkem) << c.nazev;
      // Hrana counts from 1, so the count itself is the index of the last entry, where the new
      // path must stand.
      EXPECT_EQ(p.Uzel->Hrana(p.Uzel->PocetHran()), cesta) << c.nazev;
      EXPECT_EQ(c.konec->Hrana(c.konec->PocetHran()), cesta) << c.nazev;
    } else {
      EXPECT_TRUE(kroky.isEmpty()) << c.nazev;
      EXPECT_EQ(cesta->Uzel(2), nullptr) << c.nazev;
      EXPECT_TRUE(pravitko.Zahajeno()) << c.nazev;
    }
    // Both ends list the path, a path back to its start twice.
    EXPECT_EQ(p.Uzel->PocetHran(), hranP + c.hotova + (c.konec == p.Uzel)) << c.nazev;
    // The bool terms add 0 or 1. A path back to p adds 2 to p and 0 to q, and an unfinished path
    // adds nothing to either, so a place learns of it only when it is completed.
    EXPECT_EQ(q.Uzel->PocetHran(), hranQ + (c.konec == q.Uzel)) << c.nazev;
    // The places give the path back before it goes.
    for (qint32 i = 0; i < 2; ++i) {
      // Two rounds, because a path back to its start is listed twice at p. The other calls meet a
      // place that does not list the path and must leave its count alone, as the checks below
      // confirm.
      p.Uzel->OdeberHranu(cesta);
      q.Uzel->OdeberHranu(cesta);
    }
    EXPECT_EQ(p.Uzel->PocetHran(), hranP);
    EXPECT_EQ(q.Uzel->PocetHran(), hranQ);
  }
}

TEST_F(TPravitkoNaMape, NewPathDoesNotStartAwayFromPlaces) {
  const auto prazdna = m.PrazdnaMista(30);
  ASSERT_FALSE(prazdna.empty());
  pravitko.Zobraz(RezimNovaCesta, &m.mapa, nullptr, &m.prubeh);
  Klikni(prazdna.front());
  EXPECT_FALSE(nove.NovaCesta);
  EXPECT_FALSE(pravitko.Zahajeno());
  EXPECT_TRUE(kroky.isEmpty());
}

TEST_F(TPravitkoNaMape, NewObjectKeepsItsFirstPointExactAndEndsOnADoubleClick) {
  const QPoint a(101, 203), b(250, 260), c(399, 187);
  nove.NovyObjekt = std::make_unique<TEntita>();
  // An old point that must be gone afterwards: three clicks have to leave 3 points, not 4.
  nove.NovyObjekt->Body->Pridej(new TBod{1, 2, false});
  pravitko.Zobraz(RezimNovyObjekt, &m.mapa, nullptr, &m.prubeh);
  for (QPoint p : {a, b, c}) Klikni(p);
  EXPECT_TRUE(kroky.isEmpty());
  // The second release of a double click lands on the last point.
  Klikni(c);
  EXPECT_EQ(kroky, QStringList{"DokonciNovyObjekt"});
  const TBody& body = *nove.NovyObjekt->Body;
  ASSERT_EQ(body.Pocet(), 3);
  struct Case {
    qint32 i;
    double delka, sirka;
  };
  // Only the first point keeps its full precision; the later ones are rounded to 6 decimals.
  const Case cases[] = {
      {0, Delka(a), Sirka(a)},
      {1, Zaokrouhli(Delka(b), 6), Zaokrouhli(Sirka(b), 6)},
      {2, Zaokrouhli(Delka(c), 6), Zaokrouhli(Sirka(c), 6)},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(body.BodNa(k.i)->x, k.delka) << k.i;
    EXPECT_EQ(body.BodNa(k.i)->y, k.sirka) << k.i;
  }
  // Proves that rounding would have changed the first point, so its exact match above means
  // something.
  EXPECT_NE(body.BodNa(0)->x, Zaokrouhli(Delka(a), 6));
}

TEST_F(TPravitkoNaMape, SkippingHandsTheModesStepANewEmptyObject) {
  struct Case {
    quint8 rezim;
    QStringList kroky;
  };
  // Measuring has nothing to complete, so skipping calls no step there.
  const Case cases[] = {
      {RezimMereni, {}},
      {RezimNoveMisto, {"DokonciNoveMisto"}},
      {RezimNovaCesta, {"DokonciNovouCestu"}},
      {RezimNovyObjekt, {"DokonciNovyObjekt"}},
      {RezimDeliciMisto, {"VlozMistoDoCesty"}},
  };
  for (const auto& c : cases) {
    kroky.clear();
    misto.reset();
    nove.NovaCesta = std::make_unique<THrana>();
    // With this point in the old path, a count of 0 after skipping shows that the old shape was
    // not handed on.
    nove.NovaCesta->Tvar->Pridej(new TBod);
    nove.NovyObjekt = std::make_unique<TEntita>();
    pravitko.Zobraz(c.rezim, &m.mapa, nullptr, &m.prubeh);
    pravitko.Preskoc();
    EXPECT_EQ(kroky, c.kroky) << int(c.rezim);
    if (c.rezim == RezimNoveMisto || c.rezim == RezimDeliciMisto) {
      ASSERT_TRUE(misto);
      EXPECT_EQ(misto->Delka, 0);
      EXPECT_EQ(misto->Sirka, 0);
    }
    if (c.rezim == RezimNovaCesta) {
      EXPECT_EQ(nove.NovaCesta->Tvar->Pocet(), 0);
      EXPECT_EQ(nove.NovaCesta->Uzel(1), nullptr);
    }
    if (c.rezim == RezimNovyObjekt) {
      EXPECT_EQ(nove.NovyObjekt->Body->Pocet(), 0);
    }
  }
}

TEST_F(TPravitkoNaMape, PickingCountsAsStartedOnlyOutsideTheRuler) {
  struct Case {
    quint8 rezim;
    bool vyber;
  };
  // A single click starts both modes, but only the second reports a pick; the ruler's own
  // measurement does not count as one.
  const Case cases[] = {{RezimMereni, false}, {RezimNovyObjekt, true}};
  for (const auto& c : cases) {
    pravitko.OdstranVse();
    pravitko.Zobraz(c.rezim, &m.mapa, nullptr, &m.prubeh);
    Klikni({200, 200});
    EXPECT_TRUE(pravitko.Zahajeno());
    EXPECT_EQ(pravitko.VyberZahajen(), c.vyber) << int(c.rezim);
  }
}

TEST_F(TPravitkoNaMape, RubberBandInvertsThePolylineToTheMouse) {
  const QPoint a(100, 100), b(300, 100), mys(300, 200);
  Klikni(a);
  Klikni(b);
  pravitko.Pohyb(mys.x(), mys.y());
  EXPECT_EQ(pravitko.Cara(), QPolygon({a, b, mys}));
  // Asks only for at least one change report, since the number of reports is not fixed here.
  EXPECT_GT(zmen, 0);

  QImage obraz(400, 300, QImage::Format_RGB32);
  obraz.fill(Qt::white);
  // QImage shares its data until one side is changed, so painting on obraz leaves this copy white.
  const QImage puvodni = obraz;
  struct Case {
    QPoint bod;
    QRgb barva;
  };
  // Inverting white gives black. The band reaches 2 pixels below the line's centre, at y = 102,
  // but not 4, at y = 104; the last point is far from both segments.
  const Case cases[] = {
      {{200, 100}, qRgb(0, 0, 0)},      {{200, 102}, qRgb(0, 0, 0)},
      {{300, 150}, qRgb(0, 0, 0)},      {{200, 104}, qRgb(255, 255, 255)},
      {{50, 250}, qRgb(255, 255, 255)},
  };
  {
    // The painter lives in its own block so that it has finished with the image before the pixels
    // are read.
    QPainter malir(&obraz);
    pravitko.KresliCaru(malir);
  }
  for (const auto& c : cases)
    EXPECT_EQ(obraz.pixel(c.bod), c.barva) << c.bod.x() << " " << c.bod.y();
  // Drawn twice, the band restores the picture.
  {
    QPainter malir(&obraz);
    pravitko.KresliCaru(malir);
  }
  EXPECT_EQ(obraz, puvodni);

  pravitko.Zrus();
  EXPECT_TRUE(pravitko.Cara().isEmpty());
  {
    QPainter malir(&obraz);
    // With the measurement cleared there is no line left, so this draw must not touch the picture.
    pravitko.KresliCaru(malir);
  }
  EXPECT_EQ(obraz, puvodni);
}

TEST(Pravitko, WithoutAMapViewMovesAndClicksDoNothing) {
  TMereniPravitka pravitko;
  // With no map and no progress bar the calls below must return quietly, and the move must not
  // even add a live row.
  pravitko.Zobraz(RezimMereni, nullptr, nullptr, nullptr);
  pravitko.Pohyb(10, 10);
  pravitko.Klik(10, 10);
  pravitko.OdstranVse();
  EXPECT_TRUE(pravitko.Radky().empty());
  EXPECT_FALSE(pravitko.Zahajeno());
}

TEST(Pravitko, CaptionsByMode) {
  struct Case {
    quint8 rezim;
    const char16_t* titulek;
  };
  // The last value, 5, belongs to none of the modes listed above it and gives an empty caption.
  const Case cases[] = {
      {RezimMereni, u"Pravitko"},
      {RezimNoveMisto, u"Zvolte polohu místa (esc = přeskočit)"},
      {RezimNovaCesta, u"Zvolte tvar cesty (esc = přeskočit)"},
      {RezimNovyObjekt, u"Zvolte tvar objektu (esc = přeskočit, dvojklik = ok)"},
      {RezimDeliciMisto, u"Zvolte polohu místa dělícího cestu (esc = přeskočit)"},
      {5, u""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TMereniPravitka::Titulek(c.rezim), QString::fromUtf16(c.titulek)) << int(c.rezim);
}

}  // namespace

#include "model/Body.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void Napln(TBody& body, std::vector<double> xs) {
  for (double x : xs) body.Pridej(new TBod{x, x * 10, false});
}

std::vector<double> Xs(TBody& body) {
  std::vector<double> xs;
  for (TBod* b = body.Prvni(); b; b = body.Dalsi()) xs.push_back(b->x);
  return xs;
}

}  // namespace

TEST(TBody, CursorOnEmptyList) {
  TBody body;
  EXPECT_EQ(body.Prvni(), nullptr);
  EXPECT_EQ(body.Dalsi(), nullptr);
  EXPECT_EQ(body.Posledni(), nullptr);
  EXPECT_EQ(body.Aktualni(), nullptr);
  body.SmazPosledni();
  body.SmazAktualni();
  EXPECT_EQ(body.Pocet(), 0);
}

TEST(TBody, StepOffTheEndClearsTheCursor) {
  TBody body;
  Napln(body, {1});
  TBod* prvni = body.Prvni();
  ASSERT_NE(prvni, nullptr);
  EXPECT_EQ(prvni->x, 1);
  EXPECT_EQ(body.Dalsi(), nullptr);
  EXPECT_EQ(body.Aktualni(), nullptr);
  EXPECT_EQ(body.Dalsi(), nullptr);
}

TEST(TBody, PosledniOnEmptyListKeepsTheCursor) {
  TBody body;
  EXPECT_EQ(body.Posledni(), nullptr);
  EXPECT_EQ(body.Aktualni(), nullptr);
}

TEST(TBody, PridejKeepsTheCursorOnItsPoint) {
  TBody body;
  Napln(body, {1, 2});
  TBod* druhy = body.Posledni();
  Napln(body, {3});
  EXPECT_EQ(body.Aktualni(), druhy);
  EXPECT_EQ(body.Dalsi()->x, 3);
}

TEST(TBody, SmazAktualniMovesValuesForward) {
  struct Case {
    std::vector<double> body;
    int kurzor;  // steps after Prvni; -1 for a cleared cursor
    std::vector<double> zbyva;
  };
  const Case cases[] = {
      {{1, 2, 3}, 0, {2, 3}}, {{1, 2, 3}, 1, {1, 3}}, {{1, 2, 3}, 2, {1, 2}},
      {{1}, 0, {}},           {{1, 2}, -1, {1, 2}},
  };
  for (const auto& c : cases) {
    TBody body;
    Napln(body, c.body);
    body.Prvni();
    for (int i = 0; i < c.kurzor; ++i) body.Dalsi();
    if (c.kurzor < 0) body.Posledni(), body.Dalsi();
    body.SmazAktualni();
    EXPECT_EQ(body.Aktualni(), nullptr);
    EXPECT_EQ(Xs(body), c.zbyva) << c.kurzor;
  }
}

TEST(TBody, SmazAktualniKeepsThePointObjects) {
  TBody body;
  Napln(body, {1, 2, 3});
  TBod* prvni = body.Prvni();
  TBod* druhy = body.Dalsi();
  body.Prvni();
  body.SmazAktualni();
  // The first object now holds the former second point's values.
  EXPECT_EQ(body.BodNa(0), prvni);
  EXPECT_EQ(prvni->x, 2);
  EXPECT_EQ(prvni->y, 20);
  EXPECT_EQ(druhy->x, 3);
}

TEST(TBody, SmazPosledniClearsOnlyACursorOnIt) {
  TBody body;
  Napln(body, {1, 2, 3});
  body.Posledni();
  body.SmazPosledni();
  EXPECT_EQ(body.Aktualni(), nullptr);
  TBod* prvni = body.Prvni();
  body.SmazPosledni();
  EXPECT_EQ(body.Aktualni(), prvni);
  EXPECT_EQ(body.Pocet(), 1);
}

TEST(TBody, KopieIsIndependentAndClearsTheSourceCursor) {
  TBody body;
  Napln(body, {1, 2});
  body.Posledni()->Priznak = true;
  body.Prvni();
  std::unique_ptr<TBody> kopie(body.Kopie());
  EXPECT_EQ(body.Aktualni(), nullptr);
  EXPECT_EQ(kopie->Aktualni(), nullptr);
  EXPECT_EQ(Xs(*kopie), (std::vector<double>{1, 2}));
  EXPECT_TRUE(kopie->BodNa(1)->Priznak);
  kopie->Prvni()->x = 99;
  EXPECT_EQ(body.Prvni()->x, 1);

  TBody prazdne;
  std::unique_ptr<TBody> prazdnaKopie(prazdne.Kopie());
  EXPECT_EQ(prazdnaKopie->Pocet(), 0);
}

TEST(TBody, SmazVseEmptiesAndClears) {
  TBody body;
  Napln(body, {1, 2, 3});
  body.Prvni();
  body.SmazVse();
  EXPECT_EQ(body.Pocet(), 0);
  EXPECT_EQ(body.Aktualni(), nullptr);
}

// Points made in the list's own blocks and points handed over with new, mixed in one list: each
// keeps its address while it is listed, however long the list grows, and what leaves from the
// end, or by moving the values forward, is freed once (the sanitizer build checks that).
TEST(TBody, OwnPointsAndHandedPointsKeepTheirPlacesAndLeaveFromTheEnd) {
  TBody body;
  std::vector<TBod*> adresy;
  for (int i = 0; i < 100; ++i) {
    TBod* bod = i % 7 == 3 ? new TBod{double(i), 0, false} : nullptr;
    if (bod)
      body.Pridej(bod);
    else
      bod = body.PridejNovy({double(i), 0, i % 2 == 0});
    adresy.push_back(bod);
  }
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(body.BodNa(i), adresy[size_t(i)]);
    EXPECT_EQ(body.BodNa(i)->x, i);
  }
  for (int i = 0; i < 40; ++i) body.SmazPosledni();
  // The places freed at the end are taken again, and a point made anew may stand where a
  // removed one stood.
  for (int i = 60; i < 80; ++i) body.PridejNovy({double(i), 1, false});
  body.Pridej(new TBod{80, 1, false});
  EXPECT_EQ(body.Pocet(), 81);
  for (int i = 0; i < 60; ++i) EXPECT_EQ(body.BodNa(i), adresy[size_t(i)]);
  for (int i = 0; i < 81; ++i) EXPECT_EQ(body.BodNa(i)->x, i);

  body.Prvni();
  for (int i = 0; i < 10; ++i) body.Dalsi();
  body.SmazAktualni();
  EXPECT_EQ(body.Pocet(), 80);
  EXPECT_EQ(body.BodNa(10), adresy[10]);
  EXPECT_EQ(body.BodNa(10)->x, 11);
  EXPECT_EQ(body.BodNa(79)->x, 80);

  std::unique_ptr<TBody> kopie(body.Kopie());
  EXPECT_EQ(Xs(*kopie), Xs(body));
  body.SmazVse();
  EXPECT_EQ(body.Pocet(), 0);
  body.PridejNovy({5, 5, false});
  EXPECT_EQ(body.Prvni()->x, 5);
}

// A reader that knows how many points follow makes room for them at once; points made before
// keep their places, and the room left unused in a block is never handed out out of order.
TEST(TBody, RoomMadeAheadKeepsEveryPointWhereItIs) {
  TBody body;
  body.Rezervuj(3);
  std::vector<TBod*> adresy;
  for (int i = 0; i < 2; ++i) adresy.push_back(body.PridejNovy({double(i), 0, false}));
  body.Rezervuj(5);
  for (int i = 2; i < 7; ++i) adresy.push_back(body.PridejNovy({double(i), 0, false}));
  body.Pridej(new TBod{7, 0, false});
  adresy.push_back(body.BodNa(7));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(body.BodNa(i), adresy[size_t(i)]);
  for (int i = 0; i < 6; ++i) body.SmazPosledni();
  EXPECT_EQ(Xs(body), (std::vector<double>{0, 1}));
  for (int i = 2; i < 9; ++i) body.PridejNovy({double(i), 0, false});
  EXPECT_EQ(Xs(body), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(body.BodNa(1), adresy[1]);
  body.Rezervuj(0);
  body.Rezervuj(-4);
  EXPECT_EQ(body.Pocet(), 9);
}

// A list made whole in one block, as the readers make shapes, keeps its points where they are when
// it outgrows the block or takes a point from outside, and moves values forward inside it as in
// any list.
TEST(TBody, PointsOfOneBlockStayWhereTheyAreWhenTheListGrowsBeyondIt) {
  struct Case {
    const char* nazev;
    bool cizi;  // the point after the block is handed over with new
  };
  for (const Case c : {Case{"own point", false}, Case{"handed point", true}}) {
    TBody body;
    body.Rezervuj(4);
    std::vector<TBod*> adresy;
    for (int i = 0; i < 4; ++i) adresy.push_back(body.PridejNovy({double(i), 0, false}));
    body.Prvni();
    body.Dalsi();
    body.SmazAktualni();
    EXPECT_EQ(Xs(body), (std::vector<double>{0, 2, 3})) << c.nazev;
    adresy.pop_back();
    adresy.push_back(body.PridejNovy({4, 0, false}));
    if (c.cizi)
      body.Pridej(new TBod{5, 0, false});
    else
      body.PridejNovy({5, 0, false});
    body.PridejNovy({6, 0, false});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(body.BodNa(i), adresy[size_t(i)]) << c.nazev;
    EXPECT_EQ(Xs(body), (std::vector<double>{0, 2, 3, 4, 5, 6})) << c.nazev;
    EXPECT_EQ(body.Posledni()->x, 6) << c.nazev;
    EXPECT_EQ(body.Dalsi(), nullptr) << c.nazev;
  }
}

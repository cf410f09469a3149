/*
 * Checks a list that owns route pointers and keeps one internal cursor. Prvni and Najdi place the
 * cursor and Dalsi moves it on, so walking, searching and removing all act on the same state.
 * Removal comes in two kinds: Odeber looks for an id, SmazTrasu for the very object. After either
 * of them the tests first ask Dalsi where the cursor went and only then walk the list, because the
 * walk moves the cursor.
 */
#include "model/trasa/UkazateleNaTrasy.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/trasa/Trasa.h"

namespace {

TTrasa* Nova(qint32 id) {
  auto* t = new TTrasa;
  t->Id = id;
  return t;
}

// The list takes over the routes. The returned pointers serve to tell routes of equal id apart and
// must not be dereferenced once their route has been removed.
std::vector<TTrasa*> Napln(TUkazateleNaTrasy& seznam, const std::vector<qint32>& idy) {
  std::vector<TTrasa*> trasy;
  for (qint32 id : idy) seznam.Pridej(trasy.emplace_back(Nova(id)));
  return trasy;
}

// Leaves the cursor past the end, so anything about the cursor has to be checked before this call.
std::vector<qint32> Idy(TUkazateleNaTrasy& seznam) {
  std::vector<qint32> idy;
  for (TTrasa* t = seznam.Prvni(); t; t = seznam.Dalsi()) idy.push_back(t->Id);
  return idy;
}

}  // namespace

TEST(TUkazateleNaTrasy, CursorWalksInOrderAndStepsOffTheEnd) {
  TUkazateleNaTrasy seznam;
  EXPECT_EQ(seznam.Prvni(), nullptr);
  EXPECT_EQ(seznam.Dalsi(), nullptr);
  const auto t = Napln(seznam, {1, 2});
  // A null pointer is not stored; otherwise a walk that stops at null would end early and the
  // count would be 3.
  seznam.Pridej(nullptr);
  EXPECT_EQ(seznam.Pocet(), 2);
  EXPECT_EQ(seznam.Prvni(), t[0]);
  EXPECT_EQ(seznam.Dalsi(), t[1]);
  EXPECT_EQ(seznam.Dalsi(), nullptr);
  // Once past the end the cursor stays there and does not wrap round to the first route.
  EXPECT_EQ(seznam.Dalsi(), nullptr);
}

TEST(TUkazateleNaTrasy, NajdiLeavesTheCursorOnTheFirstMatch) {
  TUkazateleNaTrasy seznam;
  const auto t = Napln(seznam, {1, 2, 2, 3});
  EXPECT_EQ(seznam.Najdi(2), t[1]);
  EXPECT_EQ(seznam.Dalsi(), t[2]);
  EXPECT_EQ(seznam.Najdi(9), nullptr);
  // The cursor stood on the second route with id 2. A failed search clears it, so Dalsi does not
  // go on to route 3.
  EXPECT_EQ(seznam.Dalsi(), nullptr);
}

TEST(TUkazateleNaTrasy, OdeberDeletesTheFirstRouteWithTheId) {
  struct Case {
    const char* nazev;
    qint32 id;
    qint32 kurzorNa;  // index the cursor stands on before the removal
    std::vector<qint32> zbyle;
    qint32 dalsi;  // id Dalsi returns after the removal, -1 for none
  };
  // In the first case the cursor stands on index 2 and index 0 goes away. The cursor has to follow
  // its route down to index 1, so that Dalsi gives the second 3 instead of skipping it. Removing
  // the route under the cursor leaves no position to go on from.
  const Case cases[] = {
      {"before the cursor", 1, 2, {2, 3, 3}, 3},
      {"under the cursor clears it", 2, 1, {1, 3, 3}, -1},
      {"after the cursor", 3, 0, {1, 2, 3}, 2},
      {"no such id", 7, 0, {1, 2, 3, 3}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    TUkazateleNaTrasy seznam;
    Napln(seznam, {1, 2, 3, 3});
    seznam.Prvni();
    for (qint32 i = 0; i < c.kurzorNa; ++i) seznam.Dalsi();
    // A copy carries the id of a listed route: the listed one goes, the copy stays the caller's.
    const std::unique_ptr<TTrasa> kopie(Nova(c.id));
    seznam.Odeber(kopie.get());
    TTrasa* dalsi = seznam.Dalsi();
    EXPECT_EQ(dalsi ? dalsi->Id : -1, c.dalsi);
    EXPECT_EQ(Idy(seznam), c.zbyle);
    EXPECT_EQ(kopie->Id, c.id);
  }
}

TEST(TUkazateleNaTrasy, OdeberOfTheListedRouteItselfDeletesIt) {
  TUkazateleNaTrasy seznam;
  const auto t = Napln(seznam, {1, 2});
  // The argument is itself the route being deleted, so its id cannot be read again after the
  // deletion. The null in the next call is ignored.
  seznam.Odeber(t[0]);
  seznam.Odeber(nullptr);
  EXPECT_EQ(Idy(seznam), std::vector<qint32>{2});
}

TEST(TUkazateleNaTrasy, SmazTrasuDeletesThatRouteAmongRoutesOfOneId) {
  struct Case {
    const char* nazev;
    int index;  // of the route given, -1 for one not listed
    qint32 kurzorNa;
    std::vector<qint32> zbyleIndexy;
    qint32 dalsiIndex;  // the route Dalsi returns after the removal, -1 for none
  };
  // The list is 1, 2, 2, 3. Removing index 2 must leave the equal id at index 1 in place, which a
  // search by id would delete instead.
  const Case cases[] = {
      {"the second of two equal ids", 2, 0, {0, 1, 3}, 1},
      {"the first of two equal ids under the cursor", 1, 1, {0, 2, 3}, -1},
      {"a route not listed", -1, 0, {0, 1, 2, 3}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    TUkazateleNaTrasy seznam;
    const auto t = Napln(seznam, {1, 2, 2, 3});
    seznam.Prvni();
    for (qint32 i = 0; i < c.kurzorNa; ++i) seznam.Dalsi();
    // It shares id 2 with two listed routes, so only a comparison of addresses leaves the list
    // whole. It remains the caller's to delete.
    const std::unique_ptr<TTrasa> cizi(Nova(2));
    seznam.SmazTrasu(c.index < 0 ? cizi.get() : t[c.index]);
    TTrasa* dalsi = seznam.Dalsi();
    EXPECT_EQ(dalsi, c.dalsiIndex < 0 ? nullptr : t[c.dalsiIndex]);
    std::vector<TTrasa*> zbyle, ocekavane;
    for (TTrasa* r = seznam.Prvni(); r; r = seznam.Dalsi()) zbyle.push_back(r);
    for (const int i : c.zbyleIndexy) ocekavane.push_back(t[i]);
    EXPECT_EQ(zbyle, ocekavane);
  }
}

TEST(TUkazateleNaTrasy, SmazVseEmptiesTheListAndTheDestructorDeletesWhatIsLeft) {
  TUkazateleNaTrasy seznam;
  Napln(seznam, {1, 2});
  seznam.Prvni();
  // The cursor stood on the first route, so it has to be cleared together with the list; otherwise
  // Dalsi would start from a deleted route.
  seznam.SmazVse();
  EXPECT_EQ(seznam.Pocet(), 0);
  EXPECT_EQ(seznam.Dalsi(), nullptr);
  // Routes still listed at the end are freed with the list; the leak checker would tell.
  Napln(seznam, {3});
}

#include "model/UkazateleNaHrany.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/Hrana.h"
#include "model/VektorHran.h"

namespace {

// Paths owned by the test; the lists under test only point to them.
class Cesty {
 public:
  THrana* Nova(qint32 id) {
    auto& h = cesty_.emplace_back(std::make_unique<THrana>());
    h->Id = id;
    return h.get();
  }

 private:
  std::vector<std::unique_ptr<THrana>> cesty_;
};

std::vector<qint32> Idy(TUkazateleNaHrany& seznam) {
  std::vector<qint32> idy;
  for (THrana* h = seznam.Prvni(); h; h = seznam.Dalsi()) idy.push_back(h->Id);
  return idy;
}

// A list of new paths with the given ids, an id 0 standing for a null entry.
std::vector<THrana*> Napln(TUkazateleNaHrany& seznam, Cesty& c, const std::vector<qint32>& idy) {
  std::vector<THrana*> hrany;
  for (qint32 id : idy) seznam.Pridej(hrany.emplace_back(id ? c.Nova(id) : nullptr));
  return hrany;
}

}  // namespace

TEST(TUkazateleNaHrany, CursorStepsOffEitherEnd) {
  Cesty c;
  TUkazateleNaHrany seznam;
  EXPECT_EQ(seznam.Prvni(), nullptr);
  EXPECT_EQ(seznam.Posledni(), nullptr);
  EXPECT_EQ(seznam.Dalsi(), nullptr);
  EXPECT_EQ(seznam.Predchozi(), nullptr);
  const auto h = Napln(seznam, c, {1, 2});
  EXPECT_EQ(seznam.Prvni(), h[0]);
  EXPECT_EQ(seznam.Predchozi(), nullptr);
  EXPECT_EQ(seznam.Dalsi(), nullptr);  // stepping off the start cleared the cursor
  EXPECT_EQ(seznam.Posledni(), h[1]);
  EXPECT_EQ(seznam.Predchozi(), h[0]);
  EXPECT_EQ(seznam.Dalsi(), h[1]);
  EXPECT_EQ(seznam.Dalsi(), nullptr);
  EXPECT_EQ(seznam.Dalsi(), nullptr);
  EXPECT_EQ(seznam.Predchozi(), nullptr);
}

TEST(TUkazateleNaHrany, PridejLeavesTheCursor) {
  Cesty c;
  TUkazateleNaHrany seznam;
  Napln(seznam, c, {1});
  seznam.Prvni();
  THrana* dva = c.Nova(2);
  seznam.Pridej(dva);
  EXPECT_EQ(seznam.Pocet(), 2);
  EXPECT_EQ(seznam.Dalsi(), dva);
}

// Appending many at once reads as appending them one by one: the order, the cursor left where
// it was, and the first path of an id found, whether the list was empty or held paths already.
TEST(TUkazateleNaHrany, PridejVseAppendsAsPridejOneByOne) {
  struct Case {
    std::vector<qint32> pred;  // listed before, 0 for a null entry
    std::vector<qint32> nove;
  };
  const Case cases[] = {
      {{}, {4, 5, 4}},
      {{1, 2}, {3, 1, 0}},
      {{1}, {}},
  };
  for (const auto& c : cases) {
    Cesty cesty;
    TUkazateleNaHrany najednou;
    Napln(najednou, cesty, c.pred);
    TUkazateleNaHrany postupne;
    for (qint32 i = 0; i < najednou.Pocet(); ++i)
      postupne.Pridej(i == 0 ? najednou.Prvni() : najednou.Dalsi());
    // The index of ids is built before the append.
    najednou.Najdi(1);
    const THrana* kurzor = najednou.Aktualni();
    QList<THrana*> nove;
    for (qint32 id : c.nove) nove.append(id ? cesty.Nova(id) : nullptr);
    for (THrana* h : nove) postupne.Pridej(h);
    najednou.PridejVse(nove);
    EXPECT_EQ(najednou.Aktualni(), kurzor);
    EXPECT_EQ(Idy(najednou), Idy(postupne));
    for (qint32 id : {1, 3, 4, 5}) EXPECT_EQ(najednou.Najdi(id), postupne.Najdi(id)) << id;
  }
}

TEST(TUkazateleNaHrany, OdeberPosledniClearsACursorOnIt) {
  Cesty c;
  TUkazateleNaHrany seznam;
  seznam.OdeberPosledni();
  const auto h = Napln(seznam, c, {1, 2});
  seznam.Posledni();
  seznam.OdeberPosledni();
  EXPECT_EQ(seznam.Predchozi(), nullptr);
  EXPECT_EQ(Idy(seznam), std::vector<qint32>{1});
  seznam.Prvni();
  seznam.Pridej(h[1]);
  seznam.OdeberPosledni();
  EXPECT_EQ(seznam.Dalsi(), nullptr);  // the cursor on the first element stayed
  EXPECT_EQ(seznam.Posledni(), h[0]);
}

TEST(TUkazateleNaHrany, SmazKeepsTheCursorOnItsPath) {
  struct Case {
    std::vector<qint32> idy;  // a repeated id lists the same path again
    qint32 kurzor;            // the cursor stands on this position
    qint32 smazat;            // id of the path whose every entry goes
    std::vector<qint32> zbyle;
    qint32 dalsi;  // id that Dalsi returns afterwards, -1 for null
  };
  const Case cases[] = {
      {{1, 2, 3}, 2, 1, {2, 3}, -1},    {{1, 2, 3}, 1, 1, {2, 3}, 3},
      {{1, 2, 3}, 1, 2, {1, 3}, -1},  // the cursor stood on the deleted path
      {{1, 2, 1, 3}, 3, 1, {2, 3}, -1}, {{1, 2, 1, 3}, 1, 1, {2, 3}, 3},
      {{1, 2, 1, 3}, 2, 1, {2, 3}, -1},
  };
  for (const auto& c : cases) {
    TUkazateleNaHrany seznam;
    std::vector<THrana*> cesty;
    for (qint32 id : c.idy) {
      if (qsizetype(cesty.size()) < id) cesty.push_back(new THrana);
      cesty[id - 1]->Id = id;
      seznam.Pridej(cesty[id - 1]);
    }
    seznam.Prvni();
    for (qint32 i = 0; i < c.kurzor; ++i) seznam.Dalsi();
    seznam.Smaz(cesty[c.smazat - 1]);
    THrana* dalsi = seznam.Dalsi();
    EXPECT_EQ(dalsi ? dalsi->Id : -1, c.dalsi);
    EXPECT_EQ(Idy(seznam), c.zbyle);
    seznam.SmazVse();
  }
}

TEST(TUkazateleNaHrany, SmazVseDeletesEachPathOnce) {
  TUkazateleNaHrany seznam;
  auto* a = new THrana;
  auto* b = new THrana;
  for (THrana* h : {a, b, a, static_cast<THrana*>(nullptr), b}) seznam.Pridej(h);
  seznam.Prvni();
  seznam.SmazVse();
  EXPECT_EQ(seznam.Pocet(), 0);
  EXPECT_EQ(seznam.Dalsi(), nullptr);
  EXPECT_EQ(seznam.Prvni(), nullptr);
}

TEST(TUkazateleNaHrany, NajdiFindsTheFirstPathWithTheId) {
  struct Case {
    std::vector<qint32> idy;  // 0 stands for a null entry
    qint32 id;
    qint32 pozice;  // -1 when none
  };
  const Case cases[] = {
      {{5, 7, 9}, 7, 1}, {{5, 7, 9}, 4, -1}, {{}, 4, -1},
      {{0, 7}, 7, 1},    {{3, 9, 9}, 9, 1},  {{11000017, 3}, 11000017, 0},
  };
  for (const auto& c : cases) {
    Cesty cesty;
    TUkazateleNaHrany seznam;
    const auto h = Napln(seznam, cesty, c.idy);
    seznam.Prvni();
    THrana* nalez = seznam.Najdi(c.id);
    if (c.pozice < 0) {
      EXPECT_EQ(nalez, nullptr);
      EXPECT_EQ(seznam.Dalsi(), nullptr);  // the cursor is cleared
      continue;
    }
    EXPECT_EQ(nalez, h[c.pozice]);
    EXPECT_EQ(seznam.Predchozi(), c.pozice > 0 ? h[c.pozice - 1] : nullptr);
  }
}

TEST(TUkazateleNaHrany, NajdiFollowsChangesOfTheList) {
  Cesty c;
  TUkazateleNaHrany seznam;
  const auto h = Napln(seznam, c, {1, 2, 3});
  EXPECT_EQ(seznam.Najdi(2), h[1]);
  THrana* jinaDva = c.Nova(2);
  seznam.Pridej(jinaDva);
  EXPECT_EQ(seznam.Najdi(2), h[1]);  // appending a namesake keeps the first

  seznam.Najdi(3)->Id = 30;  // ids may change while listed
  EXPECT_EQ(seznam.Najdi(3), nullptr);
  EXPECT_EQ(seznam.Najdi(30), h[2]);

  THrana* ctyri = c.Nova(4);
  seznam.Pridej(ctyri);
  EXPECT_EQ(seznam.Najdi(4), ctyri);
  seznam.OdeberPosledni();
  EXPECT_EQ(seznam.Najdi(4), nullptr);
  seznam.OdeberPosledni();
  EXPECT_EQ(seznam.Najdi(2), h[1]);
}

TEST(TUkazateleNaHrany, NejvyssiIdSkipsTheIgnoredPath) {
  struct Case {
    std::vector<qint32> idy;  // 0 stands for a null entry
    qint32 ignorovana;        // position of the ignored path, -1 for none
    qint32 nejvyssi;
  };
  const Case cases[] = {
      {{}, -1, -1},    {{4}, 0, -1},   {{4, 9, 2}, -1, 9}, {{4, 9, 2}, 1, 4},
      {{0, 3}, -1, 3}, {{0, 3}, 0, 3}, {{-1, -1}, -1, -1}, {{200017, 5}, 1, 200017},
  };
  for (const auto& c : cases) {
    Cesty cesty;
    TUkazateleNaHrany seznam;
    const auto h = Napln(seznam, cesty, c.idy);
    seznam.Prvni();
    EXPECT_EQ(seznam.NejvyssiId(c.ignorovana < 0 ? nullptr : h[c.ignorovana]), c.nejvyssi);
    EXPECT_EQ(seznam.Dalsi(), nullptr);
  }
}

TEST(TUkazateleNaHrany, KopieHoldsTheSamePathsWithItsCursorCleared) {
  Cesty c;
  TUkazateleNaHrany seznam;
  const auto h = Napln(seznam, c, {1, 2, 1});
  seznam.Prvni();
  const std::unique_ptr<TUkazateleNaHrany> kopie(seznam.Kopie());
  EXPECT_EQ(seznam.Dalsi(), nullptr);
  EXPECT_EQ(kopie->Dalsi(), nullptr);
  ASSERT_EQ(kopie->Pocet(), 3);
  EXPECT_EQ(kopie->Prvni(), h[0]);
  EXPECT_EQ(kopie->Dalsi(), h[1]);
  EXPECT_EQ(kopie->Dalsi(), h[2]);
}

TEST(TVektorHran, DejIsNullOutsideTheVector) {
  Cesty c;
  TVektorHran vektor;
  EXPECT_EQ(vektor.Dej(0), nullptr);
  EXPECT_FALSE(vektor.Obsahuje(nullptr));
  THrana* a = c.Nova(1);
  THrana* b = c.Nova(2);
  vektor.Pridej(a);
  vektor.Pridej(b);
  struct Case {
    qint32 index;
    THrana* hrana;
  };
  const Case cases[] = {{0, a}, {1, b}, {2, nullptr}, {-1, nullptr}, {1 << 30, nullptr}};
  for (const auto& k : cases) EXPECT_EQ(vektor.Dej(k.index), k.hrana) << k.index;
  EXPECT_EQ(vektor.Pocet(), 2);
  EXPECT_TRUE(vektor.Obsahuje(b));
  EXPECT_FALSE(vektor.Obsahuje(c.Nova(3)));
  vektor.Vymaz();
  EXPECT_EQ(vektor.Pocet(), 0);
  EXPECT_FALSE(vektor.Obsahuje(a));
}

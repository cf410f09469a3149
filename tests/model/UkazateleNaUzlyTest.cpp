/*
 * Pins down how a list of TUzel pointers keeps its cursor, its order and its lookup by id
 * consistent while places are added, sorted in, removed or renumbered. Most tests build places in
 * an owner object, list them, and read the result back as a sequence of ids, which also moves the
 * cursor. Sorting many places at once is checked against inserting the same places one by one, so
 * the single insert serves as the reference. Tests that let the list delete its places allocate
 * them separately.
 */
#include "model/UkazateleNaUzly.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <limits>
#include <memory>
#include <vector>

#include "model/Uzel.h"
#include "model/VektorUzlu.h"

namespace {

// Places owned by the test; the lists under test only point to them.
class Mista {
 public:
  // The place lives on the heap behind a unique_ptr, so the returned address stays valid when the
  // vector grows.
  TUzel* Nove(const QString& jmeno, qint32 id = 0) {
    auto& u = mista_.emplace_back(std::make_unique<TUzel>());
    u->Jmeno = jmeno;
    u->Id = id;
    return u.get();
  }
  // Longitude comes before latitude, and the name stays empty, so such a place is shown by its id
  // in parentheses.
  TUzel* Na(double delka, double sirka, qint32 id, qint32 druh = 0) {
    TUzel* u = Nove("", id);
    u->Delka = delka;
    u->Sirka = sirka;
    u->Druh = druh;
    return u;
  }

 private:
  std::vector<std::unique_ptr<TUzel>> mista_;
};

// Reading the ids leaves the cursor cleared, so cursor checks have to come before it. The walk
// also stops at a null entry, which makes it unfit for lists that hold one.
std::vector<qint32> Idy(TUkazateleNaUzly& seznam) {
  std::vector<qint32> idy;
  for (TUzel* u = seznam.Prvni(); u; u = seznam.Dalsi()) idy.push_back(u->Id);
  return idy;
}

// A list of places with the given ids, owned by the test.
void Napln(TUkazateleNaUzly& seznam, Mista& m, const std::vector<qint32>& idy) {
  for (qint32 id : idy) seznam.Pridej(m.Nove("", id));
}

}  // namespace

TEST(TUkazateleNaUzly, CursorStepsOffEitherEnd) {
  Mista m;
  TUkazateleNaUzly seznam;
  EXPECT_EQ(seznam.Prvni(), nullptr);
  EXPECT_EQ(seznam.Posledni(), nullptr);
  EXPECT_EQ(seznam.Dalsi(), nullptr);
  EXPECT_EQ(seznam.Predchozi(), nullptr);
  TUzel* a = m.Nove("A");
  TUzel* b = m.Nove("B");
  seznam.Pridej(a);
  seznam.Pridej(b);
  EXPECT_EQ(seznam.Prvni(), a);
  EXPECT_EQ(seznam.Predchozi(), nullptr);
  EXPECT_EQ(seznam.Dalsi(), nullptr);  // stepping off the start cleared the cursor
  EXPECT_EQ(seznam.Posledni(), b);
  EXPECT_EQ(seznam.Predchozi(), a);
  EXPECT_EQ(seznam.Dalsi(), b);
  EXPECT_EQ(seznam.Dalsi(), nullptr);
  // Stepping off the end clears the cursor as well, so going back does not return to B.
  EXPECT_EQ(seznam.Predchozi(), nullptr);
}

TEST(TUkazateleNaUzly, PridejLeavesTheCursor) {
  Mista m;
  TUkazateleNaUzly seznam;
  TUzel* a = m.Nove("A");
  TUzel* b = m.Nove("B");
  seznam.Pridej(a);
  seznam.Prvni();
  seznam.Pridej(b);
  // The cursor still stands on A, so the next step reaches the place appended after Prvni was
  // called.
  EXPECT_EQ(seznam.Dalsi(), b);
  EXPECT_EQ(seznam.Pocet(), 2);
}

TEST(TUkazateleNaUzly, VlozPodleNazvuWalksBackFromTheEnd) {
  struct Case {
    QStringList pred;  // an empty name shows as "(17)"
    QString novy;      // an empty name shows as "(0)"
    QStringList po;    // display names, the new place marked by "*"
  };
  // The walk passes greater names and stops at the first that is not greater: the new place goes
  // after a smaller name but before an equal one. With A, B, B and a new B it stops at the last B
  // and lands between the two. The order is Czech, so "č" follows "c", "ch" follows "h", and a
  // lower-case letter precedes its capital.
  const Case cases[] = {
      {{"A", "C"}, "B", {"A", "*B", "C"}},
      {{}, "B", {"*B"}},
      {{"A"}, "B", {"A", "*B"}},
      {{"B"}, "A", {"*A", "B"}},
      {{"A", "B"}, "B", {"A", "*B", "B"}},
      {{"A", "B", "B"}, "B", {"A", "B", "*B", "B"}},
      {{"B"}, "B", {"*B", "B"}},
      {{"C", "A"}, "B", {"C", "A", "*B"}},  // an unsorted list is walked back only to A
      {{"D", "A", "C"}, "B", {"D", "A", "*B", "C"}},
      {{"c", "d"}, "č", {"c", "*č", "d"}},
      {{"h", "i"}, "ch", {"h", "*ch", "i"}},
      {{"Cheb", "Chomutov"}, "Horní", {"*Horní", "Cheb", "Chomutov"}},
      {{"Rájec", "Sázava"}, "Řevnice", {"Rájec", "*Řevnice", "Sázava"}},
      {{"a", "b"}, "A", {"a", "*A", "b"}},
      {{"", "A"}, "", {"*(0)", "(17)", "A"}},
  };
  for (const auto& c : cases) {
    Mista m;
    TUkazateleNaUzly seznam;
    // All listed places share the id 17, so an unnamed one shows as "(17)" and can be told from
    // the new "(0)".
    for (const QString& jmeno : c.pred) seznam.Pridej(m.Nove(jmeno, 17));
    TUzel* novy = m.Nove(c.novy, 0);
    seznam.VlozPodleNazvu(novy);
    QStringList po;
    for (TUzel* u = seznam.Prvni(); u; u = seznam.Dalsi())
      po.append((u == novy ? "*" : "") + u->Nazev());
    EXPECT_EQ(po, c.po) << c.novy.toStdString();
  }
}

TEST(TUkazateleNaUzly, VlozPodleNazvuKeepsTheCzechOrderInEveryLocale) {
  // The default locale belongs to the whole process, so it is saved here and put back at the end;
  // otherwise later tests would run under the last one tried.
  const QLocale puvodni;
  for (const QLocale& jazyk : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::Czech, QLocale::Czechia)}) {
    QLocale::setDefault(jazyk);
    Mista m;
    TUkazateleNaUzly seznam;
    seznam.Pridej(m.Nove("c", 0));
    seznam.Pridej(m.Nove("d", 1));
    seznam.VlozPodleNazvu(m.Nove(QString::fromUtf8("č"), 2));
    // Comparing by character code would put "č" after "d" and give 0, 1, 2.
    EXPECT_EQ(Idy(seznam), (std::vector<qint32>{0, 2, 1})) << jazyk.name().toStdString();
    // "í" sorts with "i", before "o", as the area files keep "Lípě" before "Lomu".
    EXPECT_LT(TUkazateleNaUzly::PorovnejNazvy(QString::fromUtf8("Bouda na Lípě"),
                                              QStringLiteral("Bouda na Lomu")),
              0)
        << jazyk.name().toStdString();
  }
  QLocale::setDefault(puvodni);
}

TEST(TUkazateleNaUzly, VlozVsePodleNazvuGivesTheOrderOfInsertingOneAtATime) {
  struct Case {
    QStringList pred;  // places 100, 101, ... already listed
    QStringList nove;  // places 0, 1, ... inserted
  };
  // Equal names make the order depend on the sequence of inserts. For A100, C101 and new B0, C1,
  // A2, C3, each new C goes just before C101 and A2 goes before A100, which gives 2, 100, 0, 1, 3,
  // 101. A stable sort of everything together would not give this.
  const Case cases[] = {
      {{}, {}},
      {{}, {"B", "A", "C"}},
      {{}, {"A", "A", "A"}},
      {{"A", "B"}, {"B", "B", "C"}},  // in order already, as an area file brings them
      {{"A", "C"}, {"B", "C", "A", "C"}},
      {{"B", "B"}, {"B", "A", "B"}},
      {{"a", "b"}, {"A", "b", "a", "B"}},
      {{}, {"", "", "A", ""}},  // unnamed places sort by their ids in parentheses
      {{"c", "d"}, {"č", "ch", "h", "Řevnice", "Rájec", "c", "č"}},
      {{"D", "A", "C"}, {"B", "E", "A"}},  // a list out of order
  };
  for (const auto& c : cases) {
    Mista m;
    TUkazateleNaUzly postupne, najednou;
    QList<TUzel*> nove;
    for (qsizetype i = 0; i < c.pred.size(); ++i) {
      // Ids from 100 up cannot meet those of the new places, so the id sequence shows which of
      // several equal names stands where.
      TUzel* u = m.Nove(c.pred[i], qint32(100 + i));
      postupne.Pridej(u);
      najednou.Pridej(u);
    }
    for (qsizetype i = 0; i < c.nove.size(); ++i) nove.append(m.Nove(c.nove[i], qint32(i)));
    // Both lists point to the same places, so any difference in the ids comes from the order
    // alone.
    for (TUzel* u : nove) postupne.VlozPodleNazvu(u);
    najednou.VlozVsePodleNazvu(nove);
    EXPECT_EQ(Idy(najednou), Idy(postupne)) << c.nove.join(',').toStdString();
  }
}

TEST(TUkazateleNaUzly, VlozVsePodleNazvuPutsTheFirstOfEqualNamesLast) {
  Mista m;
  TUkazateleNaUzly seznam;
  TUzel* prvni = m.Nove("B", 0);
  // The index is built while the list is empty, so the last check fails if the bulk insert leaves
  // it stale.
  seznam.Najdi(0);  // builds the id index before the insert
  // One at a time, B0 is followed by A1 before it, then B2 and B3 each go directly before the last
  // B, which remains B0.
  seznam.VlozVsePodleNazvu({prvni, m.Nove("A", 1), m.Nove("B", 2), m.Nove("B", 3)});
  EXPECT_EQ(Idy(seznam), (std::vector<qint32>{1, 2, 3, 0}));
  EXPECT_EQ(seznam.Najdi(0), prvni);
}

// Enough places to be compared in parts on several threads, with runs of equal names that
// cross from one part into the next.
TEST(TUkazateleNaUzly, VlozVsePodleNazvuOfManyPlacesGivesTheOrderOfInsertingOneAtATime) {
  struct Case {
    const char* nazev;
    qint32 pred;      // of the places, how many are listed before
    qint32 nahodne;   // every so many places a name out of order, 0 for none
    qint32 stejnych;  // names repeat in runs this long
  };
  // With runs of 15000 the first 15000 places share one name and the other 5000 the next, so 12000
  // new places meet 3000 listed namesakes.
  const Case cases[] = {
      {"all new, in order", 0, 0, 7},
      {"listed before and new, in order", 9000, 0, 7},
      {"one long run of equal names", 3000, 0, 15000},
      {"new ones out of order", 0, 4999, 3},
      {"listed before in order, new out of order", 12000, 2999, 3},
  };
  constexpr qint32 Mist = 20000;
  for (const auto& c : cases) {
    Mista m;
    TUkazateleNaUzly postupne, najednou;
    QList<TUzel*> nove;
    for (qint32 i = 0; i < Mist; ++i) {
      // The test for zero comes first because it guards the modulo. With 4999 the places 4998,
      // 9997, 14996 and 19995 are out of order; listed places never are.
      const bool mimo = c.nahodne > 0 && i >= c.pred && i % c.nahodne == c.nahodne - 1;
      // Counting from the other end moves the name far away: place 4998 gets 15002, which in runs
      // of 3 is name 5000 instead of 1666.
      const qint32 poradi = mimo ? Mist - i : i;
      // Zeros pad the number to six digits so that text order equals numeric order; unpadded,
      // "M10" could sort before "M2".
      TUzel* u = m.Nove(QStringLiteral("M%1").arg(poradi / c.stejnych, 6, 10, QLatin1Char('0')), i);
      if (i < c.pred) {
        postupne.Pridej(u);
        najednou.Pridej(u);
      } else {
        nove.append(u);
      }
    }
    for (TUzel* u : nove) postupne.VlozPodleNazvu(u);
    najednou.VlozVsePodleNazvu(nove);
    EXPECT_EQ(Idy(najednou), Idy(postupne)) << c.nazev;
  }
}

TEST(TUkazateleNaUzly, SortedInsertLeavesTheCursorAfterTheNewPlace) {
  struct Case {
    qint32 klic;
    qint32 dalsi;  // id of the place the cursor stands on, -1 when cleared
  };
  // Key and id are the same number. Inserting 2 between 1 and 3 leaves the cursor on 3; inserting
  // 4 at the end leaves no place after it, so the cursor is cleared.
  const Case cases[] = {{0, 1}, {2, 3}, {4, -1}};
  for (const auto& c : cases) {
    Mista m;
    TUkazateleNaUzly seznam;
    for (const qint32 id : {1, 3}) seznam.Pridej(m.Na(id, 0, id));
    TUzel* novy = m.Na(c.klic, 0, c.klic);
    seznam.VlozPodleSouradnice(novy, false);
    if (c.dalsi < 0) {
      EXPECT_EQ(seznam.Predchozi(), nullptr);
    } else {
      // Stepping back and then forward reads the cursor's position: only a cursor right behind the
      // new place gives both results.
      EXPECT_EQ(seznam.Predchozi(), novy);
      EXPECT_EQ(seznam.Dalsi()->Id, c.dalsi);
    }
  }
}

TEST(TUkazateleNaUzly, VlozPodleSouradnicePutsEqualKeysAfter) {
  struct Case {
    std::vector<double> pred;
    double novy;
    bool sirka;
    std::vector<qint32> poradi;  // the new place has id 0, the others 1, 2, ...
  };
  // Unlike names, an equal coordinate puts the new place behind its equals: 2 inserted into 1, 2,
  // 2 goes last.
  const Case cases[] = {
      {{1, 3}, 2, false, {1, 0, 2}},
      {{2}, 2, false, {1, 0}},
      {{1, 2, 2}, 2, false, {1, 2, 3, 0}},
      {{2, 2, 3}, 2, true, {1, 2, 0, 3}},
      {{-1}, -2, true, {0, 1}},
      {{}, 5, false, {0}},
  };
  for (const auto& c : cases) {
    Mista m;
    TUkazateleNaUzly seznam;
    qint32 id = 0;
    // The coordinate not sorted by is 9 everywhere, so using the wrong one would make all keys
    // equal and put the new place last. Only the chosen branch runs, so the id grows by one per
    // place.
    for (double klic : c.pred) seznam.Pridej(c.sirka ? m.Na(9, klic, ++id) : m.Na(klic, 9, ++id));
    seznam.VlozPodleSouradnice(c.sirka ? m.Na(9, c.novy, 0) : m.Na(c.novy, 9, 0), c.sirka);
    EXPECT_EQ(Idy(seznam), c.poradi);
  }
}

TEST(TUkazateleNaUzly, RemovalKeepsTheCursorOnItsPlace) {
  struct Case {
    std::vector<qint32> idy;  // a repeat of the first id lists the first place again
    qint32 kurzor;            // the cursor stands on the place of this position
    qint32 odebrat;           // position of the place whose every entry goes
    std::vector<qint32> zbyle;
    qint32 dalsi;  // id that Dalsi returns afterwards, -1 for null
  };
  // The cursor follows its place, not its position. In 1, 2, 1, 3 with the cursor on 3, removing
  // both entries of 1 moves it from position 3 to 1, and Dalsi gives null because 3 is last. With
  // the cursor on 2 it gives 3.
  const Case cases[] = {
      {{1, 2, 3}, 2, 0, {2, 3}, -1},    {{1, 2, 3}, 1, 0, {2, 3}, 3},
      {{1, 2, 3}, 1, 1, {1, 3}, -1},  // the cursor stood on a removed place
      {{1, 2, 1, 3}, 3, 0, {2, 3}, -1}, {{1, 2, 1, 3}, 1, 0, {2, 3}, 3},
  };
  for (const auto& c : cases) {
    Mista m;
    TUkazateleNaUzly seznam;
    std::vector<TUzel*> mista;
    for (qint32 id : c.idy) mista.push_back(m.Nove("", id));
    // A repeated first id lists the first object again, since removal goes by address; the place
    // made for that position stays unlisted.
    for (qsizetype i = 0; i < qsizetype(mista.size()); ++i)
      seznam.Pridej(c.idy[i] == c.idy[0] && i > 0 ? mista[0] : mista[i]);
    seznam.Prvni();
    for (qint32 i = 0; i < c.kurzor; ++i) seznam.Dalsi();
    seznam.Odeber(mista[c.odebrat]);
    TUzel* dalsi = seznam.Dalsi();
    EXPECT_EQ(dalsi ? dalsi->Id : -1, c.dalsi);
    EXPECT_EQ(Idy(seznam), c.zbyle);
  }
}

TEST(TUkazateleNaUzly, OdeberPosledniClearsACursorOnIt) {
  Mista m;
  TUkazateleNaUzly seznam;
  // On an empty list this must do nothing.
  seznam.OdeberPosledni();
  Napln(seznam, m, {1, 2});
  seznam.Posledni();
  seznam.OdeberPosledni();
  // The cursor stood on the removed place, so it is cleared instead of falling back to place 1.
  EXPECT_EQ(seznam.Predchozi(), nullptr);
  EXPECT_EQ(Idy(seznam), std::vector<qint32>{1});
}

TEST(TUkazateleNaUzly, SmazDeletesEachPlaceOnce) {
  TUkazateleNaUzly seznam;
  auto* a = new TUzel;
  auto* b = new TUzel;
  auto* c = new TUzel;
  // The places come from new because the list deletes them; an owner object would free them a
  // second time.
  for (TUzel* u : {a, b, a, static_cast<TUzel*>(nullptr), c, b}) seznam.Pridej(u);
  seznam.Smaz(a);
  // Both entries of a go, leaving b, null, c, b. SmazVse then has to pass over the null and delete
  // b once although it is listed twice.
  EXPECT_EQ(seznam.Pocet(), 4);
  seznam.SmazVse();
  EXPECT_EQ(seznam.Pocet(), 0);
  EXPECT_EQ(seznam.Prvni(), nullptr);
}

TEST(TUkazateleNaUzly, NajdiFindsTheFirstPlaceWithTheId) {
  struct Case {
    std::vector<qint32> idy;  // 0 stands for a null entry
    qint32 id;
    qint32 pozice;  // -1 when none
  };
  // A null entry has no id, so searching for 0 in a list of null and 7 finds nothing.
  const Case cases[] = {
      {{5, 7, 9}, 7, 1}, {{5, 7, 9}, 4, -1},           {{}, 4, -1}, {{0, 7}, 7, 1}, {{0, 7}, 0, -1},
      {{3, 9, 9}, 9, 1}, {{11000017, 3}, 11000017, 0},
  };
  for (const auto& c : cases) {
    Mista m;
    TUkazateleNaUzly seznam;
    std::vector<TUzel*> mista;
    // The vector mirrors the list position by position, nulls included, so an expected position
    // can be turned into an address.
    for (qint32 id : c.idy) seznam.Pridej(mista.emplace_back(id ? m.Nove("", id) : nullptr));
    // Placing the cursor first makes a miss visible: without clearing, Dalsi would go on to the
    // second place.
    seznam.Prvni();
    TUzel* nalez = seznam.Najdi(c.id);
    if (c.pozice < 0) {
      EXPECT_EQ(nalez, nullptr);
      EXPECT_EQ(seznam.Dalsi(), nullptr);  // the cursor is cleared
      continue;
    }
    EXPECT_EQ(nalez, mista[c.pozice]);
    // The step back shows where the cursor stands: for 3, 9, 9 it gives 3 only from the first 9.
    EXPECT_EQ(seznam.Predchozi(), c.pozice > 0 ? mista[c.pozice - 1] : nullptr);
  }
}

TEST(TUkazateleNaUzly, NajdiFollowsChangesOfTheList) {
  Mista m;
  TUkazateleNaUzly seznam;
  Napln(seznam, m, {1, 2, 3});
  TUzel* dva = seznam.Najdi(2);
  TUzel* jinaDva = m.Nove("", 2);
  seznam.Pridej(jinaDva);
  EXPECT_EQ(seznam.Najdi(2), dva);  // appending a namesake keeps the first

  TUzel* ctyri = m.Nove("", 4);
  seznam.VlozPodleSouradnice(ctyri, false);  // every key is 0, so it goes last
  EXPECT_EQ(seznam.Najdi(4), ctyri);

  seznam.Odeber(dva);
  // The later namesake was hidden by the first and has to surface once that one is removed.
  EXPECT_EQ(seznam.Najdi(2), jinaDva);

  seznam.Najdi(3)->Id = 30;  // ids may change while listed
  // The id changed through the pointer without any call on the list, so a remembered position
  // counts only while the place there still has the id.
  EXPECT_EQ(seznam.Najdi(3), nullptr);
  EXPECT_EQ(seznam.Najdi(30)->Id, 30);
  seznam.Najdi(1)->Id = 300;
  EXPECT_EQ(seznam.Najdi(300)->Id, 300);
  EXPECT_EQ(seznam.Najdi(1), nullptr);

  TUzel* nula = m.Nove("", 0);
  // The listed places are now 300, 30, 2 and 4, all unnamed, so the new one goes to the front and
  // shifts every position; the lookup of 4 below must allow for that.
  seznam.VlozPodleNazvu(nula);  // "(0)" sorts before "(2)"
  EXPECT_EQ(Idy(seznam).front(), 0);
  EXPECT_EQ(seznam.Najdi(0), nula);
  EXPECT_EQ(seznam.Najdi(4), ctyri);
}

TEST(TUkazateleNaUzly, NoveIdIsOneAboveTheHighest) {
  constexpr qint32 Max = std::numeric_limits<qint32>::max();
  struct Case {
    std::vector<qint32> idy;
    qint32 nove;
  };
  // The result never falls below 0, so an empty list and one holding only -5 both give 0. One
  // above the largest qint32 would overflow; then the lowest unused id is taken, which is 1 beside
  // 0 and 2.
  const Case cases[] = {
      {{}, 0},          {{-1}, 0},  {{3, 7, 5}, 8}, {{-5}, 0}, {{11000017}, 11000018},
      {{Max, 0, 2}, 1}, {{Max}, 0},
  };
  for (const auto& c : cases) {
    Mista m;
    TUkazateleNaUzly seznam;
    Napln(seznam, m, c.idy);
    seznam.Prvni();
    EXPECT_EQ(seznam.NoveId(), c.nove);
    EXPECT_EQ(seznam.Dalsi(), nullptr);
  }
}

TEST(TUkazateleNaUzly, NejblizsiUzelWeighsLongitudeAndSkipsStampsAndCaches) {
  struct Misto {
    double delka, sirka;
    qint32 druh;
  };
  struct Case {
    std::vector<Misto> mista;  // ids 1, 2, ...
    qint32 nejblizsi;          // 0 for none
  };
  // Unweighted, the place at longitude 1 would beat the one at latitude 1.4; weighted, 1.5 loses
  // to 1.4. A skipped kind does not win even when nearest, as the cache at 0.5 shows.
  const Case cases[] = {
      {{}, 0},
      {{{0, 0, DruhKes}}, 0},
      {{{0, 0, DruhTuristickaZnamka}, {5, 5, 0}}, 2},
      {{{1, 0, 0}, {0, 1.4, 0}}, 2},  // 1 degree of longitude counts as 1.5
      {{{1, 0, 0}, {-1, 0, 0}}, 1},   // equally near: the first
      {{{0, 1, 0}, {0, 0.5, DruhKes}, {0, 1, 0}}, 1},
      {{{1e39, 0, 0}}, 0},  // beyond the largest single-precision distance
  };
  for (const auto& c : cases) {
    Mista m;
    TUkazateleNaUzly seznam;
    qint32 id = 0;
    for (const auto& p : c.mista) seznam.Pridej(m.Na(p.delka, p.sirka, ++id, p.druh));
    // The search has to pass over a null entry, also when nothing else is listed.
    seznam.Pridej(nullptr);
    TUzel* u = seznam.NejblizsiUzel(0, 0);
    EXPECT_EQ(u ? u->Id : 0, c.nejblizsi);
  }
}

TEST(TUkazateleNaUzly, KopieHoldsTheSamePlacesWithItsCursorCleared) {
  Mista m;
  TUkazateleNaUzly seznam;
  Napln(seznam, m, {3, 1, 3});
  seznam.Prvni();
  // Copying clears the cursor of the source too, so a walk in progress cannot go on after it. The
  // caller deletes the copy, while the places stay with their owner.
  TUkazateleNaUzly* kopie = seznam.Kopie();
  EXPECT_EQ(seznam.Dalsi(), nullptr);
  EXPECT_EQ(kopie->Dalsi(), nullptr);
  EXPECT_EQ(Idy(*kopie), Idy(seznam));
  EXPECT_EQ(kopie->Prvni(), seznam.Prvni());
  EXPECT_EQ(kopie->Najdi(1), seznam.Najdi(1));
  delete kopie;
}

TEST(TVektorUzlu, UzelIsNullOutsideTheVector) {
  Mista m;
  TVektorUzlu vektor;
  TUzel* a = m.Nove("A");
  TUzel* b = m.Nove("B");
  vektor.Pridej(a);
  vektor.Pridej(b);
  struct Case {
    qint32 index;
    TUzel* uzel;
  };
  // An index equal to the size is already outside, and negative ones give null down to the
  // smallest qint32.
  const Case cases[] = {
      {0, a}, {1, b}, {2, nullptr}, {-1, nullptr}, {std::numeric_limits<qint32>::min(), nullptr}};
  for (const auto& c : cases) EXPECT_EQ(vektor.Uzel(c.index), c.uzel) << c.index;
  vektor.Vymaz();
  EXPECT_EQ(vektor.Uzel(0), nullptr);
}

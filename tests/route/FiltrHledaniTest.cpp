/*
 * Checks how TFiltrHledani decides whether a path may be used and what walking it costs. Each
 * table row builds one THrana, sets the filter and compares the results of Propousti, or of Cena
 * together with MuzeBytZaporna.
 */
#include "route/FiltrHledani.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/Hrana.h"
#include "model/Uzel.h"

namespace {

// A path passes by its class or by any one of its ski markings, so class 7 fails alone but passes
// with {12, 9} thanks to the second entry. Numbers outside the tables, such as class -1 or marking
// 31, count as not allowed.
TEST(FiltrHledani, PathPassesByItsClassOrByAnAllowedSkiMarking) {
  struct Case {
    const char* nazev;
    qint32 typ;
    QList<qint32> lyze;
    bool pouzeZnacene;
    bool bezLanovek;  // class 10 not allowed
    bool projde;
  };
  const Case cases[] = {
      {"allowed class, every path", 0, {}, false, false, true},
      {"allowed class, marked only", 0, {}, true, false, false},
      {"class 10, marked only", 10, {}, true, false, true},
      {"class 10 not allowed", 10, {}, true, true, false},
      {"forbidden class", 7, {}, false, false, false},
      {"forbidden class, allowed marking", 7, {3}, true, false, true},
      {"the second marking allowed", 7, {12, 9}, true, false, true},
      {"marking beyond the table", 7, {31}, false, false, false},
      {"class beyond the table", 30, {}, false, false, false},
      {"negative class", -1, {}, false, false, false},
  };
  for (const auto& c : cases) {
    THrana h;
    h.TypCesty = c.typ;
    h.SeznamZnaceni(RodinaLyze)->append(c.lyze);
    TFiltrHledani f = TFiltrHledani::Vychozi();
    f.PouzeZnacene = c.pouzeZnacene;
    // The default filter allows class 10, so this row has to switch it off.
    if (c.bezLanovek) f.Typy[10] = 0;
    EXPECT_EQ(f.Propousti(h), c.projde) << c.nazev;
  }
}

TEST(FiltrHledani, CostFollowsTheCostType) {
  struct Case {
    const char* nazev;
    quint8 preference;
    qint32 typ;
    double delka;
    bool kB;  // walked toward end B
    double cena;
    bool zaporna;
  };
  // Roads cost (11 - class) * length, so class 3 with length 2 gives 16 and class 12 gives -2. For
  // the lowest class the subtraction would overflow in qint32, hence the double here.
  const double velka = (11.0 - std::numeric_limits<qint32>::min()) * 2;
  const Case cases[] = {
      {"length", CenaDelka, 3, 2, true, 2, false},
      {"negative length", CenaDelka, 3, -2, true, -2, true},
      {"climb toward the higher end", CenaStoupani, 3, -2, true, 100, false},
      {"climb toward the lower end", CenaStoupani, 3, 2, false, 0, false},
      {"roads", CenaSilnice, 3, 2, true, 16, false},
      {"roads, a class above 11", CenaSilnice, 12, 2, true, -2, true},
      {"roads, the lowest class a file can hold", CenaSilnice, std::numeric_limits<qint32>::min(),
       2, true, velka, false},
      {"terrain", CenaTeren, 3, 2, false, 6, false},
      {"terrain, a negative class", CenaTeren, -1, 2, true, -2, true},
      {"another cost type counts the length", 4, 3, 2, true, 2, false},
  };
  for (const auto& c : cases) {
    TUzel a, b;
    // Ends 100 apart in height: walking to b climbs 100, walking to a costs 0, and the length does
    // not count. Terrain costs class * length, 3 * 2 = 6.
    a.Vyska = 500;
    b.Vyska = 600;
    THrana h;
    h.NastavUzel(1, &a);
    h.NastavUzel(2, &b);
    h.TypCesty = c.typ;
    h.Delka = c.delka;
    TFiltrHledani f;
    f.Preference = c.preference;
    EXPECT_EQ(f.Cena(h, c.kB ? &b : &a), c.cena) << c.nazev;
    EXPECT_EQ(f.MuzeBytZaporna(h), c.zaporna) << c.nazev;
  }
}

}  // namespace

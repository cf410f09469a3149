/*
 * Checks how a choice between parallel paths is remembered: UlozUsek stores the chosen path as a
 * leg in the area's cache, and a later NajdiTrasu for the same two places in the same order
 * returns that very route. The opposite order must offer the choice again, and incomplete input
 * must leave the cache untouched.
 */
#include "route/UsekCesty.h"

#include <gtest/gtest.h>

#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "route/FiltrHledani.h"
#include "tests/model/OblastPomucky.h"

namespace {

// Places 1 and 2 joined directly by path 7 (from 1 to 2) and path 8 (from 2 to 1).
void NaplnSoubezne(TOblast& o) {
  PridejMisto(o, 1, "A", 15, 50);
  PridejMisto(o, 2, "B", 15.01, 50);
  // Both paths have a class that the default filter lets through, so an uncached search finds two
  // candidates and cannot decide alone.
  PridejCestu(o, 7, 1, 2)->TypCesty = 10;
  PridejCestu(o, 8, 2, 1)->TypCesty = 10;
  o.Propoj(nullptr, 0);
}

}  // namespace

TEST(UlozUsek, CachedChoiceIsReusedForTheSameLegOnly) {
  struct Case {
    const char* nazev;
    qint32 cesta;
    qint32 odkud, kam;     // the later search
    qint32 nalezenaCesta;  // -1: the choice is asked again
  };
  const Case cases[] = {
      {"path along its direction, same leg", 7, 1, 2, 7},
      {"path against its direction, same leg", 8, 1, 2, 8},
      {"the leg backward asks again", 7, 2, 1, -1},
  };
  for (const auto& c : cases) {
    TOblast o;
    NaplnSoubezne(o);
    TUzel* a = o.Uzly.Najdi(1);
    TUzel* b = o.Uzly.Najdi(2);
    // Path 8 runs from 2 to 1, yet the leg must still read from A to B: the order of the places
    // passed in decides, not the path's own direction.
    TTrasa* usek = UlozUsek(o, a, o.Hrany.Najdi(c.cesta), b);
    ASSERT_NE(usek, nullptr) << c.nazev;
    EXPECT_EQ(o.Useky->Pocet(), 1) << c.nazev;
    EXPECT_EQ(usek->VsechnyUzly(), (QList<TUzel*>{a, b})) << c.nazev;
    EXPECT_EQ(usek->VsechnyHrany(), QList<THrana*>{o.Hrany.Najdi(c.cesta)}) << c.nazev;
    EXPECT_DOUBLE_EQ(usek->Delka, 1) << c.nazev;

    TUkazateleNaHrany prime;
    TTrasa* znovu = o.NajdiTrasu(o.Uzly.Najdi(c.odkud), o.Uzly.Najdi(c.kam),
                                 TFiltrHledani::Vychozi(), prime, nullptr, 0);
    if (c.nalezenaCesta < 0) {
      EXPECT_EQ(znovu, nullptr) << c.nazev;
      EXPECT_EQ(prime.Pocet(), 2) << c.nazev;
    } else {
      // The same pointer, not an equal copy; the cache keeps ownership, so nothing is deleted
      // here.
      EXPECT_EQ(znovu, usek) << c.nazev;
      EXPECT_EQ(prime.Pocet(), 0) << c.nazev;
    }
  }
}

TEST(UlozUsek, MissingPlaceOrPathCachesNothing) {
  TOblast o;
  NaplnSoubezne(o);
  TUzel* a = o.Uzly.Najdi(1);
  TUzel* b = o.Uzly.Najdi(2);
  THrana* h = o.Hrany.Najdi(7);
  // Each row leaves out one of the three arguments while the other two are valid.
  const struct {
    TUzel* a;
    THrana* h;
    TUzel* b;
  } cases[] = {{nullptr, h, b}, {a, nullptr, b}, {a, h, nullptr}};
  for (const auto& c : cases) EXPECT_EQ(UlozUsek(o, c.a, c.h, c.b), nullptr);
  EXPECT_EQ(o.Useky->Pocet(), 0);
}

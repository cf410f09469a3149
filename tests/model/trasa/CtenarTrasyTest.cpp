/*
 * Tests TCtenarTrasy, which turns the bytes of a route record into a TTrasa whose way points at
 * the places and paths of an area. The bytes are built by hand and read through TCtecPolozek, and
 * the way is compared by ids. One reader can take several records in a row, which it joins into a
 * single route; a broken record ends the read, and the part of the way before the fault is kept.
 */
#include "model/trasa/CtenarTrasy.h"

#include <gtest/gtest.h>

#include "model/trasa/Trasa.h"
#include "tests/route/Bajty.h"
#include "tests/route/MalaOblast.h"

namespace {

// A record's fields before its way: id, name "A", length 0, no note, difficulty and type 0.
QByteArray Hlava(const char* id = "1", const char* jmeno = "A") {
  // Numbers are single bytes and strings their characters: a field number, the value, then 2 after
  // a field, 3 between way ids and 1 after the record. With the default arguments the head takes
  // 17 bytes.
  return Bajty({0, id, 2, 1, jmeno, 2, 2, "0", 2, 3, 2, 4, "0", 2, 5, "0", 2});
}

}  // namespace

TEST(TCtenarTrasy, ReaderResolvesTheWayInTheArea) {
  struct Case {
    const char* nazev;
    QByteArray bajty;
    std::vector<qint32> uzly, hrany;
    double delka;
    bool kompletni;
    const char* jmeno;
  };
  // In the id lists -1 stands for a null. The length is summed from the paths: 1.25 for path 7 and
  // 2 for path 9 give 3.25. A second record that starts at the last place does not repeat it; one
  // that starts elsewhere is joined by a null path, which makes the route incomplete.
  const Case cases[] = {
      {"stored length passed over",
       Bajty({0,   "1", 2, 1,   "A", 2, 2,    "99", 2,   3, 2,    4,
              "0", 2,   5, "0", 2,   6, "12", 3,    "7", 3, "40", 1}),
       {12, 40},
       {7},
       1.25,
       true,
       "A"},
      {"unknown ids give nulls",
       Hlava() + Bajty({6, "50", 3, "98", 3, "99", 1}),
       {50, -1},
       {-1},
       0,
       false,
       "A"},
      {"way ending after a path id",
       Hlava() + Bajty({6, "12", 3, "7", 1}),
       {12, -1},
       {7},
       1.25,
       false,
       "A"},
      {"empty way", Hlava() + Bajty({6, 1}), {}, {}, 0, true, "A"},
      {"a later record goes on where the route ends",
       Hlava() + Bajty({6, "12", 3, "7", 3, "40", 1}) + Hlava("2", "B") +
           Bajty({6, "40", 3, "9", 3, "41", 1}),
       {12, 40, 41},
       {7, 9},
       3.25,
       true,
       "B"},
      {"a later record elsewhere leaves a missing path",
       Hlava() + Bajty({6, "12", 3, "7", 3, "40", 1}) + Hlava("2", "B") +
           Bajty({6, "41", 3, "9", 3, "40", 1}),
       {12, 40, 41, 40},
       {7, -1, 9},
       3.25,
       false,
       "B"},
  };
  TMalaOblast oblast;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    TTrasa t;
    TCtenarTrasy ctenar(t, oblast.Uzly, oblast.Hrany);
    TCtecPolozek ctec(c.bajty);
    TChybaCteni chyba;
    while (!ctec.Konec()) ASSERT_EQ(ctenar.Nacti(ctec, chyba), KonecZaznamu);
    EXPECT_EQ(IdyUzlu(t), c.uzly);
    EXPECT_EQ(IdyHran(t), c.hrany);
    EXPECT_EQ(t.Delka, c.delka);
    EXPECT_EQ(t.Kompletni, c.kompletni);
    EXPECT_EQ(t.Jmeno, c.jmeno);
    // Id and name come from the last record read.
    EXPECT_EQ(t.Id, c.jmeno == QStringLiteral("B") ? 2 : 1);
  }
}

TEST(TCtenarTrasy, ReaderStopsAtABrokenRecordKeepingWhatItRead) {
  struct Case {
    const char* nazev;
    QByteArray bajty;
    TChybaCteni::TDruh druh;
    qsizetype pozice;
    std::vector<qint32> uzly, hrany;
  };
  // Positions count from 0: after the head the 6 is at 17, 12 at 18 and 3 at 20, so the bad way id
  // starts at 21. The cut file ends after 25 bytes.
  const Case cases[] = {
      {"id that does not convert",
       Hlava("1x") + Bajty({6, "12", 1}),
       TChybaCteni::SpatnaHodnota,
       1,
       {},
       {}},
      {"way id that does not convert",
       Hlava() + Bajty({6, "12", 3, "q", 3, "40", 1}),
       TChybaCteni::SpatnaHodnota,
       21,
       {12},
       {}},
      {"empty way id after the first",
       Hlava() + Bajty({6, "12", 3, 3, "40", 1}),
       TChybaCteni::SpatnaHodnota,
       21,
       {12},
       {}},
      {"path read, file ends before its place",
       Hlava() + Bajty({6, "12", 3, "7", 3, "40"}),
       TChybaCteni::Zkraceno,
       25,
       {12, -1},
       {7}},
  };
  TMalaOblast oblast;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    TTrasa t;
    TCtenarTrasy ctenar(t, oblast.Uzly, oblast.Hrany);
    TCtecPolozek ctec(c.bajty);
    TChybaCteni chyba;
    EXPECT_EQ(ctenar.Nacti(ctec, chyba), -1);
    EXPECT_EQ(chyba.Druh, c.druh);
    EXPECT_EQ(chyba.Pozice, c.pozice);
    EXPECT_EQ(IdyUzlu(t), c.uzly);
    EXPECT_EQ(IdyHran(t), c.hrany);
  }
}

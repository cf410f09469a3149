/*
 * Checks the byte record of a route in both directions. UlozDoSouboru appends the record to a byte
 * array, and TCtenarTrasy fills an empty route from it with the help of the area's places and
 * paths. The record keeps only ids for the way, so profile and completeness have to be worked out
 * again while reading.
 */
#include <gtest/gtest.h>

#include "model/trasa/CtenarTrasy.h"
#include "model/trasa/Trasa.h"
#include "tests/route/Bajty.h"
#include "tests/route/MalaOblast.h"

namespace {

// The defaults match the header of a newly constructed route.
struct THlavicka {
  qint32 id = -1;
  const char* jmeno = "";
  const char* poznamka = "";
  qint32 narocnost = 0;
  qint32 typ = 0;
};

void Nastav(TTrasa& t, const THlavicka& h) {
  t.Id = h.id;
  t.Jmeno = QString::fromUtf8(h.jmeno);
  t.Text = QString::fromUtf8(h.poznamka);
  t.Narocnost = h.narocnost;
  t.TypTrasy = h.typ;
}

}  // namespace

TEST(ZaznamTrasy, WriterPutsEveryFieldAndTheWayInOrder) {
  struct Case {
    const char* nazev;
    TCesta cesta;
    THlavicka hlavicka;
    QByteArray bajty;
  };
  // Byte 0 opens the record and the id follows, 2 introduces a numbered field, 3 separates the ids
  // of the way and 1 closes the record. Fields 1 to 5 are name, length, note, difficulty and type;
  // field 6 alternates place and path ids. In the last case path 99 adds no length and path 7 adds
  // 1.25, and the way reads 12, -1, 40, 7, -1.
  const Case cases[] = {
      {"the worked example", {12, {{7, 40}, {9, 41}}}, {12, "Okruh", "", 1, 0}, ZaznamOkruhu()},
      {"one place, empty name",
       {12, {}},
       {3, "", "a\r\nb", 0, 2},
       Bajty({0, "3", 2, 1, 2, 2, "0", 2, 3, "a\r\nb", 2, 4, "0", 2, 5, "2", 2, 6, "12", 1})},
      {"no places",
       {},
       {-1, "Šumava", "", 3, 3},
       Bajty({0, "-1", 2, 1, "Šumava", 2, 2, "0", 2, 3, 2, 4, "3", 2, 5, "3", 2, 6, 1})},
      {"framing bytes left out of texts",
       {12, {}},
       {1, "Ok\x02ruh\x01", "\x03x"},
       Bajty({0, "1", 2, 1, "Okruh", 2, 2, "0", 2, 3, "x", 2, 4, "0", 2, 5, "0", 2, 6, "12", 1})},
      {"missing place and path as id -1",
       {12, {{99, 40}, {7, 99}}},
       {1, "", "", 0, 0},
       Bajty({0,   "1", 2, 1,    2, 2,    "1.25", 2,    3, 2,   4, "0",  2, 5,
              "0", 2,   6, "12", 3, "-1", 3,      "40", 3, "7", 3, "-1", 1})},
  };
  TMalaOblast oblast;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    TTrasa t;
    Postav(t, oblast, c.cesta);
    Nastav(t, c.hlavicka);
    // The byte already present must survive, since the writer appends to what the caller passes.
    QByteArray bajty("x");
    t.UlozDoSouboru(bajty);
    EXPECT_EQ(bajty, "x" + c.bajty);
  }
}

TEST(ZaznamTrasy, WriterKeepsOnePathIdBetweenTwoPlaceIds) {
  // A second start leaves two places without a path between them.
  TMalaOblast oblast;
  TTrasa t;
  Postav(t, oblast, {12, {{7, 40}}});
  t.Zacni(oblast.Uzly.Najdi(41));
  QByteArray bajty;
  t.UlozDoSouboru(bajty);
  // Ids in the way are told apart by position alone, so the gap is filled with -1. Without it 41
  // would stand where a path id belongs.
  EXPECT_TRUE(bajty.endsWith(Bajty({6, "12", 3, "7", 3, "40", 3, "-1", 3, "41", 1})));
}

TEST(ZaznamTrasy, RouteReadsBackAsItWasWritten) {
  struct Case {
    const char* nazev;
    TCesta cesta;
    THlavicka hlavicka;
  };
  const Case cases[] = {
      {"a loop",
       {12, {{7, 40}, {9, 41}, {9, 40}, {7, 12}}},
       {4, "Okruh Šumavou", "přes\r\nvrch", 2, 1}},
      {"one place", {40, {}}, {0, "", "", 0, 0}},
      {"no places", {}, {7, "prázdná", "", 3, 3}},
      {"missing place and path", {12, {{99, 40}, {7, 99}}}, {1, "neúplná", "", 1, 2}},
  };
  TMalaOblast oblast;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    TTrasa t;
    Postav(t, oblast, c.cesta);
    Nastav(t, c.hlavicka);
    QByteArray bajty;
    t.UlozDoSouboru(bajty);

    TTrasa precteno;
    // The reader resolves ids against the same lists the route was built from, so heights and path
    // points come out equal.
    TCtenarTrasy ctenar(precteno, oblast.Uzly, oblast.Hrany);
    TCtecPolozek ctec(bajty);
    TChybaCteni chyba;
    EXPECT_EQ(ctenar.Nacti(ctec, chyba), KonecZaznamu);
    EXPECT_FALSE(chyba);
    // The closing byte is consumed too, which leaves the input at its end.
    EXPECT_TRUE(ctec.Konec());
    EXPECT_EQ(precteno.Id, t.Id);
    EXPECT_EQ(precteno.Jmeno, t.Jmeno);
    EXPECT_EQ(precteno.Text, t.Text);
    EXPECT_EQ(precteno.Narocnost, t.Narocnost);
    EXPECT_EQ(precteno.TypTrasy, t.TypTrasy);
    EXPECT_EQ(IdyUzlu(precteno), IdyUzlu(t));
    EXPECT_EQ(IdyHran(precteno), IdyHran(t));
    EXPECT_EQ(precteno.Delka, t.Delka);
    EXPECT_EQ(Profil(precteno), Profil(t));
    // No field of the record carries this flag; ids that cannot be found make the route incomplete
    // again.
    EXPECT_EQ(precteno.Kompletni, t.Kompletni);
  }
}

/*
 * Checks the one-line text form of a path in both directions. NaRadek writes the ends as
 * coordinates, and ZRadku turns them back into places by searching a list for the nearest ones,
 * then registers the path with both. A refused line must leave the path and the places
 * unconnected.
 */
#include <gtest/gtest.h>

#include "model/Hrana.h"
#include "model/UkazateleNaUzly.h"
#include "model/Uzel.h"
#include "tests/model/HranaPomucky.h"

namespace {

using TNastav = void (*)(THrana&);

// Counted from the one after HRANA, column numbers match the record's tags: 3 is the length, 8 the
// profile, 20 the ski list. Columns 1 and 2 hold coordinates instead of place numbers, and 11
// stays empty.
const char* const RadekNove = "HRANA|-1|15.5;49.25|15.75;49.5|1|0|0|0||||0|||||0||||||";
const char* const RadekVsehoPole =
    "HRANA|-1|15.5;49.25|15.75;49.5|2.35|4|2|1|Cesta\r\nlesem|0\\500\\1.2\\520.5|"
    "15.1\\49.2\\15.15\\49.25|6||poznámka|t13|E3|3|t16|1;5;|t18|2;|6;9;|";

// Two places a path can end at, and a tourist stamp between them that it never ends at.
struct Mista {
  // The list points at this object's own members, so a Mista is used where it was made.
  Mista() {
    Umisti(a, 15.5, 49.25, 10);
    Umisti(b, 15.75, 49.5, 20);
    Umisti(znamka, 15.55, 49.3, 30);
    znamka.Druh = DruhTuristickaZnamka;
    for (TUzel* u : {&a, &b, &znamka}) seznam.Pridej(u);
  }
  static void Umisti(TUzel& u, double delka, double sirka, qint32 id) {
    u.Delka = delka;
    u.Sirka = sirka;
    u.Id = id;
  }
  TUzel a, b, znamka;
  TUkazateleNaUzly seznam;
};

}  // namespace

TEST(THranaRadek, NaRadekListsFieldsZeroToTwenty) {
  struct Case {
    TNastav nastav;
    bool konce;
    const char* radek;
  };
  // The number column is -1 even for the filled path, whose Id is 42. A bar inside a text becomes
  // ¦ so that it cannot split a column; a backslash stays.
  const Case cases[] = {
      {[](THrana&) {}, true, RadekNove},
      {VyplnVse, true, RadekVsehoPole},
      {[](THrana& h) {
         h.Text = "a|b\\c";
         h.Oznaceni = "E|3";
       },
       true, "HRANA|-1|15.5;49.25|15.75;49.5|1|0|0|0|a¦b\\c|||0||||E¦3|0||||||"},
      {[](THrana&) {}, false, "HRANA|-1|||1|0|0|0||||0|||||0||||||"},
  };
  for (const auto& c : cases) {
    Mista m;
    THrana h;
    c.nastav(h);
    if (c.konce) {
      h.NastavUzel(1, &m.a);
      h.NastavUzel(2, &m.b);
    }
    EXPECT_EQ(h.NaRadek(), QString::fromUtf8(c.radek));
  }
}

TEST(THranaRadek, ZRadkuAttachesBothEndsToTheNearestPlaces) {
  struct Case {
    const char* radek;
    TNastav ocekavany;
  };
  // The start 15.56;49.31 lies closest to the stamp, which is passed over in favour of a. Columns
  // missing at the end keep their defaults and surplus ones are ignored. The control character 02
  // drops out of the text, and the profile 0, 500, 1 loses its unpaired last value.
  const Case cases[] = {
      {RadekNove, [](THrana&) {}},
      {RadekVsehoPole,
       [](THrana& h) {
         VyplnVse(h);
         h.Id = -1;
       }},
      {"HRANA|-1|15.56;49.31|15.7;49.4|", [](THrana&) {}},
      {"HRANA|7|15.5;49.25|15.75;49.5|1|0|0|0|a\\b\x02|0\\500\\1|",
       [](THrana& h) {
         h.Id = 7;
         h.Text = "a\\b";
         PridejBody(*h.Profil, {{0, 500}});
       }},
      {"HRANA|-1|15.5;49.25|15.75;49.5|3,5|0|0|0|||||||||||||||9|x",
       [](THrana& h) { h.Delka = 3.5; }},
      {"HRANA|-1|15.5;49.25|15.75;49.5|1|0|0|3|||||||||||0;|",
       [](THrana& h) {
         h.NastavZnaceni(RodinaPesi, 3);
         h.SeznamZnaceni(RodinaPesi)->append(3);
       }},
  };
  for (const auto& c : cases) {
    Mista m;
    THrana h;
    ASSERT_TRUE(h.ZRadku(QString::fromUtf8(c.radek), m.seznam)) << c.radek;
    EXPECT_EQ(h.Uzel(1), &m.a) << c.radek;
    EXPECT_EQ(h.Uzel(2), &m.b) << c.radek;
    EXPECT_EQ(m.a.Hrana(1), &h) << c.radek;
    EXPECT_EQ(m.b.Hrana(1), &h) << c.radek;
    EXPECT_EQ(m.znamka.PocetHran(), 0) << c.radek;
    THrana ocekavany;
    c.ocekavany(ocekavany);
    // The place numbers come from the places found, as the line carries coordinates alone.
    ocekavany.IdUzluA = 10;
    ocekavany.IdUzluB = 20;
    EXPECT_EQ(Zaznam(h), Zaznam(ocekavany)) << c.radek;
  }
}

TEST(THranaRadek, ZRadkuLeavesNoPointerInAPlaceOfARefusedLine) {
  struct Case {
    const char* radek;
    bool mista;
  };
  // Several lines have two good ends and fail later, at the length or in the profile, so finding
  // the ends must not by itself leave them attached.
  const Case cases[] = {
      {"HRANA|-1|15.5;49.25||1|", true},
      {"HRANA|-1||15.75;49.5|1|", true},
      {RadekNove, false},
      {"HRANA|-1|15.5;49.25|15.75;49.5|x|", true},
      {"HRANA|-1|15.5;49.25|15.75,49.5|1|", true},
      {"HRANA|-1|15.5;49.25|15.75;49.5|1|0|0|0||0\\a|", true},
      {"UZEL|-1|15.5;49.25|15.75;49.5|", true},
      {"", true},
  };
  for (const auto& c : cases) {
    Mista m;
    TUkazateleNaUzly zadna;
    THrana h;
    EXPECT_FALSE(h.ZRadku(QString::fromUtf8(c.radek), c.mista ? m.seznam : zadna)) << c.radek;
    EXPECT_EQ(h.Uzel(1), nullptr) << c.radek;
    EXPECT_EQ(h.Uzel(2), nullptr) << c.radek;
    EXPECT_EQ(h.IdUzluA, -1) << c.radek;
    EXPECT_EQ(h.IdUzluB, -1) << c.radek;
    // A pointer left here would dangle once h is destroyed at the end of the pass.
    for (const TUzel* u : {&m.a, &m.b, &m.znamka}) EXPECT_EQ(u->PocetHran(), 0) << c.radek;
  }
}

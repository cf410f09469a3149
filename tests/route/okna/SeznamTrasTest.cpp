/*
 * Checks the functions behind the route list without opening a window: the length text, the rows,
 * the comparison by column, the places offered as a filter, the next free id and the caption
 * searches. RadkyTras keeps the order of the route list, and sorting is a separate step built on
 * PorovnejTrasy. The tests share no state and build their small areas and lists themselves.
 */
#include "route/okna/SeznamTras.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/model/OblastPomucky.h"
#include "tests/model/TrasyPomucky.h"

// Rounding follows the binary value actually held, not the decimal one written: 12.35 goes down to
// 12.3 while 2.45 goes up to 2.5. A whole number loses its decimal, so 7 gives "7 km".
TEST(SeznamTras, LengthIsRoundedToOneDecimalOfTheStoredDouble) {
  struct Case {
    double km;
    const char* text;
  };
  const Case cases[] = {
      {12.36, "12.4 km"}, {7, "7 km"}, {12.35, "12.3 km"},  // 12.35 is held just below
      {0.05, "0.1 km"},   {0, "0 km"}, {2.45, "2.5 km"},    // 2.45 is held just above
  };
  for (const auto& c : cases) EXPECT_EQ(DelkaTrasyText(c.km), c.text) << c.km;
}

TEST(SeznamTras, RowsListEveryRouteOrThoseThroughThePlace) {
  TOblast o;
  NaplnMalouOblast(o);
  TUkazateleNaTrasy trasy;
  trasy.Pridej(NovaTrasa(o, 1, "Vyhlídka", {12, 7, 40}, "krátká", 2));
  trasy.Pridej(NovaTrasa(o, 2, "Buk", {41, 9, 40, 8, 50}));
  struct Case {
    const char* nazev;
    qint32 misto;  // -1: no filter
    QStringList titulky;
  };
  const Case cases[] = {
      {"no filter", -1, {"Vyhlídka", "Buk"}},
      {"a place of both", 40, {"Vyhlídka", "Buk"}},
      {"a place of one", 50, {"Buk"}},
      {"a place of another object with an id of the route", 12, {"Vyhlídka"}},
  };
  for (const auto& c : cases) {
    // The filter compares ids, so a place of the same id from elsewhere filters alike.
    TUzel jinde;
    jinde.Id = c.misto;
    // A null place means no filter, so the id -1 set above is never looked up.
    const QList<TRadekTrasy> radky = RadkyTras(trasy, c.misto < 0 ? nullptr : &jinde);
    QStringList titulky;
    for (const auto& r : radky) titulky << r.Titulek;
    EXPECT_EQ(titulky, c.titulky) << c.nazev;
  }
  const TRadekTrasy prvni = RadkyTras(trasy, nullptr).first();
  EXPECT_EQ(prvni.Delka, "1.3 km");
  EXPECT_EQ(prvni.Narocnost, 2);
  EXPECT_EQ(prvni.Poznamka, "krátká");
  // A row refers to the route in the list itself, not to a copy, so it is valid only as long as
  // that route.
  EXPECT_EQ(prvni.Trasa, trasy.Najdi(1));
}

TEST(SeznamTras, CompareByColumn) {
  TTrasa a, b;
  a.Jmeno = "a";
  b.Jmeno = "B";
  // As numbers 10 is greater than 9.5; compared as texts "10" would come first.
  a.Delka = 10;
  b.Delka = 9.5;
  a.Narocnost = 1;
  b.Narocnost = 1;
  a.Text = QString::fromUtf16(u"čaj");
  b.Text = "dub";
  struct Case {
    int sloupec;
    int znamenko;
  };
  // Names and notes in the Czech locale of the tests: "a" before "B", "č" after "c" and before "d".
  const Case cases[] = {
      {SloupecNazvu, -1}, {SloupecDelky, 1}, {SloupecNarocnosti, 0}, {SloupecPoznamky, -1}};
  for (const auto& c : cases) {
    const int v = PorovnejTrasy(a, b, c.sloupec);
    // Only the sign of the result is defined, so it is reduced to -1, 0 or 1. The swapped call
    // must give the opposite sign, which sorting relies on.
    EXPECT_EQ((v > 0) - (v < 0), c.znamenko) << c.sloupec;
    const int w = PorovnejTrasy(b, a, c.sloupec);
    EXPECT_EQ((w > 0) - (w < 0), -c.znamenko) << c.sloupec;
  }
}

TEST(SeznamTras, FilterPlacesLeaveOutStampsAndCachesAndUnnamedUnlessAll) {
  TOblast o;
  PridejMisto(o, 1, "Bor");
  PridejMisto(o, 2, "");
  PridejMisto(o, 3, "Razítko", 15, 50, DruhTuristickaZnamka);
  PridejMisto(o, 4, "Keš", 15, 50, DruhKes);
  PridejMisto(o, 5, "Alej", 15, 50, 39);
  struct Case {
    bool vse;
    std::vector<qint32> idy;
  };
  // The order is by caption, not by id or insertion: "Alej" was added last but precedes "Bor", and
  // the unnamed place comes first.
  const Case cases[] = {{false, {5, 1}}, {true, {2, 5, 1}}};
  for (const auto& c : cases) {
    std::vector<qint32> idy;
    for (const TUzel* u : MistaFiltru(o, c.vse)) idy.push_back(u->Id);
    EXPECT_EQ(idy, c.idy) << c.vse;
  }
}

// Ids start at 0, so a list holding only -5 gives 0, not -4. With the largest value taken, adding
// 1 would overflow; the search then goes up from 0, and with 0 and 2 taken it gives 1.
TEST(SeznamTras, NextFreeIdFollowsTheHighest) {
  constexpr qint32 Max = std::numeric_limits<qint32>::max();
  struct Case {
    const char* nazev;
    std::vector<qint32> idy;
    qint32 dalsi;
  };
  const Case cases[] = {
      {"empty list", {}, 0},
      {"the highest + 1", {3, 1}, 4},
      {"negative ids only", {-5}, 0},
      {"the largest id taken: the lowest free", {Max, 0, 2}, 1},
  };
  for (const auto& c : cases) {
    TUkazateleNaTrasy trasy;
    for (const qint32 id : c.idy) {
      auto* t = new TTrasa;
      t->Id = id;
      trasy.Pridej(t);
    }
    EXPECT_EQ(DalsiVolneId(trasy), c.dalsi) << c.nazev;
  }
}

TEST(SeznamTras, CaptionSearches) {
  const QStringList titulky = {"(filtr)", "Horní Bor", "Hospoda", "hora", "Bor"};
  struct Case {
    const char* predpona;
    int index;
  };
  // The first caption from the top that starts with the prefix wins, regardless of case: "ho"
  // stops at "Horní Bor", and "hos" moves on to "Hospoda". An empty prefix fits the first caption.
  const Case predpony[] = {{"h", 1}, {"ho", 1}, {"hos", 2}, {"(", 0}, {"x", -1}, {"", 0}};
  for (const auto& c : predpony)
    EXPECT_EQ(NajdiPodlePredpony(titulky, QString::fromUtf8(c.predpona)), c.index) << c.predpona;

  struct CaseTitulku {
    const char* text;
    int od;
    int index;
  };
  const QStringList radky = {"Bor", "Hora", "bor", "Les"};
  // Here the whole caption must match. The search includes the starting row and wraps round: "bor"
  // from 3 passes "Les" and ends at 0. A start outside the list, such as -1 or 9, still finds its
  // match.
  const CaseTitulku hledani[] = {
      {"bor", 0, 0},   {"BOR", 1, 2},  {"bor", 2, 2}, {"bor", 3, 0},
      {"hora", -1, 1}, {"hor", 0, -1}, {"les", 9, 3}, {"", 0, -1},
  };
  for (const auto& c : hledani)
    EXPECT_EQ(NajdiTitulek(radky, QString::fromUtf8(c.text), c.od), c.index)
        << c.text << " from " << c.od;
}

/*
 * Checks which rows the list-filling methods of an area return, in what order, and how they move a
 * progress bar. Most tests build the same small network with Mista, call one method and compare
 * just the row titles, which Titulky pulls out of whatever row type came back. An element without
 * a name appears, and is matched by a filter, under its id in brackets. The expected orders are
 * part of the contract: places come by name, map objects and paths as the area holds them.
 */
#include <gtest/gtest.h>

#include "model/oblast/Oblast.h"
#include "nazvy/NazvyKonstant.h"
#include "tests/model/OblastPomucky.h"

namespace {

// Works for any row type with a Titulek member, so place, map object, path and media rows share
// it.
template <class TRadek>
QStringList Titulky(const QList<TRadek>& radky) {
  QStringList titulky;
  for (const TRadek& r : radky) titulky.append(r.Titulek);
  return titulky;
}

// Named places with paths, an unnamed one with a path, a named one without, a geocache and a
// place of a special kind.
void Mista(TOblast& o) {
  PridejMisto(o, 1, "Hrad");
  PridejMisto(o, 2, "hradiště");
  PridejMisto(o, 3, "Starý Hrad");
  PridejMisto(o, 4, "");
  PridejMisto(o, 5, "Hřeben");
  PridejMisto(o, 6, "Hrad kešky", 15, 50, DruhKes);
  PridejMisto(o, 7, "Hradní koupaliště", 15, 50, 56);
  PridejMisto(o, 8, "Luční bouda");
  PridejCestu(o, 10, 1, 2);
  PridejCestu(o, 11, 3, 4);
  PridejCestu(o, 12, 7, 8);
  PridejCestu(o, 13, 8, 1);
  // The paths refer to their places by id until this call; the lists that ask whether a place has
  // paths, or match path ends by name, depend on it.
  o.Propoj(nullptr, 0);
}

QStringList U(std::initializer_list<const char*> texty) {
  QStringList seznam;
  for (const char* t : texty) seznam.append(QString::fromUtf8(t));
  return seznam;
}

}  // namespace

TEST(TOblastSeznamy, MainPlaceListShowsNamedPlacesWithPathsOrAllButGeocachesAndSpecialKinds) {
  struct Case {
    bool vse;
    QStringList titulky;
  };
  // Place 5 has no path and place 4 no name, so both appear only with vse set; the geocache 6 and
  // the special kind 7 stay out of both rows.
  const Case cases[] = {
      {false, U({"Hrad", "hradiště", "Luční bouda", "Starý Hrad"})},
      {true, U({"(4)", "Hrad", "hradiště", "Hřeben", "Luční bouda", "Starý Hrad"})},
  };
  for (const auto& c : cases) {
    TOblast o;
    Mista(o);
    const QList<TRadekUzlu> radky = o.NaplnSeznamMist(c.vse, nullptr, 10);
    EXPECT_EQ(Titulky(radky), c.titulky) << c.vse;
    EXPECT_EQ(radky.first().Obrazek, radky.first().Uzel->Druh);
    EXPECT_TRUE(radky.first().Podpolozky.isEmpty());
  }
}

TEST(TOblastSeznamy, AdministrationPlaceListFiltersByTheStartOfTheNameInAnyCase) {
  struct Case {
    const char* filtr;
    bool vse;
    QStringList titulky;
  };
  // "Hr" finds neither "Starý Hrad", where it is not at the start, nor "Hřeben", since ř is not
  // taken for r. An empty filter gives everything or nothing depending on vse, while a filter
  // without a match gives nothing even with vse set. The geocache is missing throughout, but kind
  // 56 is listed here.
  const Case cases[] = {
      {"Hr", false, U({"Hrad", "hradiště", "Hradní koupaliště"})},
      {"HŘ", false, U({"Hřeben"})},
      {"x", true, {}},
      {"", false, {}},
      {"", true,
       U({"(4)", "Hrad", "hradiště", "Hradní koupaliště", "Hřeben", "Luční bouda", "Starý Hrad"})},
  };
  for (const auto& c : cases) {
    TOblast o;
    Mista(o);
    const auto radky = o.NaplnSeznamUzlu(QString::fromUtf8(c.filtr), TNazvyKonstant::Vestavene(),
                                         c.vse, nullptr, 10);
    EXPECT_EQ(Titulky(radky), c.titulky) << c.filtr;
    for (const TRadekUzlu& r : radky) EXPECT_EQ(r.Podpolozky.size(), 11);
  }
}

TEST(TOblastSeznamy, MapObjectListFiltersTheSameWithNoKindLeftOut) {
  struct Case {
    const char* filtr;
    bool vse;
    QStringList titulky;
  };
  // The objects are added with ids 1, 3, 2 and come back in that order, sorted neither by name nor
  // by id.
  const Case cases[] = {
      {"le", false, U({"Les", "Lesík"})},
      {"(", false, U({"(3)"})},
      {"", true, U({"Les", "(3)", "Lesík"})},
      {"", false, {}},
  };
  for (const auto& c : cases) {
    TOblast o;
    PridejEntitu(o, 1, EntitaPlocha, 0, "Les");
    PridejEntitu(o, 3, EntitaLinie, 2, "");
    PridejEntitu(o, 2, EntitaLinie, 0, "Lesík");
    const auto radky = o.NaplnSeznamEntit(QString::fromUtf8(c.filtr), TNazvyKonstant::Vestavene(),
                                          c.vse, nullptr, 10);
    EXPECT_EQ(Titulky(radky), c.titulky) << c.filtr;
  }
}

TEST(TOblastSeznamy, PathListMatchesTheEndsEitherWayRound) {
  struct Case {
    const char* a;
    const char* b;
    bool vse;
    QStringList titulky;  // path ids
  };
  // The two filters must fit different ends of one path. "hradi" with "hrad" gives path 10 only:
  // "hradiště" takes the first and "Hrad" the second, though they stand the other way round in the
  // path.
  const Case cases[] = {
      {"", "lu", false, {"12", "13"}},
      {"LU", "", false, {"12", "13"}},
      {"lu", "hrad", false, {"12", "13"}},  // "Hradní koupaliště" at end A of path 12
      {"hradi", "hrad", false, {"10"}},
      {"st", "(", false, {"11"}},
      {"x", "", true, {}},
      {"", "", false, {}},
      {"", "", true, {"10", "11", "12", "13"}},
  };
  for (const auto& c : cases) {
    TOblast o;
    Mista(o);
    const auto radky = o.NaplnSeznamHran(c.a, c.b, c.vse, nullptr, 10);
    EXPECT_EQ(Titulky(radky), c.titulky) << c.a << "/" << c.b;
  }
}

TEST(TOblastSeznamy, FilteredListsMoveTheBarOverEveryElement) {
  TOblast o;
  Mista(o);
  // Both bars start at 5. Eight places share 16, so a step is 2 and would give 7, 9, 11 and so on
  // up to 21; the geocache is third by name, hence no 11. Four paths share 8 and give 7 to 13.
  TZaznamPrubehu mista(5), hrany(5);
  o.NaplnSeznamUzlu("", TNazvyKonstant::Vestavene(), true, &mista, 16);
  o.NaplnSeznamHran("", "", true, &hrany, 8);
  // The geocache is counted but not tested, so the bar skips its step.
  EXPECT_EQ(mista.Hodnoty, QList<int>({7, 9, 13, 15, 17, 19, 21}));
  EXPECT_EQ(hrany.Hodnoty, QList<int>({7, 9, 11, 13}));
}

TEST(TOblastSeznamy, GeocacheListHoldsOnlyGeocachesInListOrder) {
  TOblast o;
  Mista(o);
  // Added last but expected first, which shows that the place list keeps itself in name order.
  PridejMisto(o, 9, "Alfa", 15, 50, DruhKes)->Text = "popis";
  const QList<TRadekUzlu> radky = o.NaplnSeznamKesi();
  EXPECT_EQ(Titulky(radky), U({"Alfa", "Hrad kešky"}));
  EXPECT_EQ(radky.first().Podpolozky, QStringList{"popis"});
}

TEST(TOblastSeznamy, MediaListsTakeWinterPicturesAndTexts) {
  TOblast o;
  NaplnOblast(o);
  const TSeznamyDat seznamy = o.NaplnSeznamDat();
  EXPECT_EQ(Titulky(seznamy.Fotky), QStringList{"zima.jpg"});
  EXPECT_EQ(Titulky(seznamy.Texty), QStringList({"a.txt", "b.rtf"}));
  EXPECT_EQ(seznamy.Texty.first().Podpolozky.mid(0, 3), QStringList({"2", "8", "4"}));
  // The row points at the area's own media record, the one at index 1, and not at a copy.
  EXPECT_EQ(seznamy.Texty.first().Data, o.Media.Dej(1));
}

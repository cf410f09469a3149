/*
 * Checks the bulk edit that gives the paths of a route one property, chosen as an entry of a fixed
 * list, and optional texts. Most tests build a small row of places and paths, run the edit over a
 * route through it and compare snapshots of the paths' values, so that both what changed and what
 * had to stay show up. NastavVlastnostiCest is tested for the paths alone; ZmenCestyTrasy also for
 * the area's changed flag, its network revision and its cached legs. The last test repeats the
 * edit on the stored routes of a bundled area and searches them again.
 */
#include "route/VlastnostiCest.h"

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "model/Prvky.h"
#include "nazvy/NazvyKonstant.h"
#include "route/Itinerar.h"
#include "tests/model/OblastPomucky.h"
#include "tests/route/SitHledani.h"
#include "tests/route/VzorovaOblast.h"

namespace {

// What the bulk edit may change on a path.
struct TStav {
  qint32 typ = 0;
  std::vector<qint32> pesi = {};
  qint32 hlavniPesi = 0;
  std::vector<qint32> lyze = {};
  qint32 hlavniLyze = 0;
  QString oznaceni = {};
  QString poznamka = {};
  bool operator==(const TStav&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of TStav.
// Without it a failed comparison would print the raw bytes of the structure.
void PrintTo(const TStav& s, std::ostream* os) {
  const auto seznam = [](const std::vector<qint32>& l) {
    QStringList t;
    for (qint32 v : l) t << QString::number(v);
    return t.join(',').toStdString();
  };
  *os << "{class " << s.typ << ", hiking (" << seznam(s.pesi) << ") main " << s.hlavniPesi
      << ", ski (" << seznam(s.lyze) << ") main " << s.hlavniLyze << ", designation \""
      << s.oznaceni.toStdString() << "\", note \"" << s.poznamka.toStdString() << "\"}";
}

// Copies the list into a plain vector, so a snapshot does not follow later edits of the path and
// can be compared and printed.
std::vector<qint32> Hodnoty(const TZnaceni& seznam) { return {seznam.begin(), seznam.end()}; }

// The initialisers follow the field order of TStav. The hiking and ski fields have the same types,
// so swapping them would still compile.
TStav Stav(const THrana& h) {
  return {h.TypCesty,
          Hodnoty(*h.SeznamZnaceni(RodinaPesi)),
          h.Znaceni(RodinaPesi),
          Hodnoty(*h.SeznamZnaceni(RodinaLyze)),
          h.Znaceni(RodinaLyze),
          h.Oznaceni,
          h.Poznamka};
}

// Appends the values just as given, without sorting or dropping repeats, so the cases have to
// write the order they want.
void NastavSeznam(TZnaceni& seznam, const std::vector<qint32>& hodnoty) {
  seznam.clear();
  for (qint32 v : hodnoty) seznam.append(v);
}

// Overwrites everything TStav holds. The list and the main value are set separately, so a case can
// start from a main value that is not the smallest in its list, such as {2, 4} with main 4.
void Nastav(THrana& h, const TStav& s) {
  h.TypCesty = s.typ;
  NastavSeznam(*h.SeznamZnaceni(RodinaPesi), s.pesi);
  h.NastavZnaceni(RodinaPesi, s.hlavniPesi);
  NastavSeznam(*h.SeznamZnaceni(RodinaLyze), s.lyze);
  h.NastavZnaceni(RodinaLyze, s.hlavniLyze);
  h.Oznaceni = s.oznaceni;
  h.Poznamka = s.poznamka;
}

// Places 1 to 4 in a row joined by paths 10, 11 and 12.
std::unique_ptr<TOblast> Rada() {
  return Postav({{{1}, {2}, {3}, {4}}, {{10, 1, 2}, {11, 2, 3}, {12, 3, 4}}});
}

// From place 1, a step per path id and the place it reaches; path id -1 for a path that the
// area no longer has.
using TKroky = std::vector<std::pair<qint32, qint32>>;
// The whole row walked from place 1 to place 4, each path once.
const TKroky CelaRada = {{10, 2}, {11, 3}, {12, 4}};

// The route starts at place 1 whatever the steps are, and nothing here checks that a path really
// joins the two places. The route refers to places and paths of the area, so the tests create the
// area first, which makes it the last to be destroyed.
std::unique_ptr<TTrasa> Trasa(TOblast& o, const TKroky& kroky) {
  auto t = std::make_unique<TTrasa>();
  t->Zacni(o.Uzly.Najdi(1));
  for (const auto& [hrana, uzel] : kroky)
    t->PridejHranu(hrana < 0 ? nullptr : o.Hrany.Najdi(hrana), o.Uzly.Najdi(uzel));
  return t;
}

// Snapshots in the order in which the area stores its paths; for Rada that is 10, 11, 12, the
// order the expected lists rely on.
std::vector<TStav> Stavy(TOblast& o) {
  std::vector<TStav> stavy;
  for (const THrana* h : Prvky(o.Hrany)) stavy.push_back(Stav(*h));
  return stavy;
}

// Entry -1 stands for no entry of the property list, and an empty text appends nothing.
TVlastnostiCest Vlastnost(int vlastnost, const char* oznaceni = "", const char* poznamka = "") {
  return {vlastnost, QString::fromUtf8(oznaceni), QString::fromUtf8(poznamka)};
}

}  // namespace

// The list runs through three groups: path classes at entries 0 to 10, hiking markings from 11 and
// ski markings from 22. Hiking starts with marking 1, so entry 13 is marking 13 - 10 = 3, while
// ski starts with the unknown marking 0, so entry 23 is marking 23 - 22 = 1. Image -1 means that
// the entry has none.
TEST(VlastnostiCest, PropertyListHoldsClassesHikingAndSkiMarkingsWithTheirIcons) {
  const QList<TPolozkaVlastnosti> polozky = PolozkyVlastnosti(TNazvyKonstant::Vestavene());
  // Stops the test on a wrong size, because the loop below indexes the list without a check.
  ASSERT_EQ(polozky.size(), PocetVlastnosti);
  struct Case {
    int polozka;
    const char* titulek;
    int obrazek;
  };
  const Case cases[] = {
      {0, "(Neznámá)", -1},
      {1, "Pěší", ObrazekTypuCesty + 1},
      {10, "Lanovka", ObrazekTypuCesty + 10},
      {11, "Červená pěší", ObrazekZnaceniPesi + 1},
      {13, "Zelená pěší", ObrazekZnaceniPesi + 3},
      {21, "Exponovaný úsek", ObrazekZnaceniPesi + 11},
      {22, "(Neznámé)", ObrazekZnaceniLyze},
      {23, "Červená běžecká", ObrazekZnaceniLyze + 1},
      {31, "Doporučená skialp", ObrazekZnaceniLyze + 9},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(polozky[c.polozka].Titulek, QString::fromUtf8(c.titulek)) << c.polozka;
    EXPECT_EQ(polozky[c.polozka].Obrazek, c.obrazek) << c.polozka;
  }
}

TEST(VlastnostiCest, PropertyListTakesTheNamesOfTheTableItIsGiven) {
  // Changes a local copy of the names, with one name in each group, so the entries must come from
  // the table passed in and not from the built-in one.
  TNazvyKonstant nazvy = TNazvyKonstant::Vestavene();
  nazvy.NastavNazev(TTabulkaNazvu::NazevTypuCesty, 3, "Cart track");
  nazvy.NastavNazev(TTabulkaNazvu::NazevZnaceniPesi, 1, "Red");
  nazvy.NastavNazev(TTabulkaNazvu::NazevZnaceniLyze, 9, "Ski touring");
  const QList<TPolozkaVlastnosti> polozky = PolozkyVlastnosti(nazvy);
  // Class 3 sits at entry 3, hiking marking 1 at 10 + 1 = 11 and ski marking 9 at 22 + 9 = 31.
  EXPECT_EQ(polozky[3].Titulek, "Cart track");
  EXPECT_EQ(polozky[11].Titulek, "Red");
  EXPECT_EQ(polozky[31].Titulek, "Ski touring");
}

TEST(VlastnostiCest, MarkingGoesIntoTheListInAscendingOrderWithoutRepeats) {
  struct Case {
    std::vector<qint32> seznam;
    qint32 hodnota;
    std::vector<qint32> vysledek;
  };
  // Covers an empty list, insertion at the front, in the middle and at the end, and a value that
  // is already there, both alone and as the last one.
  const Case cases[] = {
      {{}, 3, {3}},           {{5}, 3, {3, 5}},       {{3}, 3, {3}},
      {{1, 5}, 3, {1, 3, 5}}, {{1, 2}, 7, {1, 2, 7}}, {{1, 3, 5}, 5, {1, 3, 5}},
  };
  for (const auto& c : cases) {
    TZnaceni seznam;
    NastavSeznam(seznam, c.seznam);
    PridejZnaceni(seznam, c.hodnota);
    EXPECT_EQ(Hodnoty(seznam), c.vysledek) << c.hodnota;
  }
}

// A case gives the state of the three paths before and after, the steps of the route and the
// return value expected. Values left out are zero or empty, and Nastav writes them too, so {} is a
// path of class 0 and not of the class that Postav gave it.
TEST(VlastnostiCest, EveryPathOfTheRouteTakesTheProperty) {
  struct Case {
    const char* nazev;
    std::vector<TStav> pred;  // paths 10, 11, 12
    TKroky kroky;
    TVlastnostiCest vlastnosti;
    // Expected return value: true as soon as one path ends up different, even if only its main
    // value moved.
    bool zmena;
    std::vector<TStav> po;
  };
  // Marking entries are added to the list and the main value becomes the smallest one listed.
  // Entry 13 is hiking marking 3, so {5} with main 5 turns into {3, 5} with main 3; entry 21 is
  // marking 11, so {2, 4} with main 4 turns into {2, 4, 11} with main 2. VlastnostLyze is the
  // unknown ski marking and empties the ski list instead. Texts are joined with a space, once for
  // each pass over the path: "7" plus "8" on a path walked twice gives "7 8 8".
  const Case cases[] = {
      {"a path class",
       {{.typ = 1}, {.typ = 4}, {.typ = 4}},
       CelaRada,
       Vlastnost(4),
       true,
       {{.typ = 4}, {.typ = 4}, {.typ = 4}}},
      {"the unknown path class",
       {{.typ = 1}, {.typ = 0}, {.typ = 10}},
       CelaRada,
       Vlastnost(0),
       true,
       {{}, {}, {}}},
      {"a hiking marking joins the lists in order and leads them",
       {{.pesi = {5}, .hlavniPesi = 5}, {.pesi = {3}, .hlavniPesi = 3}, {}},
       CelaRada,
       Vlastnost(13),
       true,
       {{.pesi = {3, 5}, .hlavniPesi = 3},
        {.pesi = {3}, .hlavniPesi = 3},
        {.pesi = {3}, .hlavniPesi = 3}}},
      {"a hiking marking above the others leaves the smallest the main value",
       {{.pesi = {1}, .hlavniPesi = 1}, {.pesi = {2, 4}, .hlavniPesi = 4}, {}},
       CelaRada,
       Vlastnost(21),
       true,
       {{.pesi = {1, 11}, .hlavniPesi = 1},
        {.pesi = {2, 4, 11}, .hlavniPesi = 2},
        {.pesi = {11}, .hlavniPesi = 11}}},
      {"a ski marking",
       {{.lyze = {6}, .hlavniLyze = 6}, {}, {.lyze = {1, 6}, .hlavniLyze = 1}},
       CelaRada,
       Vlastnost(27),
       true,
       {{.lyze = {5, 6}, .hlavniLyze = 5},
        {.lyze = {5}, .hlavniLyze = 5},
        {.lyze = {1, 5, 6}, .hlavniLyze = 1}}},
      {"the unknown ski marking takes the ski markings off",
       {{.pesi = {2}, .hlavniPesi = 2, .lyze = {6}, .hlavniLyze = 6},
        {.lyze = {1, 3}, .hlavniLyze = 1},
        {}},
       CelaRada,
       Vlastnost(VlastnostLyze),
       true,
       {{.pesi = {2}, .hlavniPesi = 2}, {}, {}}},
      {"only texts: classes and markings stay, the texts are appended",
       {{.typ = 2, .pesi = {1}, .hlavniPesi = 1, .oznaceni = "5", .poznamka = "brod"},
        {.typ = 3, .oznaceni = "", .poznamka = ""},
        {}},
       CelaRada,
       Vlastnost(-1, "12a", "les"),
       true,
       {{.typ = 2, .pesi = {1}, .hlavniPesi = 1, .oznaceni = "5 12a", .poznamka = "brod les"},
        {.typ = 3, .oznaceni = "12a", .poznamka = "les"},
        {.oznaceni = "12a", .poznamka = "les"}}},
      {"a property and a text together",
       {{}, {}, {}},
       CelaRada,
       Vlastnost(2, "", "pozor"),
       true,
       {{.typ = 2, .poznamka = "pozor"},
        {.typ = 2, .poznamka = "pozor"},
        {.typ = 2, .poznamka = "pozor"}}},
      {"a path walked twice gets the texts twice",
       {{.oznaceni = "7"}, {}, {}},
       {{10, 2}, {10, 1}},
       Vlastnost(-1, "8"),
       true,
       {{.oznaceni = "7 8 8"}, {}, {}}},
      {"paths off the route stay as they were",
       {{}, {}, {}},
       {{10, 2}},
       Vlastnost(5, "1"),
       true,
       {{.typ = 5, .oznaceni = "1"}, {}, {}}},
      {"a path the area no longer has is passed over",
       {{}, {}, {}},
       {{10, 2}, {-1, 3}, {12, 4}},
       Vlastnost(23),
       true,
       {{.lyze = {1}, .hlavniLyze = 1}, {}, {.lyze = {1}, .hlavniLyze = 1}}},
      {"control characters of the texts are dropped",
       {{.poznamka = "a"}, {}, {}},
       {{10, 2}},
       Vlastnost(-1,
                 "\x01"
                 "9",
                 "b\x02\x03"
                 "c"),
       true,
       {{.oznaceni = "9", .poznamka = "a bc"}, {}, {}}},
      {"what the paths have already is no change",
       {{.typ = 3, .pesi = {2, 4}, .hlavniPesi = 2}, {.typ = 3, .pesi = {4}, .hlavniPesi = 4}, {}},
       {{10, 2}, {11, 3}},
       Vlastnost(14),
       false,
       {{.typ = 3, .pesi = {2, 4}, .hlavniPesi = 2}, {.typ = 3, .pesi = {4}, .hlavniPesi = 4}, {}}},
      {"a marking already listed that is not yet the main value",
       {{.pesi = {2, 4}, .hlavniPesi = 4}, {}, {}},
       {{10, 2}},
       Vlastnost(14),
       true,
       {{.pesi = {2, 4}, .hlavniPesi = 2}, {}, {}}},
      {"no entry and no text",
       {{.typ = 1}, {}, {}},
       CelaRada,
       Vlastnost(-1),
       false,
       {{.typ = 1}, {}, {}}},
  };
  // Each case gets an area of its own, so texts appended by one case cannot reach the next.
  for (const auto& c : cases) {
    const auto o = Rada();
    const QList<THrana*> hrany = Prvky(o->Hrany);
    // Must come before the edit and relies on the storage order 10, 11, 12; the state at index 0
    // goes to path 10.
    for (size_t i = 0; i < c.pred.size(); ++i) Nastav(*hrany[qsizetype(i)], c.pred[i]);
    const auto trasa = Trasa(*o, c.kroky);
    // The progress bar is optional, so null is passed with a share of 0.
    EXPECT_EQ(NastavVlastnostiCest(*trasa, c.vlastnosti, nullptr, 0), c.zmena) << c.nazev;
    // Compares all three paths, including those that the route does not use.
    EXPECT_EQ(Stavy(*o), c.po) << c.nazev;
  }
}

// The bar stands at 10 and the edit has a share of 30 for three paths, so each path moves it by
// 10: 20, 30, 40.
TEST(VlastnostiCest, BarMovesByItsShareOverThePaths) {
  const auto o = Rada();
  const auto trasa = Trasa(*o, CelaRada);
  TZaznamPrubehu prubeh(10);
  NastavVlastnostiCest(*trasa, Vlastnost(1), &prubeh, 30);
  EXPECT_EQ(prubeh.Hodnoty, (QList<int>{20, 30, 40}));
}

TEST(VlastnostiCest, AreaIsMarkedChangedOnlyWhenAPathChanged) {
  struct Case {
    const char* nazev;
    TVlastnostiCest vlastnosti;
    bool zmena;
  };
  // Postav gives the paths class 10, so entry 10 changes nothing while entry 7 does.
  const Case cases[] = {
      {"a new class", Vlastnost(7), true},
      {"the class the paths have", Vlastnost(10), false},
      {"a text", Vlastnost(-1, "", "x"), true},
  };
  for (const auto& c : cases) {
    const auto o = Rada();
    const auto trasa = Trasa(*o, CelaRada);
    // Taken after the area and the route are built, so only the edit can account for a different
    // revision.
    const quint64 revize = o->RevizeSite();
    EXPECT_EQ(ZmenCestyTrasy(*o, *trasa, c.vlastnosti, nullptr, 0), c.zmena) << c.nazev;
    EXPECT_EQ(o->Zmenena, c.zmena) << c.nazev;
    // The route search's copy of the network must see the new class or markings.
    EXPECT_EQ(o->RevizeSite() != revize, c.zmena) << c.nazev;
    // A change leaves one cached leg for each of the three paths; an edit without effect must
    // leave the cache empty.
    EXPECT_EQ(o->Useky->Pocet(), c.zmena ? 3 : 0) << c.nazev;
  }
}

// The route goes 1-2-3-2-1 while the leg from 2 to 3 is cached beforehand. It must stay the only
// one of its kind and keep its place at the front, and the other three follow in walking order.
// Direction counts: 3 to 2 is a leg of its own although it uses the same path 11.
TEST(VlastnostiCest, LegsAlreadyCachedAreNotKeptTwice) {
  const auto o = Rada();
  const auto trasa = Trasa(*o, {{10, 2}, {11, 3}, {11, 2}, {10, 1}});
  // Handed over to the area's cache by Pridej below, so it is not deleted here.
  auto* usek = new TTrasa;
  usek->Zacni(o->Uzly.Najdi(2));
  usek->PridejHranu(o->Hrany.Najdi(11), o->Uzly.Najdi(3));
  o->Useky->Pridej(usek);
  ASSERT_TRUE(ZmenCestyTrasy(*o, *trasa, Vlastnost(8), nullptr, 0));
  std::vector<std::pair<qint32, qint32>> konce;
  // The list keeps the position of the walk itself, so the loop body must not start another walk
  // over it.
  for (TTrasa* r = o->Useky->Prvni(); r; r = o->Useky->Dalsi())
    konce.emplace_back(r->Uzly->Prvni()->Id, r->Uzly->Posledni()->Id);
  EXPECT_EQ(konce, (std::vector<std::pair<qint32, qint32>>{{2, 3}, {1, 2}, {3, 2}, {2, 1}}));
}

bool MaZnaceni(const THrana& h, qint32 rodina, qint32 hodnota) {
  const TZnaceni& seznam = *h.SeznamZnaceni(rodina);
  // The test for the value comes first, so first() is not reached on an empty list. The lists are
  // ascending, which makes the first value the one that has to be the main value.
  return seznam.contains(hodnota) && h.Znaceni(rodina) == seznam.first();
}

// Over the stored routes of sample area 110, opened as the program opens them (every place of
// the route a key place) and searched between their first and last places: each kind of property
// reaches exactly the route's paths, the route keeps the very same path objects, and searching
// the route again over its key places gives those same paths although the new class or
// markings would no longer pass the search's filter.
TEST(VlastnostiCest, SampleRoutesKeepTheirPathsAndSearchAgainTheSame) {
  struct Case {
    const char* nazev;
    TVlastnostiCest vlastnosti;
    bool koncova;  // key places are the route's ends, else every place of it
    std::function<bool(const THrana&)> ma;  // the path has the property
  };
  const auto motorway = [](const THrana& h) { return h.TypCesty == 8; };
  // Taking the ski markings off has to clear both places where they are kept, the main value and
  // the list.
  const auto bezLyzi = [](const THrana& h) {
    return h.Znaceni(RodinaLyze) == 0 && h.SeznamZnaceni(RodinaLyze)->isEmpty();
  };
  // Entry 12 is hiking marking 12 - 10 = 2 and entry 24 is ski marking 24 - 22 = 2. Texts are
  // checked by their end because the edit appends to what a path already has.
  const Case cases[] = {
      {"motorway class, opened", Vlastnost(8), false, motorway},
      {"motorway class, searched", Vlastnost(8), true, motorway},
      {"hiking marking, opened", Vlastnost(12), false,
       [](const THrana& h) { return MaZnaceni(h, RodinaPesi, 2); }},
      {"ski marking off, opened", Vlastnost(VlastnostLyze), false, bezLyzi},
      {"ski marking off, searched", Vlastnost(VlastnostLyze), true, bezLyzi},
      {"ski marking, opened", Vlastnost(24), false,
       [](const THrana& h) { return MaZnaceni(h, RodinaLyze, 2); }},
      {"designation and note, opened", Vlastnost(-1, "99", "upraveno"), false,
       [](const THrana& h) {
         return h.Oznaceni.Hodnota().endsWith("99") && h.Poznamka.Hodnota().endsWith("upraveno");
       }},
  };
  // Unmarked paths pass, motorways do not.
  TFiltrHledani volny = TFiltrHledani::Vychozi();
  volny.PouzeZnacene = false;
  for (const auto& c : cases) {
    // Read again for each case, but shared by the routes within it, so a path common to two routes
    // may already have the property when the second one is edited.
    const std::unique_ptr<TOblast> o = NactiVzor("110");
    ASSERT_TRUE(o);
    ASSERT_GE(o->Trasy->Pocet(), 1);
    int zmenenych = 0;
    for (TTrasa* ulozena : Prvky(*o->Trasy)) {
      SCOPED_TRACE(std::string(c.nazev) + ", " + ulozena->Jmeno.toStdString());
      // Drops the legs left by the previous route, so that they cannot answer the first search of
      // this one.
      o->Useky->SmazVse();
      QList<TUzel*> klicova = ulozena->VsechnyUzly();
      if (c.koncova) klicova = {klicova.first(), klicova.last()};
      // The route as the main window holds it: searched, or a deep copy of the stored one.
      std::unique_ptr<TTrasa> trasa(c.koncova ? HledejPres(*o, klicova, volny)
                                              : ulozena->Kopie(true));
      ASSERT_TRUE(trasa);
      // Kept as pointers: the later comparisons ask for the same path objects in the same order,
      // not merely for equal values.
      const QList<THrana*> hrany = trasa->VsechnyHrany();
      const QSet<THrana*> vTrase(hrany.begin(), hrany.end());
      // Snapshots of the paths off the route, taken before the edit to show afterwards that it did
      // not touch them.
      std::map<THrana*, TStav> mimo;
      for (THrana* h : Prvky(o->Hrany))
        if (!vTrase.contains(h)) mimo[h] = Stav(*h);
      // Has to be worked out before the edit: a change is expected if at least one path of the
      // route still lacks the property.
      const bool zmena =
          std::any_of(hrany.begin(), hrany.end(), [&](THrana* h) { return !c.ma(*h); });

      EXPECT_EQ(ZmenCestyTrasy(*o, *trasa, c.vlastnosti, nullptr, 100), zmena);
      EXPECT_EQ(o->Zmenena, zmena);
      // Cleared by hand so that the next route's check sees only its own edit.
      o->Zmenena = false;
      EXPECT_EQ(trasa->VsechnyHrany(), hrany);
      for (THrana* h : hrany) EXPECT_TRUE(c.ma(*h)) << h->Id;
      for (const auto& [h, stav] : mimo) EXPECT_EQ(Stav(*h), stav) << h->Id;
      // An edit without effect caches no legs, so there is nothing to search again.
      if (!zmena) continue;
      ++zmenenych;

      // The cached legs must not be cleared between the edit and this search, because the edited
      // paths may no longer pass the filter.
      const std::unique_ptr<TTrasa> znovu(HledejPres(*o, klicova, volny));
      ASSERT_TRUE(znovu);
      EXPECT_EQ(znovu->VsechnyHrany(), hrany);
      EXPECT_EQ(znovu->VsechnyUzly(), trasa->VsechnyUzly());
    }
    // Keeps the case from passing emptily: at least one stored route must really have been changed
    // and searched again.
    EXPECT_GE(zmenenych, 1) << c.nazev;
  }
}

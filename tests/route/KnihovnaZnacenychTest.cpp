/*
 * Checks how path designations are split into trail numbers and names, how KnihovnaZnacenych joins
 * paths of one token into routes, and how OtevriZnacenouTrasu turns a chosen one into a route.
 * Small networks are built by Sit and the resulting library is flattened by Znacene into plain
 * values that can be compared and printed. The last test runs the same functions over a sample
 * area, where it checks rules that must hold for any network instead of fixed routes.
 */
#include "route/KnihovnaZnacenych.h"

#include <gtest/gtest.h>

#include <QSet>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/Prvky.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "tests/route/SitHledani.h"
#include "tests/route/VzorovaOblast.h"

namespace {

// A library route as the tests compare it.
struct TZnacena {
  std::string jmeno;
  std::string poznamka;
  std::vector<qint32> mista;
  std::vector<qint32> cesty;
  // Compares the ids in order, so a route listed from its other end is a different one.
  bool operator==(const TZnacena&) const = default;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of TZnacena;
// without it a failed comparison would show raw bytes.
void PrintTo(const TZnacena& z, std::ostream* os) {
  *os << "{" << z.jmeno << " \"" << z.poznamka << "\" places";
  for (qint32 m : z.mista) *os << " " << m;
  *os << ", paths";
  for (qint32 c : z.cesty) *os << " " << c;
  *os << "}";
}

// Keeps the library's order, so the comparisons also fix the order in which the routes come.
std::vector<TZnacena> Znacene(TUkazateleNaTrasy& knihovna) {
  std::vector<TZnacena> trasy;
  for (TTrasa* t : Prvky(knihovna))
    trasy.push_back(
        {t->Jmeno.toStdString(), t->Text.Hodnota().toStdString(), IdyMist(t), IdyCest(t)});
  return trasy;
}

// Places named P and their id, paths given their designations by id.
std::unique_ptr<TOblast> Sit(std::vector<TMistoSite> mista, std::vector<TCestaSite> cesty,
                             const std::map<qint32, const char*>& oznaceni) {
  auto o = Postav({std::move(mista), std::move(cesty)});
  // The names make a route's text readable as ids, as in "P4 -> P1".
  for (TUzel* u : Prvky(o->Uzly)) u->Jmeno = QStringLiteral("P%1").arg(u->Id);
  // The id has to be one of the given paths, because the result of Najdi is used unchecked. Paths
  // left out of the map keep the designation they were built with.
  for (const auto& [id, text] : oznaceni) o->Hrany.Najdi(id)->Oznaceni = QString::fromUtf8(text);
  return o;
}

}  // namespace

TEST(KnihovnaZnacenych, DesignationsSplitIntoTrailTokens) {
  struct Case {
    const char* oznaceni;
    QStringList tokeny;
  };
  // Spaces at either end or doubled between numbers yield no empty tokens: "5  7" gives 5 and 7. A
  // name of longer words stays whole, including a double space inside it, while single letters
  // such as "a b" come apart.
  const Case cases[] = {
      {"", {}},
      {"7", {"7"}},
      {"5 12a", {"5", "12a"}},
      {"4001 4123", {"4001", "4123"}},
      {"Jizerská magistrála", {"Jizerská magistrála"}},
      {"Magistrála 12", {"Magistrála", "12"}},
      {"Stezka 3 Modrá", {"Stezka", "3", "Modrá"}},
      {"a b", {"a", "b"}},
      {"E3 x", {"E3", "x"}},
      {"5  7", {"5", "7"}},
      {" 5", {"5"}},
      {"5 ", {"5"}},
      {"5  ", {"5"}},
      {"Okruh ", {"Okruh"}},
      {" ", {}},
      {"   ", {}},
      {"Dlouhá  cesta", {"Dlouhá  cesta"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TokenyOznaceni(QString::fromUtf8(c.oznaceni)), c.tokeny) << c.oznaceni;
  }
}

TEST(KnihovnaZnacenych, EveryTrailBecomesOneRouteFromEndToEnd) {
  struct Case {
    const char* nazev;
    std::vector<TMistoSite> mista;
    std::vector<TCestaSite> cesty;
    std::map<qint32, const char*> oznaceni;
    std::vector<TZnacena> trasy;
  };
  // Shared by all the cases; places that no designated path touches must simply give no route.
  const std::vector<TMistoSite> sest = {{1}, {2}, {3}, {4}, {5}, {6}};
  // Routes come in the order of the paths that first call for them. In the first case path 10 runs
  // from P1 to P2, trail 7 goes on past its end B to P4, and the route is listed from there back
  // to P1. The order of numbers within a designation does not matter to a trail: "7 12" and "12 7"
  // both belong to 12.
  const Case cases[] = {
      {"a chain of 7, 7 12 and 12 7",
       sest,
       {{10, 1, 2}, {11, 2, 3}, {12, 3, 4}},
       {{10, "7"}, {11, "7 12"}, {12, "12 7"}},
       {{"7", "P4 -> P1", {4, 3, 2, 1}, {12, 11, 10}}, {"12", "P4 -> P2", {4, 3, 2}, {12, 11}}}},
      {"a trail reaching past end A of the first path named",
       sest,
       {{10, 2, 3}, {11, 1, 2}, {12, 3, 4}},
       {{10, "3"}, {11, "3"}, {12, "3"}},
       {{"3", "P4 -> P1", {4, 3, 2, 1}, {12, 10, 11}}}},
      {"an empty designation gives no token",
       sest,
       {{10, 1, 2}, {11, 2, 3}},
       {{11, "4"}},
       {{"4", "P3 -> P2", {3, 2}, {11}}}},
      {"a number inside a longer token is another trail",
       sest,
       {{10, 1, 2}, {11, 2, 3}, {12, 3, 4}},
       {{10, "1"}, {11, "12"}, {12, "1"}},
       {{"1", "P2 -> P1", {2, 1}, {10}},
        {"12", "P3 -> P2", {3, 2}, {11}},
        {"1", "P4 -> P3", {4, 3}, {12}}}},
      {"a trail name of several words, whose words are trails of their own",
       sest,
       {{10, 1, 2}, {11, 2, 3}, {12, 3, 4}},
       {{10, "Jizerská magistrála"}, {11, "Jizerská magistrála 5"}, {12, "magistrála"}},
       {{"Jizerská magistrála", "P3 -> P1", {3, 2, 1}, {11, 10}},
        {"5", "P3 -> P2", {3, 2}, {11}},
        {"magistrála", "P4 -> P1", {4, 3, 2, 1}, {12, 11, 10}}}},
      {"a circle is one route, from any of its paths",
       sest,
       {{10, 1, 2}, {11, 2, 3}, {12, 3, 4}, {13, 4, 1}},
       {{10, "8"}, {11, "8"}, {12, "8"}, {13, "8"}},
       {{"8", "P1 -> P1", {1, 4, 3, 2, 1}, {13, 12, 11, 10}}}},
      {"two trails of one number without a common end",
       sest,
       {{10, 1, 2}, {11, 2, 3}, {12, 4, 5}, {13, 5, 6}},
       {{10, "2"}, {11, "2"}, {12, "2"}, {13, "2"}},
       {{"2", "P3 -> P1", {3, 2, 1}, {11, 10}}, {"2", "P6 -> P4", {6, 5, 4}, {13, 12}}}},
      {"a circle beside a trail of the same number",
       sest,
       {{10, 5, 6}, {11, 1, 2}, {12, 2, 3}, {13, 3, 1}},
       {{10, "9"}, {11, "9"}, {12, "9"}, {13, "9"}},
       {{"9", "P6 -> P5", {6, 5}, {10}}, {"9", "P1 -> P1", {1, 3, 2, 1}, {13, 12, 11}}}},
      {"a fork: each branch's end makes a route, along the fork place's first path",
       sest,
       {{10, 1, 2}, {11, 2, 3}, {12, 2, 4}},
       {{10, "6"}, {11, "6"}, {12, "6"}},
       {{"6", "P3 -> P1", {3, 2, 1}, {11, 10}}, {"6", "P4 -> P1", {4, 2, 1}, {12, 10}}}},
  };
  for (const auto& c : cases) {
    const auto o = Sit(c.mista, c.cesty, c.oznaceni);
    const std::unique_ptr<TUkazateleNaTrasy> knihovna = KnihovnaZnacenych(*o);
    EXPECT_EQ(Znacene(*knihovna), c.trasy) << c.nazev;
    // These values hold for all routes whatever the trail's shape, so they are checked apart from
    // the table.
    for (TTrasa* t : Prvky(*knihovna)) {
      EXPECT_EQ(t->Id, -1) << c.nazev;
      EXPECT_EQ(t->Narocnost, 0) << c.nazev;
      EXPECT_EQ(t->TypTrasy, 0) << c.nazev;
      EXPECT_TRUE(t->Kompletni) << c.nazev;
    }
  }
}

TEST(KnihovnaZnacenych, ChosenTrailOpensAsACopyAndTheLibraryGoes) {
  struct Case {
    const char* nazev;
    int vyber;  // index of the library route chosen, -1 for cancelling
    std::vector<qint32> mista;
  };
  const Case cases[] = {
      {"the first trail", 0, {4, 3, 2, 1}},
      {"the second trail", 1, {4, 3, 2}},
      {"cancelled", -1, {}},
  };
  for (const auto& c : cases) {
    const auto o = Sit({{1}, {2}, {3}, {4}}, {{10, 1, 2}, {11, 2, 3}, {12, 3, 4}},
                       {{10, "7"}, {11, "7 12"}, {12, "12 7"}});
    // Kept outside the callback so that the address of the chosen library route can be compared
    // once the call has returned.
    const TTrasa* vybrana = nullptr;
    // The callback stands in for the user's choice: it gets the library and returns one of its
    // routes, or null to cancel. The route that comes back belongs to the caller, hence the
    // unique_ptr.
    const std::unique_ptr<TTrasa> trasa(OtevriZnacenouTrasu(*o, [&](TUkazateleNaTrasy& k) {
      EXPECT_EQ(k.Pocet(), 2) << c.nazev;
      vybrana = c.vyber < 0 ? nullptr : Prvky(k)[c.vyber];
      return const_cast<TTrasa*>(vybrana);
    }));
    EXPECT_EQ(trasa != nullptr, c.vyber >= 0) << c.nazev;
    // After cancelling there is no route to look at.
    if (!trasa) continue;
    // Here vybrana serves as an address alone; it must not be followed, as the library that held
    // it is gone.
    EXPECT_NE(trasa.get(), vybrana) << c.nazev;
    EXPECT_EQ(IdyMist(trasa.get()), c.mista) << c.nazev;
    EXPECT_EQ(trasa->Text, QStringLiteral("P4 -> P%1").arg(c.mista.back())) << c.nazev;
    EXPECT_EQ(trasa->Id, -1) << c.nazev;
    // The paths of this network count 1 each, so four places make a length of 3.
    EXPECT_DOUBLE_EQ(trasa->Delka, double(c.mista.size() - 1)) << c.nazev;
    // The paths have no inner profile points, which leaves one point for each place.
    EXPECT_EQ(trasa->Profil->Pocet(), qint32(c.mista.size())) << c.nazev;
  }
}

// The cycling trail numbers of sample area 110: each route runs over paths that carry its
// number, place after place, starts where no earlier route of its number ends, every path's
// number has its route, and a trail opens as a route over the area's own places and paths.
TEST(KnihovnaZnacenych, SampleAreaTrailsOpenAsRoutes) {
  const std::unique_ptr<TOblast> o = NactiVzor("110");
  ASSERT_TRUE(o);
  const std::unique_ptr<TUkazateleNaTrasy> knihovna = KnihovnaZnacenych(*o);
  ASSERT_GT(knihovna->Pocet(), 3);

  // Collects the tokens of all paths, to be compared at the end with the names of the routes
  // found.
  QSet<QString> cisla;
  for (const THrana* h : Prvky(o->Hrany))
    for (const QString& t : TokenyOznaceni(h->Oznaceni)) cisla.insert(t);
  QSet<QString> jmena;
  // Both ends of the routes already seen, by trail name; it relies on the library being walked in
  // its own order.
  std::map<QString, QList<const TUzel*>> konce;
  for (TTrasa* t : Prvky(*knihovna)) {
    SCOPED_TRACE(t->Jmeno.toStdString());
    jmena.insert(t->Jmeno);
    const QList<TUzel*> uzly = t->VsechnyUzly();
    const QList<THrana*> hrany = t->VsechnyHrany();
    ASSERT_GE(hrany.size(), 1);
    EXPECT_TRUE(t->Kompletni);
    EXPECT_EQ(t->Text, uzly.first()->Nazev() + " -> " + uzly.last()->Nazev());
    // Path i joins places i and i + 1, so there has to be one place more than there are paths.
    for (qsizetype i = 0; i < hrany.size(); ++i) {
      EXPECT_TRUE(TokenyOznaceni(hrany[i]->Oznaceni).contains(t->Jmeno));
      // Compared as sets because a path may be walked from either of its ends.
      EXPECT_EQ(QSet<const TUzel*>({hrany[i]->Uzel(1), hrany[i]->Uzel(2)}),
                QSet<const TUzel*>({uzly[i], uzly[i + 1]}));
      // The same address is required: the route uses the area's own path and not a copy.
      EXPECT_EQ(o->Hrany.Najdi(hrany[i]->Id), hrany[i]);
    }
    // A route starts where no earlier route of its number ends.
    EXPECT_FALSE(konce[t->Jmeno].contains(uzly.first())) << uzly.first()->Nazev().toStdString();
    // Added after the check above, so that a route is measured against earlier ones and not
    // against itself.
    konce[t->Jmeno] << uzly.first() << uzly.last();
  }
  // Equality works both ways: no token is left without a route, and no route bears a name that is
  // on no path.
  EXPECT_EQ(jmena, cisla);

  // The route with the most paths is taken, the first one on a tie, so that opening it joins
  // several paths.
  const TTrasa* nejdelsi = nullptr;
  for (TTrasa* t : Prvky(*knihovna))
    if (!nejdelsi || t->Hrany->Pocet() > nejdelsi->Hrany->Pocet()) nejdelsi = t;
  // nejdelsi belongs to knihovna, whereas the callback is handed the library of this call, so the
  // route is looked up by name and text instead of by address.
  const std::unique_ptr<TTrasa> trasa(OtevriZnacenouTrasu(*o, [&](TUkazateleNaTrasy& k) {
    for (TTrasa* t : Prvky(k))
      if (t->Jmeno == nejdelsi->Jmeno && t->Text == nejdelsi->Text) return t;
    // The cast gives both returns the type TTrasa*; a bare nullptr would make the lambda's return
    // type ambiguous.
    return static_cast<TTrasa*>(nullptr);
  }));
  ASSERT_TRUE(trasa);
  EXPECT_EQ(trasa->Jmeno, nejdelsi->Jmeno);
  EXPECT_GE(trasa->Hrany->Pocet(), 2);
  // The opened route's length must be the sum over its paths; the comparison allows for rounding
  // in the last digits.
  double delka = 0;
  for (const THrana* h : trasa->VsechnyHrany()) delka += h->Delka;
  EXPECT_DOUBLE_EQ(trasa->Delka, delka);
  EXPECT_TRUE(trasa->Kompletni);
}

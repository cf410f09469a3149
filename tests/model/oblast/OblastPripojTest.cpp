/*
 * Checks Pripoj, which joins a neighbouring area to the open one along their common seam. It trims
 * both sides, lets seam places of the open area stand for their counterparts, raises ids into a
 * range for each area, and takes over links, media and the box. The helpers reduce an area to
 * sorted lists of ids, path ends and point counts, so a whole network can be compared at once. The
 * list of joined areas passes from one join to the next, and a refused join has to leave it and
 * both areas as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "model/Prvky.h"
#include "model/UkazateleNaUzly.h"
#include "tests/model/SousedniOblasti.h"
#include "tests/model/TrasyPomucky.h"

namespace {

// A raised id is the area number times 100000 plus the old id: place 14 of 111 becomes 11100014.
// The old id must therefore lie below 100000, or it would run into the next area's range.
constexpr qint32 Z = 11000000;  // the range of 110's ids after the join
constexpr qint32 V = 11100000;  // of 111's
constexpr qint32 S = 11200000;  // of 112's

struct TCesta {
  qint32 id, a, b;
  bool operator==(const TCesta&) const = default;
};

// Holds the number of points and not their positions, which is enough to tell a cut line from a
// whole one.
struct TObjekt {
  qint32 id, bodu;
  bool operator==(const TObjekt&) const = default;
};

std::vector<qint32> Mista(TOblast& o) {
  std::vector<qint32> idy;
  for (const TUzel* u : Prvky(o.Uzly)) idy.push_back(u->Id);
  // Places are stored in the order of their names, so they are sorted by id here to compare with
  // the expected lists.
  std::sort(idy.begin(), idy.end());
  return idy;
}

// Linked: each end place carries the end id and lists the path once.
std::vector<TCesta> Cesty(TOblast& o) {
  std::vector<TCesta> cesty;
  for (THrana* h : Prvky(o.Hrany)) {
    cesty.push_back({h->Id, h->IdUzluA, h->IdUzluB});
    for (qint32 konec = 1; konec <= 2; ++konec) {
      const TUzel* u = h->Uzel(konec);
      // The area must be linked before Cesty is called, also when it serves for a snapshot before
      // a join. A missing end place is reported here, and the test of u in the loop below keeps it
      // from being dereferenced.
      EXPECT_TRUE(u && u->Id == (konec == 1 ? h->IdUzluA : h->IdUzluB)) << h->Id;
      int kolikrat = 0;
      for (qint32 i = 1; u && i <= u->PocetHran(); ++i) kolikrat += u->Hrana(i) == h;
      EXPECT_EQ(kolikrat, 1) << h->Id;
    }
  }
  std::sort(cesty.begin(), cesty.end(), [](auto& x, auto& y) { return x.id < y.id; });
  return cesty;
}

std::vector<TObjekt> Objekty(TOblast& o) {
  std::vector<TObjekt> objekty;
  for (const TEntita* e : Prvky(o.Entity)) objekty.push_back({e->Id, e->Body->Pocet()});
  std::sort(objekty.begin(), objekty.end(), [](auto& x, auto& y) { return x.id < y.id; });
  return objekty;
}

QString Seznam(const QList<qint32>& idy) {
  QStringList texty;
  for (qint32 id : idy) texty.append(QString::number(id));
  return texty.join(u',');
}

}  // namespace

TEST(TOblastPripoj, JoinCutsBothSidesAtTheSeamAndMergesTheNetworks) {
  struct Case {
    const char* nazev;
    // Changes the areas before the join; may give a current route of the open area.
    std::function<TTrasa*(TOblast& t, TOblast& o)> zmena;
    std::vector<qint32> mista;
    std::vector<TCesta> cesty;
    std::vector<TObjekt> objekty;
  };
  // A place with a counterpart across the seam keeps the id from 110: 13 and 16 of 111 merge into
  // Z + 3 and Z + 6, so V + 13 and V + 16 do not appear.
  const std::vector<qint32> mista = {Z + 1, Z + 2, Z + 3, Z + 5, Z + 6, V + 14};
  // 22 along the seam gives way to 111's 42; 24 stays, as 111 has no path along there. 23 goes
  // with Za švem, 43 with Přes šev; 111's paths end at 110's seam places.
  const std::vector<TCesta> cesty = {
      {Z + 20, Z + 1, Z + 2}, {Z + 21, Z + 1, Z + 3},  {Z + 24, Z + 3, Z + 6},
      {Z + 25, Z + 1, Z + 5}, {V + 40, Z + 2, V + 14}, {V + 41, V + 14, Z + 3},
      {V + 42, Z + 2, Z + 3}, {V + 44, Z + 6, V + 14},
  };
  const auto bezZmeny = [](TOblast&, TOblast&) -> TTrasa* { return nullptr; };
  const Case cases[] = {
      {"lines cut at the seam", bezZmeny, mista, cesty, {{Z + 31, 2}, {Z + 32, 3}, {V + 50, 2}}},
      {"lines kept whole without cutting",
       [](TOblast& t, TOblast&) -> TTrasa* {
         // Differs from the link text NaplnZapad gives, 109Z0;111V1;, in the last digit alone,
         // which turns cutting off for the link to 111. Line Z + 31 then keeps 4 points instead of
         // 2, and V + 50 keeps 3 instead of 2.
         t.Spoje.ZTextu("109Z0;111V0;");
         return nullptr;
       },
       mista,
       cesty,
       {{Z + 31, 4}, {Z + 32, 3}, {V + 50, 3}}},
      {"the current route keeps its place beyond the seam",
       [](TOblast& t, TOblast&) {
         // The route runs from place 1 along path 23 to place 4, which lies beyond the seam. Both
         // would go in a plain join, and deleting them would leave the route pointing at nothing.
         return NovaTrasa(t, 1, "Za šev", {1, 23, 4});
       },
       {Z + 1, Z + 2, Z + 3, Z + 4, Z + 5, Z + 6, V + 14},
       [&] {
         // Path 23 goes in after the first two paths because Cesty returns them sorted by id, and
         // the comparison depends on the order.
         std::vector<TCesta> s(cesty.begin(), cesty.begin() + 2);
         s.push_back({Z + 23, Z + 1, Z + 4});
         s.insert(s.end(), cesty.begin() + 2, cesty.end());
         return s;
       }(),
       {{Z + 31, 2}, {Z + 32, 3}, {V + 50, 2}}},
      {"a seam to a place the neighbour lacks leaves the place to this area",
       [](TOblast& t, TOblast&) -> TTrasa* {
         // Area 111 has no place 99, so there is nothing to merge with and place 7 stays as Z + 7.
         PridejMisto(t, 7, "Bez protějšku", 15.0, 50.7)->Svy.ZTextu("111-99;");
         return nullptr;
       },
       {Z + 1, Z + 2, Z + 3, Z + 5, Z + 6, Z + 7, V + 14},
       cesty,
       {{Z + 31, 2}, {Z + 32, 3}, {V + 50, 2}}},
      {"a seam owned by another area is not this link's",
       [](TOblast& t, TOblast&) -> TTrasa* {
         // Sever's seam belongs to 109's joining, so 111's Sever comes as a place of its own;
         // 110's path to Sever along the seam still gives way to 111's.
         (*t.Uzly.Najdi(3)->Svy.begin())->IdVlastnika = 109;
         return nullptr;
       },
       {Z + 1, Z + 2, Z + 3, Z + 5, Z + 6, V + 13, V + 14},
       {{Z + 20, Z + 1, Z + 2},
        {Z + 21, Z + 1, Z + 3},
        {Z + 24, Z + 3, Z + 6},
        {Z + 25, Z + 1, Z + 5},
        {V + 40, Z + 2, V + 14},
        {V + 41, V + 14, V + 13},
        {V + 42, Z + 2, V + 13},
        {V + 44, Z + 6, V + 14}},
       {{Z + 31, 2}, {Z + 32, 3}, {V + 50, 2}}},
  };
  for (const auto& c : cases) {
    TOblast t, o;
    NaplnZapad(t);
    NaplnVychod(o);
    // Owns the route the case made, or null. Declared after the areas, it is destroyed before the
    // places and paths that the route refers to.
    const std::unique_ptr<TTrasa> trasa(c.zmena(t, o));
    QList<qint32> spojene;
    // Starts filled so that the check below proves a successful join clears the message.
    QString chyba = "x";
    ASSERT_TRUE(t.Pripoj(o, spojene, trasa.get(), nullptr, &chyba)) << c.nazev;
    EXPECT_EQ(chyba, QString()) << c.nazev;
    EXPECT_EQ(Mista(t), c.mista) << c.nazev;
    EXPECT_EQ(Cesty(t), c.cesty) << c.nazev;
    EXPECT_EQ(Objekty(t), c.objekty) << c.nazev;
    if (trasa) {
      EXPECT_EQ(Cesta(*trasa), (std::vector<qint32>{Z + 1, Z + 23, Z + 4})) << c.nazev;
    }
  }
}

TEST(TOblastPripoj, JoinRecordsTheJoinedAreasAndTakesOverLinksMediaAndBox) {
  TOblast t, o;
  NaplnZapad(t);
  NaplnVychod(o);
  QList<qint32> spojene;
  // The record starts at 20, so four steps of 5 bring it to 40 and the 50 for linking to 90.
  TZaznamPrubehu prubeh(20);
  ASSERT_TRUE(t.Pripoj(o, spojene, nullptr, &prubeh));

  EXPECT_EQ(Seznam(spojene), "110,111");
  EXPECT_EQ(t.Soubor, "110;111");
  EXPECT_EQ(t.Id, 110);
  // 111's link on to 112 replaces the links between the two.
  EXPECT_EQ(t.Spoje.NaText(), "109Z0;112S1;");
  struct TSpoj {
    qint32 soused, vlastnik;
    double souradnice;
    bool operator==(const TSpoj&) const = default;
  };
  std::vector<TSpoj> spoje;
  for (const auto& s : t.Spoje) spoje.push_back({s->Soused, s->Vlastnik, s->SouradniceSvu});
  // Each link keeps the area that owned it before the join: the one to 112 still belongs to 111,
  // though 110 now holds it.
  EXPECT_EQ(spoje, (std::vector<TSpoj>{{109, 110, 14.0}, {112, 111, 51.0}}));

  EXPECT_EQ(*t.Data, "AAAABBB");
  ASSERT_EQ(t.Media.Pocet(), 2);
  // The open area's media keep their ids, unlike its places and paths. They cannot clash with the
  // joined ones, which start above 11100000.
  EXPECT_EQ(t.Media.Dej(0)->Id, 1);
  EXPECT_EQ(t.Media.Dej(1)->Id, V + 2);
  // The bytes of 111 are appended to the four of 110, so its offsets rise by 4.
  EXPECT_EQ(t.Media.Dej(1)->Offset, 4);
  EXPECT_EQ(t.Media.Dej(1)->Bajty(*t.Data), "BBB");
  const TUzel* vychod = t.Uzly.Najdi(V + 14);
  EXPECT_EQ(vychod->IdMedii, QList<qint32>{V + 2});
  ASSERT_EQ(vychod->Media->Pocet(), 1);
  // Compares pointers: the place has to refer to the item in the area's own table and not to a
  // copy.
  EXPECT_EQ(vychod->Media->Dej(0), t.Media.Dej(1));
  EXPECT_EQ(t.Uzly.Najdi(Z + 1)->Media->Dej(0), t.Media.Dej(0));

  // The corner place takes 111's seam to 112, owned by 111, for a later join of 112.
  EXPECT_EQ(t.Uzly.Najdi(Z + 6)->Svy.NaText(), "111-16;112-7;");
  EXPECT_EQ((*std::next(t.Uzly.Najdi(Z + 6)->Svy.begin()))->IdVlastnika, 111);
  EXPECT_EQ((*t.Uzly.Najdi(Z + 2)->Svy.begin())->IdVlastnika, 110);

  // The box of the places left: Západ to Východ, Jih to Daleko.
  EXPECT_EQ(t.Zapad, 14.5);
  EXPECT_EQ(t.Vychod, 15.5);
  EXPECT_EQ(t.Jih, 50.2);
  EXPECT_EQ(t.Sever, 51.5);

  QStringList jmena;
  for (const TUzel* u : Prvky(t.Uzly)) jmena.append(u->Nazev());
  QStringList serazena = jmena;
  std::stable_sort(serazena.begin(), serazena.end(), [](const QString& a, const QString& b) {
    return TUkazateleNaUzly::PorovnejNazvy(a, b) < 0;
  });
  EXPECT_EQ(jmena, serazena);

  // 5 for each of places, paths, map objects and media, then 50 for linking.
  EXPECT_EQ(prubeh.Pozice(), 90);
  // Progress must not run backwards at any step.
  EXPECT_TRUE(std::is_sorted(prubeh.Hodnoty.begin(), prubeh.Hodnoty.end()));
  EXPECT_TRUE(prubeh.Hodnoty.contains(25));
  EXPECT_TRUE(prubeh.Hodnoty.contains(40));
}

TEST(TOblastPripoj, ThirdAreaJoinsAtTheCornerWhereAllThreeMeet) {
  TOblast t, o, s;
  NaplnZapad(t);
  NaplnVychod(o);
  NaplnSever(s);
  QList<qint32> spojene;
  ASSERT_TRUE(t.Pripoj(o, spojene, nullptr, nullptr));
  // Takes the same list as the first join, so that it knows 110 and 111 are in already and does
  // not raise their ids again.
  ASSERT_TRUE(t.Pripoj(s, spojene, nullptr, nullptr));

  EXPECT_EQ(Seznam(spojene), "110,111,112");
  EXPECT_EQ(t.Soubor, "110;111;112");
  EXPECT_EQ(t.Spoje.NaText(), "109Z0;");
  // Place 7 of 112 is the counterpart named by the seam 112-7 that the corner place took over from
  // 111. It merges into Z + 6, and path 9 of 112 therefore starts there.
  EXPECT_EQ(t.Uzly.Najdi(S + 7), nullptr);
  EXPECT_NE(t.Uzly.Najdi(S + 8), nullptr);
  const THrana* hora = t.Hrany.Najdi(S + 9);
  ASSERT_NE(hora, nullptr);
  EXPECT_EQ(hora->Uzel(1), t.Uzly.Najdi(Z + 6));
  // 110's and 111's ids stay as the first join made them.
  EXPECT_NE(t.Uzly.Najdi(Z + 1), nullptr);
  EXPECT_NE(t.Uzly.Najdi(V + 14), nullptr);
}

TEST(TOblastPripoj, RefusedJoinChangesNeitherArea) {
  struct Case {
    const char* nazev;
    std::function<void(TOblast& t, TOblast& o, QList<qint32>& spojene)> zmena;
    const char* zprava;
  };
  // The ranges are checked for places, path ends, map objects, media items and the media lists of
  // places. Place 100000 of 111 would become 11200000, which is where the ids of 112 begin. The
  // texts are fragments that the message must contain, not whole messages.
  const Case cases[] = {
      {"an area joined already",
       [](TOblast&, TOblast&, QList<qint32>& spojene) {
         spojene = {110, 111};
       },
       "už je připojena"},
      {"the open area itself", [](TOblast&, TOblast& o, QList<qint32>&) { o.Id = 110; },
       "už je připojena"},
      {"an area id of four digits", [](TOblast&, TOblast& o, QList<qint32>&) { o.Id = 1111; },
       "1111"},
      {"an open area without an id", [](TOblast& t, TOblast&, QList<qint32>&) { t.Id = -1; }, "-1"},
      {"a place id beyond the area's range",
       [](TOblast&, TOblast& o, QList<qint32>&) { PridejMisto(o, 100000, "Daleko"); },
       "místo oblasti 111 má číslo 100000"},
      {"a path ending at a negative id",
       [](TOblast&, TOblast& o, QList<qint32>&) { PridejCestu(o, 45, 14, -1); }, "konec cesty 45"},
      {"a map object id beyond the range",
       [](TOblast&, TOblast& o, QList<qint32>&) {
         PridejObjekt(o, 123456, EntitaPlocha, {{15.5, 50.5}});
       },
       "objekt oblasti 111 má číslo 123456"},
      {"a place's media id beyond the range",
       [](TOblast&, TOblast& o, QList<qint32>&) { o.Uzly.Najdi(14)->IdMedii.append(100000); },
       "médium místa 14"},
      {"a media item id beyond the range",
       [](TOblast&, TOblast& o, QList<qint32>&) { o.Media.Dej(0)->Id = -5; }, "médium oblasti"},
      {"the open area's own id beyond its range at the first join",
       [](TOblast& t, TOblast&, QList<qint32>&) { PridejMisto(t, 200000, "Daleko"); },
       "místo oblasti 110 má číslo 200000"},
      {"media offsets beyond 2 GB",
       [](TOblast&, TOblast& o, QList<qint32>&) {
         // The four bytes of 110 come first, so this offset would rise from 2147483645 to
         // 2147483649, above the qint32 limit of 2147483647.
         o.Media.Dej(0)->Offset = std::numeric_limits<qint32>::max() - 2;
       },
       "2 GB"},
  };
  for (const auto& c : cases) {
    TOblast t, o;
    NaplnZapad(t);
    NaplnVychod(o);
    QList<qint32> spojene;
    c.zmena(t, o, spojene);
    // The snapshots are taken after zmena, so they include what the case itself changed and show
    // just the effect of the refused join.
    const QList<qint32> spojenePred = spojene;
    const std::vector<qint32> mistaPred = Mista(t), mistaSouseda = Mista(o);
    const std::vector<TCesta> cestyPred = Cesty(t);
    QString chyba;
    EXPECT_FALSE(t.Pripoj(o, spojene, nullptr, nullptr, &chyba)) << c.nazev;
    EXPECT_TRUE(chyba.contains(QString::fromUtf8(c.zprava)))
        << c.nazev << ": " << chyba.toStdString();
    EXPECT_EQ(spojene, spojenePred) << c.nazev;
    EXPECT_EQ(t.Soubor, "110") << c.nazev;
    EXPECT_EQ(t.Spoje.NaText(), "109Z0;111V1;") << c.nazev;
    EXPECT_EQ(Mista(t), mistaPred) << c.nazev;
    EXPECT_EQ(Cesty(t), cestyPred) << c.nazev;
    EXPECT_EQ(Mista(o), mistaSouseda) << c.nazev;
    EXPECT_EQ(*t.Data, "AAAA") << c.nazev;
  }
}

/*
 * Checks which areas TStat::OtevriTrasu loads when a route file is opened, and when it refuses.
 * The first test saves areas 110 and 111, writes a route file and opens it into a target that is
 * empty or filled by an earlier route, then compares the route, the target and the message. The
 * second joins two saved areas in memory, stores a route across their seam and opens it twice into
 * one target. The areas must be saved before the opening, since the target is filled from their
 * files.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/oblast/Stat.h"
#include "tests/model/SousedniOblasti.h"
#include "tests/model/TrasyPomucky.h"

namespace {

// Holy writes the bytes of TTrasa::UlozDoSouboru alone, so the area has to be told from the file's
// extension, as in trasa.t110; Jediny goes through TOblast::UlozTrasu, which is also given the
// list of areas.
enum TDruhSouboru { Holy, Jediny };

// Areas 110 and 111, alike but for their ids, saved in the area folder; the route files the
// tests open lie in the program folder.
void UlozOblasti() {
  for (const char* nazev : {"110", "111"}) {
    TOblast o;
    NaplnMalouOblast(o);
    o.NastavSoubor(nazev);
    o.Id = QString(nazev).toInt();
    o.Jmeno = nazev;
    o.ZalohovatOblast = false;
    // A failed ASSERT leaves only this helper; the test that called it runs on.
    ASSERT_TRUE(o.Uloz());
  }
}

// The route 12 -7- 40 -8- 50 as a bare route file or as a single-route file naming the areas.
QString UlozTrasu(const char* nazev, TDruhSouboru druh, const char* oblasti = "110") {
  const QString soubor = SlozkaProgramu() + nazev;
  TOblast o;
  NaplnMalouOblast(o);
  const std::unique_ptr<TTrasa> t(NovaTrasa(o, 3, "Okruh", {12, 7, 40, 8, 50}));
  if (druh == Jediny) {
    EXPECT_TRUE(TOblast::UlozTrasu(soubor, *t, oblasti));
  } else {
    QByteArray bajty;
    t->UlozDoSouboru(bajty);
    ZapisSoubor(soubor, bajty);
  }
  return soubor;
}

}  // namespace

TEST(TStat, RouteFileOpensWithTheOneAreaItNeeds) {
  const std::vector<qint32> okruh = {12, 7, 40, 8, 50};
  struct Case {
    const char* nazev;
    const char* soubor;
    TDruhSouboru druh;
    const char* oblasti;        // named by a single-route file
    const char* predtim;        // a bare route file opened into the target before; null for none
    std::vector<qint32> cesta;  // empty: no route
    qint32 idCile;
    const char* chybejici;
    const char* zprava;
  };
  // An idCile of -1 marks a target that nothing was loaded into and goes with 0 places; the other
  // rows expect the 4 places of the small area.
  const Case cases[] = {
      {"bare route file: its area, then its route", "trasa.t110", Holy, "", nullptr, okruh, 110, "",
       ""},
      {"single-route file of one area", "trasa.t", Jediny, "110", nullptr, okruh, 110, "", ""},
      {"the extension in any case", "TRASA.T", Jediny, "110", nullptr, okruh, 110, "", ""},
      {"a target holding the area is not read again", "trasa.t", Jediny, "110", "jina.t110", okruh,
       110, "", ""},
      {"an area not installed: nothing is loaded",
       "trasa.t112",
       Holy,
       "",
       nullptr,
       {},
       -1,
       "112",
       "112"},
      {"an area named twice: refused before loading",
       "trasa.t",
       Jediny,
       "110;110",
       nullptr,
       {},
       -1,
       "",
       "dvakrát"},
      {"a target holding another area: refused",
       "trasa.t110",
       Holy,
       "",
       "jina.t111",
       {},
       111,
       "",
       "do oblastí 111"},
      {"a name that does not end in an area id",
       "trasa.txt",
       Holy,
       "",
       nullptr,
       {},
       -1,
       "",
       "trasa.txt"},
  };
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    UlozOblasti();
    const QString soubor = UlozTrasu(c.soubor, c.druh, c.oblasti);
    TStat stat;
    TOblast cil;
    // The earlier route serves only to fill cil. The caller owns the returned route, so it is
    // deleted at once, while its area stays in the target.
    if (c.predtim) delete stat.OtevriTrasu(UlozTrasu(c.predtim, Holy), cil, nullptr).Trasa;
    const qint32 mist = cil.Uzly.Pocet();

    TZaznamPrubehu prubeh;
    const TOtevrenaTrasa otevrena = stat.OtevriTrasu(soubor, cil, &prubeh);
    // Owned from here on, so a failing ASSERT below does not leak the route.
    const std::unique_ptr<TTrasa> t(otevrena.Trasa);

    ASSERT_EQ(t != nullptr, !c.cesta.empty()) << c.nazev << ": " << otevrena.Zprava.toStdString();
    if (t) {
      EXPECT_EQ(Cesta(*t), c.cesta) << c.nazev;
    }
    EXPECT_EQ(cil.Id, c.idCile) << c.nazev;
    EXPECT_EQ(cil.Uzly.Pocet(), c.idCile == -1 ? 0 : 4) << c.nazev;
    if (c.predtim) {
      EXPECT_EQ(cil.Uzly.Pocet(), mist) << c.nazev;
    }
    EXPECT_EQ(otevrena.Chybejici, QString(c.chybejici)) << c.nazev;
    EXPECT_TRUE(otevrena.Zprava.contains(c.zprava))
        << c.nazev << ": " << otevrena.Zprava.toStdString();
  }
}

TEST(TStat, RouteFileOfJoinedAreasOpensThemJoinedInItsOrder) {
  TSlozkaTestu slozka;
  TOblast zapad, vychod;
  NaplnZapad(zapad);
  NaplnVychod(vychod);
  for (TOblast* o : {&zapad, &vychod}) {
    o->ZalohovatOblast = false;
    ASSERT_TRUE(o->Uloz());
  }
  // Across the seam, with the ids of the joined areas: Západ -20- Jih -40- Východ.
  const std::vector<qint32> cesta = {11000001, 11000020, 11000002, 11100040, 11100014};
  QList<qint32> spojene;
  // Joining changes zapad in memory, so both areas are saved on their own beforehand. The joined
  // ids read as area id times 100000 plus the own id: 110 * 100000 + 1 = 11000001 and 111 * 100000
  // + 14 = 11100014.
  ASSERT_TRUE(zapad.Pripoj(vychod, spojene, nullptr, nullptr));
  const std::unique_ptr<TTrasa> puvodni(
      NovaTrasa(zapad, 3, "Přes šev", {11000001, 11000020, 11000002, 11100040, 11100014}));
  ASSERT_EQ(Cesta(*puvodni), cesta);
  const QString soubor = SlozkaProgramu() + "pres.t";
  ASSERT_TRUE(TOblast::UlozTrasu(soubor, *puvodni, zapad.Soubor));

  TStat stat;
  TOblast cil;
  // The second pass opens the file into a target that already holds both areas; the same 6 places
  // show that they are not added again.
  for (int kolikrat = 1; kolikrat <= 2; ++kolikrat) {
    TZaznamPrubehu prubeh;
    const TOtevrenaTrasa otevrena = stat.OtevriTrasu(soubor, cil, &prubeh);
    const std::unique_ptr<TTrasa> t(otevrena.Trasa);
    ASSERT_NE(t, nullptr) << kolikrat << otevrena.Zprava.toStdString();
    EXPECT_EQ(Cesta(*t), cesta) << kolikrat;
    EXPECT_TRUE(t->Kompletni) << kolikrat;
    EXPECT_EQ(cil.Soubor, "110;111") << kolikrat;
    EXPECT_EQ(cil.Id, 110) << kolikrat;
    // Both areas' places but the seam places that 111 shares with 110.
    EXPECT_EQ(cil.Uzly.Pocet(), 5 + 1) << kolikrat;
    // Compares pointers: the route must refer to the target's own place objects, so cil has to
    // outlive t.
    EXPECT_EQ(t->Uzly->Prvni(), cil.Uzly.Najdi(11000001)) << kolikrat;
  }
}

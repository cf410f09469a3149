/*
 * Joins two bundled sample areas, searches a route from the far west of one to the far east of the
 * other, and checks that it is an unbroken chain crossing the seam. The route is then stored and
 * opened into an empty area, which must load both areas again and give the same way. The sample
 * files have to be copied into the test folder before anything is read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/Prvky.h"
#include "model/SevOblasti.h"
#include "model/oblast/Stat.h"
#include "route/FiltrHledani.h"
#include "tests/model/TrasyPomucky.h"
#include "tests/model/VzoroveOblasti.h"

namespace {

// Every path class, marked or not.
TFiltrHledani VsechnyCesty() {
  TFiltrHledani filtr = TFiltrHledani::Vychozi();
  filtr.Typy.fill(1);
  filtr.PouzeZnacene = false;
  return filtr;
}

// The place of that area's range farthest west (or east) that some path reaches.
TUzel* Krajni(TOblast& o, qint32 oblast, bool naZapad) {
  // Stays null when no place qualifies; of places at equal longitude the first listed is kept.
  TUzel* krajni = nullptr;
  for (TUzel* u : Prvky(o.Uzly)) {
    // A place without paths could be neither the start nor the end of a route.
    if (!JeIdOblasti(u->Id, oblast) || u->PocetHran() == 0) continue;
    if (!krajni || (naZapad ? u->Delka < krajni->Delka : u->Delka > krajni->Delka)) krajni = u;
  }
  return krajni;
}

bool MaSevDo(const TUzel& u, qint32 oblast) {
  for (const auto& sev : u.Svy)
    if (sev->IdOblasti == oblast) return true;
  return false;
}

}  // namespace

TEST(TrasaPresSev, RouteSearchRunsAcrossTheSeamOfJoinedSampleAreasAndOpensAgain) {
  TSlozkaTestu slozka;
  ZkopirujVzor("110");
  ZkopirujVzor("111");
  const std::unique_ptr<TOblast> t = CtiVzor("110", true);
  {
    // The eastern area is gone after this block, so the search below runs on what the join left in
    // t.
    const std::unique_ptr<TOblast> vychod = CtiVzor("111", false);
    QList<qint32> spojene;
    ASSERT_TRUE(t->Pripoj(*vychod, spojene, nullptr, nullptr));
  }
  TUzel* start = Krajni(*t, 110, true);
  TUzel* cil = Krajni(*t, 111, false);
  ASSERT_TRUE(start && cil);

  TUkazateleNaHrany prime;
  TTrasa* nalezena = t->NajdiTrasu(start, cil, VsechnyCesty(), prime, nullptr, 10);
  ASSERT_NE(nalezena, nullptr);
  // The leg cache keeps it.
  const std::unique_ptr<TTrasa> trasa(nalezena->Kopie(true));
  const QList<TUzel*> uzly = trasa->VsechnyUzly();
  const QList<THrana*> hrany = trasa->VsechnyHrany();
  ASSERT_EQ(uzly.size(), hrany.size() + 1);
  EXPECT_EQ(uzly.first(), start);
  EXPECT_EQ(uzly.last(), cil);
  int naSvu = 0;
  for (qsizetype i = 0; i < hrany.size(); ++i) {
    const THrana* h = hrany[i];
    // A path may be travelled from either end, so both orientations count as a link between
    // neighbouring places.
    EXPECT_TRUE((h->Uzel(1) == uzly[i] && h->Uzel(2) == uzly[i + 1]) ||
                (h->Uzel(2) == uzly[i] && h->Uzel(1) == uzly[i + 1]))
        << i;
    // Counts the steps arriving at a place with a seam to 111; the start itself is not counted.
    naSvu += MaSevDo(*uzly[i + 1], 111);
  }
  EXPECT_GE(naSvu, 1);

  // Stored as a route file of the joined areas, it opens with them again.
  const QString soubor = SlozkaProgramu() + "pres.t";
  ASSERT_TRUE(TOblast::UlozTrasu(soubor, *trasa, t->Soubor));
  TStat stat;
  TOblast znovu;
  const TOtevrenaTrasa otevrena = stat.OtevriTrasu(soubor, znovu, nullptr);
  // Declared after znovu, so the route is released before the area whose places and paths it uses.
  const std::unique_ptr<TTrasa> otevrenaTrasa(otevrena.Trasa);
  ASSERT_NE(otevrenaTrasa, nullptr) << otevrena.Zprava.toStdString();
  EXPECT_TRUE(otevrenaTrasa->Kompletni);
  EXPECT_EQ(Cesta(*otevrenaTrasa), Cesta(*trasa));
  EXPECT_EQ(znovu.Soubor, "110;111");
  EXPECT_EQ(znovu.Uzly.Pocet(), t->Uzly.Pocet());
  EXPECT_EQ(znovu.Hrany.Pocet(), t->Hrany.Pocet());
}

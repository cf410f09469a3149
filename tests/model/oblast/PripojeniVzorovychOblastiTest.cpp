#include <gtest/gtest.h>

#include <memory>

#include "model/Prvky.h"
#include "model/SevOblasti.h"
#include "tests/model/VzoroveOblasti.h"

namespace {

constexpr qint32 Z = 11000000;
constexpr qint32 V = 11100000;

// The place of 110 that a place of 111 is seamed to; -1 when it has no seam to 110.
qint32 ProtejsekV110(const TUzel& u) {
  for (const auto& sev : u.Svy)
    if (sev->IdOblasti == 110) return sev->IdUzlu;
  return -1;
}

qint32 PocetSvu(TOblast& o) {
  qint32 svu = 0;
  for (const TUzel* u : Prvky(o.Uzly)) svu += ProtejsekV110(*u) >= 0;
  return svu;
}

}  // namespace

TEST(PripojeniVzorovychOblasti, EasternSampleAreaJoinsTheWesternOneAtTheirSeam) {
  TSlozkaTestu slozka;
  ZkopirujVzor("110");
  ZkopirujVzor("111");
  const std::unique_ptr<TOblast> zapad = CtiVzor("110", true);
  const std::unique_ptr<TOblast> vychod = CtiVzor("111", false);
  const std::unique_ptr<TOblast> puvodni = CtiVzor("111", false);
  // A line of 111 running west across the seam, and one of 110 running east beyond its own box.
  PridejObjekt(*vychod, 9000, EntitaLinie, {{15.65, 50.65}, {15.58, 50.65}, {15.5, 50.65}});
  PridejObjekt(*zapad, 9000, EntitaLinie, {{15.55, 50.62}, {15.7, 50.62}});
  const qint32 mist = zapad->Uzly.Pocet() + vychod->Uzly.Pocet() - PocetSvu(*vychod);
  const qint32 cest = zapad->Hrany.Pocet() + vychod->Hrany.Pocet();
  const qint32 objektu = zapad->Entity.Pocet() + vychod->Entity.Pocet();
  const qsizetype dat = zapad->Data->size() + vychod->Data->size();
  ASSERT_GE(PocetSvu(*vychod), 10);

  QList<qint32> spojene;
  QString chyba;
  ASSERT_TRUE(zapad->Pripoj(*vychod, spojene, nullptr, nullptr, &chyba)) << chyba.toStdString();
  TOblast& t = *zapad;

  EXPECT_EQ(spojene, (QList<qint32>{110, 111}));
  EXPECT_EQ(t.Soubor, "110;111");
  EXPECT_EQ(t.Spoje.NaText(), "");
  EXPECT_EQ(t.Uzly.Pocet(), mist);
  // 111 brings no paths along the seam, so 110 keeps its own.
  EXPECT_EQ(t.Hrany.Pocet(), cest);
  EXPECT_EQ(t.Entity.Pocet(), objektu);
  EXPECT_EQ(t.Media.Pocet(), 4);
  EXPECT_EQ(t.Data->size(), dat);
  for (const TUzel* u : Prvky(t.Uzly))
    EXPECT_TRUE(JeIdOblasti(u->Id, 110) || JeIdOblasti(u->Id, 111)) << u->Id;
  for (const TEntita* e : Prvky(t.Entity))
    EXPECT_TRUE(JeIdOblasti(e->Id, 110) || JeIdOblasti(e->Id, 111)) << e->Id;

  // Each pair of seam places is 110's place; 111's paths end there.
  for (const TUzel* q : Prvky(puvodni->Uzly)) {
    const qint32 protejsek = ProtejsekV110(*q);
    EXPECT_EQ(t.Uzly.Najdi(V + q->Id) == nullptr, protejsek >= 0) << q->Id;
    if (protejsek >= 0) {
      ASSERT_NE(t.Uzly.Najdi(Z + protejsek), nullptr) << q->Id;
    }
  }
  const auto konec = [&](qint32 id) {
    const qint32 protejsek = ProtejsekV110(*puvodni->Uzly.Najdi(id));
    return protejsek >= 0 ? Z + protejsek : V + id;
  };
  for (const THrana* h : Prvky(puvodni->Hrany)) {
    const THrana* spojena = t.Hrany.Najdi(V + h->Id);
    ASSERT_NE(spojena, nullptr) << h->Id;
    ASSERT_NE(spojena->Uzel(1), nullptr) << h->Id;
    ASSERT_NE(spojena->Uzel(2), nullptr) << h->Id;
    EXPECT_EQ(spojena->Uzel(1)->Id, konec(h->IdUzluA)) << h->Id;
    EXPECT_EQ(spojena->Uzel(2)->Id, konec(h->IdUzluB)) << h->Id;
  }

  // 111's line ends at its first point beyond the seam; 110's stays whole, as what lies beyond
  // an area's own box edge is not its to cut.
  const TEntita* linie111 = t.Entity.Najdi(V + 9000);
  ASSERT_NE(linie111, nullptr);
  ASSERT_EQ(linie111->Body->Pocet(), 2);
  EXPECT_EQ(linie111->Body->BodNa(1)->x, 15.58);
  ASSERT_NE(t.Entity.Najdi(Z + 9000), nullptr);
  EXPECT_EQ(t.Entity.Najdi(Z + 9000)->Body->Pocet(), 2);
}

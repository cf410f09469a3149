/*
 * Checks Prihrej, which merges a saved area file and its media bytes into an area already in
 * memory, raising the incoming ids by 10000. The tests first write the source files to a test
 * folder, then build or read the target, merge, and inspect ids, links, media bytes and order.
 * They also cover a media file that is too short, merges that must be refused without a trace, and
 * a save and reload of two merged sample areas.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <functional>
#include <memory>

#include "model/Data.h"
#include "model/Prvky.h"
#include "model/Texty.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "tests/model/VzoroveOblasti.h"

namespace {

// The area NaplnOblast builds, saved as "110" in the test's area folder.
void UlozPrihravanou() {
  TOblast o;
  NaplnOblast(o);
  o.ZalohovatOblast = false;
  QString chyba;
  // ASSERT_TRUE returns from this helper alone, so after a failed save the calling test still runs
  // on and reports further failures.
  ASSERT_TRUE(o.Uloz(&chyba)) << chyba.toStdString();
}

// A linked area of its own that the merge goes into.
std::unique_ptr<TOblast> Cilova() {
  auto o = std::make_unique<TOblast>();
  o->NastavSoubor("222");
  o->Id = 222;
  PridejMisto(*o, 5, "Pec");
  PridejMisto(*o, 7, "Lysečiny");
  PridejCestu(*o, 1, 5, 7);
  // These seven bytes are the whole of media item 1. Reading them back after a merge shows that
  // the area's own offsets still fit the joined data.
  o->Data = std::make_unique<QByteArray>("VLASTNI");
  PridejMedium(*o, 1, TypText, 0, 7, "vlastni.txt");
  o->Uzly.Najdi(5)->IdMedii = {1};
  o->Propoj(nullptr, 0);
  return o;
}

qint32 Vyskytu(const TUzel& u, const THrana* h) {
  qint32 n = 0;
  // Paths at a place are numbered from 1, and each match adds 1, so a path listed twice gives 2.
  for (qint32 i = 1; i <= u.PocetHran(); ++i) n += u.Hrana(i) == h;
  return n;
}

}  // namespace

TEST(OblastPrihrani, MergedThingsTakeIdsRaisedBy10000AndKeepTheirMediaBytes) {
  TSlozkaTestu slozka;
  UlozPrihravanou();
  const std::unique_ptr<TOblast> o = Cilova();
  const quint64 revize = o->RevizeSite();
  TZaznamPrubehu prubeh;
  QString chyba;
  ASSERT_TRUE(o->Prihrej(&prubeh, 30, &chyba)) << chyba.toStdString();

  EXPECT_TRUE(o->Zmenena);
  EXPECT_NE(o->RevizeSite(), revize);
  // The geocache is not stored in the area file.
  EXPECT_EQ(o->Uzly.Pocet(), 5);
  TUzel* snezka = o->Uzly.Najdi(10001);
  ASSERT_NE(snezka, nullptr);
  EXPECT_EQ(snezka->Jmeno, QString::fromUtf8("Sněžka"));
  // The order of the list is kept while each id is raised, so the winter picture stays first
  // although its id is the higher one.
  EXPECT_EQ(snezka->IdMedii, (QList<qint32>{10004, 10002}));
  ASSERT_EQ(snezka->Media->Pocet(), 2);
  EXPECT_EQ(snezka->Media->Dej(0)->Bajty(*o->Data), "JPEGZIMA");
  EXPECT_EQ(snezka->Media->Dej(1)->Bajty(*o->Data), "TEXT");
  EXPECT_EQ(o->Uzly.Najdi(5)->Media->Dej(0)->Bajty(*o->Data), "VLASTNI");
  EXPECT_EQ(o->Media.Pocet(), 5);

  THrana* cesta = o->Hrany.Najdi(10010);
  ASSERT_NE(cesta, nullptr);
  EXPECT_EQ(cesta->IdUzluA, 10002);
  EXPECT_EQ(cesta->IdUzluB, 10001);
  EXPECT_EQ(cesta->Uzel(2), snezka);
  ASSERT_NE(o->Entity.Najdi(10020), nullptr);
  // Relinking must not list the area's own paths twice.
  THrana* vlastni = o->Hrany.Najdi(1);
  EXPECT_EQ(Vyskytu(*o->Uzly.Najdi(5), vlastni), 1);
  EXPECT_EQ(Vyskytu(*o->Uzly.Najdi(7), vlastni), 1);

  // Still in display-name order.
  QStringList jmena;
  for (const TUzel* u : Prvky(o->Uzly)) jmena << u->Nazev();
  QStringList serazene = jmena;
  std::stable_sort(serazene.begin(), serazene.end(), [](const QString& a, const QString& b) {
    return RazeniTextu().compare(a, b) < 0;
  });
  EXPECT_EQ(jmena, serazene);
  ASSERT_FALSE(prubeh.Hodnoty.isEmpty());
  EXPECT_LE(prubeh.Hodnoty.last(), 30);
}

TEST(OblastPrihrani, ItemsWhoseBytesTheMediaFileLacksAreLeftOut) {
  TSlozkaTestu slozka;
  UlozPrihravanou();
  // Only the winter picture's eight bytes stay.
  ZapisSoubor(SouborOblasti(".dat"), "JPEGZIMATE");
  const std::unique_ptr<TOblast> o = Cilova();
  ASSERT_TRUE(o->Prihrej(nullptr, 30));
  // The area file lists four items, but the ten bytes left hold JPEGZIMA and just two of the four
  // letters of TEXT. One merged item therefore joins the area's own, and the ids of the others
  // leave the places' lists too, so no place refers to a missing item.
  EXPECT_EQ(o->Media.Pocet(), 2);
  const TUzel* snezka = o->Uzly.Najdi(10001);
  EXPECT_EQ(snezka->IdMedii, QList<qint32>{10004});
  ASSERT_EQ(snezka->Media->Pocet(), 1);
  EXPECT_EQ(snezka->Media->Dej(0)->Bajty(*o->Data), "JPEGZIMA");
  EXPECT_TRUE(o->Uzly.Najdi(10003)->IdMedii.isEmpty());
  for (qint32 i = 0; i < o->Media.Pocet(); ++i) EXPECT_TRUE(o->Media.Dej(i)->LeziV(*o->Data));
}

TEST(OblastPrihrani, RefusedMergeLeavesTheAreaAsItWas) {
  struct Case {
    const char* nazev;
    std::function<void(TOblast&)> priprav;
  };
  // The broken file still contains its bad byte after the cut: of 90 bytes, number 45 is
  // overwritten and the last 30 are dropped. The taken ids are ones that the merge would give to
  // an incoming place and an incoming media item.
  const Case cases[] = {
      {"no file", [](TOblast&) { QFile::remove(SouborOblasti(".obl")); }},
      {"broken file",
       [](TOblast&) {
         QByteArray obsah = CtiSoubor(SouborOblasti(".obl"));
         obsah[obsah.size() / 2] = char(9);
         obsah.chop(obsah.size() / 3);
         ZapisSoubor(SouborOblasti(".obl"), obsah);
       }},
      {"id taken", [](TOblast& o) { PridejMisto(o, 10002, "Obsazeno"); }},
      {"media id taken", [](TOblast& o) { PridejMedium(o, 10003, TypText, 0, 1); }},
  };
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    UlozPrihravanou();
    const std::unique_ptr<TOblast> o = Cilova();
    c.priprav(*o);
    // Counted after priprav, because two of the cases add a place or a media item to the target
    // themselves.
    const qint32 mist = o->Uzly.Pocet(), medii = o->Media.Pocet();
    QString chyba;
    EXPECT_FALSE(o->Prihrej(nullptr, 30, &chyba)) << c.nazev;
    EXPECT_FALSE(chyba.isEmpty()) << c.nazev;
    EXPECT_FALSE(o->Zmenena) << c.nazev;
    EXPECT_EQ(o->Uzly.Pocet(), mist) << c.nazev;
    EXPECT_EQ(o->Hrany.Pocet(), 1) << c.nazev;
    EXPECT_EQ(o->Media.Pocet(), medii) << c.nazev;
    EXPECT_EQ(*o->Data, "VLASTNI") << c.nazev;
  }
}

TEST(OblastPrihrani, SampleAreaMergedIntoItsNeighbourSavesAndReadsBackTheSame) {
  TSlozkaTestu slozka;
  ZkopirujVzor("110");
  ZkopirujVzor("111");
  const std::unique_ptr<TOblast> o = CtiVzor("111", true);
  const std::unique_ptr<TOblast> zdroj = CtiVzor("110", true);
  const qint32 mist = o->Uzly.Pocet(), cest = o->Hrany.Pocet(), medii = o->Media.Pocet();
  QString chyba;
  ASSERT_TRUE(o->Prihrej(nullptr, 30, &chyba)) << chyba.toStdString();
  // The counts simply add up: Prihrej keeps places of both areas that lie at the same spot, unlike
  // a join along a seam.
  EXPECT_EQ(o->Uzly.Pocet(), mist + zdroj->Uzly.Pocet());
  EXPECT_EQ(o->Hrany.Pocet(), cest + zdroj->Hrany.Pocet());
  EXPECT_EQ(o->Media.Pocet(), medii + zdroj->Media.Pocet());
  EXPECT_EQ(o->Useky->Pocet(), 0);
  for (qint32 i = 0; i < o->Media.Pocet(); ++i) EXPECT_TRUE(o->Media.Dej(i)->LeziV(*o->Data));

  o->ZalohovatOblast = false;
  ASSERT_TRUE(o->Uloz(&chyba)) << chyba.toStdString();
  // Both files must be read before the second save, which writes to the same names.
  const QByteArray prvni = CtiSoubor(SouborOblasti(".obl", "111"));
  const QByteArray media = CtiSoubor(SouborOblasti(".dat", "111"));
  const std::unique_ptr<TOblast> znovu = CtiVzor("111", true);
  EXPECT_EQ(ZaznamyMist(*znovu), ZaznamyMist(*o));
  const bool stejnaJmena = MaStejnaJmena(*o);
  znovu->ZalohovatOblast = false;
  ASSERT_TRUE(znovu->Uloz(&chyba)) << chyba.toStdString();
  // Places with equal names may change their order among themselves on reading back, so the bytes
  // are compared only when there are none. The size must match either way, since the order of
  // records does not alter it.
  if (!stejnaJmena) {
    EXPECT_EQ(CtiSoubor(SouborOblasti(".obl", "111")), prvni);
  }
  EXPECT_EQ(CtiSoubor(SouborOblasti(".obl", "111")).size(), prvni.size());
  EXPECT_EQ(CtiSoubor(SouborOblasti(".dat", "111")), media);
}

/*
 * Checks that the open area's seams to a chosen neighbour are rebuilt from what the neighbour's
 * saved file says. UlozSouseda writes area 111 to disk, NaplnOtevrenou fills area 110 in memory,
 * and ImportujSvy joins the two; Svy turns the result into text by place id for comparison.
 * Because the neighbour is read from its file, a change to it has to be saved before the import. A
 * repeated run must give the same seams and count, and a failed one must change none.
 */
#include "admin/ImportSvu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>

#include "model/Prvky.h"
#include "model/Svy.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "tests/model/OblastPomucky.h"
#include "tests/model/VzoroveOblasti.h"

namespace {

// Every place's seams by its id, as the area file stores them.
QMap<qint32, QString> Svy(TOblast& o) {
  QMap<qint32, QString> svy;
  for (TUzel* u : Prvky(o.Uzly)) svy[u->Id] = u->Svy.NaText();
  return svy;
}

// The neighbour 111 written to the area folder: its places 7 and 8 both name the open area's
// place 1, place 9 names place 2 twice, place 5 names an area of its own.
void UlozSouseda() {
  TOblast soused;
  soused.NastavSoubor("111");
  soused.Id = 111;
  soused.ZalohovatOblast = false;
  // Place 8 is added before place 7, while the expected text lists 111-7 ahead of 111-8.
  PridejMisto(soused, 8, "Bouda")->Svy.ZTextu("110-1;");
  PridejMisto(soused, 7, "Awiese")->Svy.ZTextu("112-4;110-1;");
  PridejMisto(soused, 9, "Chata")->Svy.ZTextu("110-2;110-2;");
  PridejMisto(soused, 5, "Jinde")->Svy.ZTextu("112-1;");
  QString chyba;
  ASSERT_TRUE(soused.Uloz(&chyba)) << chyba.toStdString();
}

// Places 2 and 3 start with seams to 111 that the neighbour does not confirm, so the import has
// something to remove. The seam 112-6 belongs to another area and has to survive.
void NaplnOtevrenou(TOblast& o) {
  o.Id = 110;
  PridejMisto(o, 1, "Hranice")->Svy.ZTextu("111-8;");
  PridejMisto(o, 2, "Sedlo")->Svy.ZTextu("111-3;112-6;111-4;");
  PridejMisto(o, 3, "Louka")->Svy.ZTextu("111-6;");
  PridejMisto(o, 4, "Les");
}

}  // namespace

TEST(ImportujSvy, EachPlaceTakesOneSeamFromEveryNeighbourPlaceThatNamesItTheSameOnEveryRun) {
  TSlozkaTestu slozka;
  UlozSouseda();
  TOblast o;
  NaplnOtevrenou(o);
  // Place 1 is named by places 7 and 8 and gets both. Place 2 loses 111-3 and 111-4, keeps 112-6,
  // and gets 111-9 once although place 9 names it twice. Nothing names place 3, so it ends empty.
  // That makes two seams and one, the count of 3 expected below.
  const QMap<qint32, QString> ocekavane = {
      {1, "111-7;111-8;"}, {2, "112-6;111-9;"}, {3, ""}, {4, ""}};
  for (int beh = 1; beh <= 2; ++beh) {
    TZaznamPrubehu prubeh;
    const TVysledekImportuSvu v = ImportujSvy(o, "111", &prubeh);
    ASSERT_TRUE(v.Provedeno) << v.Chyba.toStdString();
    EXPECT_EQ(v.Pocet, 3) << beh;
    EXPECT_EQ(Svy(o), ocekavane) << beh;
    EXPECT_LE(prubeh.Pozice(), 70);
  }
}

TEST(ImportujSvy, TheSampleAreasKeepTheirSeamsOverTwoRunsAndAPlaceConfirmedTwice) {
  TSlozkaTestu slozka;
  ZkopirujVzor("110");
  ZkopirujVzor("111");
  // A second place of 111 confirms a place of 110 that one place of 111 confirms already.
  TUzel* druhe = nullptr;
  qint32 potvrzene = -1;
  {
    auto soused = CtiVzor("111", false);
    soused->ZalohovatOblast = false;
    for (TUzel* u : Prvky(soused->Uzly)) {
      // Only the first place with a seam to 110 sets potvrzene; if it has several such seams, the
      // last one counts. The second place is taken from those without seams, so the added seam is
      // its only one.
      if (potvrzene < 0)
        for (const auto& sev : u->Svy)
          if (sev->IdOblasti == 110) potvrzene = sev->IdUzlu;
      if (u->Svy.JePrazdny() && !druhe) druhe = u;
    }
    ASSERT_GE(potvrzene, 0);
    ASSERT_NE(druhe, nullptr);
    druhe->Svy.Pridej(new TSev{110, potvrzene, -1});
    QString chyba;
    ASSERT_TRUE(soused->Uloz(&chyba)) << chyba.toStdString();
  }
  auto o = CtiVzor("110", true);
  const TVysledekImportuSvu prvni = ImportujSvy(*o, "111", nullptr);
  ASSERT_TRUE(prvni.Provedeno) << prvni.Chyba.toStdString();
  const QMap<qint32, QString> poPrvnim = Svy(*o);
  qint32 doOblasti111 = 0;
  for (const auto& u : Prvky(o->Uzly)) {
    qint32 k = 0;
    for (const auto& sev : u->Svy)
      if (sev->IdOblasti == 111) ++k;
    doOblasti111 += k;
    if (u->Id == potvrzene) {
      EXPECT_EQ(k, 2);
    }
  }
  // The reported count is the number of seams to 111 present afterwards, not the number of
  // changes, so a second run that alters nothing reports the same figure.
  EXPECT_EQ(doOblasti111, prvni.Pocet);
  EXPECT_GT(prvni.Pocet, 20);
  const TVysledekImportuSvu druhy = ImportujSvy(*o, "111", nullptr);
  EXPECT_EQ(druhy.Pocet, prvni.Pocet);
  EXPECT_EQ(Svy(*o), poPrvnim);
}

TEST(ImportujSvy, ANeighbourThatCannotBeReadWholeChangesNoSeam) {
  struct Case {
    const char* popis;
    const char* kod;
    void (*priprav)();
  };
  const Case cases[] = {
      {"missing file", "111", [] {}},
      {"a folder in the file's place", "111", [] { QDir().mkdir(SouborOblasti(".obl", "111")); }},
      {"truncated", "111",
       [] {
         UlozSouseda();
         const QByteArray obsah = CtiSoubor(SouborOblasti(".obl", "111"));
         ZapisSoubor(SouborOblasti(".obl", "111"), obsah.left(obsah.size() - 5));
       }},
      {"no area file base name", "../111", [] {}},
  };
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    c.priprav();
    TOblast o;
    // The open area holds seams to 111 before the import, so removing the old ones before the
    // neighbour has been read completely would show up in the comparison with pred.
    NaplnOtevrenou(o);
    const QMap<qint32, QString> pred = Svy(o);
    const TVysledekImportuSvu v = ImportujSvy(o, c.kod, nullptr);
    EXPECT_FALSE(v.Provedeno) << c.popis;
    EXPECT_FALSE(v.Chyba.isEmpty()) << c.popis;
    EXPECT_EQ(v.Pocet, 0) << c.popis;
    EXPECT_EQ(Svy(o), pred) << c.popis;
  }
}

TEST(ZpravaImportuSvu, NamesTheChosenAreaTheOpenAreaAndTheCount) {
  EXPECT_EQ(ZpravaImportuSvu("111", 110, 4),
            QString::fromUtf8("Z oblasti 111 zkopírováno do oblasti 110 celkem 4 švů."));
}

/*
 * Checks how point lists are picked out of free text and how a file of such points is imported as
 * one path. Each case supplies file contents that are written to disk through TSouboryGps, read
 * back by one of the two readers, and compared with the expected pairs. The text gives latitude
 * first, while the expected pairs hold longitude first, so 49.5,16.25 in a file is {16.25, 49.5}
 * here. A text that yields no pair counts as a failure with a message.
 */
#include <gtest/gtest.h>

#include "model/Hrana.h"
#include "tests/model/SouboryGps.h"

namespace {

struct Case {
  const char* nazev;
  QByteArray obsah;
  TXy body;
};

// Reads the text after one point already in the list, which stays.
void Over(const Case& c, bool druhy) {
  // Declared inside the helper, so every case gets its own set of files and body.txt of one case
  // does not meet that of another.
  TSouboryGps soubory;
  const QString soubor = soubory.Zapis("body.txt", c.obsah);
  TBody body;
  // This seed point shows that the readers append: it must come out first, ahead of whatever the
  // file adds.
  body.Pridej(new TBod{1, 2});
  QString chyba;
  // The flag passed as true keeps the first and last pairs; the test with false below shows what
  // is lost without it.
  const bool ok = druhy ? body.NactiBodyZeSouboru2(soubor, true, chyba)
                        : body.NactiBodyZeSouboru(soubor, true, chyba);
  TXy ocekavane{{1, 2}};
  ocekavane.insert(ocekavane.end(), c.body.begin(), c.body.end());
  // Success is tied to finding at least one pair, so the cases with an empty list expect false, a
  // message, and just the seed point left.
  EXPECT_EQ(ok, !c.body.empty()) << c.nazev;
  EXPECT_EQ(chyba.isEmpty(), ok) << c.nazev;
  EXPECT_TRUE(MaBody(body, ocekavane)) << c.nazev;
}

}  // namespace

TEST(NactiBodyZeSouboru, PicksPairsWithSixDecimalsOutOfAnyText) {
  // A near miss is dropped as a whole: seven decimals or a missing comma after the second number
  // gives no pair, rather than one cut to fit.
  const Case cases[] = {
      {"a track line",
       "  49.500000,16.250000,0, 1258.8,39307.3279977, 13-08-07\r\n",
       {{16.25, 49.5}}},
      {"blanks before the second number", "49.500000,   -3.747318,", {{-3.747318, 49.5}}},
      {"negative, at the end of the file", "-12.500000,-145.250000,", {{-145.25, -12.5}}},
      {"two pairs in a row",
       "49.500000,16.250000,49.600000,16.350000,",
       {{16.25, 49.5}, {16.35, 49.6}}},
      {"a route file",
       "W,0,1,268,MPCHIC, -34.445850, -58.523720,40507.8513889,53, 0, 3\r\n"
       "W,0,2,205,JA12, -34.447380, -58.507270,41344.8282060, 0, 0, 3\r\n",
       {{-58.52372, -34.44585}, {-58.50727, -34.44738}}},
      {"five decimals", "49.50000,16.250000,", {}},
      {"seven decimals", "49.5000001,16.250000,", {}},
      {"five integer digits", "12345.500000,16.250000,", {}},
      {"a minus alone", "-.500000,16.250000,", {}},
      {"no comma after the second number", "49.500000,16.250000 ", {}},
      {"something between the numbers", "49.500000,x16.250000,", {}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) Over(c, false);
}

TEST(NactiBodyZeSouboru2, ReadsHemisphereLettersAndDecimalCommas) {
  // Here the decimal mark is a comma, a hemisphere letter replaces the sign, and a blank must
  // close the second number. S12,500000 W045,250000 becomes {-45.25, -12.5}.
  const Case cases[] = {
      {"north and east", "W  N49,500000 E016,250000 0 ", {{16.25, 49.5}}},
      {"south and west", "S12,500000 W045,250000 ", {{-45.25, -12.5}}},
      {"digits without letters", "49,500000    16,250000 x", {{16.25, 49.5}}},
      {"two lines",
       "N49,500000 E016,250000 \r\nN49,600000 E016,350000 \r\n",
       {{16.25, 49.5}, {16.35, 49.6}}},
      {"a minus is no sign here", "-12,500000 -45,250000 ", {}},
      {"decimal points", "N49.500000 E016.250000 ", {}},
      {"a letter alone", "N,500000 E016,250000 ", {}},
      {"no blank after the second number", "N49,500000 E016,250000", {}},
  };
  for (const Case& c : cases) Over(c, true);
}

// With the flag false, n pairs leave n - 2. Four pairs numbered 0 to 3 keep numbers 1 and 2, while
// one or two pairs leave nothing and the call returns false.
TEST(NactiBodyZeSouboru, WithoutEndsTheFirstAndLastPairsAreLeftOut) {
  struct KrajniCase {
    int dvojic;
    TXy body;
  } cases[] = {
      {1, {}},
      {2, {}},
      {4, {{11, 1}, {12, 2}}},
  };
  for (const KrajniCase& c : cases) {
    QByteArray obsah;
    // Pair k reads k.000000,(10 + k).000000, so k = 1 is expected as {11, 1}.
    for (int k = 0; k < c.dvojic; ++k)
      obsah += QByteArray::number(k) + ".000000," + QByteArray::number(10 + k) + ".000000,\n";
    TSouboryGps soubory;
    TBody body;
    QString chyba;
    EXPECT_EQ(body.NactiBodyZeSouboru(soubory.Zapis("b.txt", obsah), false, chyba), !c.body.empty())
        << c.dvojic;
    EXPECT_TRUE(MaBody(body, c.body)) << c.dvojic;
  }
}

TEST(NactiBodyZeSouboru, AMissingFileIsReported) {
  TBody body;
  QString chyba;
  // The name of the file must appear in the message, and the list must stay empty.
  EXPECT_FALSE(body.NactiBodyZeSouboru(QStringLiteral("/nenalezeno/tvar.txt"), true, chyba));
  EXPECT_TRUE(chyba.contains(QStringLiteral("tvar.txt")));
  EXPECT_EQ(body.Pocet(), 0);
}

TEST(ImportGps, AGpsUtilityFileIsOnePathOfItsPairs) {
  TSouboryGps soubory;
  // The heading line holds no pair, and the two T lines become the two points of a single path.
  const QString soubor =
      soubory.Zapis("trasa.gps",
                    "H  LATITUDE    LONGITUDE\r\nT  N49,500000 E016,250000 12-AUG-07\r\n"
                    "T  N49,510000 E016,260000 12-AUG-07\r\n");
  TVlastniHrany seznam;
  QString chyba;
  ASSERT_TRUE(seznam.ImportGps(soubor, 5, chyba)) << chyba.toStdString();
  ASSERT_EQ(seznam.Pocet(), 1);
  // The id is the one passed to ImportGps.
  EXPECT_EQ(seznam.Prvni()->Id, 5);
  EXPECT_EQ(seznam.Prvni()->Delka, 1.0);
  EXPECT_TRUE(MaBody(*seznam.Prvni()->Tvar, {{16.25, 49.5}, {16.26, 49.51}}));

  // A failed import must leave the list as it was: the path from the first call is still the
  // single entry.
  EXPECT_FALSE(seznam.ImportGps(soubory.Zapis("prazdna.gps", "H  nic\r\n"), 6, chyba));
  EXPECT_EQ(seznam.Pocet(), 1);
  EXPECT_TRUE(chyba.contains(QStringLiteral("prazdna.gps")));
}

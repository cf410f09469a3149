/*
 * Checks the program's fixed texts and tables against the rules other code relies on. Window
 * captions and page addresses are compared with whole expected strings, the country boxes must
 * have a positive width and height, and the drawing orders must be permutations of the kinds they
 * draw.
 */
#include "nazvy/Konstanty.h"

#include <gtest/gtest.h>

#include <QSet>

#include "platform/Registr.h"

TEST(Konstanty, CaptionNamesEditionVersionAndArea) {
  EXPECT_EQ(TitulekOkna(), QStringLiteral("Lyzotrak 2.14"));
  struct Case {
    const char* oblast;
    const char* titulek;
  };
  // An area that is given but empty still gets the separator, unlike the call without an area.
  const Case cases[] = {
      {"Šumava", "Lyzotrak 2.14 : Šumava"},
      {"Krkonoše a Jizerské hory", "Lyzotrak 2.14 : Krkonoše a Jizerské hory"},
      {"", "Lyzotrak 2.14 : "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TitulekOkna(QString::fromUtf8(c.oblast)), QString::fromUtf8(c.titulek));
}

TEST(Konstanty, EveryPageIsFormedFromTheHomePage) {
  // No colon means the address carries no scheme, while the home page contains the same address in
  // its full form. Pages are appended directly to the home page, so it has to end with a slash.
  EXPECT_FALSE(WebovaAdresa.contains(u':'));
  EXPECT_TRUE(DomovskaStranka.contains(WebovaAdresa));
  EXPECT_TRUE(DomovskaStranka.endsWith(u'/'));
  struct Case {
    QString stranka;
    const char* konec;
  };
  const Case cases[] = {
      {StrankaOtazek, "index.php?stranka=faq"},
      {StrankaKontaktu, "index.php?stranka=kontakt"},
      {StrankaStazeni, "index.php?stranka=stazeni"},
      {StrankaOblasti(0), "index.php?stranka=oblast&id=0"},
      {StrankaOblasti(7), "index.php?stranka=oblast&id=7"},
      {StrankaOblasti(1200), "index.php?stranka=oblast&id=1200"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.stranka, DomovskaStranka + QString::fromUtf8(c.konec));
}

TEST(Konstanty, RegistryKeyNamesTheProgramsStore) {
  EXPECT_TRUE(
      TRegistr::SouborKlice(KlicRegistru).endsWith(QStringLiteral("/TORVE Software/Lyzotrak.ini")));
}

// A projection built from a box divides by its differences.
TEST(Konstanty, CountryBoxesHaveExtent) {
  for (const auto& h : {HraniceCeska, HraniceSlovenska}) {
    EXPECT_GT(h.Vychod, h.Zapad);
    EXPECT_GT(h.Sever, h.Jih);
  }
}

TEST(Konstanty, DrawingOrdersHoldEveryKindOnce) {
  struct Case {
    QList<qint32> poradi;
    qint32 pocet;
  };
  // The counts equal those of the name tables NazevPlosneEntity and NazevLinioveEntity, 20 and 12,
  // and change together with them.
  const Case cases[] = {
      {QList<qint32>(PoradiPlosnychEntit.begin(), PoradiPlosnychEntit.end()), 20},
      {QList<qint32>(PoradiLiniovychEntit.begin(), PoradiLiniovychEntit.end()), 12},
  };
  for (const auto& c : cases) {
    QSet<qint32> ocekavane;
    for (qint32 druh = 0; druh < c.pocet; ++druh) ocekavane.insert(druh);
    EXPECT_EQ(c.poradi.size(), c.pocet);
    // A set hides repeats, so both checks are needed: with the right size and every value present,
    // no kind can occur twice or be left out.
    EXPECT_EQ(QSet<qint32>(c.poradi.begin(), c.poradi.end()), ocekavane);
  }
}

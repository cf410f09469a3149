/*
 * Checks the helpers that turn numbers and names into padded text. The widths for numbers and for
 * DoplnText are minimums, so a longer text is not cut; only BezDiakritiky gives an exact length.
 */
#include "model/TextyOzi.h"

#include <gtest/gtest.h>

TEST(TextyOzi, CisloNaText6HasSixDecimalsAndAtLeastElevenCharacters) {
  struct Case {
    double x;
    const char* text;
  } cases[] = {
      {14.5, "  14.500000"},         {-49.12345651, " -49.123457"}, {0, "   0.000000"},
      {-179.9999999, "-180.000000"}, {1234.0000004, "1234.000000"},
  };
  // Rounding comes before padding: -179.9999999 becomes "-180.000000", which fills the eleven
  // characters without a space.
  for (const Case& c : cases) EXPECT_EQ(CisloNaText6(c.x), QString::fromLatin1(c.text)) << c.x;
}

TEST(TextyOzi, VyskaVeStopachGivesFeetWithOneDecimalAndAtLeastSevenCharacters) {
  struct Case {
    double metry;
    const char* text;
  } cases[] = {
      {0, "    0.0"}, {500, " 1640.4"}, {-12, "  -39.4"}, {4000, "13123.2"}, {10000, "32808.0"},
  };
  // The factor is 3.2808 feet per metre, so 10000 gives 32808.0; a factor with more decimals would
  // change that row.
  for (const Case& c : cases)
    EXPECT_EQ(VyskaVeStopach(c.metry), QString::fromLatin1(c.text)) << c.metry;
}

TEST(TextyOzi, DoplnTextPadsOnTheChosenSideAndLeavesLongerTextsAlone) {
  struct Case {
    const char* text;
    qsizetype delka;
    bool vlevo;
    const char* vysledek;
  } cases[] = {
      {"7", 4, true, "   7"},
      {"ID12", 14, false, "ID12          "},
      {"12345", 4, true, "12345"},
      {"", 2, false, "  "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DoplnText(c.text, c.delka, c.vlevo), QString::fromLatin1(c.vysledek)) << c.text;
}

TEST(TextyOzi, BezDiakritikyDropsAccentsAndCommasToFortyCharacters) {
  struct Case {
    const char* text;
    QString vysledek;
  } cases[] = {
      {"Hlavní nádraží, Brno", QStringLiteral("Hlavni nadrazi Brno") + QString(21, u' ')},
      {"ŠŚŤŽŹšśťžźĽĹľĺŔŘŕřÁÄáäĆČćčÉËĚéëěÍíĎďŃŇńňÓÖóöŮÚÜůúüÝý",
       QStringLiteral("SSTZZsstzzLLllRRrrAAaaCCccEEEeeeIiDdNNnn")},  // cut to 40
      {"ÓÖóöŮÚÜůúüÝý", QStringLiteral("OOooUUUuuuYy") + QString(28, u' ')},
      {"Nad lomem\r\nu\tbrány", QStringLiteral("Nad lomem  u brany") + QString(22, u' ')},
      {"ß€", QStringLiteral("ß€") + QString(38, u' ')},  // letters without a plain form stay
      {"", QString(40, u' ')},
  };
  for (const Case& c : cases) {
    // A comma vanishes, while a carriage return, a line feed and a tab become one space each, so
    // "\r\n" leaves two. The cut or padding to 40 comes after that.
    const QString vysledek = BezDiakritiky(QString::fromUtf8(c.text));
    EXPECT_EQ(vysledek, c.vysledek) << c.text;
    // Counts QString characters, not UTF-8 bytes, so "ß€" takes two places and gets 38 spaces.
    EXPECT_EQ(vysledek.size(), 40) << c.text;
  }
}

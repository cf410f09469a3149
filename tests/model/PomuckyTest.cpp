/*
 * Tables of inputs and results for small helpers: text replacement and splitting, check-box rows,
 * comparison, scale steps, rounding, dates and folders. The folder test changes the program
 * folder, which outlives the call, so it must put it back before it ends.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "model/Cisla.h"
#include "model/Datum.h"
#include "model/Slozky.h"
#include "model/Texty.h"

TEST(NahradPrvni, ReplacesOnlyAFirstOccurrenceAfterTheStart) {
  struct Case {
    const char* text;
    const char* vzor;
    const char* nahrada;
    const char* vysledek;
  };
  // A match at the very start stops the replacement altogether: "# a #" stays whole, although a
  // search from the second character would find the other one.
  const Case cases[] = {
      {"Místo # bylo smazáno", "#", "Lhota", "Místo Lhota bylo smazáno"},
      {"# a #", "#", "x", "# a #"},
      {"a # b #", "#", "x", "a x b #"},
      {"bez", "#", "x", "bez"},
      {"1234,5", ",", ".", "1234.5"},
      {",5", ",", ".", ",5"},
      {"", "#", "x", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NahradPrvni(QString::fromUtf8(c.text), c.vzor, c.nahrada),
              QString::fromUtf8(c.vysledek));
}

TEST(BezRidicichZnaku, DropsTheFieldFramingBytes) {
  // The length is given because the literal holds a zero byte, where the text would otherwise end.
  EXPECT_EQ(BezRidicichZnaku(QString::fromLatin1("a\0b\1c\2d\3e\4f", 11)),
            QString::fromLatin1("abcde\4f"));
  EXPECT_EQ(BezRidicichZnaku("Lhota\r\n"), "Lhota\r\n");
}

TEST(TextDoRadku, SplitsAtLineFeeds) {
  struct Case {
    QString text;
    QStringList radky;
  };
  // A line feed at the end closes the last line without adding an empty one. Carriage returns stay
  // in their line.
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a\r", "b"}},
      {"\n\nc", {"", "", "c"}},
  };
  for (const auto& c : cases) {
    // The old line shows that the list is replaced and not added to.
    QStringList radky{"stary"};
    TextDoRadku(c.text, radky);
    EXPECT_EQ(radky, c.radky) << c.text.toStdString();
  }
}

TEST(BityNaText, RoundTripsCheckBoxRows) {
  // The round trip does not keep the bytes: 7 reads as 1 and would come back as 1.
  const QByteArray bity("\1\0\7\0", 4);
  EXPECT_EQ(BityNaText(bity), "1010");
  EXPECT_EQ(TextNaBity("1010"), QByteArray("\1\0\1\0", 4));
  EXPECT_EQ(TextNaBity("1x0"), QByteArray("\1\0\0", 3));
  EXPECT_EQ(BityNaText({}), "");
}

TEST(Porovnej, ThreeWay) {
  EXPECT_EQ(PorovnejCisla(2.5, 1), 1);
  EXPECT_EQ(PorovnejCisla(1, 2.5), -1);
  EXPECT_EQ(PorovnejCisla(2.5, 2.5), 0);
  EXPECT_EQ(PorovnejCelaCisla(-3, 4), -1);
  EXPECT_EQ(PorovnejCelaCisla(4, -3), 1);
  EXPECT_EQ(Absolutne(-7), 7);
}

TEST(KrokMeritka, OneTwoFiveSeries) {
  struct Case {
    double x, krok;
  };
  // The step is the nearest one of the series not below x, held between 0.01 and 20000: 5.0001
  // goes up to 10, while 50000 stops at 20000 and -4 at 0.01.
  const Case cases[] = {
      {3, 5},   {5, 5},     {5.0001, 10},   {0.001, 0.01},  {0.01, 0.01},   {0.011, 0.02}, {1, 1},
      {1.5, 2}, {150, 200}, {10000, 10000}, {10001, 20000}, {50000, 20000}, {-4, 0.01},
  };
  for (const auto& c : cases) EXPECT_EQ(KrokMeritka(c.x), c.krok) << c.x;
}

TEST(Zaokrouhli, HalvesAwayFromZeroOnTheBinaryValue) {
  struct Case {
    double v;
    int n;
    double vysledek;
  };
  // 0.125 is exact in binary and so a true half. A negative count rounds before the decimal point:
  // 1234.56 with -1 gives 1230.
  const Case cases[] = {
      {2.5, 0, 3},        {-2.5, 0, -3},       {0.125, 2, 0.13},
      {1.005, 2, 1.0},  // 1.005 lies a little below the half in binary
      {-0.125, 2, -0.13}, {1234.56, -1, 1230}, {0, 1, 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Zaokrouhli(c.v, c.n), c.vysledek) << c.v;
}

TEST(NazevMesice, CzechNamesOnlyForOneToTwelve) {
  EXPECT_EQ(NazevMesice(1), QString::fromUtf8("Leden"));
  EXPECT_EQ(NazevMesice(7), QString::fromUtf8("Červenec"));
  EXPECT_EQ(NazevMesice(12), QString::fromUtf8("Prosinec"));
  EXPECT_EQ(NazevMesice(0), "");
  EXPECT_EQ(NazevMesice(13), "");
}

TEST(DatumVerze, ShortDateWithDots) {
  EXPECT_EQ(DatumNaText(QDate(2009, 3, 5)), "5.3.2009");
  EXPECT_TRUE(DatumVerze().contains(QRegularExpression("^\\d{1,2}\\.\\d{1,2}\\.\\d{4}$")));
}

TEST(Slozky, FollowTheProgramFolder) {
  QTemporaryDir docasna;
  NastavSlozkuProgramu(docasna.path());
  EXPECT_EQ(SlozkaProgramu(), docasna.path() + "/");
  EXPECT_EQ(SlozkaOblasti(), docasna.path() + "/Oblasti/");
  EXPECT_EQ(SlozkaTras(), SlozkaOblasti());
  EXPECT_EQ(SlozkaDeniku(), docasna.path() + "/Deniky/");
  EXPECT_EQ(SlozkaJazyku(), docasna.path() + "/Jazyky/");
  // Without this, later tests would look into the temporary folder, which is deleted together with
  // docasna.
  NastavSlozkuProgramu(QString());
  EXPECT_TRUE(SlozkaProgramu().endsWith("/"));
  EXPECT_TRUE(QDir(SlozkaProgramu()).exists());
}

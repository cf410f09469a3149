/*
 * Checks the conversions between the diary's stored values and their texts: times held as
 * fractions of a day, and days held as QDate. The tests run tables of cases, so a new rule is
 * usually one more row. The reading functions answer with a bool and hand the value back through a
 * reference, so the read tests check both the verdict and what is left in the variable.
 */
#include "diary/soubory/HodnotyZaznamu.h"

#include <gtest/gtest.h>

TEST(HodnotyZaznamu, TimesAreWrittenToTheMinuteWithinOneDay) {
  struct Case {
    double zlomek;
    const char* text;
  } cases[] = {
      {0, "00:00"},
      {(8 * 60 + 5) / 1440.0, "08:05"},
      // 1.6666... hours is 01:40, not 01:39: the fraction is rounded to the millisecond first.
      {(5.0 / 3) / 24, "01:40"},
      {1.25 / 24, "01:15"},
      {(8 * 60 + 5) / 1440.0 + 59.0 / 86400, "08:05"},
      {1 + 2.5 / 24, "02:30"},
      {23.99 / 24, "23:59"},
  };
  // Seconds and whole days are dropped, not rounded up: 08:05 plus 59 seconds stays 08:05, and 1 +
  // 2.5/24 gives 02:30.
  for (const Case& c : cases) EXPECT_EQ(CasNaText(c.zlomek), QString::fromLatin1(c.text)) << c.zlomek;
}

TEST(HodnotyZaznamu, TimeTextsWithinOneDayReadAndOthersAreRefused) {
  struct Case {
    const char* text;
    bool plati;
    double minut;
  } cases[] = {
      {"00:00", true, 0},     {"08:05", true, 485},  {"8:5", true, 485},
      {"23:59", true, 1439},  {"01:40:30", true, 100.5},
      {"25:00", false, 0},    {"24:00", false, 0},   {"12:60", false, 0},
      {"", false, 0},         {"12", false, 0},      {"1:2:3:4", false, 0},
      {"-1:00", false, 0},    {"12.30", false, 0},   {" 1:00", false, 0},
  };
  for (const Case& c : cases) {
    // No valid time can be -7, so finding it again after a refused text proves that the variable
    // was left untouched.
    double t = -7;
    EXPECT_EQ(TextNaCas(QString::fromLatin1(c.text), t), c.plati) << c.text;
    // The stored value is a fraction of a day, so it is scaled to minutes: 01:40:30 is 100.5.
    // Division by 1440 is not exact in a double, hence the tolerance.
    if (c.plati) EXPECT_NEAR(t * 1440, c.minut, 1e-9) << c.text;
    else EXPECT_EQ(t, -7) << c.text;
  }
}

TEST(HodnotyZaznamu, DaysHaveTheFileFormAndTheListForm) {
  EXPECT_EQ(DenNaText(QDate(2008, 3, 5)), QStringLiteral("5.3.2008"));
  EXPECT_EQ(DenNaText(QDate(812, 11, 25)), QStringLiteral("25.11.0812"));
  EXPECT_EQ(DenRadku(QDate(2008, 3, 5)), QStringLiteral("05.03.2008"));
  struct Case {
    const char* text;
    QDate den;
  } cases[] = {
      {"5.3.2008", QDate(2008, 3, 5)}, {"05.03.2008", QDate(2008, 3, 5)},
      {"29.2.2008", QDate(2008, 2, 29)}, {"29.2.2009", QDate()},
      {"32.1.2008", QDate()},          {"5.13.2008", QDate()},
      {"5.3", QDate()},                {"5/3/2008", QDate()},
      {"", QDate()},                   {"5.3.0", QDate()},
  };
  for (const Case& c : cases) {
    QDate den;
    // An invalid QDate in the table stands for a text that must be refused, as 29.2.2009 is, 2009
    // not being a leap year.
    EXPECT_EQ(TextNaDen(QString::fromLatin1(c.text), den), c.den.isValid()) << c.text;
    EXPECT_EQ(den, c.den) << c.text;
  }
}

TEST(HodnotyZaznamu, BlanksAroundADayAreIgnoredAndTwoDigitYearsFallInTheHundredYearsFromFiftyBack) {
  struct Case {
    const char* text;
    int letos;
    QDate den;
  } cases[] = {
      {" 5.3.2008", 2026, QDate(2008, 3, 5)},
      {"5.3.2008  ", 2026, QDate(2008, 3, 5)},
      {"\t5.3.2008 ", 2026, QDate(2008, 3, 5)},
      {"5.3.08", 2026, QDate(2008, 3, 5)},
      {"5.3.95", 2026, QDate(1995, 3, 5)},
      {"5.3.75", 2026, QDate(2075, 3, 5)},
      {"5.3.76", 2026, QDate(1976, 3, 5)},
      {" 1.1.00 ", 2026, QDate(2000, 1, 1)},
      {"5.3.08", 2070, QDate(2108, 3, 5)},
      {"5.3.20", 2070, QDate(2020, 3, 5)},
      {"5.3.19", 2070, QDate(2119, 3, 5)},
      {"5.3.50", 2000, QDate(1950, 3, 5)},
      {"5.3.49", 2000, QDate(2049, 3, 5)},
      // The hundred years taken decide whether a 29 February is a day.
      {"29.2.00", 2026, QDate(2000, 2, 29)},
      {"29.2.00", 2170, QDate()},
      // A year of three or four digits is the year as written.
      {"5.3.0008", 2026, QDate(8, 3, 5)},
      {"5.3.812", 2026, QDate(812, 3, 5)},
      {"", 2026, QDate()},
      {"  ", 2026, QDate()},
  };
  for (const Case& c : cases) {
    QDate den;
    // The window runs from letos - 50 to letos + 49. For 2026 that is 1976 to 2075, so 76 gives
    // 1976 and 75 gives 2075. For 2170 it is 2120 to 2219, so 00 means 2200, which has no 29
    // February.
    EXPECT_EQ(TextNaDen(QString::fromLatin1(c.text), den, c.letos), c.den.isValid())
        << c.text << " in " << c.letos;
    EXPECT_EQ(den, c.den) << c.text << " in " << c.letos;
  }
}

TEST(HodnotyZaznamu, TwoDigitYearsAreCountedFromThisYearOfTheClock) {
  const int letos = QDate::currentDate().year();
  // These are both edges of the window and the years around its middle. One year further, letos +
  // 50, would have the same two digits as letos - 50 and could not come back.
  for (const int rok : {letos - 50, letos - 1, letos, letos + 49}) {
    // The zero fill keeps the year at two digits, so a remainder of 8 is written 08.
    const QString text = QStringLiteral("5.3.%1").arg(rok % 100, 2, 10, QLatin1Char('0'));
    QDate den;
    EXPECT_TRUE(TextNaDen(text, den)) << text.toStdString();
    EXPECT_EQ(den, QDate(rok, 3, 5)) << text.toStdString();
  }
}

/*
 * Checks how SectiObdobi sums a diary's trips into periods and weighs their averages. One diary of
 * four trips serves all cases, and each case looks at one period of the result.
 */
#include <gtest/gtest.h>

#include "diary/soubory/Denik.h"
#include "diary/soubory/StatistikaDeniku.h"

namespace {

// The riding time is a fraction of a day, so 1.0 / 24 is one hour.
TVylet* Jizda(QDate den, double delka, double rychlost, double cas = 0, double tep = 0,
              const char* kolo = "") {
  auto* v = new TVylet;
  v->Datum = den;
  v->Delka = delka;
  v->PrumernaRychlost = rychlost;
  v->CistyCas = cas;
  v->PrumernyTep = tep;
  v->Kolo = QString::fromUtf8(kolo);
  return v;
}

}  // namespace

TEST(StatistikaDeniku, PeriodsSumTheirTripsAndWeighTheirAverages) {
  TDenik d;
  d.Pridej(Jizda(QDate(2007, 3, 1), 20, 20, 1.0 / 24, 120, "Author"));
  d.Pridej(Jizda(QDate(2007, 4, 1), 40, 10, 3.0 / 24, 160, "author"));
  d.Pridej(Jizda(QDate(2007, 4, 9), 30, 0, 0, 0, "Kellys"));
  d.Pridej(Jizda(QDate(2008, 1, 1), 5, 15));
  struct Case {
    const char* nazev;
    TFiltrStatistiky filtr;
    int klic;
    // Position 0 is the distance. For an average, position 1 is the weight and position 2 the
    // weighted sum. The speed case has 20/20 + 40/10 = 5 hours for 60 km, the hours coming from
    // distance and speed, not from the riding time. The pulse case weighs by that time, 60 + 180 =
    // 240 minutes.
    THodnota hodnota;
  } cases[] = {
      {"average speed: 60 km in 5 hours, a trip at speed 0 only in the distance",
       {TFiltrStatistiky::Celkova, false, 1, 1, 0, 0, 0, {}},
       2007,
       {90, 5, 60, 0}},
      {"pulse weighted by minutes ridden",
       {TFiltrStatistiky::Celkova, false, 1, 1, 0, 0, 6, {}},
       2007,
       {90, 240, 60 * 120 + 180 * 160, 0}},
      {"the months of one year",
       {TFiltrStatistiky::Rocni, false, 1, 1, 2007, 0, 1, {}},
       4,
       {70, 0, 3, 0}},
      {"the days of one month",
       {TFiltrStatistiky::Mesicni, false, 1, 1, 2007, 4, 4, {}},
       9,
       {30, 0, 0, 0}},
      {"one bike in any case",
       {TFiltrStatistiky::Celkova, false, 1, 1, 0, 0, 0, "AUTHOR"},
       2007,
       {60, 5, 60, 0}},
      {"up to 1 April of every year",
       {TFiltrStatistiky::Celkova, true, 4, 1, 0, 0, 0, {}},
       2007,
       {60, 5, 60, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nazev);
    bool prosel = false;
    const TObdobi obdobi = SectiObdobi(d, c.filtr, prosel);
    EXPECT_TRUE(prosel);
    // The key is a year, month or day depending on the kind of filter. The test stops here if it
    // is missing, before at() is asked for it.
    ASSERT_TRUE(obdobi.contains(c.klic));
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_FLOAT_EQ(obdobi.at(c.klic)[i], c.hodnota[i]) << "position " << i;
  }
  // It starts as true here and as false above, so the function has to set it both ways.
  bool prosel = true;
  TFiltrStatistiky jineKolo;
  jineKolo.Kolo = QStringLiteral("Auth");
  EXPECT_TRUE(SectiObdobi(d, jineKolo, prosel).empty());
  EXPECT_FALSE(prosel);
}

/*
 * Checks the conversions between decimal degrees and their split texts in both directions, and the
 * fixed decimal formatting beneath such texts. Each table row goes through the functions once and
 * is compared as text, so the number of decimals and the separate sign flag belong to the
 * expectation.
 */
#include "admin/ZapisSouradnic.h"

#include <gtest/gtest.h>

TEST(ZapisSouradnic, ViewsOfADecimalValue) {
  struct Case {
    double v;
    // Reaches only the minutes view, where 0.123456 of a degree is 7.40736 minutes and shows as
    // 7.41 or 7.4074; the seconds view keeps two decimals in every row.
    int desetinMinut;
    TZapisVteriny vteriny;
    TZapisMinuty minuty;
  };
  const Case cases[] = {
      {50.5, DesetinMinutSirky, {"50", "30", "0.00", false}, {"50", "30.0000", false}},
      {14.123456, DesetinMinutDelky, {"14", "7", "24.44", false}, {"14", "7.41", false}},
      {14.123456, DesetinMinutSirky, {"14", "7", "24.44", false}, {"14", "7.4074", false}},
      // Rounding up to 60 is not carried into the next unit.
      {50.99999999, DesetinMinutSirky, {"50", "59", "60.00", false}, {"50", "60.0000", false}},
      {-0.5, DesetinMinutSirky, {"0", "30", "0.00", true}, {"0", "30.0000", true}},
      {0.0, DesetinMinutSirky, {"0", "0", "0.00", false}, {"0", "0.0000", false}},
      {-179.999, DesetinMinutDelky, {"179", "59", "56.40", true}, {"179", "59.94", true}},
  };
  for (const auto& c : cases) {
    const TZapisVteriny v = VterinyZeStupnu(c.v);
    EXPECT_EQ(v.Stupne, c.vteriny.Stupne) << c.v;
    EXPECT_EQ(v.Minuty, c.vteriny.Minuty) << c.v;
    EXPECT_EQ(v.Vteriny, c.vteriny.Vteriny) << c.v;
    EXPECT_EQ(v.Zaporne, c.vteriny.Zaporne) << c.v;
    const TZapisMinuty m = MinutyZeStupnu(c.v, c.desetinMinut);
    EXPECT_EQ(m.Stupne, c.minuty.Stupne) << c.v;
    EXPECT_EQ(m.Minuty, c.minuty.Minuty) << c.v;
    EXPECT_EQ(m.Zaporne, c.minuty.Zaporne) << c.v;
  }
}

TEST(ZapisSouradnic, DecimalValueOfAView) {
  struct Case {
    TZapisVteriny zapis;
    bool ok;
    const char* vysledek;  // the decimal text, or the part that is no number
  };
  // The parts are summed as degrees + minutes/60 + seconds/3600 and the sign is applied last: 49 +
  // 59/60 + 59.99/3600 gives 49.999997. Empty parts count as zero.
  const Case cases[] = {
      {{"49", "59", "59.99", true}, true, "-49.999997"},
      {{"50", "75", "", false}, true, "51.250000"},  // minutes past 60 taken as they are
      {{"95", "0", "0", false}, true, "95.000000"},  // no range check
      {{"", "", "", false}, true, "0.000000"},
      {{"", "30", "", true}, true, "-0.500000"},
      {{"14", "7.4074", "", false}, true, "14.123457"},
      {{"50", "30", ".", false}, false, "."},
      {{"50", "3x", "0", false}, false, "3x"},
  };
  for (const auto& c : cases) {
    QString stupne, spatne;
    EXPECT_EQ(StupneZVterin(c.zapis, stupne, spatne), c.ok) << c.vysledek;
    EXPECT_EQ(c.ok ? stupne : spatne, QString::fromUtf8(c.vysledek));
  }
}

TEST(ZapisSouradnic, FixedNotationRoundsHalvesAwayFromZero) {
  // 2.5 is exact in binary, so this is a true tie; rounding to even would give 2.
  EXPECT_EQ(PevneDesetinne(2.5, 0), "3");
  EXPECT_EQ(PevneDesetinne(-2.5, 0), "-3");
  EXPECT_EQ(PevneDesetinne(7.0, 4), "7.0000");
}

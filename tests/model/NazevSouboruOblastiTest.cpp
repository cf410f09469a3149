/*
 * Compares the name check for area files with a table of good and bad names.
 */
#include "model/NazevSouboruOblasti.h"

#include <gtest/gtest.h>

TEST(JeNazevSouboruOblasti, TakesOnlyDigitsOptionallyJoinedBySemicolons) {
  struct Case {
    const char* nazev;
    bool platny;
  };
  const Case cases[] = {
      {"110", true},       {"110;111", true}, {"110;111;112", true}, {"7", true},
      {"", false},         {";", false},      {"110;", false},       {";110", false},
      {"110;;111", false}, {"../110", false}, {"110/..", false},     {"a110", false},
      {"110 ", false},     {"١١٠", false},  // Arabic-Indic digits are digits, but no file name of
                                            // ours
  };
  // The names are read as UTF-8, since otherwise the Arabic-Indic row would hold no digits at all
  // and prove nothing.
  for (const auto& c : cases)
    EXPECT_EQ(JeNazevSouboruOblasti(QString::fromUtf8(c.nazev)), c.platny) << c.nazev;
}

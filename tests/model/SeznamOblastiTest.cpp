/*
 * Checks that an area list passes only as numeric ids parted by single semicolons, and that
 * splitting it into names works whether it passes or not.
 */
#include "model/SeznamOblasti.h"

#include <gtest/gtest.h>

TEST(SeznamOblasti, ListsHoldOnlyAreaIdsWithAnOptionalClosingSemicolon) {
  struct Case {
    const char* seznam;
    bool platny;
    QStringList nazvy;
  };
  const Case cases[] = {
      {"110", true, {"110"}},
      {"110;111", true, {"110", "111"}},
      {"110;111;", true, {"110", "111"}},
      {"", false, {}},
      {";", false, {}},
      {"110;;111", false, {"110", "111"}},
      {"110;;", false, {"110"}},
      {"../110", false, {"../110"}},
      {"110;/etc/x", false, {"110", "/etc/x"}},
      {"11a", false, {"11a"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JeSeznamOblasti(c.seznam), c.platny) << c.seznam;
    // Names come out of a refused list too: "110;;111" still gives 110 and 111, so the names alone
    // say nothing about validity.
    EXPECT_EQ(NazvySeznamuOblasti(c.seznam), c.nazvy) << c.seznam;
  }
}

/*
 * Checks which keys a number field lets through and how its finished text is read as a whole
 * number.
 */
#include "admin/PoleCisel.h"

#include <gtest/gtest.h>

TEST(PoleCisel, KeyFilters) {
  struct Case {
    const char* text;
    char16_t znak;
    bool desetinny;
    bool propustit;
    char16_t vlozeno;
  };
  // The filter may rewrite the key: a comma arrives as a point. A second separator is refused,
  // control characters pass, and a digit outside 0 to 9 does not count as one.
  const Case cases[] = {
      {"12", u'5', true, true, u'5'},      {"12", u',', true, true, u'.'},
      {"1.2", u'.', true, false, 0},       {"1.2", u',', true, false, 0},
      {"12", u'-', true, false, 0},        {"12", u'a', true, false, 0},
      {"12", u'\b', true, true, u'\b'},    {"12", u'.', false, false, 0},
      {"12", u'7', false, true, u'7'},     {"", u'٣', false, false, 0},
      {"", u'\x03', false, true, u'\x03'},
  };
  for (const auto& c : cases) {
    QChar znak(c.znak);
    const bool propustit =
        c.desetinny ? PropustDesetinny(QString::fromUtf8(c.text), znak) : PropustCely(znak);
    EXPECT_EQ(propustit, c.propustit) << c.text << " " << int(c.znak);
    if (propustit) {
      EXPECT_EQ(znak, QChar(c.vlozeno));
    }
  }
}

TEST(PoleCisel, WholeNumberOrNothing) {
  struct Case {
    const char* text;
    bool ok;
    qint32 po;
  };
  // The number starts at 7 and keeps that value on failure. Empty text succeeds and keeps it too,
  // whereas a lone space fails.
  const Case cases[] = {
      {"", true, 7},     {"12", true, 12}, {" 3 ", true, 3}, {"-4", true, -4},
      {"1.5", false, 7}, {"x", false, 7},  {" ", false, 7},  {"99999999999", false, 7},
  };
  for (const auto& c : cases) {
    qint32 cislo = 7;
    EXPECT_EQ(CtiCeleNeboNic(QString::fromUtf8(c.text), cislo), c.ok) << c.text;
    EXPECT_EQ(cislo, c.po) << c.text;
  }
}

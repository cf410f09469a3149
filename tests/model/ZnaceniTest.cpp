/*
 * Covers the text form of TZnaceni, a list of numbers in which a semicolon ends every value, the
 * last included. ZTextu reads that form, NaText writes it, and Hodnoty copies the content into a
 * vector for comparison.
 */
#include "model/Znaceni.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Qt's list comparison hands memcmp a null pointer for an emptied list, so tests compare copies.
std::vector<qint32> Hodnoty(const TZnaceni& znaceni) { return {znaceni.begin(), znaceni.end()}; }

}  // namespace

TEST(TZnaceni, ZTextuTakesEveryValueEndedBySemicolon) {
  struct Case {
    const char* text;
    bool prijato;
    std::vector<qint32> hodnoty;
  };
  // Zero is accepted but not stored. Reading stops at the first bad or unclosed value and keeps
  // those before it: "1;x;4;" gives only 1.
  const Case cases[] = {
      {"", true, {}},      {"1;5;", true, {1, 5}},      {"0;3;", true, {3}},
      {"0;", true, {}},    {"7;7;2;", true, {7, 7, 2}}, {"-1;", true, {-1}},
      {"1;5", false, {1}}, {"1;x;4;", false, {1}},      {";", false, {}},
      {"2;;", false, {2}},
  };
  for (const auto& c : cases) {
    TZnaceni znaceni;
    // This 9 must be gone after every reading, failed ones included.
    znaceni.append(9);
    EXPECT_EQ(znaceni.ZTextu(c.text), c.prijato) << c.text;
    EXPECT_EQ(Hodnoty(znaceni), c.hodnoty) << c.text;
  }
}

TEST(TZnaceni, NaTextEndsEveryValueAndReadsBack) {
  struct Case {
    QList<qint32> hodnoty;
    const char* text;
  };
  const Case cases[] = {
      {{}, ""},
      {{3}, "3;"},
      {{1, 5, 11}, "1;5;11;"},
  };
  for (const auto& c : cases) {
    TZnaceni znaceni;
    znaceni.append(c.hodnoty);
    EXPECT_EQ(znaceni.NaText(), c.text);
    TZnaceni zpet;
    ASSERT_TRUE(zpet.ZTextu(znaceni.NaText()));
    EXPECT_EQ(Hodnoty(zpet), Hodnoty(znaceni));
  }
}

TEST(TZnaceni, LongListRoundTripsWhole) {
  TZnaceni znaceni;
  // The values run from 1 to 12 and avoid 0, which reading would drop.
  for (qint32 i = 1; i <= 500; ++i) znaceni.append(i % 12 + 1);
  TZnaceni zpet;
  ASSERT_TRUE(zpet.ZTextu(znaceni.NaText()));
  EXPECT_EQ(Hodnoty(zpet), Hodnoty(znaceni));
}

TEST(TZnaceni, KopieIsIndependent) {
  TZnaceni znaceni;
  znaceni.append({2, 4});
  // Kopie returns an object that the caller has to free.
  const std::unique_ptr<TZnaceni> kopie(znaceni.Kopie());
  znaceni.append(6);
  EXPECT_EQ(Hodnoty(*kopie), (std::vector<qint32>{2, 4}));
}

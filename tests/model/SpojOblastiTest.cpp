/*
 * Checks the list of links from an area to its neighbours and its text form: neighbour id, side
 * letter, 1 or 0 for Orezat, then a semicolon. Reading is lenient about the letter and the digit
 * but strict about the id and the semicolon, and writing gives the full form.
 */
#include "model/SpojOblasti.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The values of one link, so that whole lists can be compared by content and not by pointer.
struct TSpoj {
  qint32 soused;
  qint32 strana;
  bool orezat;
  bool operator==(const TSpoj&) const = default;
};

std::vector<TSpoj> Spoje(const TSpojOblasti& spoje) {
  std::vector<TSpoj> vysledek;
  for (const auto& s : spoje) vysledek.push_back({s->Soused, s->Strana, s->Orezat});
  return vysledek;
}

}  // namespace

TEST(TSpojOblasti, LinkTextReadsAndWritesBack) {
  struct Case {
    QString text;
    std::vector<TSpoj> spoje;
    QString znovu;
  };
  // A missing or unknown letter reads as north, and anything but 0 after it sets Orezat. So "111;"
  // is written back as "111S1;".
  const Case cases[] = {
      {"111V1;109Z0;", {{111, StranaVychod, true}, {109, StranaZapad, false}}, "111V1;109Z0;"},
      {"111V;", {{111, StranaVychod, true}}, "111V1;"},
      {"111X1;", {{111, StranaSever, true}}, "111S1;"},
      {"112J0;113S1;", {{112, StranaJih, false}, {113, StranaSever, true}}, "112J0;113S1;"},
      {"111;", {{111, StranaSever, true}}, "111S1;"},
      {"111Jx;", {{111, StranaJih, true}}, "111J1;"},
      {"", {}, ""},
      // Ids of other lengths read back whole instead of taking in the side letter.
      {"1000V0;", {{1000, StranaVychod, false}}, "1000V0;"},
      {"99J0;-1S1;", {{99, StranaJih, false}, {-1, StranaSever, true}}, "99J0;-1S1;"},
  };
  for (const auto& c : cases) {
    TSpojOblasti spoje;
    ASSERT_TRUE(spoje.ZTextu(c.text)) << c.text.toStdString();
    EXPECT_EQ(Spoje(spoje), c.spoje) << c.text.toStdString();
    EXPECT_EQ(spoje.NaText(), c.znovu);
  }
}

TEST(TSpojOblasti, BadLinkTextLeavesTheLinksAsTheyWere) {
  const QString cases[] = {"111V1",   "111V1;109Z0", ";",    "V1;",
                           "111V1;;", "-V1;",        "abc;", "99999999999V1;"};
  for (const auto& text : cases) {
    TSpojOblasti spoje;
    // A link is put in first to show that a refused text changes nothing, even when it begins with
    // a good link as "111V1;;" does.
    ASSERT_TRUE(spoje.ZTextu("120S1;"));
    EXPECT_FALSE(spoje.ZTextu(text)) << text.toStdString();
    EXPECT_EQ(spoje.NaText(), "120S1;");
  }
}

TEST(TSpojOblasti, SideWithoutLetterIsWrittenAsNorth) {
  TSpojOblasti spoje;
  auto* spoj = new TSpojOblast;
  spoj->Soused = 130;
  spoj->Strana = 7;
  spoj->Orezat = false;
  spoje.Pridej(spoj);
  EXPECT_EQ(spoje.NaText(), "130S0;");
}

TEST(TSpojOblasti, RemovedLinkBelongsToTheCaller) {
  TSpojOblasti spoje;
  ASSERT_TRUE(spoje.ZTextu("111V1;"));
  std::unique_ptr<TSpojOblast> spoj(new TSpojOblast);
  spoj->Soused = 109;
  spoje.Pridej(spoj.get());
  // The list and the unique_ptr both hold the link until this call; without it the link would be
  // deleted twice.
  spoje.Odeber(spoj.get());
  EXPECT_EQ(spoje.Pocet(), 1);
  EXPECT_EQ(spoje.NaText(), "111V1;");
}

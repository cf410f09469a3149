/*
 * Checks the seam list of a place: its text of number pairs, each closed by a semicolon, and its
 * copying. The owner of a seam is not part of the text, so it is unset after reading and can be
 * filled in by Kopie.
 */
#include "model/Svy.h"

#include <gtest/gtest.h>

TEST(TSvy, TextReadsBackAsWritten) {
  // The first hyphen after a digit parts the numbers and a further one is a sign: "-5--3;" holds
  // -5 and -3.
  const QString cases[] = {"", "12-340;15-8;", "7-0;", "12--3;", "-5-3;", "-5--3;"};
  for (const auto& text : cases) {
    TSvy svy;
    EXPECT_TRUE(svy.ZTextu(text)) << text.toStdString();
    EXPECT_EQ(svy.NaText(), text);
    EXPECT_EQ(svy.JePrazdny(), text.isEmpty());
  }
}

TEST(TSvy, ZTextuStopsAtAPieceThatIsNoSeam) {
  struct Case {
    QString text;
    QString zbyle;  // the seams read before the bad piece
  };
  const Case cases[] = {
      {"12-340;x-1;", "12-340;"},
      {"12-340;15-8", "12-340;"},  // the last piece lacks its ";"
      {"12;", ""},
      {";", ""},
      {"12-340;;15-8;", "12-340;"},
      {"1-2-3;", ""},
      {"12-;", ""},
      {"3000000000-1;", ""},
  };
  for (const auto& c : cases) {
    TSvy svy;
    // This seam must be gone even when reading fails: ";" leaves an empty list, not "1-1;".
    svy.Pridej(new TSev{1, 1, -1});
    EXPECT_FALSE(svy.ZTextu(c.text)) << c.text.toStdString();
    EXPECT_EQ(svy.NaText(), c.zbyle) << c.text.toStdString();
  }
}

TEST(TSvy, ZTextuOfEmptyTextRemovesEverySeam) {
  TSvy svy;
  svy.Pridej(new TSev{12, 340, 3});
  svy.Pridej(new TSev);
  EXPECT_TRUE(svy.ZTextu(""));
  EXPECT_TRUE(svy.JePrazdny());
  EXPECT_EQ(svy.Pocet(), 0);
}

TEST(TSvy, KopieGivesTheAreaToSeamsWithoutOwner) {
  struct Case {
    qint32 vlastnik;
    qint32 idOblasti;
    qint32 vlastnikKopie;
  };
  // Negative owners count as unset and take idOblasti, while 0 is an owner and stays.
  const Case cases[] = {{-1, 7, 7}, {3, 7, 3}, {0, 7, 0}, {-2, 110, 110}};
  for (const auto& c : cases) {
    TSvy svy;
    svy.Pridej(new TSev{12, 340, c.vlastnik});
    svy.Pridej(new TSev{15, 8, -1});
    const TSvy kopie = svy.Kopie(c.idOblasti);
    ASSERT_EQ(kopie.Pocet(), 2);
    EXPECT_EQ(kopie.NaText(), "12-340;15-8;");
    EXPECT_EQ((*kopie.begin())->IdVlastnika, c.vlastnikKopie);
    // The copy has seam objects of its own, so setting an owner there leaves the original as it
    // was.
    EXPECT_NE(kopie.begin()->get(), svy.begin()->get());
    EXPECT_EQ((*svy.begin())->IdVlastnika, c.vlastnik);
  }
}

TEST(TSvy, ReadSeamsHaveNoOwner) {
  TSvy svy;
  ASSERT_TRUE(svy.ZTextu("12-340;15-8;"));
  for (const auto& sev : svy) EXPECT_EQ(sev->IdVlastnika, -1);
}

/*
 * Checks the plain text lists of entries: reading a file into a QStringList, writing it back and
 * finding an entry by its text. Reading and writing report failure by their bool, and writing also
 * gives a message.
 */
#include "diary/soubory/SeznamPolozek.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tests/diary/soubory/Soubory.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

}  // namespace

TEST(SeznamPolozek, EveryLineIsAnEntryWhateverItsEnd) {
  struct Case {
    const char* soubor;
    QStringList polozky;
  } cases[] = {
      {"polozky_konce.txt",
       {U("CRLF"), U("CR"), U("LF"), U("prazdny:"), QString(), U("bez konce")}},
      {"polozky_cestina.txt", {U("Čezeta"), U("ŽLUŤOUČKÝ kůň")}},
      {"prazdny.dnk", {}},
  };
  for (const Case& c : cases) {
    // The old entry shows that a successful reading replaces the list instead of adding to it.
    QStringList polozky{U("stare")};
    EXPECT_TRUE(NactiPolozky(SouborDeniku(c.soubor), polozky)) << c.soubor;
    EXPECT_EQ(polozky, c.polozky) << c.soubor;
  }
  QStringList polozky{U("stare")};
  EXPECT_FALSE(NactiPolozky(SouborDeniku("chybi.txt"), polozky));
  // A file that cannot be read leaves the caller's list as it was.
  EXPECT_EQ(polozky, QStringList{U("stare")});
}

TEST(SeznamPolozek, AListIsWrittenWholeWithCrLfAfterEveryEntry) {
  QTemporaryDir slozka;
  const QString soubor = slozka.filePath(QStringLiteral("meny.txt"));
  QString chyba;
  ASSERT_TRUE(UlozPolozky(soubor, {U("Kč"), QString(), U(" EUR ")}, chyba));
  // The bytes are Windows-1250, where č is E8. An empty entry keeps its own line and the blanks
  // around EUR stay, so entry positions and texts survive.
  EXPECT_EQ(Bajty(soubor), QByteArray("K\xE8\r\n\r\n EUR \r\n"));
  QStringList zpet;
  NactiPolozky(soubor, zpet);
  EXPECT_EQ(zpet, (QStringList{U("Kč"), QString(), U(" EUR ")}));
  // The folder chybi does not exist, so the write must fail and name the file.
  EXPECT_FALSE(UlozPolozky(slozka.filePath(QStringLiteral("chybi/meny.txt")), {}, chyba));
  EXPECT_TRUE(chyba.contains(QStringLiteral("meny.txt")));
}

TEST(SeznamPolozek, AnEntryIsFoundWhateverTheCaseOfItsLettersAccentsIncluded) {
  const QStringList polozky{U("Author"), U("Čezeta"), U("author"), QString()};
  struct Case {
    const char* text;
    qsizetype index;
  } cases[] = {{"Author", 0}, {"AUTHOR", 0}, {"čEZETA", 1}, {"Cezeta", -1},
               {"Auth", -1},  {"", -1},      {"Author ", -1}};
  // The first match wins: "AUTHOR" gives 0 although entry 2 matches too. The whole text must
  // agree, accents and trailing blank included.
  for (const Case& c : cases) EXPECT_EQ(NajdiPolozku(polozky, U(c.text)), c.index) << c.text;
}

/*
 * Checks the tables that turn coded values into names. A TNazvyKonstant object holds the texts of
 * all tables in one structure, and a table with a value selects an entry; the built-in texts can
 * also be read without an object. The tests fix the size of each table, sample its texts, and make
 * sure that a value outside one table can neither be read nor written into a neighbouring one.
 */
#include "nazvy/NazvyKonstant.h"

#include <gtest/gtest.h>

#include <QSet>

using enum TTabulkaNazvu;

TEST(NazvyKonstant, TablesHaveTheirCountsAndSections) {
  struct Case {
    TTabulkaNazvu tabulka;
    int pocet;
    const char* sekce;
  };
  const Case cases[] = {
      {NazevStatistiky, 11, "NazevStatistiky"},
      {NazevTypuCesty, 11, "NazevTypuCesty"},
      {NazevZnaceniPesi, 12, "NazevZnaceniPesi"},
      {NazevZnaceniCyklo, 10, "NazevZnaceniCyklo"},
      {NazevZnaceniLyze, 10, "NazevZnaceniLyze"},
      {NazevNarocnostiTrasy, 4, "NazevNarocnostiTrasy"},
      {NazevTypuTrasy, 4, "NazevTypuTrasy"},
      {NazevTypuMista, 91, "NazevTypuMista"},
      {NazevTypuEntity, 2, "NazevTypuEntity"},
      {NazevPlosneEntity, 20, "NazevPlosneEntity"},
      {NazevLinioveEntity, 12, "NazevLinioveEntity"},
      {NazevPocasi, 7, "NazevPocasi"},
      {NazevVetru, 6, "NazevVetru"},
      {NazevSpecialniCesty, 4, "NazevSpecialniCesty"},
      {NazevPolohySvu, 4, "NazevPolohySvu"},
  };
  // A table added to TabulkyNazvu without a row here stops the test, so no table goes unchecked.
  // The assertion is fatal because the rows would no longer cover the list.
  ASSERT_EQ(std::size(cases), TabulkyNazvu.size());
  for (const auto& c : cases) {
    EXPECT_EQ(TNazvyKonstant::Pocet(c.tabulka), c.pocet) << c.sekce;
    EXPECT_EQ(TNazvyKonstant::Sekce(c.tabulka), c.sekce);
  }
}

TEST(NazvyKonstant, BuiltInTextsStandAtTheirValues) {
  struct Case {
    TTabulkaNazvu tabulka;
    int hodnota;
    const char* nazev;
  };
  // Several rows take the first or last value of a table. A text left out or added in the middle
  // shifts all later ones, so the last value shows it; for example 90 in NazevTypuMista has to
  // stay the 91st text.
  const Case cases[] = {
      {NazevStatistiky, 0, "Délka trasy"},
      {NazevStatistiky, 7, "Celkem nastoupáno výškových metrů"},
      {NazevStatistiky, 10, "Maximální sklon z kopce"},
      {NazevTypuCesty, 0, "(Neznámá)"},
      {NazevTypuCesty, 4, "Silnice III.třídy/MK"},
      {NazevTypuCesty, 10, "Lanovka"},
      {NazevZnaceniPesi, 0, "(Neznámé)"},
      {NazevZnaceniPesi, 11, "Exponovaný úsek"},
      {NazevZnaceniCyklo, 8, "Zákaz vjezdu kol"},
      {NazevZnaceniCyklo, 9, "Černá cyklo"},
      {NazevZnaceniLyze, 1, "Červená běžecká"},
      {NazevZnaceniLyze, 9, "Doporučená skialp"},
      {NazevNarocnostiTrasy, 0, "(Neznámá)"},
      {NazevNarocnostiTrasy, 3, "Obtížná"},
      {NazevTypuTrasy, 0, "(Neznámé)"},
      {NazevTypuTrasy, 3, "Horské"},
      {NazevTypuMista, 0, "(Neznámý)"},
      {NazevTypuMista, 21, "Křižovatka/křížení"},
      {NazevTypuMista, 43, "Věž"},
      {NazevTypuMista, 74, "Nepřístupná žid. pam."},
      {NazevTypuMista, 81, "Turistická známka"},
      {NazevTypuMista, 83, "Cache"},
      {NazevTypuMista, 90, "Minerální pramen"},
      {NazevTypuEntity, 1, "Linie"},
      {NazevPlosneEntity, 0, "Les"},
      {NazevPlosneEntity, 19, "Označení"},
      {NazevLinioveEntity, 10, "Úzkokolejka/bez os. přepravy"},
      {NazevLinioveEntity, 11, "Náhon"},
      {NazevPocasi, 4, "Déšť"},
      {NazevPocasi, 6, "Sněžení"},
      {NazevVetru, 0, "(Neznámý)"},
      {NazevVetru, 5, "Velmi silný vítr"},
      {NazevSpecialniCesty, 0, "(Normální)"},
      {NazevSpecialniCesty, 3, "Tyčové značení"},
      {NazevPolohySvu, 2, "Západ"},
      {NazevPolohySvu, 3, "Východ"},
  };
  // The same text is read in two ways, from an object filled with the built-in names and from the
  // static lookup, and the two must agree.
  const TNazvyKonstant nazvy = TNazvyKonstant::Vestavene();
  for (const auto& c : cases) {
    EXPECT_EQ(nazvy.Nazev(c.tabulka, c.hodnota), QString::fromUtf8(c.nazev)) << c.nazev;
    EXPECT_EQ(TNazvyKonstant::VestavenyNazev(c.tabulka, c.hodnota), QString::fromUtf8(c.nazev));
  }
}

// Runs over 0 to Pocet - 1 of each table. A built-in list shorter than its count would show up as
// an empty text.
TEST(NazvyKonstant, EveryValueWithinTheCountHasABuiltInText) {
  for (TTabulkaNazvu t : TabulkyNazvu)
    for (int v = 0; v < TNazvyKonstant::Pocet(t); ++v)
      EXPECT_FALSE(TNazvyKonstant::VestavenyNazev(t, v).isEmpty())
          << TNazvyKonstant::Sekce(t).toStdString() << v;
}

TEST(NazvyKonstant, ValuesOutsideTheTableHaveNoName) {
  struct Case {
    TTabulkaNazvu tabulka;
    int hodnota;
  };
  // Coded values read from a file: one past the end, far beyond it, negative.
  const Case cases[] = {
      {NazevTypuCesty, 11}, {NazevTypuMista, 91},   {NazevTypuMista, 255},
      {NazevPolohySvu, -1}, {NazevZnaceniLyze, 10}, {NazevStatistiky, 1 << 30},
  };
  // A filled object is used so that an index running over into another table would return a
  // visible text instead of an empty one.
  TNazvyKonstant nazvy = TNazvyKonstant::Vestavene();
  for (const auto& c : cases) {
    // The write has to be ignored without an error, since the read that follows expects an empty
    // text and not "x".
    nazvy.NastavNazev(c.tabulka, c.hodnota, "x");
    EXPECT_TRUE(nazvy.Nazev(c.tabulka, c.hodnota).isEmpty()) << c.hodnota;
    EXPECT_TRUE(TNazvyKonstant::VestavenyNazev(c.tabulka, c.hodnota).isEmpty());
  }
  // Writing outside one table must not reach the table that follows it.
  EXPECT_EQ(nazvy.Nazev(NazevZnaceniPesi, 0), QString::fromUtf8("(Neznámé)"));
  // Value 10 is one past the end of NazevZnaceniLyze. If the tables lie one after another in the
  // listed order, an unchecked write would replace this entry, just as value 11 of NazevTypuCesty
  // would replace the one checked before it.
  EXPECT_EQ(nazvy.Nazev(NazevNarocnostiTrasy, 0), QString::fromUtf8("(Neznámá)"));
}

TEST(NazvyKonstant, TablesDoNotOverlap) {
  TNazvyKonstant nazvy;
  // All entries are written before the first is read. Each text joins the section name and the
  // value, such as NazevVetru5, so an entry shared by two tables would keep only the later text
  // and fail when read through the earlier one.
  for (TTabulkaNazvu t : TabulkyNazvu)
    for (int v = 0; v < TNazvyKonstant::Pocet(t); ++v)
      nazvy.NastavNazev(t, v, TNazvyKonstant::Sekce(t) + QString::number(v));
  // The table counts add up to 208, so 208 different texts are expected here and PocetTextu has to
  // be 209.
  QSet<QString> videne;
  for (TTabulkaNazvu t : TabulkyNazvu)
    for (int v = 0; v < TNazvyKonstant::Pocet(t); ++v) {
      EXPECT_EQ(nazvy.Nazev(t, v), TNazvyKonstant::Sekce(t) + QString::number(v));
      videne.insert(nazvy.Nazev(t, v));
    }
  // With the spare entry, the tables fill the whole structure.
  EXPECT_EQ(videne.size() + 1, TNazvyKonstant::PocetTextu);
}

TEST(NazvyKonstant, NewTableIsEmptyAndCopiesKeepTheirNames) {
  const TNazvyKonstant prazdne;
  for (TTabulkaNazvu t : TabulkyNazvu)
    for (int v = 0; v < TNazvyKonstant::Pocet(t); ++v) EXPECT_TRUE(prazdne.Nazev(t, v).isEmpty());

  TNazvyKonstant nazvy = TNazvyKonstant::Vestavene();
  // The copy is taken before the rename. It must hold its own texts, so it still says "Obec" after
  // the original has changed.
  const TNazvyKonstant kopie = nazvy;
  nazvy.NastavNazev(NazevTypuMista, 3, "Village");
  EXPECT_EQ(nazvy.Nazev(NazevTypuMista, 3), "Village");
  EXPECT_EQ(kopie.Nazev(NazevTypuMista, 3), "Obec");
}

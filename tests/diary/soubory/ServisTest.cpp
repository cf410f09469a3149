/*
 * Exercises the service log TServis: reading it from files and bytes, writing it back, and
 * totalling and listing a selection of its records. Fixture files check the reading, while the
 * other log tests build records in code and add them with Pridej. Round trips compare what Obsah
 * gives with what NactiData reads. The comparison of two records and the check of log names are
 * free functions, tested without a log.
 */
#include "diary/soubory/Servis.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "tests/diary/soubory/Soubory.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// Makes a record on the heap. The tests either pass it to Pridej and do not delete it themselves,
// or keep it in a unique_ptr when no log is involved.
TZaznam* Zaznam(QDate den, const char* kolo, const char* komponenta, double cena,
                const char* mena) {
  auto* z = new TZaznam;
  z->Datum = den;
  z->Kolo = U(kolo);
  z->Komponenta = U(komponenta);
  z->Cena = cena;
  z->Mena = U(mena);
  return z;
}

// The days span every record built here, and the unset bike and component put no limit on the
// selection.
const TVyberZaznamu Vse{QDate(1900, 1, 1), QDate(2100, 1, 1), {}, {}};

}  // namespace

TEST(TServis, FixturesReadAsTheirBytesSay) {
  struct Case {
    const char* soubor;
    TNacteni::TStav stav;
    qsizetype pocet;
    const char* zprava;
  } cases[] = {
      {"prazdny.svs", TNacteni::Cele, 0, ""},
      {"servis.svs", TNacteni::Cele, 2, ""},
      {"useknuty.svs", TNacteni::Castecne, 2, "pozici 40"},
      {"koncovy_radek.svs", TNacteni::Cele, 1, ""},
      {"spatne_datum.svs", TNacteni::Castecne, 2, "„5.13.2010“ položky 0 na pozici 35"},
      {"spatna_cena.svs", TNacteni::Castecne, 2, "„pet“ položky 4 na pozici 35"},
      {"prazdna_cena.svs", TNacteni::Castecne, 2, "„“ položky 4 na pozici 35"},
      {"poradi.svs", TNacteni::Cele, 1, ""},
      {"chybi.svs", TNacteni::Chybi, 0, ""},
  };
  for (const Case& c : cases) {
    TServis s;
    const TNacteni n = s.Nacti(SouborDeniku(c.soubor));
    EXPECT_EQ(n.Stav, c.stav) << c.soubor;
    // A partial reading still leaves records in the log: the damaged fixtures keep two each. The
    // count is therefore checked in every state, not just after a complete reading.
    EXPECT_EQ(s.Pocet(), c.pocet) << c.soubor;
    EXPECT_TRUE(n.Zprava.contains(U(c.zprava))) << n.Zprava.toStdString();
  }
  TServis s;
  s.Nacti(SouborDeniku("servis.svs"));
  EXPECT_EQ(s.Dej(1)->Kolo, U("Horské"));
  // A line break inside a field belongs to the text and must not end the record.
  EXPECT_EQ(s.Dej(1)->Popis, U("výměna\r\ndestiček"));
  EXPECT_DOUBLE_EQ(s.Dej(1)->Cena, 12.5);
  EXPECT_EQ(s.Dej(1)->Datum, QDate(2010, 3, 6));
  TServis p;
  p.Nacti(SouborDeniku("poradi.svs"));
  EXPECT_EQ(p.Dej(0)->Kolo, U("druhe"));
  EXPECT_EQ(p.Dej(0)->Mena, U("Kc"));
  EXPECT_EQ(p.Dej(0)->Datum, QDate(2011, 4, 7));
}

TEST(TServis, ALogTheProgramWroteComesBackByteForByte) {
  const QByteArray bajty = Bajty(SouborDeniku("servis.svs"));
  TServis s;
  ASSERT_EQ(s.NactiData(bajty, QStringLiteral("s.svs")).Stav, TNacteni::Cele);
  // Comparing whole bytes also catches changes that a second reading would hide, such as another
  // number format or line end.
  EXPECT_EQ(s.Obsah(), bajty);
  QTemporaryDir slozka;
  QString chyba;
  ASSERT_TRUE(s.Uloz(slozka.filePath(QStringLiteral("s.svs")), chyba));
  EXPECT_EQ(Bajty(slozka.filePath(QStringLiteral("s.svs"))), bajty);
  TServis prazdny;
  EXPECT_TRUE(prazdny.Obsah().isEmpty());
}

TEST(TServis, ATypedControlByteDoesNotShiftTheLaterFields) {
  TServis s;
  // The control bytes 1 and 2 sit inside the texts, and the fields after them show whether the
  // record still lines up. They are gone after the round trip, which leaves "kolo" and "retez",
  // while the price and currency stay in their own places.
  TZaznam* z = Zaznam(QDate(2010, 3, 5), "ko\x01lo", "re\x02tez", 1.23456789012345, "EUR");
  s.Pridej(z);
  TServis zpet;
  ASSERT_EQ(zpet.NactiData(s.Obsah(), QStringLiteral("s.svs")).Stav, TNacteni::Cele);
  EXPECT_EQ(zpet.Dej(0)->Kolo, U("kolo"));
  EXPECT_EQ(zpet.Dej(0)->Komponenta, U("retez"));
  EXPECT_DOUBLE_EQ(zpet.Dej(0)->Cena, 1.23456789012345);
  EXPECT_EQ(zpet.Dej(0)->Mena, U("EUR"));
}

TEST(TServis, TotalsSumEveryCurrencyInTheOrderItFirstOccurs) {
  struct Case {
    const char* nazev;
    QList<std::pair<double, const char*>> ceny;
    const char* soucet;
  } cases[] = {
      {"example", {{100, ""}, {20.5, "EUR"}, {300, "Kč"}, {9.5, "EUR"}}, "100  + 30 EUR + 300 Kč"},
      {"no record", {}, "0"},
      {"nothing priced", {{0, ""}, {0, "EUR"}}, "0"},
      {"a zero sum is left out", {{5, "EUR"}, {-5, "EUR"}, {7, "Kč"}}, "7 Kč"},
      {"case counts", {{1, "EUR"}, {2, "eur"}}, "1 EUR + 2 eur"},
      {"rounded to cents", {{0.125, "EUR"}, {0.0001, "EUR"}}, "0.13 EUR"},
      {"eleven currencies",
       {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}, {6, "F"}, {7, "G"}, {8, "H"},
        {9, "I"}, {10, "J"}, {11, "K"}},
       "1 A + 2 B + 3 C + 4 D + 5 E + 6 F + 7 G + 8 H + 9 I + 10 J + 11 K"},
  };
  for (const Case& c : cases) {
    TServis s;
    for (const auto& [cena, mena] : c.ceny) s.Pridej(Zaznam(QDate(2010, 1, 1), "", "", cena, mena));
    // In the first case EUR adds up to 20.5 + 9.5 = 30 and stands before Kč because it occurs
    // first. Currencies are matched exactly, so EUR and eur stay apart. The sum 0.1251 lies just
    // above the half cent, so 0.13 does not depend on how a tie is rounded.
    EXPECT_EQ(s.CelkovaCena(Vse), U(c.soucet)) << c.nazev;
  }
}

TEST(TServis, TheSelectionTakesWholeTextsWhateverTheirCaseAndBothEndDays) {
  TServis s;
  s.Pridej(Zaznam(QDate(2010, 3, 5), "Author Čáp", "Řetěz", 10, ""));
  s.Pridej(Zaznam(QDate(2010, 3, 7), "Author", "Brzdy", 20, ""));
  s.Pridej(Zaznam(QDate(2010, 3, 9), "author čáp", "řetěz", 40, ""));
  struct Case {
    TVyberZaznamu vyber;
    const char* soucet;
    qsizetype pocet;
  } cases[] = {
      {Vse, "70 ", 3},
      {{QDate(2010, 3, 5), QDate(2010, 3, 9), {}, {}}, "70 ", 3},
      {{QDate(2010, 3, 6), QDate(2010, 3, 8), {}, {}}, "20 ", 1},
      {{QDate(2010, 3, 5), QDate(2010, 3, 5), {}, {}}, "10 ", 1},
      {{QDate(2010, 3, 1), QDate(2010, 3, 4), {}, {}}, "0", 0},
      {{Vse.Od, Vse.Do, U("AUTHOR ČÁP"), {}}, "50 ", 2},
      {{Vse.Od, Vse.Do, U("Author"), {}}, "20 ", 1},
      {{Vse.Od, Vse.Do, U("Auth"), {}}, "0", 0},
      {{Vse.Od, Vse.Do, {}, U("ŘETĚZ")}, "50 ", 2},
      {{Vse.Od, Vse.Do, U("author"), U("řetěz")}, "0", 0},
  };
  for (const Case& c : cases) {
    // The total and the list must apply the same selection, so both are checked for each case.
    // From 5 to 9 March all three records count, 10 + 20 + 40 = 70, as both end days belong to the
    // range. "Author" finds one record, since a longer name that starts with it is no match.
    EXPECT_EQ(s.CelkovaCena(c.vyber), U(c.soucet)) << c.vyber.Kolo.toStdString();
    EXPECT_EQ(s.VyplnSeznam(c.vyber).size(), c.pocet) << c.vyber.Kolo.toStdString();
  }
  const auto radky = s.VyplnSeznam({Vse.Od, Vse.Do, U("author čáp"), {}});
  ASSERT_EQ(radky.size(), 2);
  EXPECT_EQ(radky[0].Titulek, QStringLiteral("05.03.2010"));
  // The day is the row's title in its padded form, and the cells follow with the bike, the
  // component and the price. The record has no text for the last cell, so that one is empty.
  EXPECT_EQ(radky[0].Bunky, (QStringList{U("Author Čáp"), U("Řetěz"), U("10 "), QString()}));
  // A row points to its record in the log. The second row belongs to record 2 because record 1 was
  // filtered out, so a row's position must not be used as a record index.
  EXPECT_EQ(radky[1].Data, s.Dej(2));
}

TEST(TServis, RecordsCompareByTheSortColumnAndByDayOutsideTheColumns) {
  const std::unique_ptr<TZaznam> a(Zaznam(QDate(2010, 3, 5), "b", "a", 30, ""));
  const std::unique_ptr<TZaznam> b(Zaznam(QDate(2010, 3, 5), "a", "b", 4, ""));
  const std::unique_ptr<TZaznam> c(Zaznam(QDate(2010, 3, 6), "a", "b", 4, ""));
  // Column 0 compares the day alone: a and b differ in everything else and still come out equal.
  EXPECT_EQ(PorovnejZaznamy(*a, *b, 0), 0);
  EXPECT_LT(PorovnejZaznamy(*a, *c, 0), 0);
  EXPECT_GT(PorovnejZaznamy(*a, *b, 1), 0);
  EXPECT_LT(PorovnejZaznamy(*a, *b, 2), 0);
  // Prices compare as numbers, 30 above 4; as texts "30" would come before "4".
  EXPECT_GT(PorovnejZaznamy(*a, *b, 3), 0);
  // A column outside the known ones falls back to the day, so 5 March comes before 6 March for
  // both 7 and -1.
  EXPECT_LT(PorovnejZaznamy(*a, *c, 7), 0);
  EXPECT_LT(PorovnejZaznamy(*a, *c, -1), 0);
}

TEST(TServis, LogNamesThatCannotBeAFileInTheFolderAreRefused) {
  struct Case {
    const char* nazev;
    bool plati;
  } cases[] = {{"Kolo 2010", true}, {"", false},  {"a/b", false}, {"a\\b", false},
               {".skryty", false},  {"..", false}, {"a.b", true}, {"ňůž", true}};
  // A slash of either kind or a leading dot refuses the name, while a dot further in and accented
  // letters are accepted.
  for (const Case& c : cases) EXPECT_EQ(PlatnyNazevServisu(U(c.nazev)), c.plati) << c.nazev;
}

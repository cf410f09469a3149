/*
 * Checks the import of OziExplorer waypoint files, encoded in Windows-1250, into a list of places.
 * Radek makes one waypoint line and Nacti writes the text out, imports it and returns the success,
 * the message and the rows for the new places. The tests follow a waypoint from its fields to the
 * place: the description is split into tokens that can override the name and the altitude field,
 * and the new places are put after those already listed. A file with any of the faults tried here
 * must add no place and no row.
 */
#include <gtest/gtest.h>

#include "model/Uzel.h"
#include "nazvy/NazvyKonstant.h"
#include "platform/Cp1250.h"
#include "tests/model/SouboryGps.h"

namespace {

const QByteArray Hlavicka =
    "OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\nReserved 2\r\nReserved 3\r\n";

// A waypoint line as OziExplorer writes it, in Windows-1250.
QByteArray Radek(const char* jmeno, const char* popis, const char* stopy = "-777",
                 const char* sirka = "49.500000", const char* delka = "16.250000") {
  // The description is the 11th field and the altitude in feet the 15th. The line is converted
  // only after the texts are filled in, so the accented letters of the name and the description
  // are both in Windows-1250.
  return DoCp1250(
      QString::fromUtf8("1,%1,%2,%3,,0,1,3,0,65535,%4,0,0,0,%5,6,0,17\r\n")
          .arg(QString::fromUtf8(jmeno), sirka, delka, QString::fromUtf8(popis), stopy));
}

struct TNacteno {
  bool ok = false;
  QString chyba;
  QList<TRadekUzlu> radky;
};

TNacteno Nacti(TUkazateleNaUzly& seznam, const QByteArray& obsah) {
  TSouboryGps soubory;
  TNacteno n;
  n.ok = seznam.ImportWpt(soubory.Zapis("body.wpt", obsah), TNazvyKonstant::Vestavene(), n.radky,
                          n.chyba);
  return n;
}

}  // namespace

// Tokens are separated by semicolons and read from left to right, a later one replacing an earlier
// one of the same sort. A number from 1 to 5 sets the importance; 6, 0 and 12 are passed over. n=
// gives the name, p= the text, v= the elevation, and the beginning of a kind's name gives the
// kind, all in either letter case. Without tokens the place keeps the name from its field, kind 21
// and importance 5. Ordinary text changes nothing and is no error.
TEST(ImportWpt, DescriptionTokensSetNameKindImportanceTextAndElevation) {
  struct Case {
    const char* popis;
    const char* jmeno;
    qint32 druh;
    qint32 vyznam;
    const char* text;
    double vyska;
    // Set by some kinds only, here 30, 39 and 2; kinds 13, 21 and 37 leave both off.
    bool vyhled;  // name above the pictogram and elevation shown
  } cases[] = {
      {"3;n=Nad Lomem;rozhl;p=výhled na jih", "Nad Lomem", 30, 3, "výhled na jih", 0, true},
      {"", "Bod A", 21, 5, "", 0, false},
      {"3; rozhl", "Bod A", 21, 3, "", 0, false},  // the blank stays and begins no kind name
      {";  rozhl", "Bod A", 30, 5, "", 0, true},   // blanks before any text are dropped
      {"vrch", "Bod A", 39, 5, "", 0, true},
      {"VYH", "Bod A", 2, 5, "", 0, true},
      {"zám", "Bod A", 13, 5, "", 0, false},
      {"věž;kos", "Bod A", 37, 5, "", 0, false},  // a later token wins
      {"N=Velké Dářko;P=Rybník", "Velké Dářko", 21, 5, "Rybník", 0, false},
      {"1;2", "Bod A", 21, 2, "", 0, false},
      {"6;0;12", "Bod A", 21, 5, "", 0, false},
      {"5;5;5;5;5;5;5;5;5;1;2", "Bod A", 21, 1, "", 0, false},  // an eleventh token is ignored
      {"v=512.5", "Bod A", 21, 5, "", 512.5, false},
      {"Mountain Bike Heaven by susy1313", "Bod A", 21, 5, "", 0, false},
  };
  for (const Case& c : cases) {
    TVlastniUzly seznam;
    // The name field is padded with blanks at its end, which must not get into the name.
    const TNacteno n = Nacti(seznam, Hlavicka + Radek("Bod A   ", c.popis));
    ASSERT_TRUE(n.ok) << c.popis << ": " << n.chyba.toStdString();
    ASSERT_EQ(seznam.Pocet(), 1) << c.popis;
    const TUzel* u = seznam.Prvni();
    EXPECT_EQ(u->Jmeno, QString::fromUtf8(c.jmeno)) << c.popis;
    EXPECT_EQ(u->Druh, c.druh) << c.popis;
    EXPECT_EQ(u->Vyznam, c.vyznam) << c.popis;
    EXPECT_EQ(u->Text, QString::fromUtf8(c.text)) << c.popis;
    EXPECT_EQ(u->Vyska, c.vyska) << c.popis;
    EXPECT_EQ(u->NazevNadPiktogramem, c.vyhled) << c.popis;
    EXPECT_EQ(u->ZobrazitVysku, c.vyhled) << c.popis;
    EXPECT_DOUBLE_EQ(u->Sirka, 49.5) << c.popis;
    EXPECT_DOUBLE_EQ(u->Delka, 16.25) << c.popis;
  }
}

// Feet are multiplied by 0.3048 and rounded: 1640.4 gives 499.99, so 500, and -10 gives -3.048, so
// -3. The value -777 stands for no altitude and gives 0, not -237. An elevation from v= is taken
// as it is, with its decimals, but v=0 counts as not given, and the feet apply.
TEST(ImportWpt, AltitudeInFeetGivesWholeMetresUnlessTheDescriptionGivesThem) {
  struct Case {
    const char* stopy;
    const char* popis;
    double vyska;
  } cases[] = {
      {"1640.4", "", 500},    {"-777", "", 0},        {"", "", 0},
      {"100", "", 30},        {"-10", "", -3},        {"1640.4", "v=250", 250},
      {"1640.4", "v=0", 500}, {"-777", "v=1.5", 1.5},
  };
  for (const Case& c : cases) {
    TVlastniUzly seznam;
    const TNacteno n = Nacti(seznam, Hlavicka + Radek("A", c.popis, c.stopy));
    ASSERT_TRUE(n.ok) << c.stopy << " " << c.popis << ": " << n.chyba.toStdString();
    EXPECT_EQ(seznam.Prvni()->Vyska, c.vyska) << c.stopy << " " << c.popis;
  }
}

// With ids 4, 9 and 2 listed, the next id is 10: it follows the highest one, not the last in the
// list nor their count. An empty list starts at 0.
TEST(ImportWpt, NewPlacesFollowTheHighestIdAtTheEndInFileOrderWithTheirRows) {
  struct Case {
    std::vector<qint32> idy;  // of the places listed before
    std::vector<qint32> nove;
  } cases[] = {
      {{}, {0, 1, 2}},
      {{4, 9, 2}, {10, 11, 12}},
  };
  for (const Case& c : cases) {
    TVlastniUzly seznam;
    for (qint32 id : c.idy) {
      auto* u = new TUzel;
      u->Id = id;
      u->Jmeno = QStringLiteral("Rozcestí");  // the same name as a waypoint: no merging
      seznam.Pridej(u);
    }
    const TNacteno n = Nacti(
        seznam, Hlavicka + Radek("Rozcestí", "") + Radek("Kostel", "kos") + Radek("Sedlo", ""));
    ASSERT_TRUE(n.ok) << n.chyba.toStdString();
    ASSERT_EQ(seznam.Pocet(), qint32(c.idy.size() + 3));
    // Rows are returned for the new places only, not for those listed before.
    ASSERT_EQ(n.radky.size(), 3);
    const char* jmena[] = {"Rozcestí", "Kostel", "Sedlo"};
    for (int k = 0; k < 3; ++k) {
      const TUzel* u = seznam.Najdi(c.nove[size_t(k)]);
      ASSERT_NE(u, nullptr) << c.nove[size_t(k)];
      EXPECT_EQ(u->Jmeno, QString::fromUtf8(jmena[k]));
      EXPECT_EQ(n.radky[k].Uzel, u);
      // The columns of a row start with the id as text, followed by the name.
      EXPECT_EQ(n.radky[k].Podpolozky.value(0), QString::number(u->Id));
    }
    EXPECT_EQ(n.radky[1].Podpolozky.value(1), QStringLiteral("Kostel"));
    EXPECT_EQ(seznam.Posledni()->Jmeno, QStringLiteral("Sedlo"));
  }
}

// A line may stop right after the longitude, as the later fields are optional. Lines of blanks
// only are skipped. With tabs an empty field still counts as one. Blanks around a value are
// dropped while those inside a name stay, so "   A b  " gives "A b".
TEST(ImportWpt, LineEndsBlankLinesShortLinesAndTheLastLineWithoutItsEnd) {
  struct Case {
    const char* nazev;
    QByteArray obsah;
    std::vector<const char*> jmena;
  } cases[] = {
      {"LF only", "h1\nh2\nh3\nh4\n1,A,50.0,14.0,\n2,B,50.1,14.1,\n", {"A", "B"}},
      {"blank lines",
       Hlavicka + "\r\n" + Radek("A", "") + "   \r\n" + Radek("B", "") + "\r\n",
       {"A", "B"}},
      {"no last line end", Hlavicka + Radek("A", "") + "2,B,50.1,14.1", {"A", "B"}},
      {"tabs", Hlavicka + "1\tA\t50.0\t14.0\t\t0", {"A"}},
      {"blanks before values", Hlavicka + "1,   A b  ,  50.0,  14.0", {"A b"}},
  };
  for (const Case& c : cases) {
    TVlastniUzly seznam;
    const TNacteno n = Nacti(seznam, c.obsah);
    ASSERT_TRUE(n.ok) << c.nazev << ": " << n.chyba.toStdString();
    std::vector<QString> jmena;
    for (TUzel* u = seznam.Prvni(); u; u = seznam.Dalsi()) jmena.push_back(u->Jmeno);
    ASSERT_EQ(jmena.size(), c.jmena.size()) << c.nazev;
    for (size_t k = 0; k < jmena.size(); ++k) EXPECT_EQ(jmena[k], c.jmena[k]) << c.nazev;
  }
}

// Each accented letter is a single byte in this encoding, so reading the file as UTF-8 would not
// give the name back.
TEST(ImportWpt, NamesAreWindows1250) {
  TVlastniUzly seznam;
  const TNacteno n = Nacti(seznam, Hlavicka + DoCp1250(u"1,Žďár nad Sázavou,49.5,15.9,"));
  ASSERT_TRUE(n.ok) << n.chyba.toStdString();
  EXPECT_EQ(seznam.Prvni()->Jmeno, QString::fromUtf8("Žďár nad Sázavou"));
}

TEST(ImportWpt, BadInputIsReportedWithItsLineAndAddsNothing) {
  struct Case {
    const char* nazev;
    QByteArray obsah;
    std::vector<const char*> zprava;  // parts of the message
  } cases[] = {
      {"latitude no number",
       Hlavicka + Radek("A", "") + Radek("B", "", "0", "49.5x"),
       {"řádek 6", "zeměpisná šířka", "49.5x", "Nic nebylo přidáno"}},
      {"line cut before the latitude",
       Hlavicka + Radek("A", "") + "2,B\r\n",
       {"řádek 6", "chybí zeměpisná šířka"}},
      {"line cut before the longitude",
       Hlavicka + "1,A,49.5",
       {"řádek 5", "chybí zeměpisná délka"}},
      {"empty latitude", Hlavicka + Radek("A", "", "0", ""), {"řádek 5", "zeměpisná šířka"}},
      {"latitude beyond the pole",
       Hlavicka + Radek("A", "", "0", "95.0"),
       {"řádek 5", "zeměpisná šířka", "rozsah"}},
      {"longitude beyond 180",
       Hlavicka + Radek("A", "", "0", "49.0", "-181"),
       {"řádek 5", "zeměpisná délka"}},
      {"altitude no number", Hlavicka + Radek("A", "", "vysoko"), {"řádek 5", "vysoko"}},
      {"elevation token no number", Hlavicka + Radek("A", "v=kopec"), {"řádek 5", "kopec"}},
      {"empty file", "", {"neobsahuje žádné waypointy"}},
      {"header only", Hlavicka, {"neobsahuje žádné waypointy"}},
  };
  for (const Case& c : cases) {
    TVlastniUzly seznam;
    auto* stary = new TUzel;
    stary->Id = 3;
    seznam.Pridej(stary);
    const TNacteno n = Nacti(seznam, c.obsah);
    EXPECT_FALSE(n.ok) << c.nazev;
    EXPECT_EQ(seznam.Pocet(), 1) << c.nazev;
    // The same object must still be there, not a new one in its place.
    EXPECT_EQ(seznam.Prvni(), stary) << c.nazev;
    EXPECT_TRUE(n.radky.isEmpty()) << c.nazev;
    EXPECT_TRUE(n.chyba.contains(QStringLiteral("body.wpt"))) << c.nazev;
    for (const char* cast : c.zprava)
      EXPECT_TRUE(n.chyba.contains(QString::fromUtf8(cast)))
          << c.nazev << ": " << n.chyba.toStdString();
  }
}

// Here no file is written: the directory does not exist, so opening fails. The message must still
// name the file.
TEST(ImportWpt, AMissingFileIsReported) {
  TVlastniUzly seznam;
  QList<TRadekUzlu> radky;
  QString chyba;
  EXPECT_FALSE(seznam.ImportWpt(QStringLiteral("/nenalezeno/body.wpt"), TNazvyKonstant::Vestavene(),
                                radky, chyba));
  EXPECT_TRUE(chyba.contains(QStringLiteral("body.wpt")));
  EXPECT_EQ(seznam.Pocet(), 0);
}

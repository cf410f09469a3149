/*
 * Checks the import of a text track log whose lines name the notation of their coordinates, with
 * one header line before them. Nacti writes the text out and imports it with 20 as the first path
 * id. The tests go from single lines, which show how a position is computed, to a log of two
 * segments with lengths and profiles, and then to faulty lines that must leave the list unchanged.
 */
#include <gtest/gtest.h>

#include "model/Hrana.h"
#include "tests/model/SouboryGps.h"

namespace {

const QByteArray Hlavicka = "Zaznam trasy\r\n";

bool Nacti(TUkazateleNaHrany& seznam, const QByteArray& obsah, double faktor, QString& chyba) {
  TSouboryGps soubory;
  return seznam.ImportSouradnic(soubory.Zapis("stopa.txt", obsah), faktor, 20, chyba);
}

}  // namespace

// D gives degrees, DMX degrees and minutes, DMSX also seconds: 50 + 30.6 / 60 and 50 + 30 / 60 +
// 36 / 3600 are both 50.51. The sign covers the whole value, so -16,15,0 is -16.25, and it must
// survive even on a zero: -0,30 is -0.5. The fields after the longitude move along with the
// notation, and a line may end without them.
TEST(ImportSouradnic, EachNotationPlacesItsFields) {
  struct Case {
    const char* radek;
    double sirka, delka, vyska;
  } cases[] = {
      {"T,D,49.1234564,16.25,x,x,0,512.4,x,0", 49.123456, 16.25, 512},
      {"T,DMX,50,30.6,16,15,x,x,0,300,x,0", 50.51, 16.25, 300},
      {"T,DMSX,50,30,36,-16,15,0,x,x,0,300.5,x,0", 50.51, -16.25, 301},
      {"T , D , -0.5 , 1 2.5", -0.5, 12.5, 0},  // blanks anywhere are dropped
      {"T\tDMX\t-0\t30\t0\t0", -0.5, 0, 0},
  };
  for (const Case& c : cases) {
    TVlastniHrany seznam;
    QString chyba;
    ASSERT_TRUE(Nacti(seznam, Hlavicka + c.radek, 1, chyba))
        << c.radek << ": " << chyba.toStdString();
    ASSERT_EQ(seznam.Pocet(), 1) << c.radek;
    THrana* h = seznam.Prvni();
    EXPECT_EQ(h->Id, 20);
    EXPECT_TRUE(MaBody(*h->Tvar, {{c.delka, c.sirka}})) << c.radek;
    // A point at elevation 0 gets no profile point.
    EXPECT_TRUE(MaBody(*h->Profil, c.vyska > 0 ? TXy{{0, c.vyska}} : TXy{})) << c.radek;
  }
}

TEST(ImportSouradnic, SegmentsMakePathsWhoseLengthsAreTheirLegsTimesTheFactor) {
  // The leg of a point that starts a path belongs to the path before it.
  const QByteArray obsah = Hlavicka +
                           "T,D,49.0,16.0,,,0,400,,0\r\n"
                           "T,D,49.1,16.0,,,0,410,,1500.4\r\n"
                           "T,D,49.2,16.0,,,0,0,,2000\r\n"
                           "T,D,49.3,16.0,,,1,420,,700\r\n"
                           "T,D,49.4,16.0,,,0,430,,\r\n"
                           "T,D,49.5,16.0,,,0,440,,250\r\n";
  // Legs are in metres, lengths in km with three decimals. The first path gets 1500.4 + 2000 + 700
  // = 4200.4 m, so 4.2, and with factor 1.1 it is 4620.44 m, so 4.62. The second starts again from
  // 0, and its empty leg counts as 0. The third point has elevation 0: it stays in the shape and
  // its leg counts, but the profile leaves it out.
  struct Case {
    double faktor;
    double delka1, delka2;
    TXy profil1, profil2;
  } cases[] = {
      {1, 4.2, 0.25, {{0, 400}, {1.5, 410}}, {{0, 420}, {0, 430}, {0.25, 440}}},
      {1.1, 4.62, 0.275, {{0, 400}, {1.65, 410}}, {{0, 420}, {0, 430}, {0.275, 440}}},
  };
  for (const Case& c : cases) {
    TVlastniHrany seznam;
    QString chyba;
    ASSERT_TRUE(Nacti(seznam, obsah, c.faktor, chyba)) << chyba.toStdString();
    ASSERT_EQ(seznam.Pocet(), 2);
    THrana* a = seznam.Prvni();
    THrana* b = seznam.Dalsi();
    EXPECT_EQ(a->Id, 20);
    EXPECT_EQ(b->Id, 21);
    EXPECT_DOUBLE_EQ(a->Delka, c.delka1) << c.faktor;
    EXPECT_DOUBLE_EQ(b->Delka, c.delka2) << c.faktor;
    EXPECT_TRUE(MaBody(*a->Tvar, {{16, 49}, {16, 49.1}, {16, 49.2}})) << c.faktor;
    EXPECT_TRUE(MaBody(*b->Tvar, {{16, 49.3}, {16, 49.4}, {16, 49.5}})) << c.faktor;
    EXPECT_TRUE(MaBody(*a->Profil, c.profil1)) << c.faktor;
    EXPECT_TRUE(MaBody(*b->Profil, c.profil2)) << c.faktor;
  }
}

// The range is checked on the computed value: 89 degrees and 60.6 minutes make 90.01. A longitude
// in DMX lacking its minutes is reported as missing. Text after a number, as in 1km, is refused
// and not cut off.
TEST(ImportSouradnic, BadInputIsReportedWithItsLineAndAddsNothing) {
  struct Case {
    const char* nazev;
    QByteArray obsah;
    std::vector<const char*> zprava;
  } cases[] = {
      {"unknown notation",
       Hlavicka + "T,D,49,16\r\nT,UTM,33U,12345\r\n",
       {"řádek 3", "neznámý zápis", "UTM"}},
      {"no notation", Hlavicka + "49.0,16.0\r\n", {"řádek 2", "neznámý zápis"}},
      {"line cut before the longitude",
       Hlavicka + "T,DMX,49,30,16\r\n",
       {"řádek 2", "chybí zeměpisná délka"}},
      {"minutes no number", Hlavicka + "T,DMX,49,3O,16,0\r\n", {"řádek 2", "3O"}},
      {"latitude beyond the pole", Hlavicka + "T,DMX,89,60.6,16,0\r\n", {"řádek 2", "rozsah"}},
      {"elevation no number", Hlavicka + "T,D,49,16,,,0,vysoko\r\n", {"řádek 2", "vysoko"}},
      {"leg no number", Hlavicka + "T,D,49,16,,,0,300,,1km\r\n", {"řádek 2", "1km"}},
      {"empty file", "", {"neobsahuje žádnou stopu"}},
      {"header only", Hlavicka + "\r\n", {"neobsahuje žádnou stopu"}},
  };
  for (const Case& c : cases) {
    TVlastniHrany seznam;
    seznam.Pridej(new THrana);
    QString chyba;
    EXPECT_FALSE(Nacti(seznam, c.obsah, 1, chyba)) << c.nazev;
    EXPECT_EQ(seznam.Pocet(), 1) << c.nazev;
    for (const char* cast : c.zprava)
      EXPECT_TRUE(chyba.contains(QString::fromUtf8(cast)))
          << c.nazev << ": " << chyba.toStdString();
  }
}

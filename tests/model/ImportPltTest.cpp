/*
 * Checks the import of OziExplorer track files into a list of paths. Each text is a header, mostly
 * Hlavicka, followed by point lines, many of them made by Bod; Nacti writes it out and imports it.
 * The tests cover where one path ends and the next begins, which ids the paths get, and that a
 * refused file leaves the list as it was.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/Hrana.h"
#include "tests/model/SouboryGps.h"

namespace {

const QByteArray Hlavicka =
    "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\n"
    "Reserved 3\r\n0,2,255,Stopa,1,0,2,8421376,0\r\n7\r\n";

// A track point line as OziExplorer writes it.
QByteArray Bod(double sirka, double delka, int zlom = 0) {
  // Seven decimals are written, one more than the import keeps, so that its rounding shows. Blanks
  // stand before and after the numbers, which the import has to drop.
  return QStringLiteral("  %1, %2,%3, 1258.8,39307.3279977, 13-08-07, 07:52:19\r\n")
      .arg(sirka, 0, 'f', 7)
      .arg(delka, 0, 'f', 7)
      .arg(zlom)
      .toLatin1();
}

bool Nacti(TUkazateleNaHrany& seznam, const QByteArray& obsah, qint32 prvniId, QString& chyba) {
  TSouboryGps soubory;
  return seznam.ImportPlt(soubory.Zapis("stopa.plt", obsah), prvniId, chyba);
}

}  // namespace

// The first point starts a path whatever its break code, and a code 1 there leaves no empty path
// before it. In the last case blanks inside numbers vanish, so "-1 6.0000006" is read as
// -16.0000006 and rounded to -16.000001; the blank line is skipped, and a missing break field
// continues the path.
TEST(ImportPlt, BreakCodesStartPathsWhosePointsAreRoundedToSixDecimals) {
  struct Case {
    const char* nazev;
    QByteArray obsah;
    std::vector<TXy> cesty;
  } cases[] = {
      {"all break codes 0",
       Hlavicka + Bod(49.1234564, 16.5) + Bod(49.2, 16.6) + Bod(49.3, 16.7),
       {{{16.5, 49.123456}, {16.6, 49.2}, {16.7, 49.3}}}},
      {"a break code 1 on line 9",
       Hlavicka + Bod(49.1, 16.5, 1) + Bod(49.2, 16.6) + Bod(49.3, 16.7, 1) + Bod(49.4, 16.8),
       {{{16.5, 49.1}, {16.6, 49.2}}, {{16.7, 49.3}, {16.8, 49.4}}}},
      {"tabs, blanks inside numbers, no break field, no last line end",
       Hlavicka + "4 9.5\t-16.25\t0\r\n\r\n-49.75,-1 6.0000006",
       {{{-16.25, 49.5}, {-16.000001, -49.75}}}},
  };
  for (const Case& c : cases) {
    TVlastniHrany seznam;
    QString chyba;
    ASSERT_TRUE(Nacti(seznam, c.obsah, 7, chyba)) << c.nazev << ": " << chyba.toStdString();
    ASSERT_EQ(seznam.Pocet(), qint32(c.cesty.size())) << c.nazev;
    qint32 id = 7;
    for (THrana* h = seznam.Prvni(); h; h = seznam.Dalsi(), ++id) {
      EXPECT_EQ(h->Id, id) << c.nazev;
      EXPECT_TRUE(MaBody(*h->Tvar, c.cesty[size_t(id - 7)])) << c.nazev;
      // The altitude that Bod writes does not reach the profile, and the length is 1 whatever the
      // distance between the points.
      EXPECT_EQ(h->Profil->Pocet(), 0) << c.nazev;
      EXPECT_EQ(h->Delka, 1.0) << c.nazev;
    }
  }
}

TEST(ImportPlt, BadInputIsReportedWithItsLineAndAddsNothing) {
  struct Case {
    const char* nazev;
    QByteArray obsah;
    std::vector<const char*> zprava;
  } cases[] = {
      {"latitude no number",
       Hlavicka + Bod(49.1, 16.5) + "49.2x,16.6,0\r\n",
       {"řádek 8", "zeměpisná šířka", "49.2x"}},
      {"line cut before the longitude",
       Hlavicka + Bod(49.1, 16.5) + "49.2\r\n",
       {"řádek 8", "chybí zeměpisná délka"}},
      {"longitude beyond 180", Hlavicka + "49.2,190.0,0\r\n", {"řádek 7", "rozsah"}},
      {"a GPX file",
       "<?xml version='1.0'?>\n<gpx>\n<trk>\n<trkseg>\n<trkpt lat='1' lon='2'/>\n"
       "<trkpt lat='1' lon='2'/>\n<trkpt lat='1' lon='2'/>\n</trkseg>\n",
       {"řádek 7"}},
      {"empty file", "", {"neobsahuje žádnou stopu"}},
      {"header only", Hlavicka, {"neobsahuje žádnou stopu"}},
  };
  for (const Case& c : cases) {
    TVlastniHrany seznam;
    seznam.Pridej(new THrana);
    QString chyba;
    EXPECT_FALSE(Nacti(seznam, c.obsah, 0, chyba)) << c.nazev;
    EXPECT_EQ(seznam.Pocet(), 1) << c.nazev;
    EXPECT_TRUE(chyba.contains(QStringLiteral("stopa.plt"))) << c.nazev;
    for (const char* cast : c.zprava)
      EXPECT_TRUE(chyba.contains(QString::fromUtf8(cast)))
          << c.nazev << ": " << chyba.toStdString();
  }
}

// Two paths from the largest id would need one id beyond the range of qint32, so the whole file is
// refused, including the path that would still fit. A single path may take the largest id itself.
TEST(ImportPlt, IdsThatWouldPassTheLargestAreRefused) {
  TVlastniHrany seznam;
  QString chyba;
  EXPECT_FALSE(Nacti(seznam, Hlavicka + Bod(49.1, 16.5, 1) + Bod(49.2, 16.6, 1),
                     std::numeric_limits<qint32>::max(), chyba));
  EXPECT_EQ(seznam.Pocet(), 0);
  EXPECT_FALSE(chyba.isEmpty());
  ASSERT_TRUE(
      Nacti(seznam, Hlavicka + Bod(49.1, 16.5, 1), std::numeric_limits<qint32>::max(), chyba));
  EXPECT_EQ(seznam.Prvni()->Id, std::numeric_limits<qint32>::max());
}

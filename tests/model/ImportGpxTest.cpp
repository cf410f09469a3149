/*
 * Runs the GPX import on small texts built in memory and checks both of its uses: waypoints become
 * places in one list, tracks and routes become paths in another. A test passes its text to
 * NactiMista or NactiCesty, which write it out through TSouboryGps, import it and hand back the
 * result with its message. The tests then compare the list with values worked out by hand. Where
 * the import must fail, the list holds one item beforehand, so a count of 1 afterwards shows that
 * nothing was added, not even the good part read before the error.
 */
#include <gtest/gtest.h>

#include "model/Hrana.h"
#include "model/Uzel.h"
#include "nazvy/NazvyKonstant.h"
#include "tests/model/SouboryGps.h"

namespace {

QByteArray Gpx(const QByteArray& telo,
               const QByteArray& prostor = "http://www.topografix.com/GPX/1/1") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"test\" "
         "xmlns=\"" +
         prostor + "\" xmlns:cizi=\"http://example.com/cizi\">\n" + telo + "</gpx>\n";
}

struct TMista {
  bool ok = false;
  QString chyba;
  QList<TRadekUzlu> radky;
};

// The rows come back in the result and point to places held by seznam, so the list must outlive
// the use of n.radky.
TMista NactiMista(TUkazateleNaUzly& seznam, const QByteArray& obsah) {
  TSouboryGps soubory;
  TMista n;
  n.ok = seznam.ImportGpx(soubory.Zapis("body.gpx", obsah), TNazvyKonstant::Vestavene(), n.radky,
                          n.chyba);
  return n;
}

// faktor multiplies the lengths of the paths and prvniId is the id of the first new path; the
// following ones count up from it.
bool NactiCesty(TUkazateleNaHrany& seznam, const QByteArray& obsah, double faktor, qint32 prvniId,
                QString& chyba) {
  TSouboryGps soubory;
  return seznam.ImportGpx(soubory.Zapis("stopa.gpx", obsah), faktor, prvniId, chyba);
}

}  // namespace

TEST(ImportGpxMist, WaypointsBecomePlacesRoundedWithNameCommentAndElevation) {
  TVlastniUzly seznam;
  const TMista n = NactiMista(
      seznam, Gpx("<wpt lat=\"49.12345651\" lon=\"16.99999949\">\n"
                  "  <ele>312.5</ele><time>2001-11-28T21:05:28Z</time>\n"
                  "  <name>Žďár nad Sázavou</name><cmt>Kostel &amp; fara</cmt><desc>x</desc>\n"
                  "  <extensions><cizi:name>jiné</cizi:name></extensions>\n"
                  "</wpt>\n"
                  "<wpt lat=\"-33.5\" lon=\"-70.25\"><name>Bez výšky</name><ele> </ele></wpt>\n"
                  "<wpt lat=\"50\" lon=\"15\"/>\n"
                  "<trk><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>5</ele></trkpt></trkseg></trk>\n"
                  "<rte><rtept lat=\"3\" lon=\"4\"><name>R</name></rtept></rte>\n"));
  ASSERT_TRUE(n.ok) << n.chyba.toStdString();
  ASSERT_EQ(seznam.Pocet(), 3);
  // An ele of blanks only and a missing ele both give elevation 0, without an error. A waypoint
  // closed in its own tag is still a place, with an empty name and text.
  const struct {
    double sirka, delka, vyska;
    const char *jmeno, *text;
  } ocekavane[] = {
      {49.123457, 16.999999, 313, "Žďár nad Sázavou", "Kostel & fara"},
      {-33.5, -70.25, 0, "Bez výšky", ""},
      {50, 15, 0, "", ""},
  };
  // Najdi looks up by id. The list was empty, so the new ids are 0, 1 and 2 in file order and k
  // serves as both id and index.
  for (qint32 k = 0; k < 3; ++k) {
    const TUzel* u = seznam.Najdi(k);
    ASSERT_NE(u, nullptr);
    EXPECT_DOUBLE_EQ(u->Sirka, ocekavane[k].sirka) << k;
    EXPECT_DOUBLE_EQ(u->Delka, ocekavane[k].delka) << k;
    EXPECT_EQ(u->Vyska, ocekavane[k].vyska) << k;
    EXPECT_EQ(u->Jmeno, QString::fromUtf8(ocekavane[k].jmeno)) << k;
    EXPECT_EQ(u->Text, QString::fromUtf8(ocekavane[k].text)) << k;
    EXPECT_EQ(u->Druh, 0) << k;
    EXPECT_EQ(u->Vyznam, 5) << k;
    EXPECT_FALSE(u->NazevNadPiktogramem) << k;
    // The row refers to the very object in the list, not to a copy.
    EXPECT_EQ(n.radky[k].Uzel, u);
  }
}

TEST(ImportGpxMist, ReadsGpx10AndGpx11AndFilesWithoutANamespace) {
  // The Latin-1 case holds ASCII characters only; it shows that a declared encoding other than
  // UTF-8 is accepted, not how accented letters are converted.
  struct Case {
    const char* nazev;
    QByteArray obsah;
  } cases[] = {
      {"1.1", Gpx("<wpt lat=\"50\" lon=\"15\"><name>A</name></wpt>")},
      {"1.0",
       Gpx("<wpt lat=\"50\" lon=\"15\"><name>A</name></wpt>", "http://www.topografix.com/GPX/1/0")},
      {"none", "<gpx><wpt lat='50' lon='15'><name>A</name></wpt></gpx>"},
      {"Latin-1",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<gpx><wpt lat='50' "
       "lon='15'><name>A</name></wpt></gpx>"},
  };
  for (const Case& c : cases) {
    TVlastniUzly seznam;
    const TMista n = NactiMista(seznam, c.obsah);
    ASSERT_TRUE(n.ok) << c.nazev << ": " << n.chyba.toStdString();
    ASSERT_EQ(seznam.Pocet(), 1) << c.nazev;
    EXPECT_EQ(seznam.Prvni()->Jmeno, "A") << c.nazev;
  }
}

TEST(ImportGpxMist, BadInputIsReportedWithItsLineAndAddsNothing) {
  struct Case {
    const char* nazev;
    QByteArray obsah;
    // Parts that must all occur in the message. The full stop in the empty file's text matters: it
    // tells this message from the one that goes on with a comma when the file has tracks.
    std::vector<const char*> zprava;
  } cases[] = {
      {"cut off before any whole waypoint",
       "<gpx>\n<wpt lat='50' lon='15'><name>A</name>\n<wpt lat='51' lon='16'><name>B",
       {"končí předčasně", "na řádku 3", "neobsahuje žádné waypointy"}},
      {"no latitude",
       "<gpx>\n<wpt lat='50' lon='15'/>\n<wpt lon='16'/>\n</gpx>",
       {"řádek 3", "zeměpisná šířka"}},
      {"longitude no number",
       "<gpx>\n<wpt lat='50' lon='15,5'/>\n</gpx>",
       {"řádek 2", "zeměpisná délka", "15,5"}},
      {"latitude beyond the pole",
       "<gpx>\n<wpt lat='-90.5' lon='15'/>\n</gpx>",
       {"řádek 2", "rozsah"}},
      {"elevation no number",
       "<gpx>\n<wpt lat='50' lon='15'>\n<ele>vysoko</ele></wpt>\n</gpx>",
       {"řádek 3", "vysoko"}},
      {"not XML", "OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\n", {"řádek 1"}},
      {"another document", "<?xml version='1.0'?>\n<loc><waypoint/></loc>", {"řádek 2", "GPX"}},
      {"empty file", "", {"neobsahuje žádné waypointy."}},
      {"no waypoints",
       Gpx("<trk><trkseg><trkpt lat='1' lon='2'/></trkseg></trk>"),
       {"neobsahuje žádné waypointy, jen stopy"}},
  };
  for (const Case& c : cases) {
    TVlastniUzly seznam;
    auto* stary = new TUzel;
    seznam.Pridej(stary);
    const TMista n = NactiMista(seznam, c.obsah);
    EXPECT_FALSE(n.ok) << c.nazev;
    EXPECT_EQ(seznam.Pocet(), 1) << c.nazev;
    EXPECT_TRUE(n.radky.isEmpty()) << c.nazev;
    EXPECT_TRUE(n.chyba.contains(QStringLiteral("Nic nebylo přidáno"))) << c.nazev;
    for (const char* cast : c.zprava)
      EXPECT_TRUE(n.chyba.contains(QString::fromUtf8(cast)))
          << c.nazev << ": " << n.chyba.toStdString();
  }
}

TEST(ImportGpxCest, TheLengthCountsTheClimbAndTheProfileTakesTheLengthSoFar) {
  // 0.008983 degrees of latitude are 0.99997 km; with 100 m of climb the step is 1.00496 km.
  const QByteArray obsah =
      Gpx("<trk><name>T</name><trkseg>\n"
          "<trkpt lat=\"49.0000004\" lon=\"16.5\"><ele>300.4</ele></trkpt>\n"
          "<trkpt lat=\"49.008983\" lon=\"16.5\"><ele>400</ele></trkpt>\n"
          "</trkseg></trk>\n");
  // The factor is applied before the rounding to three decimals: 1.00496 * 1.1 = 1.10546 gives
  // 1.105. Factor 0 is allowed and gives length 0, with both profile points at distance 0.
  struct Case {
    double faktor;
    double delka;
  } cases[] = {{1, 1.005}, {1.1, 1.105}, {0, 0}};
  for (const Case& c : cases) {
    TVlastniHrany seznam;
    QString chyba;
    ASSERT_TRUE(NactiCesty(seznam, obsah, c.faktor, 0, chyba)) << chyba.toStdString();
    ASSERT_EQ(seznam.Pocet(), 1);
    THrana* h = seznam.Prvni();
    EXPECT_DOUBLE_EQ(h->Delka, c.delka) << c.faktor;
    // Points of the shape are longitude first, then latitude, the reverse of the attributes in the
    // file. Points of the profile are the distance from the start in km and the elevation in whole
    // metres, so 300.4 becomes 300.
    EXPECT_TRUE(MaBody(*h->Tvar, {{16.5, 49}, {16.5, 49.008983}})) << c.faktor;
    EXPECT_TRUE(MaBody(*h->Profil, {{0, 300}, {c.delka, 400}})) << c.faktor;
    EXPECT_EQ(h->IdUzluA, -1);
    EXPECT_EQ(h->TypCesty, 0);
  }
}

// A track without points makes no path and uses up no id, so the last track gets 42, while a
// single point is enough for a path. The trkseg of the foreign namespace is skipped with its
// point, and the waypoint is no path. In the route only the second point has an elevation, hence
// one profile point.
TEST(ImportGpxCest, EveryTrackAndRouteIsAPathInFileOrderWithConsecutiveIds) {
  TVlastniHrany seznam;
  QString chyba;
  ASSERT_TRUE(NactiCesty(
      seznam,
      Gpx("<wpt lat='9' lon='9'/>\n"
          "<rte><rtept lat='50' lon='15'/><rtept lat='50.1' lon='15'><ele>10</ele></rtept></rte>\n"
          "<trk><trkseg><trkpt lat='51' lon='16'/><trkpt lat='51.1' lon='16'/></trkseg>\n"
          "<cizi:trkseg><trkpt lat='1' lon='1'/></cizi:trkseg>\n"
          "<trkseg><trkpt lat='51.2' lon='16'></trkpt></trkseg></trk>\n"
          "<trk><name>bez bodů</name></trk>\n"
          "<trk><trkseg><trkpt lat='52' lon='17'/></trkseg></trk>\n"),
      1, 40, chyba))
      << chyba.toStdString();
  ASSERT_EQ(seznam.Pocet(), 3);
  const struct {
    qint32 id;
    TXy tvar;
    qsizetype profil;
  } ocekavane[] = {
      {40, {{15, 50}, {15, 50.1}}, 1},
      {41, {{16, 51}, {16, 51.1}, {16, 51.2}}, 0},  // both segments, self-closing points too
      {42, {{17, 52}}, 0},
  };
  // Prvni starts the walk through the list and Dalsi moves it on.
  THrana* h = seznam.Prvni();
  for (const auto& o : ocekavane) {
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Id, o.id);
    EXPECT_TRUE(MaBody(*h->Tvar, o.tvar)) << o.id;
    EXPECT_EQ(h->Profil->Pocet(), o.profil) << o.id;
    h = seznam.Dalsi();
  }
  // Without elevations only the distance counts: 0.1 degree of latitude is 11.1317 km.
  EXPECT_DOUBLE_EQ(seznam.Najdi(41)->Delka, 22.263);
}

TEST(ImportGpxCest, BadInputIsReportedAndAddsNothing) {
  struct Case {
    const char* nazev;
    QByteArray obsah;
    std::vector<const char*> zprava;
  } cases[] = {
      {"track without its end",
       "<gpx>\n<trk><trkseg>\n<trkpt lat='1' lon='2'/>\n",
       {"končí předčasně", "na řádku 4", "neobsahuje žádnou stopu"}},
      {"empty latitude",
       "<gpx>\n<trk><trkseg>\n<trkpt lat='' lon='2'/></trkseg></trk></gpx>",
       {"řádek 3", "zeměpisná šířka"}},
      {"only waypoints", Gpx("<wpt lat='9' lon='9'/>"), {"neobsahuje žádnou stopu"}},
      {"empty track", Gpx("<trk><trkseg/></trk>"), {"neobsahuje žádnou stopu"}},
  };
  for (const Case& c : cases) {
    TVlastniHrany seznam;
    seznam.Pridej(new THrana);
    QString chyba;
    EXPECT_FALSE(NactiCesty(seznam, c.obsah, 1, 0, chyba)) << c.nazev;
    EXPECT_EQ(seznam.Pocet(), 1) << c.nazev;
    for (const char* cast : c.zprava)
      EXPECT_TRUE(chyba.contains(QString::fromUtf8(cast)))
          << c.nazev << ": " << chyba.toStdString();
  }
}

/*
 * Checks which elements of a GPX document end up as tracks, routes and waypoints, and where their
 * names come from. Each case wraps a fragment in a complete document with Gpx, runs Cti once on
 * it, and looks at the lists the reader has filled. Stopy flattens those tracks and routes into
 * short strings, so that order, kind, name and point names are compared together.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "model/CtenarGpx.h"

namespace {

// The root element declares the GPX 1.1 namespace, so the fragments can use bare tag names.
QByteArray Gpx(const QByteArray& telo) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"test\" "
         "xmlns=\"http://www.topografix.com/GPX/1/1\">\n" +
         telo + "</gpx>\n";
}

// Each track or route as "T name: point names" or "R name: point names".
QStringList Stopy(const TCtenarGpx& ctenar) {
  QStringList stopy;
  for (const TStopaGpx& stopa : ctenar.Stopy) {
    // A point without a name still adds an empty string, so its place shows: points a, b and an
    // unnamed one give "a,b,".
    QStringList body;
    for (const TBodGpx& bod : stopa) body += bod.Jmeno;
    // The two texts go through one arg call, which fills both places in a single pass. A percent
    // sign in a track name is therefore not taken for a placeholder.
    stopy += QStringLiteral("%1 %2: %3")
                 .arg(QChar(stopa.Trasa ? u'R' : u'T'))
                 .arg(stopa.Jmeno, body.join(u','));
  }
  return stopy;
}

}  // namespace

// Names must come from a direct child of the track or route, wherever it stands among the
// segments. A name in the metadata or in a point must not leak into it.
TEST(CtenarGpx, TracksAndRoutesKeepTheirOwnNamesAndKindInClosingOrder) {
  struct Case {
    const char* nazev;
    QByteArray obsah;
    QStringList stopy;
  } cases[] = {
      {"only the first track named",
       Gpx("<trk><name>Prvni</name><trkseg><trkpt lat='1' lon='2'><name>a</name></trkpt>"
           "</trkseg></trk>\n<trk><trkseg><trkpt lat='1' lon='2'><name>b</name></trkpt>"
           "</trkseg></trk>\n"),
       {"T Prvni: a", "T : b"}},
      {"the metadata name names no track",
       Gpx("<metadata><name>Soubor</name></metadata>\n<trk><trkseg/></trk>\n"),
       {"T : "}},
      {"segments joined, the point names not taken for the track's",
       Gpx("<trk><trkseg><trkpt lat='1' lon='2'><name>a</name></trkpt></trkseg>"
           "<name>Pozde</name><trkseg><trkpt lat='3' lon='4'><name>b</name></trkpt>"
           "<trkpt lat='5' lon='6'/></trkseg></trk>\n"),
       {"T Pozde: a,b,"}},
      {"routes and tracks in the order they close",
       Gpx("<rte><name>R1</name><rtept lat='1' lon='2'><name>x</name></rtept></rte>\n"
           "<trk><name>T1</name></trk>\n<rte><rtept lat='1' lon='2'/></rte>\n"),
       {"R R1: x", "T T1: ", "R : "}},
      {"upper-case tags are other elements",
       Gpx("<trk><NAME>N</NAME><trkseg><TRKPT lat='1' lon='2'/><trkpt lat='1' lon='2'>"
           "<name>a</name></trkpt></trkseg></trk>\n"),
       {"T : a"}},
      {"entities decoded, names kept with their blanks",
       Gpx("<trk><name> A&amp;B&#x10D; </name></trk>\n"),
       {"T  A&Bč : "}},
  };
  for (const Case& c : cases) {
    TCtenarGpx ctenar(c.obsah);
    ASSERT_TRUE(ctenar.Cti()) << c.nazev << ": " << ctenar.Chyba().Popis.toStdString();
    // Joining with a bar turns the lists into one string, so a wrong count, order or name shows in
    // one failure message.
    EXPECT_EQ(Stopy(ctenar).join(u'|').toStdString(), c.stopy.join(u'|').toStdString()) << c.nazev;
  }
}

// A point counts when it lies in its proper parent: trkpt in a segment of trk, rtept in rte. The
// stray ones here are skipped without making Cti fail.
TEST(CtenarGpx, WaypointsKeepTheirDescriptionAndPointsInTheirOwnElementsOnly) {
  TCtenarGpx ctenar(
      Gpx("<wpt lat='50' lon='15'><name>A</name><cmt>c</cmt><desc>Popis &lt;1&gt;</desc></wpt>\n"
          "<wpt lat=\"49.5\" lon=\"16\"/>\n"
          "<trkpt lat='1' lon='1'/>\n"
          "<trk><rtept lat='1' lon='1'/><trkseg><rtept lat='1' lon='1'/></trkseg></trk>\n"
          "<rte><trkpt lat='1' lon='1'/></rte>\n"));
  ASSERT_TRUE(ctenar.Cti()) << ctenar.Chyba().Popis.toStdString();
  ASSERT_EQ(ctenar.Body.size(), 2);
  // The escaped brackets in the description must arrive decoded.
  EXPECT_EQ(ctenar.Body[0].Popis, "Popis <1>");
  EXPECT_EQ(ctenar.Body[0].Komentar, "c");
  EXPECT_EQ(ctenar.Body[1].Sirka, 49.5);
  EXPECT_TRUE(ctenar.Body[1].Popis.isEmpty());
  // The track and the route are still listed, though their misplaced points leave both empty.
  ASSERT_EQ(ctenar.Stopy.size(), 2);
  EXPECT_TRUE(ctenar.Stopy[0].isEmpty());
  EXPECT_TRUE(ctenar.Stopy[1].isEmpty());
}

/*
 * Reads GPX files into waypoints and tracks with their list rows, and checks counts, shown texts,
 * kept values and error messages. Nacti writes given bytes to a file and loads it; Pocty reduces
 * the result to counts, which can be compared with fixed numbers and with those PoctyGpsbabel gets
 * from gpsbabel when it is installed. Damaged files are cut from whole ones, whose own records
 * then serve as the expected result.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include "export/soubory/CislaGps.h"
#include "export/soubory/ZaznamyGpx.h"
#include "tests/model/SouboryGps.h"

namespace {

QByteArray Gpx(const QByteArray& telo) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"test\" "
         "xmlns=\"http://www.topografix.com/GPX/1/1\">\n" +
         telo + "</gpx>\n";
}

// What a file holds, counted: waypoints, and the points of each route and of each track in
// file order.
struct TPocty {
  qsizetype Body = 0;
  std::vector<qsizetype> Trasy;
  std::vector<qsizetype> Stopy;
  bool operator==(const TPocty&) const = default;
};

// Lets a failed comparison print the counts in words.
std::ostream& operator<<(std::ostream& os, const TPocty& p) {
  os << p.Body << " waypoints, routes";
  for (qsizetype n : p.Trasy) os << ' ' << n;
  os << ", tracks";
  for (qsizetype n : p.Stopy) os << ' ' << n;
  return os;
}

TPocty Pocty(const TZaznamyGpx& z) {
  TPocty p;
  p.Body = qsizetype(z.Body.size());
  // Routes and tracks share one list of records and are told apart by the flag.
  for (const TStopaGpxZeSouboru& s : z.Stopy)
    (s.Trasa ? p.Trasy : p.Stopy).push_back(qsizetype(s.Stopa->size()));
  return p;
}

// gpsbabel's own reading of the file, as the GPX it writes again; nullopt without gpsbabel.
std::optional<TPocty> PoctyGpsbabel(const QString& soubor) {
  const QString gpsbabel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
  if (gpsbabel.isEmpty()) return std::nullopt;
  QProcess proces;
  // The switches ask for waypoints, routes and tracks, and the output goes to standard output,
  // where it is read back.
  proces.start(gpsbabel, {"-w", "-r", "-t", "-i", "gpx", "-f", soubor, "-o", "gpx", "-F", "-"});
  // A waypoint count of -1 matches no real file, so a run that fails or takes over 30 seconds
  // shows as a difference, unlike a missing program, which skips the comparison.
  if (!proces.waitForFinished(30000) || proces.exitCode() != 0) return TPocty{-1, {}, {}};
  QXmlStreamReader xml(proces.readAllStandardOutput());
  TPocty p;
  // Points to the list that the last opened route or track belongs to, and is null until there is
  // one. A point met before that is not counted.
  std::vector<qsizetype>* seznam = nullptr;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"wpt") {
      ++p.Body;
    } else if (xml.name() == u"rte" || xml.name() == u"trk") {
      seznam = xml.name() == u"rte" ? &p.Trasy : &p.Stopy;
      // Starting at 0 makes a track without points count as well.
      seznam->push_back(0);
    } else if ((xml.name() == u"rtept" || xml.name() == u"trkpt") && seznam) {
      ++seznam->back();
    }
  }
  return p;
}

struct TNacteni {
  bool ok = false;
  TZaznamyGpx zaznamy;
  QString chyba;
};

// The name is a parameter because it comes back in the last column of the rows and in the
// messages.
TNacteni Nacti(const QByteArray& obsah, const QString& jmeno = QStringLiteral("zaznamy.gpx")) {
  TSouboryGps soubory;
  TNacteni n;
  n.ok = NactiZaznamyGpx(soubory.Zapis(jmeno, obsah), n.zaznamy, n.chyba);
  return n;
}

}  // namespace

TEST(ZaznamyGpx, SharedFilesGiveTheCountsGpsbabelReads) {
  struct Case {
    const char* soubor;
    TPocty pocty;
    QString prvniStopa;
  } cases[] = {
      {"tpo-sample3.gpx", {23, {10}, {63, 42, 44}}, {}},
      {"GPXv1.1-sample.gpx", {0, {}, {85}}, QStringLiteral("Tomligrat & Widderfeld")},
      {"expertgps.gpx", {86, {46}, {64}}, QStringLiteral("(stopa)")},
      {"gpxpassthrough11.gpx", {3, {3}, {3}}, {}},
      {"GC7FA4.gpx", {1, {}, {}}, {}},
  };
  for (const Case& c : cases) {
    const QString soubor = QStringLiteral(TEST_DATA_DIR "/gps/") + c.soubor;
    QFile original(QStringLiteral(SHARED_TESTDATA_DIR "/gps/") + c.soubor);
    QFile kopie(soubor);
    // The comparison needs both copies. Where one of them cannot be opened it is passed over, and
    // the reading below is tested all the same.
    if (original.open(QIODevice::ReadOnly) && kopie.open(QIODevice::ReadOnly)) {
      EXPECT_EQ(original.readAll(), kopie.readAll()) << c.soubor << " differs from the shared file";
    }
    TZaznamyGpx z;
    QString chyba;
    ASSERT_TRUE(NactiZaznamyGpx(soubor, z, chyba)) << chyba.toStdString();
    EXPECT_EQ(Pocty(z), c.pocty) << c.soubor;
    if (const auto gpsbabel = PoctyGpsbabel(soubor)) {
      EXPECT_EQ(Pocty(z), *gpsbabel) << c.soubor;
    }
    if (!c.prvniStopa.isEmpty()) {
      // The list may also hold routes, so the first record that is not a route is looked for
      // instead of taking the first one.
      const auto stopa = std::find_if(z.Stopy.begin(), z.Stopy.end(),
                                      [](const TStopaGpxZeSouboru& s) { return !s.Trasa; });
      ASSERT_NE(stopa, z.Stopy.end()) << c.soubor;
      EXPECT_EQ(stopa->Radek.value(0), c.prvniStopa) << c.soubor;
    }
    // The file name stands in column 2 of a track row, after name and point count, and in column 4
    // of a waypoint row, after name, height and two coordinates.
    for (const auto& s : z.Stopy) EXPECT_EQ(s.Radek.value(2), c.soubor);
    for (const auto& b : z.Body) EXPECT_EQ(b.Radek.value(4), c.soubor);
  }
}

// Heights round to whole metres with halves away from zero, so 511.5 gives 512 and -3.5 gives -4;
// a height of 0 and a missing one both show as empty. Coordinates keep six decimals, and
// -0.0000004 becomes "0" without a minus. A record without a name shows its kind in brackets.
TEST(ZaznamyGpx, RowsShowNamesOrTheirKindPointCountsAndRoundedNumbers) {
  const TNacteni n = Nacti(
      Gpx("<wpt lat='49.1234565' lon='16.5'><ele>511.5</ele><name>Vrch</name></wpt>\n"
          "<wpt lat='-49.1234565' lon='-0.0000004'><ele>0</ele></wpt>\n"
          "<wpt lat='49.5' lon='1e1'><ele>-3.5</ele><desc>Popis</desc></wpt>\n"
          "<wpt lat='1' lon='2'><name>Bez výšky</name></wpt>\n"
          "<rte><rtept lat='1' lon='2'/></rte>\n"
          "<trk><name>Okruh</name><trkseg><trkpt lat='1' lon='2'/><trkpt lat='3' lon='4'>"
          "<ele>7.25</ele><name>b</name><cmt>c</cmt><desc>pryč</desc></trkpt></trkseg></trk>\n"
          "<trk/>\n"),
      QStringLiteral("Výlet.gpx"));
  ASSERT_TRUE(n.ok) << n.chyba.toStdString();
  ASSERT_EQ(n.zaznamy.Body.size(), 4u);
  const QStringList body[] = {
      {"Vrch", "512", "49.123457", "16.5", "Výlet.gpx"},
      {"(bod)", "", "-49.123457", "0", "Výlet.gpx"},
      {"(bod)", "-4", "49.5", "10", "Výlet.gpx"},
      {"Bez výšky", "", "1", "2", "Výlet.gpx"},
  };
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(n.zaznamy.Body[k].Radek, body[k]) << k;
  // Rounding touches only the row; the record keeps the values as they were read.
  EXPECT_EQ(n.zaznamy.Body[0].Bod->lat, 49.1234565);
  EXPECT_EQ(n.zaznamy.Body[0].Bod->ele, 511.5);
  EXPECT_EQ(n.zaznamy.Body[2].Bod->desc, "Popis");
  ASSERT_EQ(n.zaznamy.Stopy.size(), 3u);
  EXPECT_EQ(n.zaznamy.Stopy[0].Radek, QStringList({"(trasa)", "1", "Výlet.gpx"}));
  EXPECT_TRUE(n.zaznamy.Stopy[0].Trasa);
  EXPECT_EQ(n.zaznamy.Stopy[1].Radek, QStringList({"Okruh", "2", "Výlet.gpx"}));
  EXPECT_FALSE(n.zaznamy.Stopy[1].Trasa);
  EXPECT_EQ(n.zaznamy.Stopy[2].Radek, QStringList({"(stopa)", "0", "Výlet.gpx"}));
  const TPlt* b = n.zaznamy.Stopy[1].Stopa->back();
  EXPECT_EQ(b->lat, 3);
  EXPECT_EQ(b->lon, 4);
  EXPECT_EQ(b->ele, 7.25);
  EXPECT_EQ(b->name, "b");
  EXPECT_EQ(b->cmt, "c");
  // A point without a height reads as 0.
  EXPECT_EQ(n.zaznamy.Stopy[1].Stopa->front()->ele, 0);
}

// The two bytes after "A&B" are letters only in the declared Windows-1250 encoding. The entities,
// the mixed quotes and the two points on one line are all plain XML, which a search for fixed
// strings would get wrong.
TEST(ZaznamyGpx, ReadsWhatAByteScannerLoses) {
  const TNacteni n = Nacti(
      "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<gpx version=\"1.0\" "
      "xmlns=\"http://www.topografix.com/GPX/1/0\">\n"
      "<wpt lat='50' lon='15'><name>A&amp;B \x9A\xE8</name><cmt>&lt;x&gt;</cmt></wpt>\n"
      "<trk><trkseg><trkpt lat='1' lon='2'/><trkpt lat=\"3\" lon='4'/></trkseg></trk>\n"
      "</gpx>\n");
  ASSERT_TRUE(n.ok) << n.chyba.toStdString();
  ASSERT_EQ(n.zaznamy.Body.size(), 1u);
  EXPECT_EQ(n.zaznamy.Body[0].Bod->name, QString::fromUtf8("A&B šč"));
  EXPECT_EQ(n.zaznamy.Body[0].Bod->cmt, "<x>");
  ASSERT_EQ(n.zaznamy.Stopy.size(), 1u);
  EXPECT_EQ(n.zaznamy.Stopy[0].Stopa->size(), 2u);
}

// The bad number stands in the second waypoint and the first one is sound, yet neither is kept: an
// error inside the file discards all that was read. A file cut before any record was closed fails
// in the same way.
TEST(ZaznamyGpx, AFileThatIsNoWholeGpxGivesItsLineAndReasonAndNoRecords) {
  struct Case {
    const char* nazev;
    QByteArray obsah;
    std::vector<const char*> zprava;
  } cases[] = {
      {"cut inside its first track",
       Gpx("").chopped(7) + "<trk><trkseg>\n<trkpt lat='1' lon='2'/>\n",
       {"zaznamy.gpx", "předčasně", "Nic nebylo přidáno"}},
      {"a bad number",
       Gpx("<wpt lat='50' lon='15'/>\n<wpt lat='5O' lon='15'/>\n"),
       {"zaznamy.gpx", "řádek 4", "5O"}},
      {"a byte invalid in the declared encoding",
       Gpx("<wpt lat='50' lon='15'/>\n<wpt lat='51' lon='15'>\n<name>\xFF\xFE</name></wpt>\n"),
       {"zaznamy.gpx", "řádek 5", "UTF-8"}},
      {"broken XML", Gpx("<wpt lat='50' lon='15'>\n</trk>\n"), {"zaznamy.gpx", "řádek 4"}},
      {"another document", "<?xml version='1.0'?>\n<loc/>\n", {"zaznamy.gpx", "GPX"}},
  };
  for (const Case& c : cases) {
    const TNacteni n = Nacti(c.obsah);
    EXPECT_FALSE(n.ok) << c.nazev;
    EXPECT_TRUE(n.zaznamy.Body.empty() && n.zaznamy.Stopy.empty()) << c.nazev;
    // Only fragments are compared, so the wording of a message may change as long as it names the
    // file, the place and the reason.
    for (const char* cast : c.zprava)
      EXPECT_TRUE(n.chyba.contains(QString::fromUtf8(cast)))
          << c.nazev << ": " << n.chyba.toStdString() << " lacks " << cast;
    EXPECT_TRUE(n.chyba.contains(QString::fromUtf8("řádek"))) << c.nazev;
  }
}

// Here a cut file counts as read, because at least one record was complete before the end. The
// result is true and the message is filled in at the same time, so a caller has to look at both.
TEST(ZaznamyGpx, AFileCutShortKeepsTheRecordsItClosedAndSaysWhereItEnded) {
  struct Case {
    const char* soubor;
    double podil;  // of the file's bytes that stand before the cut
    std::optional<TPocty> pocty;
  } cases[] = {
      {"tpo-sample3.gpx", 0.5, TPocty{23, {10}, {}}},
      {"tpo-sample3.gpx", 0.25, {}},
      {"tpo-sample3.gpx", 0.75, {}},
      {"tpo-sample3.gpx", 0.999, {}},
      {"expertgps.gpx", 0.5, TPocty{75, {}, {}}},
      {"expertgps.gpx", 0.1, {}},
      {"expertgps.gpx", 0.8, {}},
      {"expertgps.gpx", 0.95, {}},
  };
  TSouboryGps soubory;
  for (const Case& c : cases) {
    QFile f(QStringLiteral(TEST_DATA_DIR "/gps/") + c.soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.soubor;
    const QByteArray cely = f.readAll();
    // The cut falls at a share of the bytes, wherever that happens to be, even inside a tag or a
    // number.
    const QByteArray useknuty = cely.left(qsizetype(cely.size() * c.podil));
    const std::string nazev = c.soubor + std::string(" cut at ") + std::to_string(useknuty.size());
    const TNacteni vse = Nacti(cely, QString::fromUtf8(c.soubor));
    ASSERT_TRUE(vse.ok) << nazev;
    const TNacteni n = Nacti(useknuty, QString::fromUtf8(c.soubor));
    ASSERT_TRUE(n.ok) << nazev << ": " << n.chyba.toStdString();

    // The records whose end tag stands before the cut, as the whole file gives them.
    const qsizetype bodu = useknuty.count("</wpt>");
    const qsizetype stop = useknuty.count("</trk>") + useknuty.count("</rte>");
    ASSERT_EQ(n.zaznamy.Body.size(), size_t(bodu)) << nazev;
    ASSERT_EQ(n.zaznamy.Stopy.size(), size_t(stop)) << nazev;
    // Rows must match the whole file's in the same order, so a half-read record or a shifted one
    // would show.
    for (qsizetype k = 0; k < bodu; ++k)
      EXPECT_EQ(n.zaznamy.Body[k].Radek, vse.zaznamy.Body[k].Radek) << nazev << ", waypoint " << k;
    for (qsizetype k = 0; k < stop; ++k) {
      EXPECT_EQ(n.zaznamy.Stopy[k].Radek, vse.zaznamy.Stopy[k].Radek) << nazev << ", track " << k;
      EXPECT_EQ(n.zaznamy.Stopy[k].Trasa, vse.zaznamy.Stopy[k].Trasa) << nazev;
    }
    // Two of the cuts also have counts written down, which guards against an error shared by the
    // reader and the tag count.
    if (c.pocty) {
      EXPECT_EQ(Pocty(n.zaznamy), *c.pocty) << nazev;
    }

    // gpsbabel refuses a cut file whole; what it reads of the records before the cut, closed.
    qsizetype konec = 0;
    // Finds the end of the last complete record of whichever kind. Cutting there and adding the
    // closing root tag makes a whole file of exactly the records that should survive.
    for (const QByteArray znacka : {"</wpt>", "</trk>", "</rte>"}) {
      const qsizetype i = useknuty.lastIndexOf(znacka);
      if (i >= 0) konec = std::max(konec, i + znacka.size());
    }
    const auto gpsbabel = PoctyGpsbabel(
        soubory.Zapis(QStringLiteral("uzavreny.gpx"), useknuty.left(konec) + "</gpx>\n"));
    // With no complete record nothing would stand before the closing tag, and there would be
    // nothing to compare.
    if (gpsbabel && konec > 0) {
      EXPECT_EQ(Pocty(n.zaznamy), *gpsbabel) << nazev;
    }

    // The reported line is where the bytes run out, which is the number of line breaks before the
    // cut plus one.
    const QString radek = QString::fromUtf8("na řádku %1").arg(useknuty.count('\n') + 1);
    for (const QString& cast :
         {QString::fromUtf8("končí předčasně"), radek, QString::fromUtf8(c.soubor)})
      EXPECT_TRUE(n.chyba.contains(cast))
          << nazev << ": " << n.chyba.toStdString() << " lacks " << cast.toStdString();
    // An empty message is what tells a whole file from a shortened one when both return true.
    EXPECT_TRUE(vse.chyba.isEmpty()) << vse.chyba.toStdString();
  }
}

// The message must carry the file name, since no content was read that could say more.
TEST(ZaznamyGpx, AFileThatCannotBeOpenedSaysSo) {
  TZaznamyGpx z;
  QString chyba;
  EXPECT_FALSE(NactiZaznamyGpx(QStringLiteral("/nikde/neni.gpx"), z, chyba));
  EXPECT_TRUE(chyba.contains(QStringLiteral("neni.gpx")));
}

// Only an exact height of 0 gives an empty text: 0.4 and even 1e-9 round to a visible "0".
// Coordinates drop trailing zeros, so 16.0000004 gives "16", and the shortest form of 0.000001 is
// the exponent form "1E-6".
TEST(CislaGps, RoundHalfAwayFromZeroInTheShortestForm) {
  struct Case {
    double vyska, souradnice;
    const char *textVysky, *textSouradnice;
  } cases[] = {
      {0, 0, "", "0"},
      {0.4, 49.5, "0", "49.5"},
      {511.5, 49.1234565, "512", "49.123457"},
      {-511.5, -49.1234565, "-512", "-49.123457"},
      {1e-9, 16.0000004, "0", "16"},
      {1234.49, 0.000001, "1234", "1E-6"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextVyskyGps(c.vyska), QString::fromUtf8(c.textVysky)) << c.vyska;
    EXPECT_EQ(TextSouradniceGps(c.souradnice), QString::fromUtf8(c.textSouradnice)) << c.souradnice;
  }
}

/*
 * Tests reading and writing geocache lists in the two formats .loc and GPX, and the XML text
 * helpers underneath. Input is either built in memory by Loc and Gpx and read through Cti, or
 * taken from shared data files through NactiKese; both ways give a success flag, the caches and a
 * message. Round trips write caches with KeseDoLoc, KeseDoGpx or UlozKese and read them back,
 * comparing caches as well as bytes. Where gpsbabel or xmllint is installed, it serves as a second
 * opinion on the files; without it those checks are skipped and the rest still runs.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include "export/soubory/Kese.h"
#include "export/soubory/TextyXml.h"
#include "tests/model/SouboryGps.h"

// Gives gtest readable failure output for a cache. It stands outside the unnamed namespace because
// gtest finds it by argument-dependent lookup from TKes, which does not look into that namespace.
void PrintTo(const TKes& k, std::ostream* os) {
  *os << k.Kod.toStdString() << " [" << k.Text.toStdString() << "] " << k.Odkaz.toStdString() << " "
      << k.Sirka << "," << k.Delka;
}

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// A message does not imply failure: for a file cut after some complete caches, ok is true and
// chyba is filled too. Tests therefore look at the two separately.
struct TCteni {
  bool ok = false;
  QList<TKes> kese;
  QString chyba;
};

// No file is opened here; the name selects the format by its ending and appears in the message.
TCteni Cti(const QByteArray& obsah, const QString& jmeno) {
  TCteni c;
  c.ok = CtiKese(obsah, jmeno, c.kese, c.chyba);
  return c;
}

QByteArray Loc(const QByteArray& telo) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<loc version=\"1.0\" src=\"Groundspeak\">\n" +
         telo + "</loc>\n";
}

QByteArray Gpx(const QByteArray& telo) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<gpx version=\"1.0\" "
         "xmlns=\"http://www.topografix.com/GPX/1/0\">\n" +
         telo + "</gpx>\n";
}

// What a program of its own reads from the file: (code, latitude, longitude) of each waypoint.
QList<std::tuple<QString, double, double>> Gpsbabel(const QString& format, const QString& soubor,
                                                    bool& spusten) {
  QList<std::tuple<QString, double, double>> body;
  const QString gpsbabel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
  // Through spusten the caller can tell a missing program, where the check is skipped, from an
  // empty result. A program that runs but fails is reported as a test failure instead.
  spusten = !gpsbabel.isEmpty();
  if (!spusten) return body;
  QProcess proces;
  proces.start(gpsbabel, {"-i", format, "-f", soubor, "-o", "gpx", "-F", "-"});
  if (!proces.waitForFinished(30000) || proces.exitCode() != 0) {
    ADD_FAILURE() << proces.readAllStandardError().toStdString();
    return body;
  }
  QXmlStreamReader xml(proces.readAllStandardOutput());
  // readNextStartElement returns false at an end tag as well as at the end of the document, so
  // atEnd has to decide when the loop is over.
  while (xml.readNextStartElement() || !xml.atEnd()) {
    if (xml.isStartElement() && xml.name() == u"wpt") {
      const double sirka = xml.attributes().value(QStringLiteral("lat")).toDouble();
      const double delka = xml.attributes().value(QStringLiteral("lon")).toDouble();
      QString kod;
      // Each child must be consumed up to its own end tag, by reading its text or by skipping it.
      // Otherwise this loop would stop at the end of the first child instead of the end of the
      // waypoint.
      while (xml.readNextStartElement())
        if (xml.name() == u"name")
          kod = xml.readElementText();
        else
          xml.skipCurrentElement();
      body.append({kod, sirka, delka});
    } else if (!xml.isStartElement()) {
      xml.readNext();
    }
  }
  return body;
}

// Values chosen to break a careless writer: markup and quotes in each field, CDATA ends, lone CR
// and LF, tabs, an empty link and a link with outer blanks. The coordinate -0.000001 would come
// out as -1e-06 in the usual short number format. The round-trip test patches entries 0 and 2 by
// index, so the order matters.
const QList<TKes> Nepratelske = {
    {T("GC&1\"'<>"), T("A & B <tag> \"uvozovky\" 'apostrof' ]]> konec ]] ] Ёлка"),
     T("https://example.com/?a=1&b=2"), 50.123457, -15.5},
    {T("]]>"), T("]]>]]>"), {}, -0.000001, 179.999999},
    {T("Ωmega\tkód\r\n"), T("řádky\r\nCR\rLF\n\ttab"), T(" mezera "), 0, 0},
};

}  // namespace

TEST(Kese, SharedFilesGiveTheirCachesAsTheFilesMeanThem) {
  TCteni loc;
  loc.ok = NactiKese(QStringLiteral(TEST_DATA_DIR "/gps/geocaching.loc"), loc.kese, loc.chyba);
  ASSERT_TRUE(loc.ok) << loc.chyba.toStdString();
  ASSERT_EQ(loc.kese.size(), 9);
  EXPECT_EQ(loc.kese[1], (TKes{"GC1A37", "The Troll by a182pilot & Family",
                               "http://www.geocaching.com/seek/cache_details.asp?ID=6711",
                               36.0906833333333, -86.67955}));
  EXPECT_EQ(loc.kese[8].Kod, "GC317D");

  TCteni gpx;
  gpx.ok = NactiKese(QStringLiteral(TEST_DATA_DIR "/gps/GC7FA4.gpx"), gpx.kese, gpx.chyba);
  ASSERT_TRUE(gpx.ok) << gpx.chyba.toStdString();
  ASSERT_EQ(gpx.kese.size(), 1);
  // The description ends in a parenthesis, but 1/1 is no cache code, so the link stays empty.
  EXPECT_EQ(
      gpx.kese[0],
      (TKes{"GC7FA4",
            T("Points géodésiques du Québec by Sverdrup2, Locationless (Reverse) Cache (1/1)"),
            {},
            46.1333333333333,
            -73}));
}

TEST(Kese, ReadsByTheFileNameTheCachesOfEitherType) {
  // Inside CDATA the characters of an escaped bracket are plain text and must survive as they are,
  // while the escaped ampersand in the link is decoded.
  const QByteArray loc =
      Loc("<waypoint><name id=\"GCA\"><![CDATA[Titul [1] ]]&gt; ]]></name>"
          "<coord lat='50.5' lon=\"15.25\"/><type>Geocache</type><difficulty>2</difficulty>"
          "<link text=\"Cache Details\">http://x/?a=1&amp;b=2</link></waypoint>\n");
  // Two of the five waypoints count as caches: the symbols Geocache and Geocache Found pass;
  // Waypoint, a missing symbol and the lower-case geocache do not.
  const QByteArray gpx =
      Gpx("<bounds minlat=\"1\" minlon=\"2\" maxlat=\"3\" maxlon=\"4\"/>\n"
          "<wpt lat=\"50.5\" lon=\"15.25\"><name>GCB</name><desc>Kes (GCB)</desc>"
          "<sym>Geocache Found</sym></wpt>\n"
          "<wpt lat=\"50\" lon=\"15\"><name>Bod</name><sym>Waypoint</sym></wpt>\n"
          "<wpt lat=\"50\" lon=\"15\"><name>Bez symbolu</name></wpt>\n"
          "<wpt lat=\"50\" lon=\"15\"><name>geo</name><sym>geocache</sym></wpt>\n"
          "<wpt lat=\"49\" lon=\"14\"><name>GCC</name><desc>D/T (1.5/2)</desc><sym>Geocache</sym>"
          "</wpt>\n");
  struct Case {
    const char* nazev;
    QByteArray obsah;
    const char* jmeno;
    QList<TKes> kese;
  } cases[] = {
      {".loc", loc, "kese.loc", {{"GCA", "Titul [1] ]]&gt; ", "http://x/?a=1&b=2", 50.5, 15.25}}},
      {".LOC in capitals",
       loc,
       "KESE.LOC",
       {{"GCA", "Titul [1] ]]&gt; ", "http://x/?a=1&b=2", 50.5, 15.25}}},
      {"GPX, only Geocache symbols",
       gpx,
       "kese.gpx",
       {{"GCB", "Kes (GCB)", "https://www.geocaching.com/seek/cache_details.aspx?wp=GCB", 50.5,
         15.25},
        {"GCC", "D/T (1.5/2)", {}, 49, 14}}},
      {"GPX under another name", gpx, "kese.txt", {}},
      {".loc read as GPX", loc, "kese.loc.bak", {}},
  };
  // The end of a case's title selects the check: "as GPX" must fail to read, "name" must give two
  // caches, and the rest are compared in full. Only the last suffix of the file name counts, so
  // kese.loc.bak is taken for GPX and its .loc content is refused.
  for (const Case& c : cases) {
    const TCteni n = Cti(c.obsah, QString::fromUtf8(c.jmeno));
    if (QByteArrayView(c.nazev).endsWith("as GPX")) {
      EXPECT_FALSE(n.ok) << c.nazev;
      continue;
    }
    ASSERT_TRUE(n.ok) << c.nazev << ": " << n.chyba.toStdString();
    if (QByteArrayView(c.nazev).endsWith("name")) {
      EXPECT_EQ(n.kese.size(), 2) << c.nazev;
      continue;
    }
    EXPECT_EQ(n.kese, c.kese) << c.nazev;
  }
}

TEST(Kese, TheLinkComesFromACodeInParenthesesEndingTheDescription) {
  struct Case {
    const char* popis;
    const char* odkaz;
  } cases[] = {
      {"Kes (GC12AB)", "https://www.geocaching.com/seek/cache_details.aspx?wp=GC12AB"},
      {"(GC1)", "https://www.geocaching.com/seek/cache_details.aspx?wp=GC1"},
      {"Kes (GC12AB) navíc", ""},
      {"Kes (1/1)", ""},
      {"Kes GC12AB)", ""},
      {"Kes (gc12ab)", ""},
      {"", ""},
      {")", ""},
  };
  // The code must begin with a capital GC, follow an opening parenthesis and be closed by the very
  // last character. Empty text and a lone parenthesis cover the short inputs where a search from
  // the end could run out of characters.
  for (const Case& c : cases) EXPECT_EQ(OdkazZPopisu(T(c.popis)), T(c.odkaz)) << c.popis;
}

TEST(Kese, FilesThatAreNoWholeCacheFileGiveTheirLineAndReason) {
  struct Case {
    const char* nazev;
    QByteArray obsah;
    const char* jmeno;
    std::vector<const char*> zprava;
  } cases[] = {
      {"a latitude no number",
       Loc("<waypoint><name id=\"A\"/><coord lat=\"x\" lon=\"1\"/></waypoint>\n"),
       "a.loc",
       {"řádek 3", "zeměpisná šířka", "x"}},
      {"an empty longitude",
       Loc("<waypoint><name id=\"A\"/>\n<coord lat=\"1\" lon=\"\"/></waypoint>\n"),
       "a.loc",
       {"řádek 4", "zeměpisná délka"}},
      {"a waypoint without its position",
       Loc("\n<waypoint><name id=\"A\"/></waypoint>\n"),
       "a.loc",
       {"řádek 4"}},
      {"cut", Loc("<waypoint><name id=\"A\"/>").left(90), "a.loc", {"řádek", "končí předčasně"}},
      {"broken XML",
       Loc("<waypoint><name id=\"A\"></waypoint>\n"),
       "a.loc",
       {"řádek 3", "chybný zápis XML (podrobnosti: "}},
      {"another document", Gpx({}), "a.loc", {".loc"}},
      {"a GPX coordinate no number",
       Gpx("<wpt lat=\"1,5\" lon=\"1\"><sym>Geocache</sym></wpt>\n"),
       "a.gpx",
       {"řádek 3", "1,5"}},
  };
  for (const Case& c : cases) {
    const TCteni n = Cti(c.obsah, QString::fromUtf8(c.jmeno));
    EXPECT_FALSE(n.ok) << c.nazev;
    EXPECT_TRUE(n.kese.isEmpty()) << c.nazev;
    EXPECT_TRUE(n.chyba.contains(QString::fromUtf8(c.jmeno))) << c.nazev;
    // Only fragments are compared, so the wording around them may change as long as the place, the
    // field and the offending value are still named.
    for (const char* cast : c.zprava)
      EXPECT_TRUE(n.chyba.contains(T(cast)))
          << c.nazev << ": " << n.chyba.toStdString() << " lacks " << cast;
  }
}

TEST(Kese, AFileCutShortKeepsTheCachesItClosedAndSaysWhereItEnded) {
  TCteni cely;
  cely.ok = NactiKese(QStringLiteral(TEST_DATA_DIR "/gps/geocaching.loc"), cely.kese, cely.chyba);
  ASSERT_TRUE(cely.ok) << cely.chyba.toStdString();
  QFile f(QStringLiteral(TEST_DATA_DIR "/gps/geocaching.loc"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray loc = f.readAll();
  // The GPX input is written from the caches of the .loc file, so both formats are cut with the
  // same nine caches in them.
  const QByteArray gpx = KeseDoGpx(cely.kese);
  struct Case {
    bool loc;
    double podil;  // of the file's bytes that stand before the cut
    // Set for .loc alone, whose bytes are a fixed data file. The GPX bytes depend on the writer,
    // so there the number is only counted from the end tags.
    std::optional<qsizetype> kesi;
  } cases[] = {
      {true, 0.3, 2},   {true, 0.5, 4},   {true, 0.7, 6},   {true, 0.99, 8},
      {false, 0.3, {}}, {false, 0.5, {}}, {false, 0.7, {}}, {false, 0.99, {}},
  };
  TSouboryGps soubory;
  for (const Case& c : cases) {
    const QByteArray& obsah = c.loc ? loc : gpx;
    const QString jmeno = c.loc ? QStringLiteral("geocaching.loc") : QStringLiteral("kese.gpx");
    // The conversion rounds down, so the cut always lies within the file and removes at least one
    // byte.
    const QByteArray useknuty = obsah.left(qsizetype(obsah.size() * c.podil));
    const std::string nazev = jmeno.toStdString() + " cut at " + std::to_string(useknuty.size());
    const TCteni vse = Cti(obsah, jmeno);
    ASSERT_TRUE(vse.ok) << nazev;
    const TCteni n = Cti(useknuty, jmeno);
    ASSERT_TRUE(n.ok) << nazev << ": " << n.chyba.toStdString();
    // The caches whose end tag stands before the cut, as the whole file gives them.
    const QByteArray konec = c.loc ? "</waypoint>" : "</wpt>";
    // Counting end tags gives the expected number without the reader under test. At 0.99 the ninth
    // waypoint of the .loc file is still open, which leaves eight.
    const qsizetype kesi = useknuty.count(konec);
    if (c.kesi) {
      EXPECT_EQ(kesi, *c.kesi) << nazev;
    }
    ASSERT_EQ(n.kese.size(), kesi) << nazev;
    EXPECT_EQ(n.kese, vse.kese.first(kesi)) << nazev;
    // The message must name the line on which the text breaks off: the line breaks before the cut
    // plus one.
    const QString radek = QString::fromUtf8("na řádku %1").arg(useknuty.count('\n') + 1);
    for (const QString& cast : {T("končí předčasně"), radek, jmeno})
      EXPECT_TRUE(n.chyba.contains(cast))
          << nazev << ": " << n.chyba.toStdString() << " lacks " << cast.toStdString();

    // gpsbabel refuses a cut file whole; what it reads of the caches before the cut, closed.
    const QString uzavreny =
        soubory.Zapis(jmeno, useknuty.left(useknuty.lastIndexOf(konec) + konec.size()) +
                                 (c.loc ? "</loc>" : "</gpx>"));
    bool spusten = false;
    const auto body =
        Gpsbabel(c.loc ? QStringLiteral("geo") : QStringLiteral("gpx"), uzavreny, spusten);
    if (!spusten) continue;
    ASSERT_EQ(body.size(), kesi) << nazev;
    for (qsizetype i = 0; i < kesi; ++i) EXPECT_EQ(std::get<0>(body[i]), n.kese[i].Kod) << nazev;
  }
}

TEST(Kese, TextsReadAreThoseTheCodePageHoldsWithQuestionMarksForTheRest) {
  const QByteArray loc =
      Loc("<waypoint><name id=\"GC\xCE\xA9\"><![CDATA[\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0 "
          "\xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88 \xF0\x9F\x8C\xB2]]></name>"
          "<coord lat=\"50\" lon=\"15\"/><link text=\"Cache Details\">http://x/\xC3\xBC\xE2\x82\xAC"
          "\xE2\x88\x9E</link></waypoint>\n");
  // Each character missing from code page 1250 becomes one question mark: four for the Cyrillic
  // word, and a single one for the tree emoji although it takes two UTF-16 units. Czech letters,
  // the u with umlaut and the euro sign are in the page and stay.
  const TCteni n = Cti(loc, QStringLiteral("kese.loc"));
  ASSERT_TRUE(n.ok) << n.chyba.toStdString();
  ASSERT_EQ(n.kese.size(), 1);
  EXPECT_EQ(n.kese[0], (TKes{"GC?", T("???? žluťoučký kůň ?"), T("http://x/ü€?"), 50, 15}));
  // The replacement shows in the derived link as well: the code GCΩ in the description leads to a
  // link ending in GC?.
  const TCteni g =
      Cti(KeseDoGpx({{T("Ωmega"), T("Ёлка (GCΩ)"), {}, 50, 15}}), QStringLiteral("kese.gpx"));
  ASSERT_TRUE(g.ok) << g.chyba.toStdString();
  ASSERT_EQ(g.kese.size(), 1);
  EXPECT_EQ(g.kese[0], (TKes{"?mega", "???? (GC?)",
                             "https://www.geocaching.com/seek/cache_details.aspx?wp=GC?", 50, 15}));
}

// Inputs fuzzing found, kept among the seeds: UTF-7 documents whose texts hold lone surrogates.
TEST(Kese, TheFuzzFindingsReadBackAsTheyWereWritten) {
  const QString koren = QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../.."));
  for (const bool loc : {true, false}) {
    const QString soubor = koren + (loc ? QStringLiteral("/fuzz/corpus/fuzz_kese_loc/utf7.loc")
                                        : QStringLiteral("/fuzz/corpus/fuzz_kese_gpx/utf7.gpx"));
    TCteni n;
    n.ok = NactiKese(soubor, n.kese, n.chyba);
    ASSERT_TRUE(n.ok) << soubor.toStdString() << ": " << n.chyba.toStdString();
    ASSERT_FALSE(n.kese.isEmpty()) << soubor.toStdString();
    const QByteArray zapsano = loc ? KeseDoLoc(n.kese) : KeseDoGpx(n.kese);
    // The full path serves as the name, since its ending has to select the same format again.
    // Reading and writing once more must then change neither the caches nor the bytes.
    const TCteni znovu = Cti(zapsano, soubor);
    ASSERT_TRUE(znovu.ok) << znovu.chyba.toStdString();
    EXPECT_EQ(znovu.kese, n.kese) << soubor.toStdString();
    EXPECT_EQ(loc ? KeseDoLoc(znovu.kese) : KeseDoGpx(znovu.kese), zapsano);
  }
}

TEST(Kese, FilesWrittenWithBareAmpersandsReadAsTheyWereMeant) {
  // In the attribute and the link a bare ampersand stands for itself, while real references are
  // decoded: the numeric one for 51 gives the digit 3. In CDATA nothing is decoded, so the escaped
  // form there stays five characters long.
  const TCteni loc = Cti(Loc("<waypoint><name id=\"A&B\"><![CDATA[x &amp; y & z]]></name>"
                             "<coord lat=\"1\" lon=\"2\"/>"
                             "<link text=\"Cache Details\">http://x/?a=1&b=2&amp;c=&#51;</link>"
                             "<!-- & --></waypoint>\n"),
                         QStringLiteral("stary.loc"));
  ASSERT_TRUE(loc.ok) << loc.chyba.toStdString();
  ASSERT_EQ(loc.kese.size(), 1);
  EXPECT_EQ(loc.kese[0], (TKes{"A&B", "x &amp; y & z", "http://x/?a=1&b=2&c=3", 1, 2}));
  // XML does not predefine nbsp, so its ampersand counts as a bare one and the name stays in the
  // text literally, while lt is decoded.
  const TCteni gpx = Cti(Gpx("<wpt lat=\"1\" lon=\"2\"><name>K</name>"
                             "<desc>by a182pilot & Family &lt;3 &nbsp;</desc>"
                             "<sym>Geocache</sym></wpt>\n"),
                         QStringLiteral("stary.gpx"));
  ASSERT_TRUE(gpx.ok) << gpx.chyba.toStdString();
  ASSERT_EQ(gpx.kese.size(), 1);
  EXPECT_EQ(gpx.kese[0].Text, "by a182pilot & Family <3 &nbsp;");
}

TEST(Kese, WrittenFilesHaveTheirLinesAndReadBackTheSameCachesAndBytes) {
  EXPECT_EQ(KeseDoLoc({}),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
            "<loc version=\"1.0\" src=\"Groundspeak\">\r\n</loc>\r\n");
  // The small longitude must be written out in decimals, without an exponent.
  EXPECT_EQ(KeseDoLoc({{"GC1", "Kes", "http://x", 50.5, -0.000001}}),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
            "<loc version=\"1.0\" src=\"Groundspeak\">\r\n<waypoint>\r\n"
            "<name id=\"GC1\"><![CDATA[Kes]]></name>\r\n"
            "<coord lat=\"50.5\" lon=\"-0.000001\"/>\r\n<type>Geocache</type>\r\n"
            "<link text=\"Cache Details\">http://x</link>\r\n</waypoint>\r\n</loc>\r\n");
  // The cache has a link, but the GPX text has no place for it; on reading, a link can come only
  // from the description.
  EXPECT_EQ(KeseDoGpx({{"GC1", "Kes", "http://x", 50.5, 15}}),
            "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n"
            "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" creator=\"Lyzotrak "
            "lyzotrak.example\" version=\"1.1\" xsi:schemaLocation=\"http://www.topografix.com/"
            "GPX/1/1 http://www.topografix.com/GPX/1/1/gpx.xsd\">\r\n<metadata/>\r\n"
            "<wpt lat=\"50.5\" lon=\"15\">\r\n<name>GC1</name>\r\n<cmt>Kes</cmt>\r\n"
            "<desc>Kes</desc>\r\n<sym>Geocache</sym>\r\n<type>Geocache</type>\r\n</wpt>\r\n"
            "</gpx>\r\n");

  TSouboryGps soubory;
  for (const bool loc : {true, false}) {
    const QString soubor =
        soubory.Cesta(loc ? QStringLiteral("kese.loc") : QStringLiteral("kese.gpx"));
    QString chyba;
    ASSERT_TRUE(UlozKese(soubor, loc, Nepratelske, chyba)) << chyba.toStdString();
    QList<TKes> precteno;
    ASSERT_TRUE(NactiKese(soubor, precteno, chyba)) << chyba.toStdString();
    // The written file keeps every character; the losses expected here arise on reading. For GPX
    // the link is worked out again from the text, and as none of these texts ends in a code in
    // parentheses, the links are expected empty.
    QList<TKes> cekane = Nepratelske;
    if (!loc)
      for (TKes& k : cekane) k.Odkaz = OdkazZPopisu(k.Text);
    // What the code page lacks reads as "?".
    cekane[0].Text.replace(T("Ёлка"), QStringLiteral("????"));
    cekane[2].Kod.replace(T("Ω"), QStringLiteral("?"));
    EXPECT_EQ(precteno, cekane) << (loc ? "loc" : "gpx");
    // Writing what was read must give the same bytes as writing the expected caches, which would
    // also show differences that comparing the caches overlooks.
    const QByteArray bajty = loc ? KeseDoLoc(cekane) : KeseDoGpx(cekane);
    EXPECT_EQ(loc ? KeseDoLoc(precteno) : KeseDoGpx(precteno), bajty);

    bool spusten = false;
    const auto body =
        Gpsbabel(loc ? QStringLiteral("geo") : QStringLiteral("gpx"), soubor, spusten);
    if (spusten) {
      // Compared with the original list and not with cekane, because gpsbabel reads the UTF-8 file
      // without the reduction to the code page and so still sees the Ω.
      ASSERT_EQ(body.size(), Nepratelske.size()) << (loc ? "loc" : "gpx");
      for (qsizetype i = 0; i < body.size(); ++i) {
        // gpsbabel folds the blanks and line ends of a name.
        EXPECT_EQ(std::get<0>(body[i]).simplified(), Nepratelske[i].Kod.simplified()) << i;
        EXPECT_NEAR(std::get<1>(body[i]), Nepratelske[i].Sirka, 1e-9) << i;
        EXPECT_NEAR(std::get<2>(body[i]), Nepratelske[i].Delka, 1e-9) << i;
      }
    }
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // The schema describes GPX 1.1, so the .loc file is left out of this check.
    if (!loc && !xmllint.isEmpty()) {
      QProcess proces;
      proces.start(xmllint, {"--noout", "--schema",
                             QStringLiteral(SHARED_TESTDATA_DIR "/gps/gpx11.xsd"), soubor});
      ASSERT_TRUE(proces.waitForFinished(30000));
      EXPECT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().toStdString();
    }
  }
}

TEST(Kese, AFailedSaveSaysSoAndLeavesNoFile) {
  QString chyba;
  // The directory does not exist, so the file cannot be created; the message must still name it.
  EXPECT_FALSE(UlozKese(QStringLiteral("/nikde/kese.loc"), true, Nepratelske, chyba));
  EXPECT_TRUE(chyba.contains(QStringLiteral("kese.loc"))) << chyba.toStdString();
}

TEST(TextyXml, EscapesAndKeepsWhatXmlCannotHoldOut) {
  // The control character is left out since XML 1.0 cannot hold it even as a reference.
  EXPECT_EQ(TextXml(T("a&b<c>\"d\x01")), "a&amp;b&lt;c&gt;\"d");
  EXPECT_EQ(AtributXml(T("\"&'")), "&quot;&amp;'");
  // A CDATA end in the text is split over two sections, two brackets in the first and the closing
  // bracket in the second, so neither section ends early.
  EXPECT_EQ(CdataXml(T("x]]>y")), "<![CDATA[x]]]]><![CDATA[>y]]>");
  // Parsers turn CR LF into LF, so the CR has to stand outside CDATA as a numeric reference. In
  // attributes tab and LF need one too, because a parser would read them as blanks.
  EXPECT_EQ(CdataXml(T("a\r\nb")), "<![CDATA[a]]>&#13;<![CDATA[\nb]]>");
  EXPECT_EQ(AtributXml(T("a\r\n\tb")), "a&#13;&#10;&#9;b");
  // Numeric references and predefined entities stay. A reference without digits and an unknown
  // name get their ampersand escaped, whereas CDATA sections and comments are copied unchanged, as
  // nothing is decoded there.
  EXPECT_EQ(OpravHoleAmpersandy("a & &amp; &#1; &#x1F; &#; &x; <![CDATA[&]]> <!--&--> &"),
            "a &amp; &amp; &#1; &#x1F; &amp;#; &amp;x; <![CDATA[&]]> <!--&--> &amp;");
}

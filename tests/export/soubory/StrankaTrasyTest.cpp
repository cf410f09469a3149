/*
 * Exports small routes into a temporary folder and compares the page, its images, icons and GPX
 * file with what is expected. TStranka keeps the route, options, pictures and a GPX writer; a test
 * changes these first, then calls Export, which hands them to ExportujTrasu, and reads the page
 * back as text. The last test also gives the page to xmllint and Chromium where they are
 * installed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "MalaTrasa.h"
#include "export/soubory/StrankaTrasy.h"
#include "export/soubory/TextyExportHtml.h"
#include "export/soubory/VolbyHtml.h"
#include "platform/Cp1250.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// A file that cannot be opened reads as empty, the same as an empty file, so a test that compares
// two files must first make sure that the expected one has content.
QByteArray Obsah(const QString& soubor) {
  QFile f(soubor);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The itinerary and statistics rows of the small route as the main window lists them.
TSeznamHtml Itinerar() {
  TSeznamHtml s{U("LVItinerar"), {}, {}};
  const char* sloupce[] = {"Název", "Vzdálenost",  "Výška", "Šířka", "Délka", "Foto", "Text",
                           "Pozn.", "Délka úseku", "Cesta", "Z1",    "Z2",    "Číslo"};
  for (const char* sloupec : sloupce) s.Sloupce += {U(sloupec), Qt::AlignLeft};
  // Columns 1, 2 and 8 hold the distance, the height and the section length; numbers stand on the
  // right.
  s.Sloupce[1].Zarovnani = s.Sloupce[2].Zarovnani = s.Sloupce[8].Zarovnani = Qt::AlignRight;
  // The second list of each row gives an icon index per cell, with -1 for none. Between them the
  // two rows use all of the icons 0 to 3. The second row stops after three cells, which exercises
  // a row shorter than the header.
  s.Radky = {
      {{U("Horní Mísečky"), U("0.0"), U("1010"), U(""), U(""), U(""), U(""), U(""), U("1.5"), U(""),
        U(""), U(""), U("E3")},
       {0, -1, -1, -1, -1, -1, -1, -1, -1, 1, 2, -1, -1}},
      {{U("Labská bouda"), U("3.0"), U("1340")}, {3, -1, -1}},
  };
  return s;
}

TSeznamHtml Statistika() {
  TSeznamHtml s{
      U("LVStatistika"), {{U("Název"), Qt::AlignLeft}, {U("Hodnota"), Qt::AlignRight}}, {}};
  s.Radky = {{{U("Délka trasy"), U("3 km")}, {1, -1}}};
  return s;
}

// One export with all it needs, kept alive together: the page contents point into these members,
// so they must outlive the call. The temporary folder and the files in it go away with the object.
struct TStranka {
  QTemporaryDir slozka;
  TMalaTrasa trasa{{U("Horní Mísečky"), U(""), U("Vrbatova bouda"), U("Labská bouda")}};
  TVolbyHtml volby;
  TTextyExportHtml texty;
  TIkonyMist ikony = CtyriIkony();
  TKresbaBarvou kresba;
  QStringList gpx;
  bool gpxJde = true;
  QStringList nezapsane;

  // Builds the page contents anew on each call, so options changed between two calls take effect.
  // The paths in gpx are never cleared and gather over the calls.
  bool Export(const QString& jmeno, const QString& titulek, const QString& zpet = {},
              bool denik = false) {
    TObsahStranky o;
    o.Trasa = &trasa.Trasa;
    o.Volby = &volby;
    o.Texty = &texty;
    o.Itinerar = Itinerar();
    o.IkonyItinerare = &ikony;
    o.Statistika = Statistika();
    o.IkonyStatistiky = &ikony;
    o.Kresba = &kresba;
    o.Denik = denik;
    // The path is noted before anything is tried, so gpx also lists a file whose writing failed.
    // With gpxJde false the writer fails without touching the disk.
    o.ZapisGpx = [this](const QString& soubor, QString& chyba) {
      gpx += soubor;
      QFile f(soubor);
      if (!gpxJde || !f.open(QIODevice::WriteOnly)) {
        chyba = U("nelze");
        return false;
      }
      f.write("<gpx/>\n");
      return true;
    };
    return ExportujTrasu(o, Cesta(jmeno), titulek, zpet, nezapsane);
  }
  QString Cesta(const QString& jmeno) const { return slozka.filePath(jmeno); }
  // Decodes the page from Windows-1250 and leaves its line ends alone, which is why the texts
  // expected below contain \r\n.
  QString Html(const QString& jmeno) const { return ZCp1250(Obsah(Cesta(jmeno))); }
};

// Any change in the markup, the default options or the sample rows shows up here, and the stored
// page has to change together with it.
TEST(ExportujTrasu, WritesTheSmallRoutesPageAtTheDefaultSettingsByteForByte) {
  TStranka s;
  ASSERT_TRUE(s.Export(U("Trasa.HTML"), U("Krkonoše")));
  const QByteArray ocekavana = Obsah(QStringLiteral(TEST_DATA_DIR "/export/trasa.htm"));
  ASSERT_FALSE(ocekavana.isEmpty());
  EXPECT_EQ(Obsah(s.Cesta(U("Trasa.HTML"))), ocekavana);
  EXPECT_TRUE(s.nezapsane.isEmpty()) << s.nezapsane.join(u'\n').toStdString();
  EXPECT_EQ(s.gpx, QStringList{s.Cesta(U("Obrazky/Trasa.gpx"))});
  // The profile and the map are each asked for with a share of 50, which makes 100 for the whole
  // drawing.
  EXPECT_EQ(s.kresba.Podily, (QList<int>{50, 50}));
}

TEST(ExportujTrasu, ImagesReadBackInTheirFormatAndSize) {
  struct Case {
    bool jpeg;
    const char *profil, *mapa, *format;
  } cases[] = {{true, "Obrazky/T-profil.jpg", "Obrazky/T-mapa.jpg", "jpeg"},
               {false, "Obrazky/T-profil.bmp", "Obrazky/T-mapa.bmp", "bmp"}};
  for (const Case& c : cases) {
    TStranka s;
    s.volby.Jpeg = c.jpeg;
    ASSERT_TRUE(s.Export(U("T.htm"), U("T")));
    // These are the sizes TKresbaBarvou draws, so an image scaled or swapped on its way to the
    // file would be noticed.
    const std::pair<const char*, QSize> obrazky[] = {{c.profil, {200, 100}}, {c.mapa, {300, 200}}};
    for (const auto& [soubor, velikost] : obrazky) {
      QImageReader cteni(s.Cesta(U(soubor)));
      EXPECT_EQ(cteni.format(), QByteArray(c.format)) << soubor;
      EXPECT_EQ(cteni.size(), velikost) << soubor;
      EXPECT_TRUE(s.Html(U("T.htm")).contains(U("src='") + U(soubor) + u'\''));
    }
  }
}

TEST(ExportujTrasu, SectionsFollowTheirSwitchesAndHeadingsTheirOwn) {
  TStranka s;
  s.volby.Trasa = s.volby.Profil = s.volby.Itinerar = s.volby.Gpx = s.volby.Mapa =
      s.volby.Statistika = false;
  ASSERT_TRUE(s.Export(U("a.htm"), U("A")));
  const QString prazdna = s.Html(U("a.htm"));
  const qsizetype telo = prazdna.indexOf(U("<body>"));
  // The text is split at \n only, so the third line keeps its \r. The heading coming straight
  // after the div shows that no section or back link stands before it.
  EXPECT_EQ(prazdna.mid(telo).section(u'\n', 0, 2), U("<body>\r\n<div>\r\n  <h1>A</h1>\r"));
  EXPECT_FALSE(prazdna.contains(U("<h2>")));
  EXPECT_FALSE(prazdna.contains(U("<table>")));
  EXPECT_TRUE(s.gpx.isEmpty());

  // The reverse case: headings off, sections on. The two tables are the itinerary and the
  // statistics, the two images the profile and the map.
  TStranka bezNadpisu;
  bezNadpisu.volby.NazvyCasti = false;
  bezNadpisu.volby.NazevTrasy = false;
  ASSERT_TRUE(bezNadpisu.Export(U("b.htm"), U("B")));
  const QString b = bezNadpisu.Html(U("b.htm"));
  EXPECT_FALSE(b.contains(U("<h2>")));
  EXPECT_FALSE(b.contains(U("<h1>")));
  EXPECT_EQ(b.count(U("<table>")), 2);
  EXPECT_EQ(b.count(U("<img style=")), 2);
}

// Each name is followed by a space, and a separator stands only between named places. A, an
// unnamed junction, B and C give "A  | B  | C " without an empty place between two bars; a route
// with no names leaves an empty paragraph.
TEST(ExportujTrasu, UnnamedPlacesAreLeftOutOfThePlacesParagraph) {
  struct Case {
    QStringList mista;
    const char* odstavec;
  } cases[] = {
      {{U("A"), U(""), U("B"), U("C")}, "<p>\r\nA  | B  | C </p>\r\n"},
      {{U(""), U("")}, "<p>\r\n</p>\r\n"},
  };
  for (const Case& c : cases) {
    TStranka s;
    TMalaTrasa trasa(c.mista);
    // Only the list of places is exchanged; the paths stay those of the fixture's route. It is
    // exchanged back after the export, so that each route again lists the places its own object
    // holds before either is destroyed.
    std::swap(s.trasa.Trasa.Uzly, trasa.Trasa.Uzly);
    ASSERT_TRUE(s.Export(U("m.htm"), U("M")));
    EXPECT_TRUE(s.Html(U("m.htm")).contains(U(c.odstavec))) << c.odstavec;
    std::swap(s.trasa.Trasa.Uzly, trasa.Trasa.Uzly);
  }
}

TEST(ExportujTrasu, BackLinksPointToTheGivenPageOrToTheBrowsersHistory) {
  TStranka s;
  ASSERT_TRUE(s.Export(U("2008-05-17.htm"), U("D"), U("../2008.htm"), true));
  const QString denik = s.Html(U("2008-05-17.htm"));
  // With a page to return to, the link stands twice, and its "<" is written as an entity.
  EXPECT_EQ(denik.count(U("<p><a href='../2008.htm'>&lt; Zpět</a></p>")), 2);
  // A diary's route page keeps its images and GPX file beside it, its icons one level up.
  EXPECT_TRUE(denik.contains(U("src='2008-05-17-profil.jpg'")));
  EXPECT_TRUE(denik.contains(U("<a href='2008-05-17.gpx'>zde</a>")));
  EXPECT_TRUE(denik.contains(U("src='../Obrazky/LVItinerar0.jpg'")));
  EXPECT_TRUE(QFile::exists(s.Cesta(U("2008-05-17-mapa.jpg"))));

  TStranka t;
  ASSERT_TRUE(t.Export(U("t.htm"), U("T")));
  const QString trasa = t.Html(U("t.htm"));
  EXPECT_FALSE(trasa.contains(U("&lt; Zpět</a></p>\r\n<h1>")));
  // Without a page to return to, one link remains, and it steps back in the browser's history.
  EXPECT_EQ(trasa.count(U("&lt; Zpět")), 1);
  EXPECT_TRUE(trasa.contains(U("<p><a href='javascript:self.history.back();'>&lt; Zpět</a></p>")));
}

TEST(ExportujTrasu, ASecondExportReplacesTheImagesAndKeepsTheIcons) {
  TStranka s;
  ASSERT_TRUE(s.Export(U("T.htm"), U("T")));
  const QString ikona = s.Cesta(U("Obrazky/LVItinerar0.jpg"));
  const QString profil = s.Cesta(U("Obrazky/T-profil.jpg"));
  // Both files are overwritten with a text that is no image. Each is closed at the end of its
  // turn, so the text is on disk before the second export looks at it.
  for (const QString& soubor : {ikona, profil}) {
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("stary");
  }
  ASSERT_TRUE(s.Export(U("T.htm"), U("T")));
  EXPECT_EQ(Obsah(ikona), QByteArray("stary"));
  // A size can be read again only if the profile was drawn anew over the text.
  EXPECT_EQ(QImageReader(profil).size(), QSize(200, 100));
}

// A null image from the drawing is a normal outcome: the export still succeeds and the page has no
// image tag for it.
TEST(ExportujTrasu, AnImageNotDrawnIsNeitherSavedNorLinked) {
  TStranka s;
  s.kresba.Kreslit = false;
  ASSERT_TRUE(s.Export(U("T.htm"), U("T")));
  EXPECT_FALSE(QFile::exists(s.Cesta(U("Obrazky/T-profil.jpg"))));
  EXPECT_FALSE(s.Html(U("T.htm")).contains(U("<img style=")));
}

TEST(ExportujTrasu, FilesNotWrittenAreNamedAndAPageThatCannotBeWrittenFails) {
  TStranka s;
  // A GPX file that fails costs only itself. The page is still written and the export returns
  // true, with the file name and the writer's reason in the list.
  s.gpxJde = false;
  ASSERT_TRUE(s.Export(U("T.htm"), U("T")));
  ASSERT_EQ(s.nezapsane.size(), 1);
  EXPECT_TRUE(s.nezapsane[0].contains(U("T.gpx: nelze")));

  TStranka z;
  const QString zamcena = z.Cesta(U("zamcena"));
  ASSERT_TRUE(QDir().mkpath(zamcena));
  QFile::setPermissions(zamcena, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  // The superuser may write into the folder despite its permissions, so the checks that need a
  // refusal are left out when the folder still counts as writable.
  const bool root = QFileInfo(zamcena).isWritable();
  if (!root) {
    EXPECT_FALSE(z.Export(U("zamcena/T.htm"), U("T")));
    // A page that cannot be written must not leave an image folder behind.
    EXPECT_FALSE(QFile::exists(z.Cesta(U("zamcena/Obrazky"))));
    ASSERT_EQ(z.nezapsane.size(), 1);
    EXPECT_TRUE(z.nezapsane[0].contains(U("T.htm")));
  }
  // The folder of the page has to exist beforehand; the export fails here instead of creating it.
  EXPECT_FALSE(z.Export(U("chybi/T.htm"), U("T")));
  EXPECT_TRUE(z.nezapsane.last().contains(U("chybi/T.htm")));
}

}  // namespace

namespace {

// Output and errors of a tool run to its end; empty when it could not be started.
QString Spust(const QString& program, const QStringList& argumenty, int* kod = nullptr) {
  QProcess proces;
  proces.start(program, argumenty);
  // The wait also ends with false when the program did not start. The exit code is then left as
  // the caller set it, so a caller presets a value that cannot pass for success.
  if (!proces.waitForFinished(120000)) return QStringLiteral("(not run)");
  if (kod) *kod = proces.exitCode();
  return QString::fromUtf8(proces.readAllStandardOutput() + proces.readAllStandardError());
}

// The same name goes into the title, the heading and the first place, and the file name carries a
// "#". The page must show them as plain text and its links must still find the files.
TEST(ExportujTrasu, HostileNamesStayTextForXmllintAndTheBrowser) {
  const QString zle = U("\"Q\" 'A' <script>alert(1)</script> & Москва Trasa #2");
  TStranka s;
  TMalaTrasa trasa({zle, U("Žďár"), U("<img src=x onerror=alert(2)>")});
  std::swap(s.trasa.Trasa.Uzly, trasa.Trasa.Uzly);
  ASSERT_TRUE(s.Export(U("Trasa #2.html"), zle));
  std::swap(s.trasa.Trasa.Uzly, trasa.Trasa.Uzly);
  const QString stranka = s.Cesta(U("Trasa #2.html"));
  // In a link "#" would start a fragment, so it becomes %23 there, while the file on disk keeps
  // the plain character.
  EXPECT_TRUE(s.Html(U("Trasa #2.html")).contains(U("src='Obrazky/Trasa %232-profil.jpg'")));
  EXPECT_TRUE(QFile::exists(s.Cesta(U("Obrazky/Trasa #2-profil.jpg"))));

  const QString xmllint = QStandardPaths::findExecutable(U("xmllint"));
  if (!xmllint.isEmpty()) {
    int kod = -1;
    // xmllint prints a line for each problem it finds, so empty output together with exit code 0
    // means that it accepted the page.
    EXPECT_EQ(Spust(xmllint, {U("--html"), U("--noout"), stranka}, &kod), QString());
    EXPECT_EQ(kod, 0);
  }
  const QString chromium = QStandardPaths::findExecutable(U("chromium"));
  // Skipping returns from the test here; the checks above have already run and still count.
  if (chromium.isEmpty()) GTEST_SKIP() << "chromium is not installed";
  const QStringList zaklad = {U("--headless"), U("--no-sandbox"), U("--disable-gpu"),
                              U("--allow-file-access-from-files")};
  const QString adresa = QUrl::fromLocalFile(stranka).toString(QUrl::FullyEncoded);
  const QString dom = Spust(chromium, zaklad + QStringList{U("--dump-dom"), adresa});
  // The browser writes out the tree it built, in which "<" inside text comes back as an entity. A
  // literal "<script" could therefore come only from a real element.
  EXPECT_FALSE(dom.contains(U("<script")));
  // Attributes are written out with double quotes, while the place name has none after onerror=,
  // so this form would mean that the name had become an attribute.
  EXPECT_FALSE(dom.contains(U("onerror=\"")));
  const QString text = U("\"Q\" 'A' &lt;script&gt;alert(1)&lt;/script&gt; &amp; Москва Trasa #2");
  EXPECT_TRUE(dom.contains(U("<title>") + text + U("</title>"))) << dom.toStdString();
  EXPECT_TRUE(dom.contains(U("<h1>") + text + U("</h1>")));
  EXPECT_TRUE(dom.contains(U("Žďár  | &lt;img src=x onerror=alert(2)&gt; </p>")));
  // A look at the page as a browser draws it, images and icons included.
  const QString snimek = QDir::temp().filePath(U("lyzotrak_stranka_trasy.png"));
  // The picture lies outside the test's own folder so that it remains for viewing. An old one is
  // removed first, or it would satisfy the size check when the browser wrote nothing.
  QFile::remove(snimek);
  Spust(chromium,
        zaklad + QStringList{U("--screenshot=") + snimek, U("--window-size=900,1300"), adresa});
  EXPECT_EQ(QImageReader(snimek).size(), QSize(900, 1300));
}

}  // namespace

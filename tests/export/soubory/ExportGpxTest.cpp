/*
 * Checks the GPX export against fixtures, a validity check and gpsbabel. Gpx writes a route to a
 * file and returns its bytes; BodyGpx and Podpis reduce these to one short text per point, which
 * the table of cases compares in order. GpsbabelCteStejne then has gpsbabel read the same file and
 * compares what it understood. The remaining tests cover the file's name, failed writes and the
 * notation of numbers.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "export/soubory/CisloXml.h"
#include "export/soubory/ExportGpx.h"
#include "tests/export/Nastroje.h"
#include "tests/export/TrasaExportu.h"

namespace {

// In order, the waypoints, the route and the track; 0 leaves the section out.
const TSekceGpx Vse = {1, 1, 1};

QByteArray Gpx(const TTrasa& trasa, qint32 rezim, const TSekceGpx& sekce,
               const QString& jmeno = QStringLiteral("trasa.gpx"), QString* cesta = nullptr) {
  // Lives until the program ends, so the path handed out through cesta stays valid for the checks
  // that follow. A later call with the same name overwrites the file.
  static QTemporaryDir slozka;
  const QString soubor = slozka.filePath(jmeno);
  QString chyba;
  EXPECT_TRUE(ExportujGpx(trasa, soubor, rezim, sekce, chyba)) << chyba.toStdString();
  if (cesta) *cesta = soubor;
  return Obsah(soubor);
}

// What gpsbabel reads from the file, written back as GPX: the same points, names and
// elevations in the same order.
void GpsbabelCteStejne(const QString& soubor) {
  QByteArray vystup;
  // gpsbabel has to be asked for waypoints, routes and tracks together, or it would pass on the
  // waypoints alone. The "-" sends the result to standard output.
  ASSERT_TRUE(Spust(QStringLiteral("gpsbabel"),
                    {"-w", "-r", "-t", "-i", "gpx", "-f", soubor, "-o", "gpx", "-F", "-"},
                    &vystup));
  const QList<TZapsanyBodGpx> nase = BodyGpx(Obsah(soubor));
  const QList<TZapsanyBodGpx> babel = BodyGpx(vystup);
  // Stops here when the counts differ, as the loop indexes both lists.
  ASSERT_EQ(babel.size(), nase.size()) << vystup.toStdString();
  for (qsizetype i = 0; i < nase.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(babel[i].Prvek, nase[i].Prvek);
    EXPECT_NEAR(babel[i].Sirka, nase[i].Sirka, 1e-9);
    EXPECT_NEAR(babel[i].Delka, nase[i].Delka, 1e-9);
    EXPECT_EQ(babel[i].Vyska.toDouble(), nase[i].Vyska.toDouble());
    // An empty elevation also converts to 0, so the comparison of numbers alone would not tell a
    // missing elevation from one at sea level.
    EXPECT_EQ(babel[i].Vyska.isEmpty(), nase[i].Vyska.isEmpty());
    // A point written without a name is not compared by name, whatever gpsbabel puts there.
    if (!nase[i].Jmeno.isEmpty()) {
      EXPECT_EQ(babel[i].Jmeno, nase[i].Jmeno);
    }
  }
}

}  // namespace

TEST(ExportGpx, TheThreePlaceRouteMatchesItsFixtureInEachMode) {
  const struct {
    qint32 rezim;
    const char* fixture;
  } cases[] = {{1, "tri_mista_1.gpx"}, {2, "tri_mista_2.gpx"}, {3, "tri_mista_3.gpx"}};
  for (const auto& c : cases) {
    TTriMista t;
    QString soubor;
    const QByteArray gpx = Gpx(t.Trasa, c.rezim, Vse, QStringLiteral("trasa.gpx"), &soubor);
    EXPECT_EQ(gpx, Fixture(c.fixture)) << c.fixture << '\n' << gpx.toStdString();
    EXPECT_TRUE(PlatneGpx(soubor)) << c.fixture;
    GpsbabelCteStejne(soubor);
  }
}

TEST(ExportGpx, SectionsAndRoutePointsFollowTheChoice) {
  // One route, made by priprav from the three-place one, with the mode and sections to export and
  // the points expected. An empty nazvy means that section names are not checked.
  struct Case {
    const char* nazev;
    qint32 rezim;
    TSekceGpx sekce;
    // Builds the route into t; the default is the three-place route.
    std::function<void(TTriMista& t)> priprav;
    QStringList body;        // element, name and comment of every point in order
    QStringList nazvy = {};  // the section names, when checked
    const char* soubor = "trasa.gpx";
  };
  const auto bezJmen = [](TTriMista& t) {
    t.lhota->Jmeno.clear();
    t.chata->Jmeno.clear();
  };
  // Returns over the same two paths, so the junction and Horní Lhota are each passed twice.
  // Numbers go to named places in order of passing: Lhota is WP 1 and again WP 3.
  const auto tamAZpet = [](TTriMista& t) {
    t.Trasa.PridejHranu(t.strma, t.rozcesti);
    t.Trasa.PridejHranu(t.lesni, t.lhota);
  };
  // Markup characters, both quotes and "]]>", which would end a CDATA section early, must come
  // back unchanged. The control character has no place in XML 1.0, so the expected names lack it.
  const auto nepratelska = [](TTriMista& t) {
    t.lhota->Jmeno = QString::fromUtf8("A&B <C> \"D\" 'E' ]]> \x01konec");
    t.chata->Jmeno = QString::fromUtf8("Хижина под Смреком");
    t.Trasa.Jmeno = QString::fromUtf8("]]>&<");
  };
  // Values this small turn into an exponent in the usual short number format, which GPX
  // coordinates do not allow.
  const auto nepatrna = [](TTriMista& t) {
    t.lhota->Delka = 0.0000001;
    t.lhota->Sirka = -0.00000125;
  };
  const auto neuplna = [](TTriMista& t) {
    // The chalet and the second path are no longer in the area.
    t.Trasa.Uzly = std::make_unique<TUkazateleNaUzly>();
    t.Trasa.Hrany = std::make_unique<TUkazateleNaHrany>();
    t.Trasa.Uzly->Pridej(t.lhota);
    t.Trasa.Uzly->Pridej(t.rozcesti);
    // A null stands for the place outside the area, and likewise for the path below. The export
    // has to pass over both and still write the rest: two places and the points of one path.
    t.Trasa.Uzly->Pridej(nullptr);
    t.Trasa.Hrany->Pridej(t.lesni);
    t.Trasa.Hrany->Pridej(nullptr);
    t.Trasa.Kompletni = false;
  };
  const QString lhota = QString::fromUtf8("Horní Lhota"),
                chata = QStringLiteral("Chata pod Smrkem");
  // Modes 0 and 4 show what happens outside the range 1 to 3: the nearest of modes 2 and 3
  // applies. Mode 3 drops unnamed places in the middle but keeps the first and the last, so the
  // route still has its ends.
  const Case cases[] = {
      {"all sections off", 1, {0, 0, 0}, {}, {}},
      {"waypoints only", 1, {1, 0, 0}, {}, {"wpt WP 1=" + lhota, "wpt WP 2=" + chata}},
      {"mode 2: every place, no shape points",
       2,
       {0, 1, 0},
       {},
       {"rtept WP 1=" + lhota, "rtept", "rtept WP 2=" + chata}},
      {"mode 0 acts as 2",
       0,
       {0, 1, 0},
       {},
       {"rtept WP 1=" + lhota, "rtept", "rtept WP 2=" + chata}},
      {"mode 3: named places", 3, {0, 1, 0}, {}, {"rtept WP 1=" + lhota, "rtept WP 2=" + chata}},
      {"mode 4 acts as 3", 4, {0, 1, 0}, {}, {"rtept WP 1=" + lhota, "rtept WP 2=" + chata}},
      {"mode 3, all unnamed: the first and the last", 3, {1, 1, 0}, bezJmen, {"rtept", "rtept"}},
      {"mode 3, last unnamed still written",
       3,
       {0, 1, 0},
       [](TTriMista& t) { t.chata->Jmeno.clear(); },
       {"rtept WP 1=" + lhota, "rtept"}},
      {"a named place passed twice has two numbers",
       2,
       {1, 1, 0},
       tamAZpet,
       {"wpt WP 1=" + lhota, "wpt WP 2=" + chata, "wpt WP 3=" + lhota, "rtept WP 1=" + lhota,
        "rtept", "rtept WP 2=" + chata, "rtept", "rtept WP 3=" + lhota}},
      {"unnamed route: the file name and Trasa",
       2,
       {0, 1, 1},
       [](TTriMista& t) { t.Trasa.Jmeno.clear(); },
       {"rtept WP 1=" + lhota, "rtept", "rtept WP 2=" + chata, "trkpt", "trkpt", "trkpt", "trkpt",
        "trkpt", "trkpt", "trkpt", "trkpt", "trkpt"},
       {"rte Vylet", "trk Trasa"},
       "Vylet.gpx"},
      {"unnamed route into a hostile file name",
       2,
       {0, 1, 0},
       [](TTriMista& t) { t.Trasa.Jmeno.clear(); },
       {"rtept WP 1=" + lhota, "rtept", "rtept WP 2=" + chata},
       {"rte A&B<]]>"},
       "A&B<]]>.gpx"},
      {"hostile and Cyrillic names",
       2,
       Vse,
       nepratelska,
       {QString::fromUtf8("wpt WP 1=A&B <C> \"D\" 'E' ]]> konec"),
        QString::fromUtf8("wpt WP 2=Хижина под Смреком"),
        QString::fromUtf8("rtept WP 1=A&B <C> \"D\" 'E' ]]> konec"), "rtept",
        QString::fromUtf8("rtept WP 2=Хижина под Смреком"), "trkpt", "trkpt", "trkpt", "trkpt",
        "trkpt", "trkpt", "trkpt", "trkpt", "trkpt"},
       {"rte ]]>&<", "trk ]]>&<"}},
      {"tiny coordinates in fixed notation",
       2,
       {1, 0, 0},
       nepatrna,
       {"wpt WP 1=" + lhota, "wpt WP 2=" + chata}},
      {"incomplete route: the missing place and path left out",
       1,
       Vse,
       neuplna,
       {"wpt WP 1=" + lhota, "rtept WP 1=" + lhota, "rtept", "rtept", "trkpt", "trkpt", "trkpt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nazev);
    // A fresh route for each case, so the changes made by priprav do not reach the next one.
    TTriMista t;
    if (c.priprav) c.priprav(t);
    QString soubor;
    const QByteArray gpx = Gpx(t.Trasa, c.rezim, c.sekce, QString::fromUtf8(c.soubor), &soubor);
    QStringList nazvy;
    EXPECT_EQ(Podpis(BodyGpx(gpx, &nazvy)), c.body) << gpx.toStdString();
    if (!c.nazvy.isEmpty()) {
      EXPECT_EQ(nazvy, c.nazvy);
    }
    EXPECT_TRUE(gpx.endsWith("</gpx>\r\n"));
    EXPECT_FALSE(gpx.contains("E-")) << "exponent";
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(gpx.count("\r\n"), gpx.count('\n'));
    EXPECT_TRUE(PlatneGpx(soubor));
    GpsbabelCteStejne(soubor);
  }
}

TEST(ExportGpx, WithAllSectionsOffOnlyTheRootLinesAreWritten) {
  TTriMista t;
  const QByteArray gpx = Gpx(t.Trasa, 1, {0, 0, 0});
  const QList<QByteArray> radky = gpx.split('\n');
  // The XML declaration and the root element share the first line, the closing tag is the second,
  // and the third piece is the empty text after the last line break.
  ASSERT_EQ(radky.size(), 3);
  EXPECT_TRUE(radky[0].startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><gpx "));
  EXPECT_EQ(radky[1], "</gpx>\r");
  EXPECT_EQ(radky[2], "");
}

TEST(ExportGpx, TheExtensionIsAddedUnlessTheNameEndsWithIt) {
  const struct {
    const char *zadano, *zapsano;
  } cases[] = {{"trasa", "trasa.gpx"}, {"trasa.GPX", "trasa.GPX"}, {"a.gpx.old", "a.gpx.old.gpx"}};
  for (const auto& c : cases) {
    QTemporaryDir slozka;
    TTriMista t;
    QString chyba;
    ASSERT_TRUE(ExportujGpx(t.Trasa, slozka.filePath(c.zadano), 1, Vse, chyba));
    // Comparing the whole folder also shows that the export leaves no second file behind.
    // "a.gpx.old" gets the extension because only the end of the name counts.
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files), QStringList{c.zapsano}) << c.zadano;
  }
}

TEST(ExportGpx, AFileThatCannotBeWrittenIsReportedAndTheOldOneStays) {
  QTemporaryDir slozka;
  TTriMista t;
  QString chyba;
  EXPECT_FALSE(ExportujGpx(t.Trasa, slozka.filePath("chybi/trasa.gpx"), 1, Vse, chyba));
  EXPECT_TRUE(chyba.contains(QStringLiteral("trasa.gpx"))) << chyba.toStdString();

  // A folder in the file's place cannot be replaced; a file elsewhere stays as it was.
  const QString stary = slozka.filePath("stary.gpx");
  QFile f(stary);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("stary obsah");
  f.close();
  // The folder carries the full name, extension included, so the export aims at exactly this path
  // and fails at replacing it rather than at finding its parent.
  ASSERT_TRUE(QDir().mkdir(slozka.filePath("slozka.gpx")));
  chyba.clear();
  EXPECT_FALSE(ExportujGpx(t.Trasa, slozka.filePath("slozka.gpx"), 1, Vse, chyba));
  EXPECT_FALSE(chyba.isEmpty());
  EXPECT_EQ(Obsah(stary), "stary obsah");
}

// Large and small values are written out in full with no padding zeros: -1.5e-7 gives
// "-0.00000015" and 512 has no decimal point.
TEST(CisloDoXml, NumbersNeverTakeAnExponent) {
  const struct {
    double x;
    const char* text;
  } cases[] = {
      {0, "0"},
      {49.2, "49.2"},
      {512, "512"},
      {-18.123456789, "-18.123456789"},
      {0.0000001, "0.0000001"},
      {-1.5e-7, "-0.00000015"},
      {1e20, "100000000000000000000"},
      {1.25e15, "1250000000000000"},
      {0.00001, "0.00001"},
  };
  for (const auto& c : cases) EXPECT_EQ(CisloDoXml(c.x), c.text) << c.text;
}

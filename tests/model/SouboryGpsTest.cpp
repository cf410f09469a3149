// Real files written by other GPS programs: the shared test data beside the repository, when it
// is there, and the copies in tests/data/gps.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "model/Hrana.h"
#include "model/Uzel.h"
#include "nazvy/NazvyKonstant.h"
#include "tests/model/SouboryGps.h"

namespace {

// The directory macros must be string literals, as they are joined with "/gps" at compile time.
const QString Sdilene = QStringLiteral(SHARED_TESTDATA_DIR "/gps");
const QString Kopie = QStringLiteral(TEST_DATA_DIR "/gps");

// What a file holds: waypoints as places, and the points of each path or point list in order.
struct TObsah {
  const char* soubor;
  int mist;
  std::vector<qint32> body;
};

// The counts hold for the shared file and for its copy alike. A row such as {46, 64} means two
// paths, the first with 46 points.
const TObsah Znamy[] = {
    {"GC7FA4.gpx", 1, {}},
    {"GPXv1.1-sample.gpx", 0, {85}},
    {"expertgps.gpx", 86, {46, 64}},
    {"gpxpassthrough11.gpx", 3, {3, 3}},
    {"tpo-sample3.gpx", 23, {10, 63, 42, 44}},
    {"ozi.wpt", 9, {}},
    {"20070813_short.plt", 0, {44}},
    {"ozi.rte", 0, {4}},
    {"souradnice.txt", 0, {3, 3}},
    {"trasa.gps", 0, {3}},
};

// Compares the whole file name, case included. The result points into Znamy; nullptr means the
// file has no row.
const TObsah* Najdi(const QString& soubor) {
  for (const TObsah& o : Znamy)
    if (soubor == o.soubor) return &o;
  return nullptr;
}

// The readers of the file's kind, by its extension; nothing for a file of another kind. A reader
// that finds nothing of what it reads is no failure here; any other is.
std::optional<TObsah> Precti(const QString& cesta, QString& chyby) {
  const QString pripona = QFileInfo(cesta).suffix().toLower();
  // The file name stays null, as callers compare only the counts.
  TObsah obsah{nullptr, 0, {}};
  TVlastniUzly mista;
  TVlastniHrany cesty;
  QList<TRadekUzlu> radky;
  QString chyba;
  // The import runs while the argument is evaluated, so chyba already holds its message here. A
  // failure counts as finding nothing when the message contains "neobsahuje", so a change of that
  // wording in the readers would make these tests fail. Clearing chyba keeps the first reader's
  // message from being judged again with the second.
  const auto prijmi = [&](bool ok) {
    if (!ok && !chyba.contains(QStringLiteral("neobsahuje"))) chyby += chyba + u'\n';
    chyba.clear();
  };
  if (pripona == u"gpx") {
    // A GPX file can hold both kinds, so it is read twice. GC7FA4.gpx has one place and no path,
    // and that must not count as an error.
    prijmi(mista.ImportGpx(cesta, TNazvyKonstant::Vestavene(), radky, chyba));
    prijmi(cesty.ImportGpx(cesta, 1, 0, chyba));
  } else if (pripona == u"wpt") {
    prijmi(mista.ImportWpt(cesta, TNazvyKonstant::Vestavene(), radky, chyba));
  } else if (pripona == u"plt") {
    prijmi(cesty.ImportPlt(cesta, 0, chyba));
  } else if (pripona == u"txt") {
    prijmi(cesty.ImportSouradnic(cesta, 1, 0, chyba));
  } else if (pripona == u"gps") {
    prijmi(cesty.ImportGps(cesta, 0, chyba));
  } else if (pripona == u"rte") {
    TBody body;
    prijmi(body.NactiBodyZeSouboru(cesta, true, chyba));
    // A route file is read straight into a point list. An empty one adds no entry, so it compares
    // equal to {} and not to {0}.
    if (body.Pocet() > 0) obsah.body.push_back(body.Pocet());
  } else {
    // Tells a file of another kind apart from a file that was read and held nothing.
    return std::nullopt;
  }
  obsah.mist = mista.Pocet();
  // Appended in list order, so the comparison with Znamy checks the order of the paths as well as
  // their lengths.
  for (THrana* h = cesty.Prvni(); h; h = cesty.Dalsi()) obsah.body.push_back(h->Tvar->Pocet());
  return obsah;
}

void OverObsah(const QString& slozka, const TObsah& o) {
  QString chyby;
  const std::optional<TObsah> precteno = Precti(slozka + u'/' + o.soubor, chyby);
  // Must end the function on failure, since precteno is dereferenced below. It leaves only
  // OverObsah, so the calling loop goes on to the next file.
  ASSERT_TRUE(precteno) << o.soubor;
  EXPECT_TRUE(chyby.isEmpty()) << o.soubor << ": " << chyby.toStdString();
  EXPECT_EQ(precteno->mist, o.mist) << o.soubor;
  EXPECT_EQ(precteno->body, o.body) << o.soubor;
}

}  // namespace

TEST(SouboryGps, SharedFilesGiveTheCountsTheyHold) {
  if (!QDir(Sdilene).exists()) GTEST_SKIP() << "no shared test data beside the repository";
  for (const TObsah& o : Znamy)
    if (QFile::exists(Sdilene + u'/' + o.soubor)) OverObsah(Sdilene, o);
}

TEST(SouboryGps, EveryGpsFileOfTheSharedFolderIsReadAndKnown) {
  if (!QDir(Sdilene).exists()) GTEST_SKIP() << "no shared test data beside the repository";
  int precteno = 0;
  // Goes from the folder to the table, the other way round than the test above, so a new GPS file
  // without a row is noticed.
  for (const QString& soubor : QDir(Sdilene).entryList(QDir::Files)) {
    QString chyby;
    if (!Precti(Sdilene + u'/' + soubor, chyby)) continue;
    ++precteno;
    EXPECT_TRUE(chyby.isEmpty()) << soubor.toStdString() << ": " << chyby.toStdString();
    EXPECT_NE(Najdi(soubor), nullptr) << soubor.toStdString() << " needs its counts in Znamy";
  }
  // Without this lower bound, an empty folder would pass.
  EXPECT_GE(precteno, 8);
}

TEST(SouboryGps, RepositoryCopiesGiveTheCountsTheyHold) {
  const QStringList soubory = QDir(Kopie).entryList(QDir::Files);
  int precteno = 0;
  for (const QString& soubor : soubory) {
    const TObsah* o = Najdi(soubor);
    if (!o) continue;
    OverObsah(Kopie, *o);
    ++precteno;
  }
  // File names in a folder are unique, so ten matches mean that each of the ten rows of Znamy has
  // its copy. Files without a row are passed over.
  EXPECT_EQ(precteno, 10);
}

TEST(SouboryGps, RealWaypointsKeepTheirPlaceValues) {
  TVlastniUzly mista;
  QList<TRadekUzlu> radky;
  QString chyba;
  ASSERT_TRUE(mista.ImportWpt(Kopie + "/ozi.wpt", TNazvyKonstant::Vestavene(), radky, chyba))
      << chyba.toStdString();
  const TUzel* u = mista.Prvni();
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->Jmeno, QStringLiteral("GCEBB"));
  EXPECT_DOUBLE_EQ(u->Sirka, 35.972033);
  EXPECT_DOUBLE_EQ(u->Delka, -87.1347);
  EXPECT_EQ(u->Druh, 21);
  EXPECT_EQ(u->Vyska, 0);

  TVlastniHrany cesty;
  ASSERT_TRUE(cesty.ImportPlt(Kopie + "/20070813_short.plt", 0, chyba)) << chyba.toStdString();
  EXPECT_DOUBLE_EQ(cesty.Prvni()->Tvar->Prvni()->x, 3.747318);
  EXPECT_DOUBLE_EQ(cesty.Prvni()->Tvar->Prvni()->y, 47.466222);
}

// Read, write, read again: the positions and elevations come back, the names as "ID" and the id.
TEST(SouboryGps, RealWaypointsSurviveAWriteAndAReadBack) {
  for (const char* soubor : {"ozi.wpt", "gpxpassthrough11.gpx", "tpo-sample3.gpx"}) {
    const QString cesta = Kopie + u'/' + soubor;
    TVlastniUzly mista;
    QList<TRadekUzlu> radky;
    QString chyba;
    ASSERT_TRUE(cesta.endsWith(u"wpt")
                    ? mista.ImportWpt(cesta, TNazvyKonstant::Vestavene(), radky, chyba)
                    : mista.ImportGpx(cesta, TNazvyKonstant::Vestavene(), radky, chyba))
        << chyba.toStdString();
    TSouboryGps soubory;
    // The export is given the name without an extension and the file is read back as "zpet.wpt",
    // so ExportWpt adds the extension itself.
    ASSERT_TRUE(mista.ExportWpt(soubory.Cesta("zpet"), chyba)) << chyba.toStdString();
    TVlastniUzly zpet;
    ASSERT_TRUE(
        zpet.ImportWpt(soubory.Cesta("zpet.wpt"), TNazvyKonstant::Vestavene(), radky, chyba))
        << chyba.toStdString();
    // The loop below walks both lists in step and dereferences b, so it may start only when the
    // counts agree.
    ASSERT_EQ(zpet.Pocet(), mista.Pocet()) << soubor;
    TUzel* b = zpet.Prvni();
    for (TUzel* a = mista.Prvni(); a; a = mista.Dalsi(), b = zpet.Dalsi()) {
      // The original name is not kept: a place with Id 5 comes back as "ID5".
      EXPECT_EQ(b->Jmeno, QStringLiteral("ID%1").arg(a->Id)) << soubor;
      // Half a unit of the sixth decimal, the most that rounding to six decimals can move a
      // coordinate.
      EXPECT_NEAR(b->Sirka, a->Sirka, 5e-7) << soubor;
      EXPECT_NEAR(b->Delka, a->Delka, 5e-7) << soubor;
      // Heights come back in whole metres, so 123.4 is expected as 123.
      EXPECT_EQ(b->Vyska, std::round(a->Vyska)) << soubor;
    }
  }
}

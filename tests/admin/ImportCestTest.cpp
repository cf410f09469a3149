/*
 * Track files are imported into an area that already holds places, and the resulting paths are
 * compared with what the file readers give for the same file. Precti supplies that reference and
 * MistaNaKoncich puts places at the ends of a reference track, so that the import has something to
 * join. Failing input must leave the area's paths, places and revision as they were. The last test
 * compares two formats of one track, the second of them written by gpsbabel.
 */
#include "admin/ImportCest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "model/Body.h"
#include "model/Hrana.h"
#include "model/Prvky.h"
#include "model/UkazateleNaHrany.h"
#include "model/Uzel.h"
#include "model/Znaceni.h"
#include "model/oblast/Oblast.h"
#include "tests/model/OblastPomucky.h"

namespace {

const QString Kopie = QStringLiteral(TEST_DATA_DIR "/gps/");
// Files from this folder are used where they exist; those under Kopie are required.
const QString Sdilene = QStringLiteral(SHARED_TESTDATA_DIR "/gps/");

// The reader's own paths of a file, to compare with what the import made of them.
QList<THrana*> Precti(const QString& soubor, double faktor, TUkazateleNaHrany& cesty) {
  // The suffix alone picks the reader, and one without a reader leaves the list empty. The error
  // text is dropped, so callers check the list before indexing it. The returned paths are those
  // held by cesty, which must outlive their use.
  QString chyba;
  const QString pripona = QFileInfo(soubor).suffix().toLower();
  if (pripona == QLatin1String("txt")) cesty.ImportSouradnic(soubor, faktor, 0, chyba);
  if (pripona == QLatin1String("plt")) cesty.ImportPlt(soubor, 0, chyba);
  if (pripona == QLatin1String("gpx")) cesty.ImportGpx(soubor, faktor, 0, chyba);
  if (pripona == QLatin1String("gps")) cesty.ImportGps(soubor, 0, chyba);
  return Prvky(cesty);
}

// Places at both ends of the file's first track, and a tourist stamp on its start that the
// import passes over.
void MistaNaKoncich(TOblast& oblast, const THrana& h) {
  // The track must have at least one point. The ids 1 and 2 are fixed, since the tests look the
  // ends up by them.
  const TBod* a = h.Tvar->BodNa(0);
  const TBod* b = h.Tvar->BodNa(h.Tvar->Pocet() - 1);
  PridejMisto(oblast, 1, "Start", a->x, a->y);
  PridejMisto(oblast, 2, "Cil", b->x, b->y);
  // The stamp shares its position with Start, so a path joined to id 3 would show that the import
  // had not passed over it.
  PridejMisto(oblast, 3, "Znamka", a->x, a->y, DruhTuristickaZnamka);
}

}  // namespace

// A GPX file's routes become paths as its tracks do: tpo-sample3.gpx begins with a route.
// expertgps.gpx begins with a route that closes on itself, which ending twice at one place adds
// no path, so the places stand at the ends of its track.
TEST(ImportujCesty, TracksOfEachReaderJoinTheirEndPlaces) {
  struct Case {
    QString soubor;
    // True where the reader's length, stretched by the factor, is expected; otherwise the path
    // must have length 1.0.
    bool delkaSeNatahuje;
    qsizetype cesta = 0;  // the reader's path whose ends get the places
  };
  QList<Case> cases = {
      {Kopie + "20070813_short.plt", false}, {Kopie + "tpo-sample3.gpx", true},
      {Kopie + "souradnice.txt", true},      {Kopie + "trasa.gps", false},
      {Kopie + "GPXv1.1-sample.gpx", true},  {Kopie + "expertgps.gpx", true, 1},
  };
  for (const char* soubor : {"GPXv1.1-sample.gpx", "expertgps.gpx"})
    if (QFile::exists(Sdilene + soubor))
      cases.append({Sdilene + soubor, true, soubor[0] == 'e' ? 1 : 0});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.soubor.toStdString());
    TUkazateleNaHrany cteni;
    // The factor 1.1 matches KoeficientDelky 10 below: the option is a percentage added to the
    // length.
    const QList<THrana*> cesty = Precti(c.soubor, 1.1, cteni);
    // Guards the index on the next line, for a file that gives fewer paths than the case expects.
    ASSERT_GT(cesty.size(), c.cesta);
    const THrana* vzor = cesty[c.cesta];
    TOblast oblast;
    MistaNaKoncich(oblast, *vzor);
    TVolbyImportuCest volby;
    volby.TypCesty = 3;
    volby.Poznamka = QStringLiteral("pozn");
    volby.Oznaceni = QStringLiteral("12 13");
    volby.ZnaceniLyze = {1, 3};
    volby.KoeficientDelky = 10;
    // Read after the places are added, so that a difference later can come from the import alone.
    const quint64 revize = oblast.RevizeSite();
    const TVysledekImportuCest v = ImportujCesty(oblast, {c.soubor}, volby);
    ASSERT_FALSE(v.Nove.isEmpty());
    EXPECT_TRUE(v.Chyby.isEmpty()) << v.Chyby.join('\n').toStdString();
    EXPECT_NE(oblast.RevizeSite(), revize);
    // The first new path is compared even where cesta is 1, because the closed route before it
    // adds none.
    const THrana* h = v.Nove[0];
    EXPECT_EQ(h->Id, vzor->Id);
    EXPECT_EQ(h->Uzel(1), oblast.Uzly.Najdi(1));
    EXPECT_EQ(h->Uzel(2), oblast.Uzly.Najdi(2));
    EXPECT_EQ(h->IdUzluA, 1);
    EXPECT_EQ(h->IdUzluB, 2);
    // The link must hold from both sides: the path knows its place and the place lists the path.
    EXPECT_TRUE(oblast.Uzly.Najdi(1)->IndexHrany(h) >= 0);
    // The track's end points are replaced by the places, so a track of 10 points leaves a shape of
    // 8. A profile loses its two ends likewise, and an empty one stays at 0.
    EXPECT_EQ(h->Tvar->Pocet(), vzor->Tvar->Pocet() - 2);
    EXPECT_EQ(h->Profil->Pocet(), std::max(0, vzor->Profil->Pocet() - 2));
    EXPECT_DOUBLE_EQ(h->Delka, c.delkaSeNatahuje ? vzor->Delka : 1.0);
    EXPECT_EQ(h->TypCesty, 3);
    EXPECT_EQ(h->Poznamka, QStringLiteral("pozn"));
    EXPECT_EQ(h->Oznaceni, QStringLiteral("12 13"));
    EXPECT_EQ(*h->SeznamZnaceni(RodinaLyze), (QList<qint32>{1, 3}));
    EXPECT_EQ(h->Znaceni(RodinaLyze), 1);
    EXPECT_EQ(h->Znaceni(RodinaPesi), 0);
    EXPECT_TRUE(h->SeznamZnaceni(RodinaPesi)->isEmpty());
    EXPECT_EQ(oblast.Hrany.Pocet(), v.Nove.size());
    // vzor is one of the reader's paths, so clearing them has to wait until the last comparison.
    cteni.SmazVse();
  }
}

TEST(ImportujCesty, TheSecondFilesIdsFollowTheFirstsAndTheCaseOfTheExtensionIsIgnored) {
  TSlozkaTestu slozka;
  const QString velka = SlozkaOblasti() + "STOPA.GPX";
  ASSERT_TRUE(QFile::copy(Kopie + "tpo-sample3.gpx", velka));
  TUkazateleNaHrany cteni;
  const QList<THrana*> vzor = Precti(Kopie + "tpo-sample3.gpx", 1, cteni);
  TOblast oblast;
  MistaNaKoncich(oblast, *vzor[0]);
  // Importing one file twice gives two equal halves. If there are 6 new paths, the one at index 3
  // opens the second half and its id must follow that of index 2.
  const TVysledekImportuCest v = ImportujCesty(oblast, {velka, velka}, {});
  ASSERT_EQ(v.Nove.size() % 2, 0);
  const qsizetype pul = v.Nove.size() / 2;
  ASSERT_GT(pul, 0);
  EXPECT_EQ(v.Nove[pul]->Id, v.Nove[pul - 1]->Id + 1);
  // Default options must leave the length as the reader gives it with factor 1.
  EXPECT_DOUBLE_EQ(v.Nove[0]->Delka, vzor[0]->Delka);
  cteni.SmazVse();
}

TEST(ImportujCesty, AFileThatAddsNothingIsNamedWithItsReasonAndChangesNothing) {
  TSlozkaTestu slozka;
  const QString useknuty = SlozkaOblasti() + "useknuty.gpx";
  QFile vzor(Kopie + "tpo-sample3.gpx");
  ASSERT_TRUE(vzor.open(QIODevice::ReadOnly));
  QFile zapis(useknuty);
  ASSERT_TRUE(zapis.open(QIODevice::WriteOnly));
  // Dropping the last 200 bytes cuts off the closing tags, so the tracks before the cut are
  // readable but the document is not complete.
  zapis.write(vzor.readAll().chopped(200));
  zapis.close();
  struct Case {
    const char* popis;
    QString soubor;
    // How many places the area has before the import, from 0 to 2.
    qint32 mist;
  };
  const Case cases[] = {
      {"missing file", SlozkaOblasti() + "neni.plt", 2},
      {"no reader for the extension", Kopie + "ozi.wpt", 2},
      {"file that ends early", useknuty, 2},
      {"both ends at the one place", Kopie + "20070813_short.plt", 1},
      {"no place", Kopie + "20070813_short.plt", 0},
  };
  for (const auto& c : cases) {
    TOblast oblast;
    // Cases about the file itself get two distant places, so that their failure cannot come from a
    // lack of places to join.
    if (c.mist > 0) PridejMisto(oblast, 1, "A", 0, 0);
    if (c.mist > 1) PridejMisto(oblast, 2, "B", 170, 80);
    const quint64 revize = oblast.RevizeSite();
    const TVysledekImportuCest v = ImportujCesty(oblast, {c.soubor}, {});
    EXPECT_TRUE(v.Nove.isEmpty()) << c.popis;
    EXPECT_EQ(oblast.Hrany.Pocet(), 0) << c.popis;
    EXPECT_EQ(oblast.RevizeSite(), revize) << c.popis;
    ASSERT_EQ(v.Chyby.size(), 1) << c.popis;
    EXPECT_TRUE(v.Chyby[0].startsWith(c.soubor + ": ")) << c.popis;
    // A rejected path must not stay listed at a place it was joined to on the way.
    for (TUzel* u : Prvky(oblast.Uzly)) EXPECT_EQ(u->PocetHran(), 0) << c.popis;
  }
}

// gpsbabel writes the GPX file's first track as an OziExplorer track file, which must import
// as the GPX track does, but with the length 1.0 km and no profile of a track file.
TEST(ImportujCesty, AGpxTrackAndItsOziExplorerCopyByGpsbabelImportAlike) {
  const QString gpsbabel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
  if (gpsbabel.isEmpty()) GTEST_SKIP() << "gpsbabel is not on PATH";
  TSlozkaTestu slozka;
  const QString gpx = Kopie + "tpo-sample3.gpx";
  const QString plt = SlozkaOblasti() + "babel.plt";
  QProcess proces;
  // The -t switch makes gpsbabel process tracks; the import test of places uses -w for waypoints.
  proces.start(gpsbabel, {"-t", "-i", "gpx", "-f", gpx, "-o", "ozi", "-F", plt});
  ASSERT_TRUE(proces.waitForFinished(30000));
  ASSERT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().toStdString();
  TUkazateleNaHrany cteni;
  const QList<THrana*> vzor = Precti(plt, 1, cteni);
  ASSERT_FALSE(vzor.isEmpty());
  TOblast zGpx, zPlt;
  // Both areas get the same places, taken from the converted track, so the ends can be compared by
  // id.
  for (TOblast* o : {&zGpx, &zPlt}) MistaNaKoncich(*o, *vzor[0]);
  const TVysledekImportuCest a = ImportujCesty(zGpx, {gpx}, {});
  const TVysledekImportuCest b = ImportujCesty(zPlt, {plt}, {});
  ASSERT_FALSE(b.Nove.isEmpty()) << b.Chyby.join(QLatin1Char(10)).toStdString();
  const THrana& p = *b.Nove[0];
  // The GPX file's track of the same ends and points: its routes come in the GPX list too.
  const THrana* stejna = nullptr;
  // The GPX import can yield several paths, so the counterpart is found by its end places and its
  // point count; the last match is kept.
  for (const THrana* h : a.Nove)
    if (h->Uzel(1)->Id == 1 && h->Uzel(2)->Id == 2 && h->Tvar->Pocet() == p.Tvar->Pocet())
      stejna = h;
  ASSERT_NE(stejna, nullptr);
  const THrana& g = *stejna;
  EXPECT_EQ(p.Uzel(1)->Id, g.Uzel(1)->Id);
  EXPECT_EQ(p.Uzel(2)->Id, g.Uzel(2)->Id);
  ASSERT_EQ(p.Tvar->Pocet(), g.Tvar->Pocet());
  for (qint32 i = 0; i < g.Tvar->Pocet(); ++i) {
    // The comparison allows for coordinates having passed through decimal text in the conversion.
    EXPECT_NEAR(p.Tvar->BodNa(i)->x, g.Tvar->BodNa(i)->x, 1e-6) << i;
    EXPECT_NEAR(p.Tvar->BodNa(i)->y, g.Tvar->BodNa(i)->y, 1e-6) << i;
  }
  EXPECT_DOUBLE_EQ(p.Delka, 1.0);
  EXPECT_EQ(p.Profil->Pocet(), 0);
  cteni.SmazVse();
}

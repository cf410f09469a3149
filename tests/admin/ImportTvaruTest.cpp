/*
 * Compares what NactiTvar and NactiCestu return with what the underlying readers give for the same
 * file, then checks how a shape's ends are turned into places. Ocekavane picks the reader by file
 * extension and supplies the reference points. NactiTvar fills points the caller owns and must
 * leave them alone on failure, while NactiCestu returns a new path or null. OdeberKonceTvaru
 * shortens the given shape and reports the places found for its ends.
 */
#include "admin/ImportTvaru.h"

#include <gtest/gtest.h>

#include <QFile>

#include "model/Body.h"
#include "model/Hrana.h"
#include "model/UkazateleNaHrany.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "tests/model/OblastPomucky.h"
#include "tests/model/SouboryGps.h"

namespace {

// The shared copy where it is present, else the one kept with the tests.
QString SouborGps(const char* jmeno) {
  const QString sdileny = QStringLiteral(SHARED_TESTDATA_DIR "/gps/") + jmeno;
  return QFile::exists(sdileny) ? sdileny : QStringLiteral(TEST_DATA_DIR "/gps/") + jmeno;
}

// What the readers give the same file, for comparison.
std::unique_ptr<TBody> Ocekavane(const QString& soubor) {
  TVlastniHrany hrany;
  QString chyba;
  // The text after the last dot decides, in lower case, so the case of the extension does not
  // matter. The .gps files go through NactiBodyZeSouboru2; both .plt and .txt go through
  // NactiBodyZeSouboru.
  const QString pripona = soubor.section(u'.', -1).toLower();
  if (pripona == QLatin1String("gpx")) {
    EXPECT_TRUE(hrany.ImportGpx(soubor, 0, 0, chyba)) << chyba.toStdString();
  } else {
    auto body = std::make_unique<TBody>();
    const bool ok = pripona == QLatin1String("gps") ? body->NactiBodyZeSouboru2(soubor, true, chyba)
                                                    : body->NactiBodyZeSouboru(soubor, true, chyba);
    EXPECT_TRUE(ok) << chyba.toStdString();
    return body;
  }
  // A copy is returned because hrany is local, and the caller's points must not depend on it. Only
  // the first path of the file serves as the reference.
  return std::unique_ptr<TBody>(hrany.Prvni()->Tvar->Kopie());
}

}  // namespace

TEST(NactiTvar, ReadsEachKindOfFileByItsExtension) {
  const QString soubory[] = {SouborGps("20070813_short.plt"), SouborGps("tpo-sample3.gpx"),
                             SouborGps("gpxpassthrough11.gpx"),
                             QStringLiteral(TEST_DATA_DIR "/gps/souradnice.txt"),
                             QStringLiteral(TEST_DATA_DIR "/gps/trasa.gps")};
  for (const QString& soubor : soubory) {
    const std::string jmeno = soubor.toStdString();
    TBody body;
    QString chyba;
    ASSERT_TRUE(NactiTvar(soubor, body, chyba)) << jmeno << chyba.toStdString();
    const std::unique_ptr<TBody> ocekavane = Ocekavane(soubor);
    // The counts must agree before the loop indexes both lists. More than one point is also
    // required, so that two empty results cannot pass as equal.
    ASSERT_EQ(body.Pocet(), ocekavane->Pocet()) << jmeno;
    EXPECT_GT(body.Pocet(), 1) << jmeno;
    for (qint32 i = 0; i < body.Pocet(); ++i) {
      EXPECT_EQ(body.BodNa(i)->x, ocekavane->BodNa(i)->x) << jmeno << i;
      EXPECT_EQ(body.BodNa(i)->y, ocekavane->BodNa(i)->y) << jmeno << i;
    }
  }
}

TEST(NactiTvar, FileWithoutPointsLeavesThePointsAndSaysWhy) {
  TSouboryGps soubory;
  const QString prazdne[] = {soubory.Zapis("prazdny.plt", ""), soubory.Zapis("bez.gpx", "<gpx/>"),
                             soubory.Zapis("nic.gps", "H  nothing\n"), soubory.Cesta("chybi.plt")};
  for (const QString& soubor : prazdne) {
    TBody body;
    // One point is put in beforehand, so a reader that cleared the list before finding the file
    // empty or absent would be caught.
    body.Pridej(new TBod{15, 50});
    QString chyba;
    EXPECT_FALSE(NactiTvar(soubor, body, chyba)) << soubor.toStdString();
    EXPECT_FALSE(chyba.isEmpty()) << soubor.toStdString();
    ASSERT_EQ(body.Pocet(), 1);
    EXPECT_EQ(body.BodNa(0)->x, 15);
  }
}

TEST(NactiCestu, FullImportTakesTheFirstTrackWithTheLengthFactor) {
  QString chyba;
  TVlastniHrany hrany;
  const QString soubor = QStringLiteral(TEST_DATA_DIR "/gps/souradnice.txt");
  ASSERT_TRUE(hrany.ImportSouradnic(soubor, 1.05, 0, chyba));
  const std::unique_ptr<THrana> cesta = NactiCestu(soubor, 1.05, chyba);
  ASSERT_TRUE(cesta) << chyba.toStdString();
  EXPECT_EQ(cesta->Delka, hrany.Prvni()->Delka);
  EXPECT_EQ(cesta->Tvar->Pocet(), hrany.Prvni()->Tvar->Pocet());
  EXPECT_EQ(cesta->Profil->Pocet(), hrany.Prvni()->Profil->Pocet());

  // Null with an empty text is the answer for a .gps file, which yields no full path here. Null
  // with a text means that reading failed, as for the GPX file without a track, so a caller has to
  // look at both.
  EXPECT_FALSE(NactiCestu(QStringLiteral(TEST_DATA_DIR "/gps/trasa.gps"), 1, chyba));
  EXPECT_TRUE(chyba.isEmpty());
  TSouboryGps soubory;
  EXPECT_FALSE(NactiCestu(soubory.Zapis("prazdny.gpx", "<gpx/>"), 1, chyba));
  EXPECT_FALSE(chyba.isEmpty());
}

TEST(OdeberKonceTvaru, EndsGoToTheNearestPlacesThatAreNeitherStampsNorCaches) {
  TOblast o;
  PridejMisto(o, 1, "P", 15.0, 50.0);
  PridejMisto(o, 2, "Q", 16.0, 50.0);
  PridejMisto(o, 3, "Stamp", 15.001, 50.0, DruhTuristickaZnamka);
  PridejMisto(o, 4, "Cache", 15.999, 50.0, DruhKes);
  TBody tvar;
  // The stamp at 15.001 is nearer to the first point, 15.002, than P at 15.0, and the cache at
  // 15.999 is nearer to 15.998 than Q at 16.0. The ends still go to P and Q, and both end points
  // leave the shape, so 15.5 and 15.6 remain.
  for (const double x : {15.002, 15.5, 15.6, 15.998}) tvar.Pridej(new TBod{x, 50.0});
  const TKonceTvaru konce = OdeberKonceTvaru(tvar, o.Uzly);
  EXPECT_EQ(konce.A, o.Uzly.Najdi(1));
  EXPECT_EQ(konce.B, o.Uzly.Najdi(2));
  ASSERT_EQ(tvar.Pocet(), 2);
  EXPECT_EQ(tvar.BodNa(0)->x, 15.5);
  EXPECT_EQ(tvar.BodNa(1)->x, 15.6);

  // A single point serves as end A only: it is removed, B stays null and the shape ends up empty.
  TBody jeden;
  jeden.Pridej(new TBod{15.9, 50});
  const TKonceTvaru jen = OdeberKonceTvaru(jeden, o.Uzly);
  EXPECT_EQ(jen.A, o.Uzly.Najdi(2));
  EXPECT_EQ(jen.B, nullptr);
  EXPECT_EQ(jeden.Pocet(), 0);
}

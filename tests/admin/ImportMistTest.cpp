/*
 * Waypoint files are imported into an area of places and checked against the readers' own results:
 * names, positions, ids and the order of the area's list. NaplnMista provides the three places
 * that most tests start from, so that new ids and sorting have something to follow. Input that
 * adds nothing must leave the count and revision alone, with a message where one is due. The last
 * test imports one set of waypoints in two formats and expects matching places.
 */
#include "admin/ImportMist.h"

#include <gtest/gtest.h>

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "model/Prvky.h"
#include "model/UkazateleNaUzly.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "nazvy/NazvyKonstant.h"
#include "tests/model/OblastPomucky.h"

namespace {

const QString Kopie = QStringLiteral(TEST_DATA_DIR "/gps/");
const QString Sdilene = QStringLiteral(SHARED_TESTDATA_DIR "/gps/");

// The reader's own places of a file, to compare with what the import made of them.
QList<TUzel*> Precti(const QString& soubor, TUkazateleNaUzly& mista) {
  // Anything but a wpt suffix is read as GPX. Rows and error text are dropped, so a failed read is
  // seen by the caller as an empty list.
  QList<TRadekUzlu> radky;
  QString chyba;
  if (QFileInfo(soubor).suffix().toLower() == QLatin1String("wpt"))
    mista.ImportWpt(soubor, TNazvyKonstant::Vestavene(), radky, chyba);
  else
    mista.ImportGpx(soubor, TNazvyKonstant::Vestavene(), radky, chyba);
  return Prvky(mista);
}

bool VPoradiNazvu(TOblast& o) {
  // Braces are needed here: with parentheses the line would declare a function. The collator uses
  // the default locale, and names that compare equal may stand in either order.
  QCollator razeni{QLocale()};
  razeni.setCaseSensitivity(Qt::CaseSensitive);
  const QList<TUzel*> mista = Prvky(o.Uzly);
  for (qsizetype i = 1; i < mista.size(); ++i)
    if (razeni.compare(mista[i - 1]->Nazev(), mista[i]->Nazev()) > 0) return false;
  return true;
}

// The names are added out of order and the highest id, 40, comes first, so neither sorting nor
// numbering can come right by just continuing from the last place.
void NaplnMista(TOblast& o) {
  PridejMisto(o, 40, "Hora");
  PridejMisto(o, 12, "Zahrada");
  PridejMisto(o, 3, "Chata");
}

}  // namespace

TEST(ImportujMista, WaypointsOfEachFileBecomePlacesInNameOrderWithIdsAfterTheHighest) {
  QStringList soubory = {Kopie + "ozi.wpt", Kopie + "tpo-sample3.gpx", Kopie + "expertgps.gpx",
                         Kopie + "GC7FA4.gpx", Kopie + "gpxpassthrough11.gpx"};
  // The shared files are optional and extend the list where they are found.
  for (const char* soubor : {"ozi.wpt", "tpo-sample3.gpx", "expertgps.gpx"})
    if (QFile::exists(Sdilene + soubor)) soubory << Sdilene + soubor;
  for (const QString& soubor : soubory) {
    SCOPED_TRACE(soubor.toStdString());
    TUkazateleNaUzly cteni;
    const QList<TUzel*> vzor = Precti(soubor, cteni);
    ASSERT_FALSE(vzor.isEmpty());
    TOblast oblast;
    NaplnMista(oblast);
    const quint64 revize = oblast.RevizeSite();
    const TVysledekImportuMist v = ImportujMista(oblast, soubor, TNazvyKonstant::Vestavene());
    ASSERT_TRUE(v.Precteno) << v.Chyba.toStdString();
    EXPECT_TRUE(v.Chyba.isEmpty());
    // The rows keep the order of the file, which lets row i be compared with the reader's place i
    // although the area itself is sorted by name.
    ASSERT_EQ(v.Radky.size(), vzor.size());
    EXPECT_EQ(oblast.Uzly.Pocet(), 3 + vzor.size());
    EXPECT_NE(oblast.RevizeSite(), revize);
    EXPECT_TRUE(VPoradiNazvu(oblast));
    for (qsizetype i = 0; i < vzor.size(); ++i) {
      const TUzel* u = v.Radky[i].Uzel;
      // Ids continue from the highest one, 40: the file's first waypoint gets 41, the second 42,
      // wherever their names put them in the list.
      ASSERT_EQ(oblast.Uzly.Najdi(qint32(41 + i)), u) << i;
      EXPECT_EQ(u->Jmeno.toStdString(), vzor[i]->Jmeno.toStdString()) << i;
      EXPECT_EQ(u->Delka, vzor[i]->Delka) << i;
      EXPECT_EQ(u->Sirka, vzor[i]->Sirka) << i;
    }
    // The reference places are cleared after the last comparison that reads them.
    cteni.SmazVse();
  }
}

TEST(ImportujMista, AFileThatAddsNothingIsNamedWithWhyAndOtherExtensionsAreLeftAlone) {
  TSlozkaTestu slozka;
  const QString useknuty = SlozkaOblasti() + "useknuty.gpx";
  const QByteArray gpx = CtiSoubor(Kopie + "tpo-sample3.gpx");
  // The cut falls 10 bytes past the start of the second closing tag, which is 6 bytes long, so two
  // whole waypoints precede the break. They must not be added either.
  ZapisSoubor(useknuty, gpx.left(gpx.indexOf("</wpt>", gpx.indexOf("</wpt>") + 1) + 10));
  const QString slozkaMist = SlozkaOblasti() + "slozka.wpt";
  // A folder whose name ends in .wpt exists and has the right extension, yet cannot be opened as a
  // file.
  QDir().mkdir(slozkaMist);
  const QString prazdny = SlozkaOblasti() + "prazdny.wpt";
  ZapisSoubor(prazdny, "");
  const QString spatny = SlozkaOblasti() + "spatny.wpt";
  QByteArray wpt = CtiSoubor(Kopie + "ozi.wpt");
  // A letter inside one coordinate makes it unreadable as a number, while the rest of the file
  // stays as it was.
  wpt.replace("36.090683", "36.09x683");
  ZapisSoubor(spatny, wpt);
  const char* nepridano = "Nic nebylo přidáno.";
  struct Case {
    const char* popis;
    QString soubor;
    // A null reason stands for files the import ignores: nothing is read and no message is given.
    const char* duvod;  // in the message; none without one
  };
  const Case cases[] = {
      {"missing file", SlozkaOblasti() + "neni.wpt", "nelze otevřít"},
      {"a folder in the file's place", slozkaMist, "nelze otevřít"},
      {"empty", prazdny, nepridano},
      {"a bad number on the second line", spatny, nepridano},
      {"a GPX file that ends early", useknuty, nepridano},
      {"a GPX file of tracks only", Kopie + "GPXv1.1-sample.gpx", nepridano},
      {"a track file", Kopie + "20070813_short.plt", nullptr},
      {"no extension", Kopie + "README", nullptr},
  };
  for (const auto& c : cases) {
    TOblast oblast;
    NaplnMista(oblast);
    const quint64 revize = oblast.RevizeSite();
    const TVysledekImportuMist v = ImportujMista(oblast, c.soubor, TNazvyKonstant::Vestavene());
    EXPECT_FALSE(v.Precteno) << c.popis;
    EXPECT_TRUE(v.Radky.isEmpty()) << c.popis;
    EXPECT_EQ(oblast.Uzly.Pocet(), 3) << c.popis;
    EXPECT_EQ(oblast.RevizeSite(), revize) << c.popis;
    // Checks both directions: a message where a reason is listed, and silence where none is.
    EXPECT_EQ(!v.Chyba.isEmpty(), c.duvod != nullptr) << c.popis;
    if (c.duvod) {
      // Messages show the path with the platform's separators, so the expected path is converted
      // before the search.
      EXPECT_TRUE(v.Chyba.contains(QDir::toNativeSeparators(c.soubor)))
          << c.popis << v.Chyba.toStdString();
      EXPECT_TRUE(v.Chyba.contains(QString::fromUtf8(c.duvod))) << c.popis << v.Chyba.toStdString();
    }
  }
}

// gpsbabel writes a GPX file's waypoints as an OziExplorer waypoint file, elevations in feet and
// -777 where there is none: the places must come out as from the GPX file.
TEST(ImportujMista, GpxWaypointsAndTheirOziExplorerCopyByGpsbabelImportAlike) {
  const QString gpsbabel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
  if (gpsbabel.isEmpty()) GTEST_SKIP() << "gpsbabel is not on PATH";
  TSlozkaTestu slozka;
  const QString bezVysky = SlozkaOblasti() + "bez_vysky.gpx";
  // The first waypoint has no elevation and has seven decimals in its coordinates; the second has
  // an elevation that is not a whole number of metres. Together they exercise the missing value
  // and the rounding.
  ZapisSoubor(bezVysky,
              "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"test\" "
              "xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
              "<wpt lat=\"50.1234567\" lon=\"15.7654321\"><name>Bez výšky</name></wpt>\n"
              "<wpt lat=\"50.5\" lon=\"15.5\"><ele>1602.6</ele><name>Vrch</name></wpt>\n"
              "</gpx>\n");
  for (const QString& gpx : {Kopie + "tpo-sample3.gpx", Kopie + "expertgps.gpx",
                             Kopie + "gpxpassthrough11.gpx", bezVysky}) {
    SCOPED_TRACE(gpx.toStdString());
    // The same name serves every round, so gpsbabel overwrites the copy made from the previous
    // file.
    const QString wpt = SlozkaOblasti() + "babel.wpt";
    QProcess proces;
    proces.start(gpsbabel, {"-w", "-i", "gpx", "-f", gpx, "-o", "ozi", "-F", wpt});
    ASSERT_TRUE(proces.waitForFinished(30000));
    ASSERT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().toStdString();
    // Both areas start empty, so numbering begins alike and ids can be compared row by row.
    TOblast zGpx, zWpt;
    const TVysledekImportuMist a = ImportujMista(zGpx, gpx, TNazvyKonstant::Vestavene());
    const TVysledekImportuMist b = ImportujMista(zWpt, wpt, TNazvyKonstant::Vestavene());
    ASSERT_TRUE(a.Precteno) << a.Chyba.toStdString();
    ASSERT_TRUE(b.Precteno) << b.Chyba.toStdString();
    // Equal counts are required before the loop, which indexes both lists with the same i.
    ASSERT_EQ(a.Radky.size(), b.Radky.size());
    for (qsizetype i = 0; i < a.Radky.size(); ++i) {
      const TUzel& g = *a.Radky[i].Uzel;
      const TUzel& o = *b.Radky[i].Uzel;
      EXPECT_EQ(o.Id, g.Id) << i;
      // A comma separates the fields of a waypoint line, so gpsbabel leaves it out of names.
      EXPECT_EQ(o.Jmeno.toStdString(), QString(g.Jmeno).remove(u',').toStdString()) << i;
      // Positions are compared with a tolerance because the two files may hold different numbers
      // of decimals.
      EXPECT_NEAR(o.Delka, g.Delka, 1e-6) << i;
      EXPECT_NEAR(o.Sirka, g.Sirka, 1e-6) << i;
      // Both keep whole metres; the feet are within a foot of the metres, so whole metres can
      // differ by one where the two round on either side of a half.
      EXPECT_NEAR(o.Vyska, g.Vyska, 1.0) << i;
    }
  }
}

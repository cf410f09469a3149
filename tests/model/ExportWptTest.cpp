/*
 * Checks the waypoint files written for OziExplorer, down to the byte, and then by reading them
 * again. Places are created in Mista, a list of pointers to them is exported to a temporary
 * folder, and the file is compared with the expected text, loaded through ImportWpt, or passed to
 * gpsbabel. The id serves as the short name and the real name goes into the description. That
 * description is also where the import looks for an elevation, so some names have to be altered on
 * the way out.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

#include "model/Uzel.h"
#include "nazvy/NazvyKonstant.h"
#include "platform/Cp1250.h"
#include "tests/model/SouboryGps.h"

namespace {

// These four lines open each file, and an empty list produces nothing else.
const QByteArray Hlavicka =
    "OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\nReserved 2\r\nReserved 3\r\n";

// Places owned by the test; the lists under test only point to them.
class Mista {
 public:
  // Returns a pointer that stays valid as long as this object lives, so Mista must outlive the
  // lists that point into it.
  TUzel* Nove(qint32 id, const char* jmeno, double sirka, double delka, double vyska = 0) {
    auto& u = mista_.emplace_back(std::make_unique<TUzel>());
    u->Id = id;
    u->Jmeno = QString::fromUtf8(jmeno);
    u->Sirka = sirka;
    u->Delka = delka;
    u->Vyska = vyska;
    return u.get();
  }

 private:
  // The places are held through unique_ptr so that their addresses do not change when the vector
  // grows; the lists keep raw pointers to them.
  std::vector<std::unique_ptr<TUzel>> mista_;
};

QByteArray Mezery(int n) { return QByteArray(n, ' '); }

QByteArray Obsah(const QString& cesta) {
  QFile f(cesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(ExportWpt, WritesTheHeaderAndOneFixedWidthLinePerPlaceWithCrLf) {
  TSouboryGps soubory;
  Mista m;
  TUkazateleNaUzly seznam;
  seznam.Pridej(m.Nove(12, "Hlavní nádraží, Brno", 49.1906, 16.6129, 237));
  seznam.Pridej(m.Nove(7, "", -33.5, 14.5));
  // A null entry is skipped and uses up no number: the place after it is written as number 3.
  seznam.Pridej(nullptr);
  seznam.Pridej(
      m.Nove(100345, "Křižovatka pod Žďárem u staré cesty na Zvole a dál", 50, -0.25, -3));
  QString chyba;
  ASSERT_TRUE(seznam.ExportWpt(soubory.Cesta("mista.wpt"), chyba)) << chyba.toStdString();
  const QByteArray konec = ",0,0,0,";
  // The short name is padded to 14 characters and the description to 40: "ID12" gets 10 blanks and
  // "Hlavni nadrazi Brno", 19 long, gets 21. Longer descriptions are cut at 40. Accents and commas
  // are dropped, as a comma would start a new field, and a place without a name is described by
  // its id. Heights grow about 3.28 times, as from metres to feet, so -3 becomes -9.8.
  EXPECT_EQ(Obsah(soubory.Cesta("mista.wpt")),
            Hlavicka +  //
                "   1,ID12" + Mezery(10) + ",  49.190600,  16.612900,,0,1,3,0,65535," +
                "Hlavni nadrazi Brno" + Mezery(21) + konec + "  777.5,6,0,17\r\n" + "   2,ID7" +
                Mezery(11) + ", -33.500000,  14.500000,,0,1,3,0,65535," + "ID7" + Mezery(37) +
                konec + "    0.0,6,0,17\r\n" + "   3,ID100345" + Mezery(6) +
                ",  50.000000,  -0.250000,,0,1,3,0,65535," +
                "Krizovatka pod Zdarem u stare cesty na Z" + konec + "   -9.8,6,0,17\r\n");
}

TEST(ExportWpt, AnEmptyListWritesTheHeaderOnly) {
  TSouboryGps soubory;
  TUkazateleNaUzly seznam;
  QString chyba;
  ASSERT_TRUE(seznam.ExportWpt(soubory.Cesta("prazdny.wpt"), chyba));
  EXPECT_EQ(Obsah(soubory.Cesta("prazdny.wpt")), Hlavicka);
}

TEST(ExportWpt, AddsTheExtensionUnlessTheNameEndsWithIt) {
  struct Case {
    const char* zadano;
    const char* zapsano;
  } cases[] = {
      {"trasa", "trasa.wpt"},
      {"trasa.WPT", "trasa.WPT"},
      {"trasa.wpt.txt", "trasa.wpt.txt.wpt"},
  };
  for (const Case& c : cases) {
    TSouboryGps soubory;
    Mista m;
    TUkazateleNaUzly seznam;
    seznam.Pridej(m.Nove(1, "A", 50, 15));
    QString chyba;
    ASSERT_TRUE(seznam.ExportWpt(soubory.Cesta(c.zadano), chyba)) << c.zadano;
    EXPECT_TRUE(QFile::exists(soubory.Cesta(c.zapsano))) << c.zadano;
  }
}

TEST(ExportWpt, AFileThatCannotBeWrittenIsReportedAndAnOldOneStays) {
  TSouboryGps soubory;
  Mista m;
  TUkazateleNaUzly seznam;
  seznam.Pridej(m.Nove(1, "A", 50, 15));
  QString chyba;
  // The folder does not exist, and the export must report that rather than create it.
  EXPECT_FALSE(seznam.ExportWpt(soubory.Cesta("chybi/mista.wpt"), chyba));
  EXPECT_TRUE(chyba.contains(QStringLiteral("mista.wpt"))) << chyba.toStdString();

  // A folder in the file's place cannot be replaced.
  const QString stary = soubory.Zapis("stary.wpt", "stary obsah");
  QDir().mkdir(soubory.Cesta("slozka.wpt"));
  // Cleared so that the message checked below must come from the second failure and not from the
  // first.
  chyba.clear();
  EXPECT_FALSE(seznam.ExportWpt(soubory.Cesta("slozka.wpt"), chyba));
  EXPECT_FALSE(chyba.isEmpty());
  EXPECT_EQ(Obsah(stary), "stary obsah");
}

TEST(ExportWpt, WrittenPlacesReadBackWithTheirPositionsAndIdNames) {
  TSouboryGps soubory;
  Mista m;
  TUkazateleNaUzly seznam;
  // The file holds six decimals, so 49.5123456 comes back as 49.512346 and -14.0000004 as -14.
  seznam.Pridej(m.Nove(3, "Rozcestí", 49.5123456, 16.25, 500));
  seznam.Pridej(m.Nove(4, "", 50.1, -14.0000004, 0));
  QString chyba;
  ASSERT_TRUE(seznam.ExportWpt(soubory.Cesta("zpet.wpt"), chyba));

  TVlastniUzly nactene;
  QList<TRadekUzlu> radky;
  ASSERT_TRUE(
      nactene.ImportWpt(soubory.Cesta("zpet.wpt"), TNazvyKonstant::Vestavene(), radky, chyba))
      << chyba.toStdString();
  ASSERT_EQ(nactene.Pocet(), 2);
  const struct {
    const char* jmeno;
    double sirka, delka, vyska;
  } ocekavane[] = {{"ID3", 49.512346, 16.25, 500}, {"ID4", 50.1, -14, 0}};
  for (int k = 0; k < 2; ++k) {
    const TUzel* u = nactene.Najdi(k);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->Jmeno, ocekavane[k].jmeno);
    EXPECT_DOUBLE_EQ(u->Sirka, ocekavane[k].sirka);
    EXPECT_DOUBLE_EQ(u->Delka, ocekavane[k].delka);
    // Compared exactly: the height passes through one decimal of the larger unit and must still
    // land on 500.
    EXPECT_EQ(u->Vyska, ocekavane[k].vyska);
  }
}

// gpsbabel is an independent reader of the files we write.
TEST(ExportWpt, GpsbabelReadsTheIdNamesAndTheCoordinatesToSixDecimals) {
  const QString gpsbabel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
  // Without the tool the test is skipped, so a machine that lacks it does not report a failure.
  if (gpsbabel.isEmpty()) GTEST_SKIP() << "gpsbabel is not on PATH";
  TSouboryGps soubory;
  Mista m;
  TUkazateleNaUzly seznam;
  seznam.Pridej(m.Nove(12, "Hlavní nádraží, Brno", 49.1906, 16.6129, 237));
  seznam.Pridej(m.Nove(7, "", -33.5, 14.5));
  seznam.Pridej(m.Nove(100345, "Vrchol", 50.0000004, -0.2500006, 1602));
  QString chyba;
  ASSERT_TRUE(seznam.ExportWpt(soubory.Cesta("babel.wpt"), chyba));

  QProcess proces;
  // The output name "-" sends the converted table to standard output, where it is read below.
  proces.start(gpsbabel,
               {"-i", "ozi", "-f", soubory.Cesta("babel.wpt"), "-o", "unicsv", "-F", "-"});
  ASSERT_TRUE(proces.waitForFinished(30000));
  ASSERT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().toStdString();
  QStringList radky = QString::fromUtf8(proces.readAllStandardOutput()).split(u'\n');
  // The final line break leaves an empty string after the split. Without it there are four lines:
  // the heading and three places.
  radky.removeAll(QString());
  ASSERT_EQ(radky.size(), 4) << radky.join(u'\n').toStdString();
  const QStringList sloupce = radky[0].trimmed().split(u',');
  // Columns are looked up by their heading, so the test does not depend on their order.
  const qsizetype sirka = sloupce.indexOf("Latitude"), delka = sloupce.indexOf("Longitude"),
                  jmeno = sloupce.indexOf("Name");
  // indexOf gives -1 for a missing heading, which must stop the test before it is used as an
  // index.
  ASSERT_GE(sirka, 0);
  ASSERT_GE(delka, 0);
  ASSERT_GE(jmeno, 0);
  const struct {
    const char *jmeno, *sirka, *delka;
  } ocekavane[] = {{"ID12", "49.190600", "16.612900"},
                   {"ID7", "-33.500000", "14.500000"},
                   {"ID100345", "50.000000", "-0.250001"}};
  // Row 0 is the heading, so place k stands in row k + 1.
  for (int k = 0; k < 3; ++k) {
    const QStringList pole = radky[k + 1].trimmed().split(u',');
    // The largest of the three indexes must lie inside the row before any of them is used.
    ASSERT_GT(pole.size(), std::max({sirka, delka, jmeno})) << radky[k + 1].toStdString();
    // Quotes and padding around the name belong to the formats and not to the id, so both are
    // stripped before comparing.
    EXPECT_EQ(QString(pole[jmeno]).remove(u'"').trimmed(), ocekavane[k].jmeno);
    EXPECT_EQ(pole[sirka], ocekavane[k].sirka);
    EXPECT_EQ(pole[delka], ocekavane[k].delka);
  }
}

TEST(ExportWpt, NamesThatWouldReadAsAnElevationReadBackAsText) {
  struct Case {
    const char* jmeno;
    // A description part that begins with v= would be read back as a height, so its equals sign
    // becomes a blank. Parts are divided by semicolons: "Rozcestí;v=3;vrch" is changed in the
    // middle, while "nv=3" does not begin with v and stays.
    const char* popis;  // the description field, without its padding
  } cases[] = {
      {"v=5777", "v 5777"},     {"V=oops", "V oops"},  // would fail the whole file as no number
      {"  v=12", "  v 12"},     {"Rozcestí;v=3;vrch", "Rozcesti;v 3;vrch"},
      {"Lom; v=3", "Lom; v=3"},                   // a blank after ";" stays in the token
      {"nv=3", "nv=3"},         {"v,=4", "v 4"},  // the comma goes before the name is checked
  };
  for (const Case& c : cases) {
    TSouboryGps soubory;
    Mista m;
    TUkazateleNaUzly seznam;
    seznam.Pridej(m.Nove(3, c.jmeno, 49.5, 16.25, 420));
    QString chyba;
    ASSERT_TRUE(seznam.ExportWpt(soubory.Cesta("jmena.wpt"), chyba)) << c.jmeno;
    const QByteArray obsah = Obsah(soubory.Cesta("jmena.wpt"));
    // The blank after the text is the first one of the padding, which shows that nothing else
    // follows the expected description.
    EXPECT_TRUE(obsah.contains(",65535," + QByteArray(c.popis) + ' ')) << c.jmeno << '\n'
                                                                       << obsah.toStdString();

    TVlastniUzly nactene;
    QList<TRadekUzlu> radky;
    ASSERT_TRUE(
        nactene.ImportWpt(soubory.Cesta("jmena.wpt"), TNazvyKonstant::Vestavene(), radky, chyba))
        << c.jmeno << ": " << chyba.toStdString();
    ASSERT_EQ(nactene.Pocet(), 1) << c.jmeno;
    // The height must come from its own field. If "v=5777" had been left in the description, it
    // would compete with the 420 set here.
    EXPECT_EQ(nactene.Prvni()->Vyska, 420) << c.jmeno;
  }
}

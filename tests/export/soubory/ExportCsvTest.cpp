/*
 * Checks the CSV export of an itinerary byte by byte, cell by cell and through Python's reader.
 * Radky turns a route into table rows, each with its texts, place and outgoing path; Tabulka
 * exports them and returns the file's bytes; Bunky splits those into cells for the tests to
 * compare. The sample route has three places, so a full export has four lines, the header among
 * them.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "export/soubory/ExportCsv.h"
#include "komponenty/SloupceItinerare.h"
#include "nazvy/NazvyKonstant.h"
#include "platform/Cp1250.h"
#include "route/Itinerar.h"
#include "tests/export/Nastroje.h"
#include "tests/export/TrasaExportu.h"

namespace {

// One flag for each column of the itinerary, the two icon columns included, although those give no
// cell.
const QList<bool> VsechnySloupce(22, true);

// The itinerary's rows as the main window's list holds them.
QList<TRadekTabulky> Radky(const TTrasa& trasa, bool nepojmenovana = true) {
  const TItinerar itinerar =
      VypisItinerarAStatistiku(trasa, TNazvyKonstant::Vestavene(), nepojmenovana, nullptr, 0);
  QList<TRadekTabulky> radky;
  QList<const TUzel*> mista;
  for (const TRadekItinerare& r : itinerar.Radky) {
    radky.append({QStringList{r.Titulek} + r.Podpolozky, r.Uzel, nullptr});
    mista << r.Uzel;
  }
  // Paths are looked up from the listed places rather than by row number, because with unnamed
  // places hidden a row can stand for more than one step of the route.
  const QList<const THrana*> cesty = CestyRadku(trasa, mista);
  for (qsizetype i = 0; i < radky.size(); ++i) radky[i].Hrana = cesty[i];
  return radky;
}

QByteArray Tabulka(const QList<TRadekTabulky>& radky, const QList<bool>& viditelne = VsechnySloupce,
                   const QString& jmeno = QStringLiteral("trasa.csv")) {
  // The folder is shared by all calls and each export replaces the file of that name, so the bytes
  // are read back before the next one.
  static QTemporaryDir slozka;
  QString chyba;
  EXPECT_TRUE(ExportujTabulku(slozka.filePath(jmeno), SloupceItinerare(), viditelne, radky,
                              TNazvyKonstant::Vestavene(), chyba))
      << chyba.toStdString();
  return Obsah(slozka.filePath(jmeno));
}

// The cells of each line, as Windows-1250 text, the quoting of a cell left as it is.
QList<QStringList> Bunky(const QByteArray& csv) {
  QList<QStringList> radky;
  for (const QString& radek : ZCp1250(csv).split(QStringLiteral("\r\n"))) {
    // Every cell ends with ";", so splitting gives one empty piece too many; an empty line becomes
    // an empty list. A quoted cell with ";" or a line break inside would be split too, so tests of
    // those read the raw text.
    QStringList bunky = radek.split(u';');
    bunky.removeLast();  // after the last ";"
    radky << bunky;
  }
  // The file ends with a line break, which leaves an empty last piece that is no row.
  radky.removeLast();
  return radky;
}

}  // namespace

TEST(ExportCsv, TheThreePlaceItineraryMatchesItsFixture) {
  TTriMista t;
  EXPECT_EQ(Tabulka(Radky(t.Trasa)), Fixture("tri_mista.csv"));
}

TEST(ExportCsv, EveryColumnVisibleGivesTwentyHeaderCellsUpperCased) {
  TTriMista t;
  const QList<QStringList> radky = Bunky(Tabulka(Radky(t.Trasa)));
  ASSERT_EQ(radky.size(), 4);
  // 22 columns less the two icon columns, 5 and 6. Cells before the gap keep their column's
  // number, later ones are two lower: cell 17 is column 19.
  EXPECT_EQ(radky[0].size(), 20);
  EXPECT_EQ(radky[0][0], QString::fromUtf8("NÁZEV"));
  EXPECT_EQ(radky[0][3], QString::fromUtf8("ZEMĚPISNÁ ŠÍŘKA"));
  EXPECT_FALSE(radky[0].contains(QStringLiteral("FOTO")));
  EXPECT_FALSE(radky[0].contains(QStringLiteral("TEXT")));
  EXPECT_EQ(radky[0][17], QString::fromUtf8("SJETO CELKEM"));
}

TEST(ExportCsv, IconColumnsNameThePathsClassAndMarkings) {
  TTriMista t;
  const QList<QStringList> radky = Bunky(Tabulka(Radky(t.Trasa)));
  ASSERT_EQ(radky.size(), 4);
  const TNazvyKonstant n = TNazvyKonstant::Vestavene();
  // Columns 9 to 11 are cells 7 to 9, the icon columns 5 and 6 left out.
  EXPECT_EQ(radky[1][7], n.Nazev(TTabulkaNazvu::NazevTypuCesty, 3));
  EXPECT_EQ(radky[1][8], n.Nazev(TTabulkaNazvu::NazevZnaceniPesi, 1));
  EXPECT_EQ(radky[1][9], n.Nazev(TTabulkaNazvu::NazevZnaceniLyze, 2));
  // Class 0 and marking 0: what the list shows there, nothing.
  EXPECT_EQ(radky[2].mid(7, 3), QStringList({"", "", ""}));
  // The junction's name cell is empty, not its id; the last row has no path columns.
  EXPECT_EQ(radky[2][0], QString());
  EXPECT_EQ(radky[3][0], QStringLiteral("Chata pod Smrkem"));
  // No path leaves the last place, so its line ends early with 6 cells instead of 20.
  EXPECT_EQ(radky[3].size(), 6);
}

TEST(ExportCsv, OnlyVisibleColumnsAreWritten) {
  TTriMista t;
  QList<bool> viditelne(22, false);
  // Column 5 is an icon column and gives no cell even when visible, so four flags make three
  // header cells. Column 9 belongs to the path, which leaves the last place with two.
  viditelne[0] = viditelne[2] = viditelne[5] = viditelne[9] = true;
  const QList<QStringList> radky = Bunky(Tabulka(Radky(t.Trasa), viditelne));
  ASSERT_EQ(radky.size(), 4);
  EXPECT_EQ(radky[0], QStringList({QString::fromUtf8("NÁZEV"), QString::fromUtf8("VÝŠKA"),
                                   QStringLiteral("CESTA")}));
  EXPECT_EQ(radky[1].size(), 3);
  EXPECT_EQ(radky[3].size(), 2);
}

// A cell is quoted only when it holds a separator, a quote or a line break, and quotes inside it
// are doubled. The plain name shows that other cells stay bare.
TEST(ExportCsv, CellsWithSeparatorsQuotesOrLineBreaksAreQuoted) {
  struct Case {
    const char* jmeno;
    const char* bunka;
  } const cases[] = {
      {"Lom; horní", "\"Lom; horní\""},
      {"U \"Tří\" buků", "\"U \"\"Tří\"\" buků\""},
      {"řádek\r\ndruhý", "\"řádek\r\ndruhý\""},
      {"Obyčejné", "Obyčejné"},
  };
  for (const Case& c : cases) {
    TTriMista t;
    t.lhota->Jmeno = QString::fromUtf8(c.jmeno);
    const QString csv = ZCp1250(Tabulka(Radky(t.Trasa)));
    // The header has no line break of its own, so the first one found ends it, even when the name
    // being tested contains another.
    const qsizetype radek2 = csv.indexOf(QStringLiteral("\r\n")) + 2;
    EXPECT_TRUE(csv.mid(radek2).startsWith(QString::fromUtf8(c.bunka) + u';')) << c.jmeno;
  }

  // Python's csv module reads the quoted cells back whole.
  TTriMista t;
  t.lhota->Jmeno = QString::fromUtf8("Lom; \"horní\"");
  QTemporaryDir slozka;
  QString chyba;
  const QString soubor = slozka.filePath(QStringLiteral("q.csv"));
  ASSERT_TRUE(ExportujTabulku(soubor, SloupceItinerare(), VsechnySloupce, Radky(t.Trasa),
                              TNazvyKonstant::Vestavene(), chyba));
  QByteArray vystup;
  ASSERT_TRUE(Spust(QStringLiteral("python3"),
                    {QStringLiteral("-c"),
                     QStringLiteral("import csv,sys\n"
                                    "r=list(csv.reader(open(sys.argv[1],encoding='cp1250',"
                                    "newline=''),delimiter=';'))\n"
                                    "print(len(r), len(r[0]), len(r[1]), r[1][0])"),
                     soubor},
                    &vystup));
  // Four lines of 21 cells: the 20 columns and the empty cell that a reader sees after the closing
  // ";".
  EXPECT_EQ(QString::fromUtf8(vystup).trimmed(), QString::fromUtf8("4 21 21 Lom; \"horní\""));
}

// The route runs lhota, junction, chata, junction, lhota, and hiding the junction leaves three
// rows for four paths. Taken by row number, the last row would get the third path, strma, instead
// of none.
TEST(ExportCsv, RowsOfHiddenUnnamedPlacesTakeTheirOwnPlaceAndPath) {
  TTriMista t;
  // The chalet's path back to the junction and on to Horní Lhota, the junction unlisted.
  t.Trasa.PridejHranu(t.strma, t.rozcesti);
  t.Trasa.PridejHranu(t.lesni, t.lhota);
  const QList<TRadekTabulky> radky = Radky(t.Trasa, false);
  ASSERT_EQ(radky.size(), 3);
  EXPECT_EQ(radky[0].Hrana, t.lesni);
  EXPECT_EQ(radky[1].Uzel, t.chata);
  EXPECT_EQ(radky[1].Hrana, t.strma);
  EXPECT_EQ(radky[2].Hrana, nullptr);
  const QList<QStringList> bunky = Bunky(Tabulka(radky));
  ASSERT_EQ(bunky.size(), 4);
  EXPECT_EQ(bunky[2][0], QStringLiteral("Chata pod Smrkem"));
  EXPECT_EQ(bunky[3][0], QString::fromUtf8("Horní Lhota"));
}

TEST(ExportCsv, ARowWithoutItsPlaceGivesAnEmptyLine) {
  TTriMista t;
  QList<TRadekTabulky> radky = Radky(t.Trasa);
  radky[1].Uzel = nullptr;
  const QList<QStringList> bunky = Bunky(Tabulka(radky));
  ASSERT_EQ(bunky.size(), 4);
  EXPECT_TRUE(bunky[2].isEmpty());
}

TEST(ExportCsv, TheNameKeepsAnyCaseOfItsExtension) {
  TTriMista t;
  // The extension counts only at the very end and in any case, so "a.csv.bak" gets another one.
  for (const auto& [zadano, zapsano] : {std::pair{"Trasa.CSV", "Trasa.CSV"},
                                        {"Trasa", "Trasa.csv"},
                                        {"a.csv.bak", "a.csv.bak.csv"}}) {
    QTemporaryDir slozka;
    QString chyba;
    ASSERT_TRUE(ExportujTabulku(slozka.filePath(zadano), SloupceItinerare(), VsechnySloupce,
                                Radky(t.Trasa), TNazvyKonstant::Vestavene(), chyba));
    EXPECT_TRUE(QFile::exists(slozka.filePath(zapsano))) << zadano;
  }
}

TEST(ExportCsv, AFileThatCannotBeWrittenIsReported) {
  QTemporaryDir slozka;
  TTriMista t;
  QString chyba;
  // The folder "chybi" is not there, so the file cannot be created; the message has to name the
  // file.
  EXPECT_FALSE(ExportujTabulku(slozka.filePath("chybi/t.csv"), SloupceItinerare(), VsechnySloupce,
                               Radky(t.Trasa), TNazvyKonstant::Vestavene(), chyba));
  EXPECT_TRUE(chyba.contains(QStringLiteral("t.csv"))) << chyba.toStdString();
}

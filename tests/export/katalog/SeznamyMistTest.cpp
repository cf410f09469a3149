/*
 * Writes the places of small made-up areas into the two list formats and checks the result from
 * outside. The CSV table grows by one call per area and is read back by Python's csv module, so
 * quoting and encoding are judged by an independent reader. The SQL list is compared as a whole
 * text. The last test makes the existing table unreadable and expects the append to be refused.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "export/katalog/SeznamyMist.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "platform/Cp1250.h"
#include "tests/export/Nastroje.h"
#include "tests/model/OblastPomucky.h"

namespace {

// The caller owns the returned area; the tests wrap it in a unique_ptr at once.
TOblast* Oblast(qint32 id) {
  auto* o = new TOblast;
  o->Id = id;
  o->Soubor = QString::number(id);
  return o;
}

// The table as Python's csv module reads it, each cell decoded from Windows-1250.
QList<QStringList> PrectenoPythonem(const QString& soubor) {
  const QString skript = QStringLiteral(
      "import csv, json, sys\n"
      "with open(sys.argv[1], newline='', encoding='cp1250') as f:\n"
      "    print(json.dumps(list(csv.reader(f, delimiter=';'))))\n");
  QByteArray vystup;
  // If Python fails, this check reports it and the JSON parses to an empty list, so the caller's
  // comparison fails as well.
  EXPECT_TRUE(Spust(QStringLiteral("python3"), {QStringLiteral("-c"), skript, soubor}, &vystup));
  QList<QStringList> radky;
  for (const QJsonValue& r : QJsonDocument::fromJson(vystup).array()) {
    QStringList bunky;
    for (const QJsonValue& b : r.toArray()) bunky << b.toString();
    radky << bunky;
  }
  return radky;
}

}  // namespace

TEST(SeznamyMist, RunsOverTwoAreasBuildOneTableThatPythonReads) {
  QTemporaryDir slozka;
  const QString soubor = slozka.filePath(QStringLiteral("Katalog/mista.csv"));
  std::unique_ptr<TOblast> prvni(Oblast(110)), druha(Oblast(111));
  // Carries a quote, the separator and letters outside ASCII, so the cell survives only if it is
  // quoted, its quotes are doubled and it is written in Windows-1250.
  TUzel* chata = PridejMisto(*prvni, 7, "Chata Čertův \"mlýn\"; horní", 15.25, 50.125);
  chata->Vyska = 1010.5;
  // A place with no name gets no row, which is why four places give three lines.
  PridejMisto(*prvni, 8, "", 15, 50);
  // Added after place 7 but expected before it. Its longitude needs nine significant digits; six
  // would shorten it to 16.
  PridejMisto(*prvni, 3, "Ábel", 16.0000001, 49.5)->Vyska = 400;
  PridejMisto(*druha, 1, "Žďár", 15.9, 49.56)->Vyska = -2;
  QString chyba;
  ASSERT_TRUE(PridejMistaDoTabulky(*prvni, soubor, chyba)) << chyba.toStdString();
  // The second call must add to the table and keep the first area's rows.
  ASSERT_TRUE(PridejMistaDoTabulky(*druha, soubor, chyba)) << chyba.toStdString();

  const QByteArray bajty = Obsah(soubor);
  EXPECT_EQ(bajty.count("\r\n"), 3);
  // The same count as for CRLF means that no line ends in a bare LF.
  EXPECT_EQ(bajty.count('\n'), 3);
  EXPECT_TRUE(bajty.contains(DoCp1250(u"Žďár")));
  // Latitude stands before longitude in the table, the reverse of the order PridejMisto takes them
  // in.
  const QList<QStringList> ocekavane = {
      {"3", "Ábel", "49.5", "16.0000001", "400"},
      {"7", "Chata Čertův \"mlýn\"; horní", "50.125", "15.25", "1010.5"},
      {"1", "Žďár", "49.56", "15.9", "-2"},
  };
  EXPECT_EQ(PrectenoPythonem(soubor), ocekavane);
}

TEST(SeznamyMist, TheInsertStatementDoublesBackslashesAndLeavesOutApostrophes) {
  QTemporaryDir slozka;
  const QString soubor = slozka.filePath(QStringLiteral("mista110.txt"));
  std::unique_ptr<TOblast> o(Oblast(110));
  PridejMisto(*o, 1, "C:\\cesta\\");
  PridejMisto(*o, 2, "U O'Briena");
  PridejMisto(*o, 3, "");
  PridejMisto(*o, 4, "Šumná \"x\" ;--");
  QStringList vynechana;
  QString chyba;
  ASSERT_TRUE(ZapisSeznamMist(*o, soubor, vynechana, chyba)) << chyba.toStdString();
  // Only the name with an apostrophe is reported; the empty name is dropped without a word.
  EXPECT_EQ(vynechana, QStringList{QStringLiteral("U O'Briena")});
  EXPECT_EQ(ZCp1250(Obsah(soubor)),
            QString::fromUtf8("INSERT INTO `mista` (`nazev`, `oblast`) VALUES\r\n"
                              "('C:\\\\cesta\\\\', 110),\r\n"
                              "('Šumná \"x\" ;--', 110),\r\n"));
}

TEST(SeznamyMist, ATableThatCannotBeReadIsNotReplacedByItsTail) {
  QTemporaryDir slozka;
  // A folder in the table's place cannot be read as a file.
  const QString soubor = slozka.filePath(QStringLiteral("mista.csv"));
  // The inner folder x also keeps the outer one from being empty, and finding it afterwards shows
  // that nothing was removed to make room for a new table.
  ASSERT_TRUE(QDir().mkpath(soubor + QStringLiteral("/x")));
  std::unique_ptr<TOblast> o(Oblast(110));
  PridejMisto(*o, 1, "A");
  QString chyba;
  EXPECT_FALSE(PridejMistaDoTabulky(*o, soubor, chyba));
  EXPECT_TRUE(chyba.contains(soubor)) << chyba.toStdString();
  EXPECT_TRUE(QFileInfo::exists(soubor + QStringLiteral("/x")));
}

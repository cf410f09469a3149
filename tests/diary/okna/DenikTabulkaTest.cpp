/*
 * Checks the CSV table the diary window exports, by opening the window on a diary file and
 * comparing what lands on disk. Export carries each test: it saves the trips to a file, opens the
 * window on it, lets the test adjust the window, triggers the export and returns the text decoded
 * from cp1250 together with the messages shown. The tests cover the exact text, a second reading
 * by Python's csv module, a path that cannot be written and a cancelled dialog.
 */
#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTreeWidget>

#include "komponenty/Komponenty.h"
#include "model/ScenarZprav.h"
#include "platform/Cp1250.h"
#include "tests/diary/okna/DenikOkno.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

class TabulkaDeniku : public OknoDeniku {
 protected:
  // The diary of the trips, opened, exported under the name chosen; the file's text and the
  // messages shown.
  QString Export(const std::vector<TVylet*>& vylety, const QString& zvoleny,
                 std::function<void()> nastav, QList<TDotaz>& dotazy) {
    okno = std::make_unique<TFDenik>();
    TDenik d;
    for (TVylet* v : vylety) d.Pridej(v);
    // The window gets only the file's name, so the exported trips have been through a save and a
    // load first.
    TSlozkaDeniku::Zapis(QStringLiteral("t.dnk"), d.Obsah());
    okno->NazevDeniku = SlozkaDeniku() + QStringLiteral("t.dnk");
    okno->DialogTabulky = [&] { return zvoleny; };
    TScenarZprav zpravy(FZprava);
    Zobraz([&] {
      // The adjustment has to come before the export is triggered and while the window is shown.
      nastav();
      okno->MExportCSV->trigger();
    });
    dotazy = zpravy.Dotazy();
    // Only the file name is kept and looked up in the diary folder itself: "bez" is read as
    // "bez.csv", "VELKE.CSV" as it stands. A file that is not there reads as empty text, so a
    // failed or cancelled export returns an empty string.
    return ZCp1250(TSlozkaDeniku::Obsah(
        QFileInfo(zvoleny).fileName().endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)
            ? QFileInfo(zvoleny).fileName()
            : QFileInfo(zvoleny).fileName() + ".csv"));
  }
};

// Times are fractions of a day: 9.5 / 24 is 09:30 and 12.25 / 24 is 12:15. Weather, wind and times
// left at 0 come out as empty cells.
TVylet* Den(const char* jmeno, QDate den, qint32 pocasi = 0, qint32 vitr = 0, double od = 0,
            double po = 0, const char* popis = "") {
  TVylet* v = Vylet(jmeno, den, -1, -1);
  v->Pocasi = pocasi;
  v->Vitr = vitr;
  v->Od = od;
  v->Do = po;
  v->Text = U(popis);
  return v;
}

}  // namespace

TEST_F(TabulkaDeniku, TheTableHoldsTheShownColumnsOfTheRowsInTheirOrder) {
  struct Case {
    const char* nazev;
    std::vector<TVylet*> vylety;
    const char* soubor;
    QList<int> skryte;
    const char* text;
  } cases[] = {
      {"every column, weather 3 by its name, no times, the list's order: newest first",
       {Den("Prvni", QDate(2007, 1, 5)),
        Den("Druhy", QDate(2008, 5, 17), 3, 2, 9.5 / 24, 12.25 / 24, "Popis")},
       "a.csv",
       {},
       "DATUM;NÁZEV;POPIS;POČASÍ;VÍTR;OD;DO;\r\n"
       "17.5.2008;Druhy;Popis;Zataženo;Vánek;09:30;12:15;\r\n"
       "5.1.2007;Prvni;;;;;;\r\n"},
      {"Popis and Do hidden, a name without extension",
       {Den("Jen", QDate(2008, 5, 17), 1, 0, 9.5 / 24)},
       "bez",
       {2, 6},
       "DATUM;NÁZEV;POČASÍ;VÍTR;OD;\r\n17.5.2008;Jen;Jasno;;09:30;\r\n"},
      {"an empty diary, the extension in capitals kept",
       {},
       "VELKE.CSV",
       {},
       "DATUM;NÁZEV;POPIS;POČASÍ;VÍTR;OD;DO;\r\n"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.nazev);
    QList<TDotaz> dotazy;
    const QString text = Export(
        c.vylety, SlozkaDeniku() + U(c.soubor),
        [&] {
          // A width of 0 hides a column. The index counts from 0 over the full header, so 2 is
          // POPIS and 6 is DO.
          for (int s : c.skryte) NastavSirkuSloupce(okno->LVVylety, s, 0);
        },
        dotazy);
    EXPECT_EQ(text.toStdString(), std::string(c.text));
    ASSERT_EQ(dotazy.size(), 1);
    EXPECT_EQ(dotazy[0].Text, okno->Texty.ExportUspesny);
    for (int s : c.skryte) NastavSirkuSloupce(okno->LVVylety, s, 50);
  }
}

// The name holds the separator and quotes, the description also a line break, so the cells survive
// only if they are quoted and their inner quotes doubled.
TEST_F(TabulkaDeniku, PythonsCsvModuleReadsBackEveryCell) {
  const char* nazev = "Bedřichov; \"Knajpa\"";
  const char* popis = "Sníh\r\nna dva řádky; ať žije \"prašan\"";
  QList<TDotaz> dotazy;
  const QString soubor = SlozkaDeniku() + QStringLiteral("python.csv");
  Export(
      {Den(nazev, QDate(2009, 2, 3), 0, 0, 0, 0, popis)}, soubor, [] {}, dotazy);
  QProcess python;
  // With newline='' Python leaves the CR LF inside the cell alone; otherwise it would arrive as LF
  // and the description would differ.
  python.start(QStringLiteral("python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import csv, json, sys\n"
                               "with open(sys.argv[1], encoding='cp1250', newline='') as f:\n"
                               "    print(json.dumps(list(csv.reader(f, delimiter=';'))))\n"),
                soubor});
  ASSERT_TRUE(python.waitForFinished(20000));
  ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  const QJsonArray radky = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
  ASSERT_EQ(radky.size(), 2);
  const QJsonArray radek = radky[1].toArray();
  // Seven columns and an empty eighth cell, because each row ends with a semicolon.
  ASSERT_EQ(radek.size(), 8);
  EXPECT_EQ(radek[0].toString(), QStringLiteral("3.2.2009"));
  EXPECT_EQ(radek[1].toString(), U(nazev));
  EXPECT_EQ(radek[2].toString(), U(popis));
  EXPECT_EQ(radky[0].toArray()[3].toString(), U("POČASÍ"));
}

TEST_F(TabulkaDeniku, AFileThatCannotBeWrittenIsNamedAndNoSuccessShown) {
  QList<TDotaz> dotazy;
  // The folder "nic" is never made, so the file cannot be opened for writing.
  Export(
      {Den("Jeden", QDate(2009, 2, 3))}, SlozkaDeniku() + QStringLiteral("nic/a.csv"), [] {},
      dotazy);
  ASSERT_EQ(dotazy.size(), 1);
  EXPECT_NE(dotazy[0].Text, okno->Texty.ExportUspesny);
  EXPECT_TRUE(dotazy[0].Text.contains(QStringLiteral("a.csv"))) << dotazy[0].Text.toStdString();
}

TEST_F(TabulkaDeniku, CancellingTheFileDialogWritesNothing) {
  QList<TDotaz> dotazy;
  // An empty name is what a cancelled dialog returns.
  const QString text = Export(
      {Den("Jeden", QDate(2009, 2, 3))}, QString(), [] {}, dotazy);
  EXPECT_TRUE(dotazy.isEmpty());
  EXPECT_TRUE(QDir(SlozkaDeniku()).entryList({QStringLiteral("*.csv")}).isEmpty());
}

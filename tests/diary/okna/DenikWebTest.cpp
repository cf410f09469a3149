/*
 * Exports a small diary as a web site from the diary window and compares it with a stored copy.
 * WebDeniku prepares the export window the menu action opens, UlozMalyDenik writes the diary, and
 * Exportuj runs both windows and returns the messages. The pages and tracks are then read by
 * outside tools as well, and the pictures are decoded. A second test puts an obstacle in the way
 * of a folder and expects a report, with the index still written.
 */
#include <QAction>
#include <QCheckBox>
#include <QDirIterator>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QUrl>

#include "export/okna/ExportHtml.h"
#include "komponenty/SloupceItinerare.h"
#include "model/ScenarZprav.h"
#include "tests/diary/okna/DenikOkno.h"
#include "tests/export/Nastroje.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

const QString Vzor = QStringLiteral(TEST_DATA_DIR "/diary/site/");

// The text files of a folder by their paths inside it.
QStringList TextoveSoubory(const QString& slozka) {
  QStringList soubory;
  QDirIterator i(slozka, {U("*.htm"), U("*.gpx")}, QDir::Files, QDirIterator::Subdirectories);
  while (i.hasNext()) soubory += QDir(slozka).relativeFilePath(i.next());
  // The iterator promises no order, so the lists are sorted before two folders are compared.
  soubory.sort();
  return soubory;
}

class WebDeniku : public OknoDeniku {
 protected:
  WebDeniku() {
    // The diary window reaches the export window through this global pointer, so it has to be set
    // before the export is triggered. The itinerary columns are filled in here, all checked, to
    // fix what the route pages hold.
    FExportHtml = new TFExportHtml;
    for (const QString& sloupec : SloupceItinerare()) {
      auto* polozka = new QListWidgetItem(sloupec, FExportHtml->CLBItinerar);
      polozka->setFlags(polozka->flags() | Qt::ItemIsUserCheckable);
      polozka->setCheckState(Qt::Checked);
    }
    // Takes the place of the file dialog, which would otherwise wait for a user.
    FExportHtml->VyberSoubor = [this] { return index; };
    FExportHtml->CBMapa->setChecked(true);
  }
  ~WebDeniku() override {
    delete FExportHtml;
    // Cleared so that no later test finds a pointer to the deleted window.
    FExportHtml = nullptr;
  }

  // A small diary over both maps: two years, a trip without a route, two trips of one day, one
  // with weather 3 and wind 2, one without a description.
  void UlozMalyDenik() {
    TDenik d;
    TVylet* v = Vylet("Okruh", QDate(2008, 5, 17), 110, idTrasy);
    v->Pocasi = 3;
    v->Vitr = 2;
    // The characters < > & mean something in HTML, so the fixture also fixes how they are escaped.
    v->Text = U("Sníh <dobrý> & prašan");
    d.Pridej(v);
    // The second trip of 17.5.2008 and without a name; the files of one of the two get "-2" after
    // the date to keep them apart.
    v = Vylet("", QDate(2008, 5, 17), 111, idTrasy111);
    v->Text = U("Odpoledne");
    d.Pridej(v);
    d.Pridej(Vylet("Nikam", QDate(2008, 3, 2), -1, -1));
    v = Vylet("Dalsi", QDate(2007, 12, 30), 110, idDalsiTrasy);
    v->Text = U("Loni");
    d.Pridej(v);
    TSlozkaDeniku::Zapis(QStringLiteral("maly.dnk"), d.Obsah());
    okno->NazevDeniku = SlozkaDeniku() + QStringLiteral("maly.dnk");
  }

  // The site exported from the diary window; the messages shown.
  QList<TDotaz> Exportuj() {
    TScenarZprav zpravy(FZprava, {TFZprava::OK});
    Zobraz([&] {
      // Scheduled before the action is triggered, because the export window is modal and the
      // trigger returns only after it closes.
      AzSeUkaze(*FExportHtml, [&] {
        FExportHtml->CBRocniVzdalenost->setChecked(true);
        FExportHtml->CBRocniNahoru->setChecked(true);
        FExportHtml->CBRocniDolu->setChecked(true);
        FExportHtml->BExportClick();
      });
      okno->MExportHtml->trigger();
    });
    return zpravy.Dotazy();
  }

  QTemporaryDir vystup;
  // Initialised from vystup, so it must stay declared after it. The name has no extension: the
  // index becomes denik.htm and the other pages go into the folder denik.
  QString index = vystup.filePath(QStringLiteral("denik"));
};

}  // namespace

TEST_F(WebDeniku, TheSiteOfASmallDiaryIsWrittenAsItsFixture) {
  UlozMalyDenik();
  const QList<TDotaz> dotazy = Exportuj();
  ASSERT_EQ(dotazy.size(), 1);
  EXPECT_EQ(dotazy[0].Text, FExportHtml->Texty.ExportUspesny);
  const QStringList soubory = TextoveSoubory(vystup.path());
  // Comparing the lists first catches both a missing file and one too many; the loop alone would
  // pass over a fixture file that was not written.
  EXPECT_EQ(soubory, TextoveSoubory(Vzor));
  for (const QString& s : soubory)
    EXPECT_EQ(Obsah(vystup.filePath(s)), Obsah(Vzor + s)) << s.toStdString();

  for (const QString& s : soubory) {
    const QString cesta = vystup.filePath(s);
    if (s.endsWith(U(".gpx"))) {
      EXPECT_TRUE(PlatneGpx(cesta));
      // babel.gpx lands in the output folder too, but the list of files was taken before, so it is
      // not compared.
      EXPECT_TRUE(Spust(U("gpsbabel"), {U("-i"), U("gpx"), U("-f"), cesta, U("-o"), U("gpx"),
                                        U("-F"), vystup.filePath(U("babel.gpx"))}));
      continue;
    }
    QProcess xmllint;
    xmllint.start(U("xmllint"), {U("--html"), U("--noout"), cesta});
    ASSERT_TRUE(xmllint.waitForFinished(30000));
    // xmllint prints nothing for a page it has no complaint about, so any output is a failure.
    EXPECT_EQ(xmllint.readAllStandardOutput() + xmllint.readAllStandardError(), QByteArray())
        << s.toStdString();
  }
  QDirIterator obrazky(vystup.path(), {U("*.jpg")}, QDir::Files, QDirIterator::Subdirectories);
  while (obrazky.hasNext()) {
    QImageReader ctec(obrazky.next());
    // Reading the whole picture finds damaged data that the size in the header would not show.
    EXPECT_FALSE(ctec.read().isNull()) << ctec.fileName().toStdString();
  }
  // The weather and wind icons, and a profile and a map beside each route page of its own.
  for (const char* obrazek :
       {"Obrazky/LVVylety2.jpg", "Obrazky/LVVylety7.jpg", "2008/2008-05-17-profil.jpg",
        "2008/2008-05-17-mapa.jpg", "2008/2008-05-17-2-profil.jpg", "2008/2008-05-17-2-mapa.jpg",
        "2007/2007-12-30-profil.jpg", "2007/2007-12-30-mapa.jpg"})
    EXPECT_EQ(QImageReader(vystup.filePath(U("denik/") + U(obrazek))).size().isValid(), true)
        << obrazek;
  EXPECT_EQ(QImageReader(vystup.filePath(U("denik/Obrazky/LVVylety2.jpg"))).size(), QSize(16, 16));

  // How a browser shows the index and a year page.
  const QString chromium = QStandardPaths::findExecutable(U("chromium"));
  // Without the browser the test is reported as skipped, though a failure in the checks above
  // still counts.
  if (chromium.isEmpty()) GTEST_SKIP() << "chromium is not installed";
  for (const char* stranka : {"denik.htm", "denik/2008.htm"}) {
    const QString snimek = QDir::temp().filePath(U("lyzotrak-web-deniku-") +
                                                 QFileInfo(U(stranka)).baseName() + U(".png"));
    // The pictures stay in the temporary folder after the test, so an old one is removed first;
    // otherwise it could pass for a new one.
    QFile::remove(snimek);
    EXPECT_TRUE(Spust(chromium, {U("--headless"), U("--no-sandbox"), U("--disable-gpu"),
                                 U("--screenshot=") + snimek, U("--window-size=900,700"),
                                 QUrl::fromLocalFile(vystup.filePath(U(stranka))).toString()}));
    EXPECT_EQ(QImageReader(snimek).size(), QSize(900, 700));
  }
}

TEST_F(WebDeniku, AFileWhereAFolderGoesIsReportedAndNoSuccessShown) {
  UlozMalyDenik();
  QDir().mkpath(vystup.filePath(U("denik")));
  // A plain file named 2008 stands where the folder of that year's pages has to be, so the folder
  // cannot be made.
  QFile prekazka(vystup.filePath(U("denik/2008")));
  ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
  prekazka.close();
  const QList<TDotaz> dotazy = Exportuj();
  ASSERT_EQ(dotazy.size(), 1);
  EXPECT_TRUE(dotazy[0].Text.startsWith(FExportHtml->Texty.Nezapsano));
  EXPECT_TRUE(dotazy[0].Text.contains(U("denik/2008"))) << dotazy[0].Text.toStdString();
  EXPECT_TRUE(QFile::exists(vystup.filePath(U("denik.htm")))) << "the rest is written";
}

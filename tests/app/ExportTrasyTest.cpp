/*
 * Drives the route's export and print commands from the main window's menu and checks the files
 * written and the messages shown. A test usually finds a route with Vyhledej, installs the answers
 * for the dialogs, makes a TScenarZprav for the message boxes and only then triggers the command.
 * The order matters, because the command asks its questions before trigger() returns. Further
 * tests restart the program to see the stored GPX options and the language file take effect.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include "export/okna/Export.h"
#include "export/okna/Exportgpx.h"
#include "export/okna/Exportobr.h"
#include "model/ScenarZprav.h"
#include "model/Zprava.h"
#include "platform/Cp1250.h"
#include "tests/app/OblastVOkne.h"
#include "tests/app/SouborJazyka.h"
#include "tests/komponenty/DialogSouboru.h"

namespace {

using ExportTrasy = OblastVOkne;

// One question put to the save dialog, kept so that a test can check its title and its filters.
struct TDotazDialogu {
  QString titulek;
  QStringList filtry;
};

// The save dialog answers with the file and the filter given, an empty file cancelling it; the
// questions it was asked are kept.
QList<TDotazDialogu>& OdpovidejSouborem(const QString& soubor, int filtr) {
  // Static, so the returned reference and the callback left in Form1 stay valid after this
  // function returns. Each call empties the one shared list, so a reference from an earlier call
  // then shows the new questions.
  static QList<TDotazDialogu> dotazy;
  dotazy.clear();
  Form1->VyberSouborExportu = [soubor, filtr](const QString& titulek, const QStringList& filtry) {
    dotazy.append({titulek, filtry});
    return TForm1::TVolbaSouboru{soubor, filtr};
  };
  return dotazy;
}

// The GPX options answered by the button given once they show.
void OdpovezMoznostemGpx(QPushButton* TFExportGPX::*tlacitko) {
  // Has to be called before the command is triggered: the click waits in the event queue until the
  // options window runs its loop.
  QTimer::singleShot(0, FExportGPX, [tlacitko] { (FExportGPX->*tlacitko)->click(); });
}

QByteArray Obsah(const QString& cesta) {
  QFile f(cesta);
  // A missing file and an empty one both give an empty array, so a test that must tell them apart
  // also asks QFile::exists.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed ASSERT here leaves only this helper; the calling test still runs on without a route.
void Vyhledej() {
  for (const char* m : {"Bouda na Lomu", "Dolní jez"}) OblastVOkne::Pridej(m);
  Form1->BNajdiTrasu->click();
  ASSERT_NE(Form1->Trasa, nullptr);
}

QStringList SouboryVe(const QString& slozka) { return QDir(slozka).entryList(QDir::Files); }

}  // namespace

TEST_F(ExportTrasy, EachFilterOfTheGpsCommandWritesItsFormatAndReportsSuccess) {
  Vyhledej();
  struct Case {
    int filtr;
    const char* soubor;
    QByteArray zacatek;
  } const cases[] = {
      {1, "trasa.gpx", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><gpx "},
      {2, "trasa.plt", "OziExplorer Track Point File Version 2.1\r\n"},
      {3, "trasa.wpt", "OziExplorer Waypoint File Version 1.1\r\n"},
  };
  for (const Case& c : cases) {
    const QString soubor = Slozka() + QStringLiteral("vystup/") + QString::fromLatin1(c.soubor);
    // The folder is made first, unlike in the test of failing writes, which depends on its folder
    // being absent.
    QDir().mkpath(Slozka() + QStringLiteral("vystup"));
    const QList<TDotazDialogu>& dialog = OdpovidejSouborem(soubor, c.filtr);
    // The options are answered for the GPX filter alone; for the other two filters the file is
    // written straight after the save dialog.
    if (c.filtr == 1) OdpovezMoznostemGpx(&TFExportGPX::BOK);
    TScenarZprav scenar(FZprava, {TFZprava::OK});
    Form1->MExportOzi->trigger();
    // The reference is to the list the callback fills, so it now holds the question asked during
    // the trigger.
    ASSERT_EQ(dialog.size(), 1);
    EXPECT_EQ(dialog[0].titulek, QStringLiteral("Export trasy do GPS"));
    EXPECT_EQ(dialog[0].filtry, QStringList({"GPS eXchange (*.gpx)", "Trasa OziExploreru (*.plt)",
                                             "Body OziExploreru (*.wpt)"}));
    EXPECT_TRUE(Obsah(soubor).startsWith(c.zacatek)) << c.soubor;
    ASSERT_EQ(scenar.Dotazy().size(), 1) << c.soubor;
    EXPECT_EQ(scenar.Dotazy()[0].Text, Form1->Texty.ExportTrasyUspesny);
    EXPECT_EQ(scenar.Dotazy()[0].Titulek, FZprava.TitulekInformace);
  }
}

TEST_F(ExportTrasy, TheGpxFileFollowsTheConfirmedOptions) {
  Vyhledej();
  // Given without an extension; the chosen filter has to supply it, so the file is read back as
  // volby.gpx.
  const QString soubor = Slozka() + QStringLiteral("volby");
  OdpovidejSouborem(soubor, 1);
  QTimer::singleShot(0, FExportGPX, [] {
    // The clicks toggle the defaults: sections {0, 1, 0} become {1, 0, 0}, which puts waypoints
    // into the file and leaves the route out.
    FExportGPX->CBBody->click();
    FExportGPX->CBTrasa->click();
    FExportGPX->BOK->click();
  });
  TScenarZprav scenar(FZprava, {TFZprava::OK});
  Form1->MExportOzi->trigger();
  const QByteArray gpx = Obsah(soubor + QStringLiteral(".gpx"));
  EXPECT_TRUE(gpx.contains("<wpt "));
  EXPECT_FALSE(gpx.contains("<rte>"));
  EXPECT_EQ(FExportGPX->KamExportovat, (TSekceGpx{1, 0, 0}));
}

TEST_F(ExportTrasy, CancelledDialogsWriteNothingAndSayNothing) {
  Vyhledej();
  struct Case {
    const char* nazev;
    QAction* TForm1::*prikaz;
    QString soubor;  // empty: the save dialog is cancelled
    int filtr;
  } const cases[] = {
      {"GPS file, save dialog", &TForm1::MExportOzi, {}, 1},
      {"GPS file, GPX options", &TForm1::MExportOzi, QStringLiteral("zrusena.gpx"), 1},
      {"table", &TForm1::MExportCSV, {}, 1},
      {"all places", &TForm1::MExportOblastiDoWPT, {}, 1},
  };
  for (const Case& c : cases) {
    const QString slozka = Slozka() + QStringLiteral("zruseno/");
    QDir().mkpath(slozka);
    OdpovidejSouborem(c.soubor.isEmpty() ? QString() : slozka + c.soubor, c.filtr);
    // This case gets past the save dialog with a real file name, so it shows that cancelling at
    // the second step leaves no file either.
    if (!c.soubor.isEmpty()) OdpovezMoznostemGpx(&TFExportGPX::BStorno);
    // No answers are prepared, as no message is expected.
    TScenarZprav scenar(FZprava);
    (Form1->*c.prikaz)->trigger();
    EXPECT_TRUE(scenar.Dotazy().isEmpty()) << c.nazev;
    // The whole folder is listed, so a file left under any other name would be noticed too.
    EXPECT_TRUE(SouboryVe(slozka).isEmpty()) << c.nazev;
  }
}

TEST_F(ExportTrasy, AFileThatCannotBeWrittenIsReportedNamingItAndNothingIsCalledSuccess) {
  Vyhledej();
  struct Case {
    const char* nazev;
    QAction* TForm1::*prikaz;
    int filtr;
    const char* soubor;
  } const cases[] = {
      {"GPX", &TForm1::MExportOzi, 1, "trasa.gpx"},
      {"track", &TForm1::MExportOzi, 2, "trasa.plt"},
      {"waypoints", &TForm1::MExportOzi, 3, "trasa.wpt"},
      {"table", &TForm1::MExportCSV, 1, "trasa.csv"},
      {"all places", &TForm1::MExportOblastiDoWPT, 1, "mista.wpt"},
  };
  for (const Case& c : cases) {
    // The folder chybi is not created in this test, so opening the file for writing fails for each
    // format.
    const QString soubor = Slozka() + QStringLiteral("chybi/") + QString::fromLatin1(c.soubor);
    OdpovidejSouborem(soubor, c.filtr);
    if (c.prikaz == &TForm1::MExportOzi && c.filtr == 1) OdpovezMoznostemGpx(&TFExportGPX::BOK);
    TScenarZprav scenar(FZprava, {TFZprava::OK});
    (Form1->*c.prikaz)->trigger();
    // Exactly one message, and an error: a success report after the failure would make it two.
    ASSERT_EQ(scenar.Dotazy().size(), 1) << c.nazev;
    EXPECT_EQ(scenar.Dotazy()[0].Titulek, FZprava.TitulekChyby) << c.nazev;
    EXPECT_TRUE(scenar.Dotazy()[0].Text.contains(QString::fromLatin1(c.soubor)))
        << c.nazev << ": " << scenar.Dotazy()[0].Text.toStdString();
    EXPECT_FALSE(QFile::exists(soubor)) << c.nazev;
  }
}

TEST_F(ExportTrasy, TheTableHoldsTheVisibleColumnsOfTheItineraryRows) {
  Vyhledej();
  // The extension in capitals must count as present. The table is read back under this very name,
  // so an added .csv would leave it missing.
  const QString soubor = Slozka() + QStringLiteral("Trasa.CSV");
  const QList<TDotazDialogu>& dialog = OdpovidejSouborem(soubor, 1);
  TScenarZprav scenar(FZprava, {TFZprava::OK});
  Form1->MExportCSV->trigger();
  ASSERT_EQ(dialog.size(), 1);
  EXPECT_EQ(dialog[0].titulek, QStringLiteral("Export trasy do CSV"));
  EXPECT_EQ(dialog[0].filtry, QStringList{QStringLiteral("CSV soubor (*.csv)")});
  ASSERT_EQ(scenar.Dotazy().size(), 1);
  EXPECT_EQ(scenar.Dotazy()[0].Text, Form1->Texty.ExportTrasyUspesny);
  const QStringList radky = ZCp1250(Obsah(soubor)).split(QStringLiteral("\r\n"));
  // A header, a line per itinerary row and the empty text after the last line end.
  ASSERT_EQ(radky.size(), Form1->LVItinerar->topLevelItemCount() + 2);
  // Columns 5 and 6 are left out of the count even when they are visible, because the table does
  // not carry them.
  int viditelne = 0;
  for (int k = 0; k < Form1->LVItinerar->columnCount(); ++k)
    if (k != 5 && k != 6 && !Form1->LVItinerar->isColumnHidden(k)) ++viditelne;
  // A semicolon follows each column, the last one included, so their number equals the number of
  // columns: three columns give three semicolons.
  EXPECT_EQ(radky[0].count(u';'), viditelne);
  EXPECT_TRUE(radky[0].startsWith(Form1->LVItinerar->headerItem()->text(0).toUpper() + u';'));
  EXPECT_TRUE(radky[1].startsWith(QStringLiteral("Bouda na Lomu;")));
}

TEST_F(ExportTrasy, AllPlacesOfTheAreaAreWrittenWithoutAMessage) {
  const QString soubor = Slozka() + QStringLiteral("vsechna");
  const QList<TDotazDialogu>& dialog = OdpovidejSouborem(soubor, 1);
  TScenarZprav scenar(FZprava);
  // No route is searched first: the command needs just the open area.
  Form1->MExportOblastiDoWPTClick();
  ASSERT_EQ(dialog.size(), 1);
  EXPECT_EQ(dialog[0].titulek, QString::fromUtf8("Export všech míst do WPT"));
  EXPECT_EQ(dialog[0].filtry, QStringList{QStringLiteral("Body OziExploreru (*.wpt)")});
  EXPECT_TRUE(scenar.Dotazy().isEmpty());
  const QByteArray wpt = Obsah(soubor + QStringLiteral(".wpt"));
  // Four heading lines and one line for each place, each ending in CR LF; an area of 10 places
  // would give 14.
  EXPECT_EQ(wpt.count("\r\n"), 4 + Form1->Oblast->Uzly.Pocet());
}

TEST_F(ExportTrasy, TheGpsOptionsKeepTheirDefaultsOrWhatTheRegistryHolds) {
  // The options are read when the program starts, so the windows the fixture made have to go
  // before anything is stored.
  ZrusOkna();
  struct Case {
    const char* kam;  // null: nothing stored
    TSekceGpx sekce;
    // The stored text is read one character per section. "1" sets the first and leaves the other
    // two at their defaults, giving 110; the fourth character of "1111" is ignored; the x in "0x1"
    // counts as 0 and does not fall back to the default of 1. Saving writes three digits whatever
    // was read.
    const char* zapsano;
  } const cases[] = {
      {nullptr, {0, 1, 0}, "010"},
      {"1", {1, 1, 0}, "110"},
      {"1111", {1, 1, 1}, "111"},
      {"0x1", {0, 0, 1}, "001"},
  };
  for (const Case& c : cases) {
    if (c.kam)
      ZapisRegistr(QStringLiteral("FExportGPX"), QStringLiteral("KamExportovat"),
                   QString::fromLatin1(c.kam));
    SpustAAktivuj();
    EXPECT_EQ(FExportGPX->CoExportovat, 1) << c.zapsano;
    EXPECT_EQ(FExportGPX->KamExportovat, c.sekce) << c.zapsano;
    Form1->UlozNastaveni();
    EXPECT_EQ(CtiRegistr(QStringLiteral("FExportGPX"), QStringLiteral("KamExportovat")),
              QString::fromLatin1(c.zapsano));
    EXPECT_EQ(CtiRegistr(QStringLiteral("FExportGPX"), QStringLiteral("CoExportovat")),
              QStringLiteral("1"));
    // The windows go first and the registry file after them, so the next case starts with nothing
    // stored.
    ZrusOkna();
    QFile::remove(SouborRegistru());
  }
}

TEST_F(ExportTrasy, PrintCommandsPrintOnlyWhenTheDialogIsConfirmed) {
  Vyhledej();
  struct Case {
    const char* nazev;
    QAction* TForm1::*prikaz;
  } const cases[] = {
      {"description", &TForm1::MTiskItinerare},
      {"map", &TForm1::MTiskMapy},
      {"profile", &TForm1::MTiskProfilu},
      {"statistics", &TForm1::MTiskStatistiky},
  };
  for (const Case& c : cases) {
    // The refused pass comes first and has a file name of its own, such as tisk-map-0.pdf against
    // tisk-map-1.pdf, so neither pass can see the other's output.
    for (bool potvrzeno : {false, true}) {
      const QString pdf = Slozka() + QStringLiteral("tisk-%1-%2.pdf").arg(c.nazev).arg(potvrzeno);
      // Stands in for the print dialog. The PDF output is set up even when the answer is no, so a
      // missing file proves that the answer stopped the printing and not an unprepared printer.
      Form1->PD = [pdf, potvrzeno] {
        Form1->Tiskarna->setOutputFormat(QPrinter::PdfFormat);
        Form1->Tiskarna->setOutputFileName(pdf);
        return potvrzeno;
      };
      TScenarZprav scenar(FZprava);
      (Form1->*c.prikaz)->trigger();
      EXPECT_TRUE(scenar.Dotazy().isEmpty()) << c.nazev;
      EXPECT_EQ(QFile::exists(pdf), potvrzeno) << c.nazev;
      EXPECT_EQ(Obsah(pdf).startsWith("%PDF"), potvrzeno) << c.nazev;
    }
  }
  // Checked after all eight runs: the progress bar must be back at zero.
  EXPECT_EQ(Form1->Progress->Pozice(), 0);
}

TEST_F(ExportTrasy, APrinterThatTakesNoDocumentIsReported) {
  Vyhledej();
  Form1->PD = [] {
    Form1->Tiskarna->setOutputFormat(QPrinter::PdfFormat);
    // The dialog is confirmed, but a file in a folder that does not exist cannot be opened, so the
    // print job fails to start.
    Form1->Tiskarna->setOutputFileName(QStringLiteral("/nonexistent-folder/x.pdf"));
    return true;
  };
  TScenarZprav scenar(FZprava, {TFZprava::OK});
  Form1->MTiskMapy->trigger();
  ASSERT_EQ(scenar.Dotazy().size(), 1);
  EXPECT_EQ(scenar.Dotazy()[0].Titulek, FZprava.TitulekChyby);
}

TEST_F(ExportTrasy, ThePictureCommandWritesTheMapOfTheOpenArea) {
  Vyhledej();
  const QString soubor = Slozka() + QStringLiteral("mapa.jpg");
  FExportObr->SPD = [soubor] { return soubor; };
  // Queued ahead of the trigger, like the GPX answers, and it picks the map before exporting.
  QTimer::singleShot(0, FExportObr, [] {
    FExportObr->RBMapa->click();
    FExportObr->BExport->click();
  });
  TScenarZprav scenar(FZprava, {TFZprava::OK});
  Form1->MExportObrazku->trigger();
  // The expected size comes from the window's own fields, so the test does not depend on their
  // default values.
  EXPECT_EQ(QImageReader(soubor).size(),
            QSize(FExportObr->SESirka->value(), FExportObr->SEVyska->value()));
  ASSERT_EQ(scenar.Dotazy().size(), 1);
  EXPECT_EQ(scenar.Dotazy()[0].Text, FExportObr->Texty.ExportUspesny);
}

TEST_F(ExportTrasy, TheLanguageFileRetextsTheExportWindows) {
  ZrusOkna();
  // Written while no window exists, because the texts are loaded at the start that follows.
  // ExportUspesny stands in two sections with different texts, which proves that each window takes
  // its own.
  ASSERT_TRUE(ZapisSouborJazyka(
      SlozkaJazyku() + QString::fromUtf8("Česky.ini"),
      {"[FExportGPX]", "FExportGPX=GPX export", "CBBody=Waypoints", "RBVse=All shape points",
       "[FExportObr]", "RBMapa=Map", "ExportUspesny=Picture written.", "[FExport]",
       "Label3=JPEG quality", "ExportUspesny=Done."}));
  SpustAAktivuj();
  EXPECT_EQ(FExportGPX->windowTitle(), QStringLiteral("GPX export"));
  EXPECT_EQ(FExportGPX->CBBody->text(), QStringLiteral("Waypoints"));
  EXPECT_EQ(FExportGPX->RBVse->text(), QStringLiteral("All shape points"));
  EXPECT_EQ(FExportObr->RBMapa->text(), QStringLiteral("Map"));
  EXPECT_EQ(FExportObr->Texty.ExportUspesny, QStringLiteral("Picture written."));
  EXPECT_EQ(FExport->Label3->text(), QStringLiteral("JPEG quality"));
  EXPECT_EQ(FExport->Texty.ExportUspesny, QStringLiteral("Done."));
}

TEST_F(ExportTrasy, ANameTypedWithoutTheTypesExtensionIsAskedAboutOnceAsTheFileWritten) {
  Vyhledej();
  // Should the GPX options come up, they are cancelled, so that a failing case ends.
  QTimer moznosti;
  QObject::connect(&moznosti, &QTimer::timeout, [] {
    if (FExportGPX->isVisible()) FExportGPX->BStorno->click();
  });
  moznosti.start(0);
  // Known contents of the file already there; comparing with them later tells a kept file from a
  // replaced one.
  const QByteArray puvodni("puvodni");
  struct Case {
    QAction* TForm1::*prikaz;
    const char* filtr;
    const char* zapisovany;
    int odpoved;
  } const cases[] = {
      {&TForm1::MExportOzi, "GPS eXchange (*.gpx)", "trasa.gpx", TFZprava::Ne},
      {&TForm1::MExportOzi, "Trasa OziExploreru (*.plt)", "trasa.plt", TFZprava::Ne},
      {&TForm1::MExportOzi, "Body OziExploreru (*.wpt)", "trasa.wpt", TFZprava::Ne},
      {&TForm1::MExportCSV, "CSV soubor (*.csv)", "trasa.csv", TFZprava::Ne},
      {&TForm1::MExportOblastiDoWPT, "Body OziExploreru (*.wpt)", "trasa.wpt", TFZprava::Ne},
      {&TForm1::MExportCSV, "CSV soubor (*.csv)", "trasa.csv", TFZprava::Ano},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filtr);
    // A new folder for each case, so the listing at the end counts this case's files alone.
    QTemporaryDir slozka;
    const QString zapisovany = slozka.filePath(QString::fromUtf8(c.zapisovany));
    QFile soubor(zapisovany);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly) && soubor.write(puvodni) == puvodni.size());
    // Closed before the command runs, so the old contents are on disk when the export meets the
    // file.
    soubor.close();
    const QStringList zpravy =
        UlozDialogem([&] { (Form1->*c.prikaz)->trigger(); }, QString::fromUtf8(c.filtr),
                     slozka.filePath(QStringLiteral("trasa")), {c.odpoved});
    const bool nahrazen = c.odpoved == TFZprava::Ano;
    // The question must name the file that would be written and not what was typed: trasa with the
    // CSV filter asks about trasa.csv. After a No it is the only message; after a Yes the success
    // report follows.
    QStringList ocekavane{OtazkaNahrazeni(QString::fromUtf8(c.zapisovany))};
    if (nahrazen) ocekavane += Form1->Texty.ExportTrasyUspesny;
    EXPECT_EQ(zpravy, ocekavane);
    EXPECT_EQ(Obsah(zapisovany) != puvodni, nahrazen);
    // One file in either case, so the export left neither a bare trasa nor a second copy under
    // another name.
    EXPECT_EQ(SouboryVe(slozka.path()), QStringList{QString::fromUtf8(c.zapisovany)});
  }
}

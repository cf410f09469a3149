/*
 * Exports a sample route to XML through the real window and checks the document, the pictures
 * beside it and the messages shown. The fixture loads the area and holds what Proved needs.
 * Exportuj replaces the file dialog, starts Proved and clicks Export once the window is up, so one
 * call covers the whole path and returns its outcome. The last two tests look at the window's
 * controls and at its picture saving on its own.
 */
#include "export/okna/Export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "model/Data.h"
#include "model/ScenarZprav.h"
#include "model/Uzel.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "route/IkonyMist.h"
#include "tests/export/Nastroje.h"
#include "tests/route/OknaPomucky.h"
#include "tests/route/VzorovaOblast.h"

namespace {

class ExportXmlOkna : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests may use oblast and trasa
  // without checking them again.
  void SetUp() override {
    oblast = NactiVzor("110");
    ASSERT_NE(oblast, nullptr);
    trasa = oblast->Trasy->Prvni();
    ASSERT_NE(trasa, nullptr);
  }

  // One showing that clicks Export once it is up; true when the export was carried out.
  bool Exportuj(TFExport& okno, const QString& soubor, bool* otevreno = nullptr) {
    // Must be set before the click, since the export asks for the file name at that point.
    okno.SDXml = [soubor] { return soubor; };
    return Spust(
        okno,
        [&] {
          okno.BExport->click();
          // Taken right after the click, because only then does it tell whether the export itself
          // closed the window.
          if (otevreno) *otevreno = okno.isVisible();
        },
        [&] {
          return okno.Proved(trasa, oblast.get(), nullptr, &ikony, statistika,
                             TNazvyKonstant::Vestavene(), TFExport::RezimXml, nullptr, zobrazeni,
                             profil);
        });
  }

  std::unique_ptr<TOblast> oblast;
  // Belongs to oblast and must not be deleted here.
  TTrasa* trasa = nullptr;
  TIkonyMist ikony;
  TZobrazeniMapy zobrazeni;
  TNastaveniProfilu profil;
  QList<QStringList> statistika = {{QStringLiteral("Statistiku není možno zobrazit")}};
  QTemporaryDir slozka;
};

}  // namespace

TEST_F(ExportXmlOkna, TheDocumentAndItsPicturesAreNamedAfterTheChosenName) {
  // A folder whose own name ends in .xml, so that an extension looked for in the whole path would
  // be found in the wrong place.
  QDir(slozka.path()).mkdir(QStringLiteral("a.xml"));
  // An .xml ending in any case is kept and cut off for the picture names; any other name gets .xml
  // added. So trasa.txt becomes trasa.txt.xml, and its pictures start with trasa.txt.
  const struct {
    const char* zadano;
    const char* dokument;
    const char* zaklad;
  } cases[] = {
      {"vylet.XML", "vylet.XML", "vylet"},
      {"vylet", "vylet.xml", "vylet"},
      {"a.xml/trasa.txt", "a.xml/trasa.txt.xml", "a.xml/trasa.txt"},
  };
  // The first two cases share the picture names, so the second one runs with those files already
  // in the folder.
  for (const auto& c : cases) {
    TFExport okno;
    TScenarZprav scenar(FZprava, {TFZprava::OK});
    EXPECT_TRUE(Exportuj(okno, slozka.filePath(c.zadano))) << c.zadano;
    const QString zaklad = slozka.filePath(c.zaklad);
    EXPECT_TRUE(PlatneXml(slozka.filePath(c.dokument))) << c.zadano;
    EXPECT_EQ(QImageReader(zaklad + "-profil.jpg").size(), QSize(750, 250)) << c.zadano;
    EXPECT_EQ(QImageReader(zaklad + "-mapa.jpg").size(), QSize(750, 500)) << c.zadano;
    ASSERT_EQ(scenar.Dotazy().size(), 1);
    EXPECT_EQ(scenar.Dotazy()[0].Text, okno.Texty.ExportUspesny);
  }
}

TEST_F(ExportXmlOkna, AnUnwritableFolderIsReportedAndNothingIsCalledSuccess) {
  TFExport okno;
  TScenarZprav scenar(FZprava, {TFZprava::OK});
  bool otevreno = false;
  EXPECT_FALSE(Exportuj(okno, slozka.filePath(QStringLiteral("chybi/vylet.xml")), &otevreno));
  // A failed export leaves the window open, so the user can choose another place.
  EXPECT_TRUE(otevreno);
  // One message covers all failures: it names both the document and the map picture instead of
  // asking for an answer per file.
  ASSERT_EQ(scenar.Dotazy().size(), 1);
  EXPECT_EQ(scenar.Dotazy()[0].Titulek, FZprava.TitulekChyby);
  EXPECT_TRUE(scenar.Dotazy()[0].Text.contains(QStringLiteral("vylet.xml")));
  EXPECT_TRUE(scenar.Dotazy()[0].Text.contains(QStringLiteral("vylet-mapa.jpg")));
}

TEST_F(ExportXmlOkna, MediaOfThePlacesAreCopiedBesideTheDocumentAndOddNamesReported) {
  // A place of the route gets a picture from the area's media and one whose name has a folder.
  ASSERT_NE(oblast->Data, nullptr);
  TUzel* misto = trasa->Uzly->Prvni();
  ASSERT_NE(misto, nullptr);
  TData dobry, zly;
  dobry.Typ = zly.Typ = TypZimniFoto;
  dobry.Soubor = QStringLiteral("foto.jpg");
  zly.Soubor = QStringLiteral("../uniknout.jpg");
  // Ten bytes are enough for the test, and the limit keeps the size within the area's media data
  // if that is shorter.
  dobry.Velikost = zly.Velikost = qint32(std::min<qsizetype>(10, oblast->Data->size()));
  misto->Media.Zmen().Pridej(&dobry);
  misto->Media.Zmen().Pridej(&zly);
  TFExport okno;
  TScenarZprav scenar(FZprava, {TFZprava::OK});
  // A single refused name makes the result false, although the document and the good picture are
  // still written, as the checks below show.
  EXPECT_FALSE(Exportuj(okno, slozka.filePath(QStringLiteral("m.xml"))));
  // The entries were added by address and are locals, while the area lives in the fixture and
  // outlasts this body. They are taken out before the next ASSERT could end the test early.
  misto->Media.Zmen().Odeber(&dobry);
  misto->Media.Zmen().Odeber(&zly);
  EXPECT_EQ(QFileInfo(slozka.filePath(QStringLiteral("foto.jpg"))).size(), dobry.Velikost);
  // Looks one level above the target folder, where the name would lead if it were joined to the
  // path as it stands.
  EXPECT_FALSE(QFile::exists(QDir(slozka.path()).absoluteFilePath("../uniknout.jpg")));
  ASSERT_EQ(scenar.Dotazy().size(), 1);
  EXPECT_TRUE(scenar.Dotazy()[0].Text.contains(QStringLiteral("../uniknout.jpg")));
  EXPECT_TRUE(PlatneXml(slozka.filePath(QStringLiteral("m.xml"))));
}

TEST_F(ExportXmlOkna, TheWindowHoldsItsNamedControls) {
  TFExport okno;
  EXPECT_EQ(okno.objectName(), QStringLiteral("FExport"));
  EXPECT_EQ(okno.size(), QSize(290, 190));
  for (const char* jmeno :
       {"Label1",         "LSirkaProfilu", "SESirkaProfilu", "LPixelu1",   "LVyskaProfilu",
        "SEVyskaProfilu", "LPixelu2",      "Label2",         "LSirkaMapy", "SESirkaMapy",
        "LPixelu3",       "LVyskaMapy",    "SEVyskaMapy",    "LPixelu4",   "Label3",
        "SEKomprese",     "LProcent",      "BExport",        "BStorno",    "PDolni",
        "Progress"})
    EXPECT_NE(okno.findChild<QWidget*>(QString::fromLatin1(jmeno)), nullptr) << jmeno;
  EXPECT_EQ(okno.SESirkaMapy->maximum(), 10000);
  EXPECT_EQ(okno.SEKomprese->minimum(), 1);
  Spust(
      okno, [&] { okno.grab().save(QDir::temp().filePath(QStringLiteral("lyzotrak-export.png"))); },
      [&] {
        return okno.Proved(trasa, oblast.get(), nullptr, &ikony, statistika,
                           TNazvyKonstant::Vestavene(), TFExport::RezimXml, nullptr, zobrazeni,
                           profil);
      });
}

TEST_F(ExportXmlOkna, AnExistingPictureIsReplacedOnlyWhenAskedTo) {
  TFExport okno;
  const QString soubor = slozka.filePath(QStringLiteral("stary.jpg"));
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("stary");
  // Closed first so that the old text is really on disk before the window looks at the file.
  f.close();
  QImage obraz(120, 80, QImage::Format_RGB32);
  obraz.fill(Qt::red);
  QString chyba;
  // Keeping the existing file counts as success, so true does not mean that something was written.
  EXPECT_TRUE(okno.UlozJpeg(soubor, obraz, false, chyba));
  EXPECT_EQ(Obsah(soubor), "stary");
  EXPECT_TRUE(okno.UlozJpeg(soubor, obraz, true, chyba)) << chyba.toStdString();
  // Only a real picture has a readable size, so this also proves that the old text is gone.
  EXPECT_EQ(QImageReader(soubor).size(), QSize(120, 80));
}

/*
 * Exercises the dialog that draws a route's profile or map and exports the picture to a file. The
 * fixture loads a sample area, takes its first route and passes both to the dialog through its own
 * Proved, which runs a test's step while the window is up. Steps copy what they see into local
 * variables, and the checks follow after the window has closed. The file name comes either from
 * the SPD hook or from a real file dialog, and messages are answered and recorded by a
 * TScenarZprav that must exist before the step runs.
 */
#include "export/okna/Exportobr.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "komponenty/PlochaObrazu.h"
#include "model/ScenarZprav.h"
#include "model/Zprava.h"
#include "route/IkonyMist.h"
#include "tests/komponenty/DialogSouboru.h"
#include "tests/route/OknaPomucky.h"
#include "tests/route/VzorovaOblast.h"

namespace {

class ExportObrazku : public ::testing::Test {
 protected:
  void SetUp() override {
    oblast = NactiVzor("110");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use oblast
    // and trasa without checking them again.
    ASSERT_NE(oblast, nullptr);
    trasa = oblast->Trasy->Prvni();
    ASSERT_NE(trasa, nullptr);
  }

  // One showing; krok runs once the dialog is up.
  void Proved(TFExportObr& okno, bool sOblasti, std::function<void()> krok) {
    Spust(okno, krok, [&] {
      // Passing null for the area is how a test asks for a route without a map; the route itself
      // is passed either way.
      okno.Proved(trasa, sOblasti ? oblast.get() : nullptr, nullptr, &ikony, zobrazeni, profil);
      return 0;
    });
  }

  // Pixels not white in the picture on display.
  static int Nakresleno(const TFExportObr& okno) {
    const QImage& b = okno.Image->Bitmapa();
    int n = 0;
    // Only every second pixel of every second row is looked at, so a 600 by 200 picture gives
    // 30000 samples. The result is good for "something was drawn", not as an exact pixel count.
    for (int y = 0; y < b.height(); y += 2)
      for (int x = 0; x < b.width(); x += 2) n += b.pixel(x, y) != qRgb(255, 255, 255);
    return n;
  }

  // The fixture owns the area, while trasa is a plain pointer obtained from it and must not be
  // used after oblast is reset.
  std::unique_ptr<TOblast> oblast;
  TTrasa* trasa = nullptr;
  TIkonyMist ikony;
  TZobrazeniMapy zobrazeni;
  TNastaveniProfilu profil;
  QTemporaryDir slozka;
};

}  // namespace

TEST_F(ExportObrazku, WithoutAnAreaOnlyTheProfileIsOfferedAndDrawn) {
  TFExportObr okno;
  // The map is chosen before the window is shown, so the dialog itself has to move the choice to
  // the profile when it gets no area.
  okno.RBMapa->setChecked(true);
  // The starting values are the opposite of the expected ones, so the test fails if the step does
  // not run.
  bool mapa = true, profilZvolen = false;
  QSize velikost;
  int nakresleno = 0;
  Proved(okno, false, [&] {
    mapa = okno.RBMapa->isEnabled();
    profilZvolen = okno.RBProfil->isChecked();
    velikost = okno.Image->Bitmapa().size();
    nakresleno = Nakresleno(okno);
    okno.grab().save(QDir::temp().filePath(QStringLiteral("lyzotrak-exportobr-profil.png")));
  });
  EXPECT_FALSE(mapa);
  EXPECT_TRUE(profilZvolen);
  EXPECT_EQ(velikost, QSize(600, 200));
  EXPECT_GT(nakresleno, 100);
}

TEST_F(ExportObrazku, TheMapFollowsTheWidthAsItChanges) {
  TFExportObr okno;
  QSize pred, po;
  int nakresleno = 0;
  Proved(okno, true, [&] {
    okno.RBMapa->click();
    pred = okno.Image->Bitmapa().size();
    okno.SESirka->setValue(700);
    // The size is read straight after setValue, with no event loop in between, so the redraw has
    // to happen within the value change itself.
    po = okno.Image->Bitmapa().size();
    nakresleno = Nakresleno(okno);
    okno.grab().save(QDir::temp().filePath(QStringLiteral("lyzotrak-exportobr.png")));
  });
  EXPECT_EQ(pred, QSize(600, 200));
  EXPECT_EQ(po, QSize(700, 200));
  EXPECT_GT(nakresleno, 100);
  // Idle, the dialog draws nothing.
  okno.SESirka->setValue(800);
  EXPECT_EQ(okno.Image->Bitmapa().width(), 700);
}

TEST_F(ExportObrazku, ATypedWidthIsDrawnOnceItReachesTheRange) {
  TFExportObr okno;
  QList<int> sirky;
  Proved(okno, true, [&] {
    // With the old number selected, the first typed digit replaces it instead of being added to
    // it.
    okno.SESirka->selectAll();
    for (const char* znak : {"5", "0", "0"}) {
      QTest::keyClicks(okno.SESirka, QString::fromLatin1(znak));
      // "5" and "50" are below the spin box's minimum of 100, so the picture stays 600 wide; "500"
      // is in range and is drawn at once.
      sirky << okno.Image->Bitmapa().width();
    }
  });
  EXPECT_EQ(sirky, QList<int>({600, 600, 500}));
}

TEST_F(ExportObrazku, TheEndOfTheNameChoosesTheFormat) {
  // A folder whose name ends in .jpg shows that only the file name's own ending decides:
  // "slozka.jpg/profil" becomes a BMP.
  QDir(slozka.path()).mkdir(QStringLiteral("slozka.jpg"));
  struct Case {
    const char* zadano;
    // An ending of .jpg in either case, or .bmp, keeps the name. With "profil.jpeg" the ending is
    // not taken as a format, so .bmp is added after it.
    const char* zapsano;
    const char* format;
  } const cases[] = {
      {"profil.JPG", "profil.JPG", "jpeg"},
      {"profil.bmp", "profil.bmp", "bmp"},
      {"profil.jpeg", "profil.jpeg.bmp", "bmp"},
      {"slozka.jpg/profil", "slozka.jpg/profil.bmp", "bmp"},
  };
  for (const Case& c : cases) {
    TFExportObr okno;
    okno.SPD = [&] { return slozka.filePath(c.zadano); };
    TScenarZprav scenar(FZprava, {TFZprava::OK});
    Proved(okno, true, [&] { okno.BExport->click(); });
    // The reader is opened on the expected name, and a file missing there would give an empty
    // format and fail the check.
    QImageReader cteni(slozka.filePath(c.zapsano));
    EXPECT_EQ(cteni.format(), QByteArray(c.format)) << c.zadano;
    EXPECT_EQ(cteni.size(), QSize(600, 200)) << c.zadano;
    ASSERT_EQ(scenar.Dotazy().size(), 1) << c.zadano;
    EXPECT_EQ(scenar.Dotazy()[0].Text, okno.Texty.ExportUspesny);
    EXPECT_EQ(scenar.Dotazy()[0].Titulek, FZprava.TitulekInformace);
  }
}

TEST_F(ExportObrazku, ANameTypedWithoutAnEndingIsWrittenAsTheChosenFilter) {
  struct Case {
    const char16_t* filtr;
    const char* zapsano;
    const char* format;
  } const cases[] = {
      {u"Obrázek JPEG (*.jpg)", "prof.jpg", "jpeg"},
      {u"Obrázek BMP (*.bmp)", "prof.bmp", "bmp"},
  };
  for (const Case& c : cases) {
    // Each case gets a folder of its own, so the listing below can demand exactly one file and
    // would also reveal a stray "prof" without an ending.
    const QString cesta = slozka.filePath(QString::fromLatin1(c.format));
    ASSERT_TRUE(QDir().mkpath(cesta));
    TFExportObr okno;
    TScenarZprav scenar(FZprava, {TFZprava::OK});
    Proved(okno, true, [&] {
      // SPD is left unset here, so the click opens a real file dialog for the callback to fill in.
      VDialoguSouboru([&] { okno.BExport->click(); },
                      [&](QFileDialog& dialog) {
                        dialog.setDirectory(cesta);
                        Zadej(dialog, QString::fromUtf16(c.filtr), QStringLiteral("prof"));
                      });
    });
    EXPECT_EQ(QDir(cesta).entryList(QDir::Files), QStringList{QString::fromLatin1(c.zapsano)});
    EXPECT_EQ(QImageReader(QDir(cesta).filePath(QString::fromLatin1(c.zapsano))).format(),
              QByteArray(c.format));
  }
}

TEST_F(ExportObrazku, JpegQualityFromOneToAHundred) {
  qint64 velikosti[2] = {};
  for (int i = 0; i < 2; ++i) {
    TFExportObr okno;
    // The first pass writes at quality 1 and the second at 100; the same picture must come out
    // smaller in the first.
    okno.SEKomprese->setValue(i ? 100 : 1);
    const QString soubor = slozka.filePath(QStringLiteral("q%1.jpg").arg(i));
    okno.SPD = [&] { return soubor; };
    TScenarZprav scenar(FZprava, {TFZprava::OK});
    Proved(okno, true, [&] { okno.BExport->click(); });
    EXPECT_EQ(QImageReader(soubor).format(), "jpeg");
    velikosti[i] = QFileInfo(soubor).size();
  }
  EXPECT_LT(velikosti[0], velikosti[1]);
}

TEST_F(ExportObrazku, AFileThatCannotBeWrittenIsReportedAndTheDialogStaysOpen) {
  TFExportObr okno;
  // The folder "chybi" is not created, so opening the file for writing fails.
  okno.SPD = [&] { return slozka.filePath(QStringLiteral("chybi/profil.jpg")); };
  TScenarZprav scenar(FZprava, {TFZprava::OK});
  bool otevreno = false;
  Proved(okno, true, [&] {
    okno.BExport->click();
    otevreno = okno.isVisible();
  });
  EXPECT_TRUE(otevreno);
  EXPECT_FALSE(okno.Uspech);
  ASSERT_EQ(scenar.Dotazy().size(), 1);
  EXPECT_EQ(scenar.Dotazy()[0].Titulek, FZprava.TitulekChyby);
  EXPECT_TRUE(scenar.Dotazy()[0].Text.contains(QStringLiteral("profil.jpg")));
}

TEST_F(ExportObrazku, ACancelledSaveDialogKeepsTheDialogOpenAndSaysNothing) {
  TFExportObr okno;
  // An empty path is what a cancelled file dialog gives.
  okno.SPD = [] { return QString(); };
  TScenarZprav scenar(FZprava);
  bool otevreno = false;
  Proved(okno, true, [&] {
    okno.BExport->click();
    otevreno = okno.isVisible();
    // After the cancelled save the window is still up, so the step closes it itself.
    okno.BStorno->click();
  });
  EXPECT_TRUE(otevreno);
  EXPECT_TRUE(scenar.Dotazy().isEmpty());
  EXPECT_TRUE(QDir(slozka.path()).isEmpty());
}

TEST_F(ExportObrazku, TheWindowHoldsItsNamedControls) {
  TFExportObr okno;
  EXPECT_EQ(okno.objectName(), QStringLiteral("FExportObr"));
  EXPECT_EQ(okno.size(), QSize(604, 321));
  EXPECT_EQ(okno.minimumSize(), QSize(200, 200));
  for (const char* jmeno :
       {"PHorni", "BExport", "BStorno", "Label1", "RBProfil", "RBMapa", "LSirka", "SESirka",
        "LPixelu1", "LVyska", "SEVyska", "LPixelu2", "LKvalita", "SEKomprese", "LProcent", "SB",
        "Image", "PDolni", "Progress"})
    EXPECT_NE(okno.findChild<QWidget*>(QString::fromLatin1(jmeno)), nullptr) << jmeno;
  EXPECT_EQ(okno.SESirka->minimum(), 100);
  EXPECT_EQ(okno.SESirka->maximum(), 10000);
  EXPECT_EQ(okno.SEKomprese->value(), 80);
  EXPECT_EQ(okno.SEVyska->value(), 200);
}

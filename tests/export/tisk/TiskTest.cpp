/*
 * Prints routes, statistics, maps and profiles into PDF files and checks the files from outside. A
 * test builds a route by hand or takes one from a sample area, passes the printer of a TPdf to the
 * print function and then asks the same TPdf for document fields, text or a picture of the first
 * page. Those answers come from pdfinfo, pdftotext and pdftoppm, so these tools must be installed,
 * and they may be asked for only after the print function has returned. Some pictures stay in the
 * temporary folder for a look by eye.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "export/tisk/DokumentTisku.h"
#include "export/tisk/TiskMapyAProfilu.h"
#include "export/tisk/TiskStatistiky.h"
#include "export/tisk/TiskTrasy.h"
#include "nazvy/NazvyKonstant.h"
#include "route/IkonyMist.h"
#include "tests/export/Nastroje.h"
#include "tests/export/TrasaExportu.h"
#include "tests/route/VzorovaOblast.h"

namespace {

// A printer writing a PDF file at the resolution given.
struct TPdf {
  explicit TPdf(int dpi = 300) : tiskarna(QPrinter::HighResolution) {
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    tiskarna.setResolution(dpi);
    tiskarna.setOutputFileName(Soubor());
  }
  QString Soubor() const { return slozka.filePath(QStringLiteral("tisk.pdf")); }
  // pdfinfo's value of the field.
  QString Info(const char* pole) const {
    // The colon is part of the prefix compared, so a field matches only by its whole name; the cut
    // then drops name and colon, and trimming drops the padding. "Pages:   2" gives "2".
    QByteArray vystup;
    EXPECT_TRUE(Spust(QStringLiteral("pdfinfo"), {Soubor()}, &vystup));
    for (const QString& radek : QString::fromUtf8(vystup).split(u'\n'))
      if (radek.startsWith(QLatin1String(pole) + u':'))
        return radek.mid(qsizetype(strlen(pole)) + 1).trimmed();
    // A field that pdfinfo does not print gives a null string, which then fails the caller's
    // comparison.
    return {};
  }
  // The -layout switch keeps cells of one printed row on one text line, which the patterns with
  // \s+ between columns rely on. The final "-" sends the text to standard output.
  QString Text() const {
    QByteArray vystup;
    EXPECT_TRUE(Spust(QStringLiteral("pdftotext"), {"-layout", Soubor(), "-"}, &vystup));
    return QString::fromUtf8(vystup);
  }
  // The first page as a picture, kept as a PNG under the temporary folder to be looked at.
  QImage Strana(const QString& png, int dpi = 50) const {
    // The path carries no ending because pdftoppm adds .png itself; -singlefile keeps it from
    // adding a page number too. The name is fixed, so a later run overwrites the picture.
    const QString koren = QDir::temp().filePath(png);
    EXPECT_TRUE(Spust(QStringLiteral("pdftoppm"), {"-png", "-r", QString::number(dpi), "-f", "1",
                                                   "-l", "1", "-singlefile", Soubor(), koren}));
    return QImage(koren + QStringLiteral(".png"));
  }
  // Declared before the printer, so the folder exists when the constructor asks for the file name
  // and is removed only after the printer is destroyed.
  QTemporaryDir slozka;
  QPrinter tiskarna;
};

TIkonyMist Ikony() {
  TIkonyMist ikony{QSize(16, 16), {}};
  // The hue steps by 3, so the last icon has 90 * 3 = 270, still inside the 0 to 359 that fromHsv
  // accepts.
  for (int i = 0; i < 91; ++i) {
    QPixmap p(16, 16);
    p.fill(QColor::fromHsv(i * 3, 200, 200));
    ikony.Ikony << p;
  }
  return ikony;
}

// A route of n places in a row, each path 1.25 km, odd paths with designation 12.
struct TRada : TTrasaExportu {
  explicit TRada(int n) {
    TUzel* predchozi = nullptr;
    // With n = 0 the route is never started and stays empty. Otherwise the first place starts it
    // and each later one arrives with the path from its predecessor, so 20 places have 19 paths.
    for (int i = 0; i < n; ++i) {
      TUzel* u = Misto(i + 1, "", 15 + i * 0.01, 49.5, 400 + i);
      u->Jmeno = QStringLiteral("Misto%1").arg(i + 1);
      if (!predchozi) {
        Trasa.Zacni(u);
      } else {
        THrana* h = Cesta(100 + i, predchozi, u, 1.25, {});
        // i is 1 for the first path, so the first, third and so on get the designation; two places
        // are enough to see it.
        if (i % 2) h->Oznaceni = QStringLiteral("12");
        Trasa.PridejHranu(h, u);
      }
      predchozi = u;
    }
  }
};

}  // namespace

// Twenty places are the most that fit one page, so 20 and 21 test both sides of the page break. An
// empty route still gives a valid document of one page, without the table heading.
TEST(TiskTrasy, RowsAndPagesFollowTheRouteAndItsTitleNamesThePrint) {
  struct Case {
    const char* nazev;
    int mist;
    const char* jmeno;
    const char* stran;
    QStringList texty;
    QStringList chybi = {};
  } const cases[] = {
      {"one place", 1, "", "1", {"[km]", "Délka [km]", "Misto1"}, {"Misto2"}},
      {"twenty places fill one page", 20, "Okruh", "1", {"Misto20", "Trasa 12"}},
      {"the 21st place starts a page", 21, "", "2", {"Misto21"}},
      {"no places: an empty document", 0, "", "1", {}, {"[km]"}},
  };
  const TIkonyMist ikony = Ikony();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nazev);
    TRada r(c.mist);
    r.Trasa.Jmeno = QString::fromUtf8(c.jmeno);
    // A fresh printer and folder for each case, so no case can read the file of the one before.
    TPdf pdf;
    QString chyba;
    ASSERT_TRUE(TiskniTrasu(r.Trasa, pdf.tiskarna, ikony, TNazvyKonstant::Vestavene(), chyba));
    EXPECT_EQ(pdf.Info("Pages"), QLatin1String(c.stran));
    // The route's name follows the program's after " : "; a route without a name leaves the
    // separator out as well.
    EXPECT_EQ(pdf.Info("Title"),
              *c.jmeno ? QStringLiteral("Lyzotrak 2.14 : Okruh") : QStringLiteral("Lyzotrak 2.14"));
    // A4 on its side, in points. Only a part is compared because pdfinfo writes the unit after the
    // numbers.
    EXPECT_EQ(pdf.Info("Page size").contains(QStringLiteral("842 x 595")), true)
        << pdf.Info("Page size").toStdString();
    const QString text = pdf.Text();
    for (const QString& t : c.texty) EXPECT_TRUE(text.contains(t)) << t.toStdString();
    for (const QString& t : c.chybi) EXPECT_FALSE(text.contains(t)) << t.toStdString();
  }
}

// A path's note and designation share one cell: with a note the designation follows in lower case,
// "lesem, trasa 12"; alone it starts with a capital, "Trasa 7".
TEST(TiskTrasy, PathRowsNameClassMarkingsAndNoteWithTheDesignation) {
  TTriMista t;
  t.lesni->Poznamka = QString::fromUtf8("lesem");
  t.lesni->Oznaceni = QStringLiteral("12");
  t.strma->Oznaceni = QStringLiteral("7");
  t.lhota->KratkaPoznamka = QString::fromUtf8("u kostela");
  TPdf pdf;
  QString chyba;
  ASSERT_TRUE(TiskniTrasu(t.Trasa, pdf.tiskarna, Ikony(), TNazvyKonstant::Vestavene(), chyba));
  const QString text = pdf.Text();
  // The expected class and marking names come from the same built-in table that the print was
  // given, so no copy of them has to be kept here.
  const TNazvyKonstant n = TNazvyKonstant::Vestavene();
  for (const QString& t :
       {QStringLiteral("lesem, trasa 12"), QStringLiteral("Trasa 7"),
        n.Nazev(TTabulkaNazvu::NazevTypuCesty, 3), n.Nazev(TTabulkaNazvu::NazevZnaceniPesi, 1),
        n.Nazev(TTabulkaNazvu::NazevZnaceniLyze, 2), QStringLiteral("u kostela"),
        QStringLiteral("512"), QStringLiteral("5.65"), QString::fromUtf8("49°30'0'' s.š.")})
    EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
  // Class 0 and markings 0 leave their cells empty: the second path's row is its length and note.
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("4\\.05\\s+Trasa 7"))))
      << text.toStdString();
  EXPECT_FALSE(pdf.Strana(QStringLiteral("lyzotrak-tisk-trasy")).isNull());
}

// The stored lengths give 1.25 + 2.25 = 3.5 at C. The places lie only about 0.73 km apart by their
// coordinates, so a distance computed from those would not match. The pattern also refuses "3.50".
TEST(TiskTrasy, TheDistanceColumnSumsTheStoredLengths) {
  TTrasaExportu t;
  TUzel* a = t.Misto(1, "A", 15, 49, 0);
  TUzel* b = t.Misto(2, "B", 15.01, 49, 0);
  TUzel* c = t.Misto(3, "C", 15.02, 49, 0);
  t.Trasa.Zacni(a);
  t.Trasa.PridejHranu(t.Cesta(1, a, b, 1.25, {}), b);
  t.Trasa.PridejHranu(t.Cesta(2, b, c, 2.25, {}), c);
  TPdf pdf;
  QString chyba;
  ASSERT_TRUE(TiskniTrasu(t.Trasa, pdf.tiskarna, Ikony(), TNazvyKonstant::Vestavene(), chyba));
  EXPECT_TRUE(pdf.Text().contains(QRegularExpression(QStringLiteral("3\\.5\\s+C"))))
      << pdf.Text().toStdString();
}

TEST(TiskStatistiky, AnIncompleteRoutePrintsTheTitleAndTheOneCaption) {
  TTriMista t;
  // Only this flag makes the route incomplete; the caption is supplied by the test as a row with a
  // single cell.
  t.Trasa.Kompletni = false;
  TPdf pdf;
  QString chyba;
  ASSERT_TRUE(TiskniStatistiku(t.Trasa, pdf.tiskarna,
                               {{QString::fromUtf8("Statistiku není možno zobrazit")}}, chyba));
  const QString text = pdf.Text();
  EXPECT_TRUE(text.contains(QString::fromUtf8("Lyzotrak 2.14 : Přes Lhotu")));
  EXPECT_TRUE(text.contains(QString::fromUtf8("Statistiku není možno zobrazit")));
  EXPECT_EQ(pdf.Info("Pages"), QStringLiteral("1"));
}

TEST(TiskStatistiky, CaptionsAndValuesStandInTwoColumns) {
  TTriMista t;
  TPdf pdf;
  QString chyba;
  ASSERT_TRUE(TiskniStatistiku(t.Trasa, pdf.tiskarna,
                               {{QString::fromUtf8("Délka trasy"), QStringLiteral("5.65 km")},
                                {QString::fromUtf8("Maximální výška"), QStringLiteral("780 m")}},
                               chyba));
  const QString text = pdf.Text();
  EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8("Délka trasy\\s+5.65 km"))));
  EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8("Maximální výška\\s+780 m"))));
  // The picture is made for viewing and its content is not checked, though Strana still expects
  // pdftoppm to succeed.
  pdf.Strana(QStringLiteral("lyzotrak-tisk-statistiky"));
}

// The width is divided by 2000 and rounded down, with 1 as the floor: 1122 gives 0 and is raised
// to 1, 3999 gives 1, 6800 gives 3 and 13000 gives 6.
TEST(TiskMapy, TheOutputFactorIsOnePer2000PixelsAndAtLeastOne) {
  const struct {
    int sirka;
    double faktor;
  } cases[] = {{1122, 1}, {1999, 1}, {2000, 1}, {3999, 1}, {6800, 3}, {8000, 4}, {13000, 6}};
  for (const auto& c : cases) EXPECT_EQ(FaktorTisku(c.sirka), c.faktor) << c.sirka;
}

TEST(TiskMapy, TheRouteIsPrintedOnItsAreaAtScreenAndPrinterResolutions) {
  std::unique_ptr<TOblast> oblast = NactiVzor("110");
  ASSERT_NE(oblast, nullptr);
  TTrasa* trasa = oblast->Trasy->Prvni();
  ASSERT_NE(trasa, nullptr);
  const TIkonyMist ikony = Ikony();
  // A4 on its side is about 1122 pixels wide at 96 dpi and about 14000 at 1200, so the route has
  // to survive both a small and a very large output.
  for (int dpi : {96, 1200}) {
    SCOPED_TRACE(dpi);
    TPdf pdf(dpi);
    TZobrazeniMapy zobrazeni;
    // Red sits in the lowest byte here, the reverse of Qt's own RGB order, where this value would
    // be blue. The pixel count below fails if the bytes are swapped.
    zobrazeni.BarvaTrasy = 0x0000FF;  // red
    zobrazeni.SirkaTrasy = 20;
    QString chyba;
    ASSERT_TRUE(
        TiskniMapu(*trasa, pdf.tiskarna, oblast.get(), nullptr, &ikony, zobrazeni, nullptr, chyba))
        << chyba.toStdString();
    EXPECT_EQ(pdf.Info("Pages"), QStringLiteral("1"));
    const QImage strana = pdf.Strana(QStringLiteral("lyzotrak-tisk-mapy-%1").arg(dpi));
    ASSERT_FALSE(strana.isNull());
    EXPECT_GT(strana.width(), strana.height());
    // Counts clearly red pixels on the 50 dpi picture. The limits leave room for smoothed edges,
    // and only a lower bound is asked for, as the exact number depends on scaling.
    int cervene = 0;
    for (int y = 0; y < strana.height(); ++y)
      for (int x = 0; x < strana.width(); ++x) {
        const QColor b = strana.pixelColor(x, y);
        cervene += b.red() > 200 && b.green() < 80 && b.blue() < 80;
      }
    EXPECT_GT(cervene, 50) << "the route is drawn";
  }
}

TEST(TiskProfilu, TheProfileIsWhiteAndStartsAtTheFixedMinimum) {
  std::unique_ptr<TOblast> oblast = NactiVzor("110");
  ASSERT_NE(oblast, nullptr);
  TTrasa* trasa = oblast->Trasy->Prvni();
  ASSERT_NE(trasa, nullptr);
  TNastaveniProfilu n;
  // Sky and ground are switched off and their colours set to white too, so the points sampled
  // below can be white only if nothing else paints there.
  n.Barvy.Nebe = n.Barvy.Zeme = false;
  n.Barvy.BarvaPodkladu = 0xFFFFFF;
  n.Barvy.BarvaNebe1 = n.Barvy.BarvaNebe2 = n.Barvy.BarvaZeme1 = n.Barvy.BarvaZeme2 = 0xFFFFFF;
  // Equal to 0xC0C0C0, a light grey that reads the same in either byte order.
  n.Barvy.BarvaMrizek = 12632256;
  n.Barvy.BarvaOs = 0;
  n.Osy = {true, true, true, false, true, true};
  // The lowest height is set by hand, and the number 300 must then appear in the text of the
  // print.
  n.MinY = 300;
  TPdf pdf;
  QString chyba;
  ASSERT_TRUE(TiskniProfil(*trasa, pdf.tiskarna, nullptr, n, nullptr, chyba));
  const QImage strana = pdf.Strana(QStringLiteral("lyzotrak-tisk-profilu"));
  ASSERT_FALSE(strana.isNull());
  // One point near the top in the middle and one close to the bottom right corner; the colour must
  // be exactly white, with no tolerance.
  EXPECT_EQ(strana.pixelColor(strana.width() / 2, strana.height() / 10), QColor(Qt::white));
  EXPECT_EQ(strana.pixelColor(strana.width() - 5, strana.height() - 5), QColor(Qt::white));
  EXPECT_TRUE(pdf.Text().contains(QStringLiteral("300"))) << pdf.Text().toStdString();
}

// The folder of the output file does not exist, so the printer cannot start a document. The print
// must then return false and fill in the message; TPdf is not used because its folder always
// exists.
TEST(TiskTrasy, APrinterThatTakesNoDocumentIsReported) {
  TTriMista t;
  QPrinter tiskarna;
  tiskarna.setOutputFormat(QPrinter::PdfFormat);
  tiskarna.setOutputFileName(QStringLiteral("/nonexistent-folder/x.pdf"));
  QString chyba;
  EXPECT_FALSE(TiskniTrasu(t.Trasa, tiskarna, Ikony(), TNazvyKonstant::Vestavene(), chyba));
  EXPECT_FALSE(chyba.isEmpty());
}

/*
 * Turns lists of rows into HTML tables and checks the markup together with the icon files written
 * beside it. TTabulka holds the folder, options and icons; its Zapis runs one list through
 * ExportujTabulku into a new page and returns the text. The name of a list matters: it picks the
 * rule for hidden columns and begins the names of the icon files.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "MalaTrasa.h"
#include "export/soubory/StrankaHtml.h"
#include "export/soubory/TabulkaHtml.h"
#include "export/soubory/VolbyHtml.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

struct TTabulka {
  QTemporaryDir slozka;
  TVolbyHtml volby;
  TIkonyMist ikony = CtyriIkony();
  QStringList nezapsane;

  // The path ends with a slash because the icon's file name is appended to it. The second name is
  // used only in links, so it need not match the folder on disk.
  QString Zapis(const TSeznamHtml& seznam, bool oUroven = false) {
    TStrankaHtml s;
    ExportujTabulku(seznam, ikony, volby, {slozka.path() + u'/', U("Obr"), oUroven}, s, nezapsane);
    return s.Text();
  }
};

// Makes a list with left-aligned columns S0, S1 and so on and no rows; the tests add the rows.
TSeznamHtml Seznam(const char* jmeno, int sloupcu) {
  TSeznamHtml seznam{U(jmeno), {}, {}};
  for (int i = 0; i < sloupcu; ++i) seznam.Sloupce += {U("S") + QString::number(i), Qt::AlignLeft};
  return seznam;
}

// The row with only "d" gets one cell and no empty ones to fill up the three columns.
TEST(ExportujTabulku, ARowWithFewerSubItemsEndsEarlyAndAlignmentsGiveTheirWords) {
  TTabulka t;
  TSeznamHtml s = Seznam("LVStatistika", 3);
  // A vertical flag is added to the alignment, so the word must come from the horizontal part
  // alone; comparing the whole value with AlignRight would miss it.
  s.Sloupce[1].Zarovnani = Qt::AlignRight | Qt::AlignVCenter;
  s.Sloupce[2].Zarovnani = Qt::AlignHCenter;
  s.Radky = {{{U("a"), U("b"), U("c")}, {-1, -1, -1}}, {{U("d")}, {-1}}};
  EXPECT_EQ(t.Zapis(s), U("  <table>\n    <tr>\n"
                          "      <th>S0</th>\n      <th>S1</th>\n      <th>S2</th>\n"
                          "    </tr>\n"
                          "    <tr>\n"
                          "      <td style='text-align: left'>a</td>\n"
                          "      <td style='text-align: right'>b</td>\n"
                          "      <td style='text-align: center'>c</td>\n"
                          "    </tr>\n"
                          "    <tr>\n"
                          "      <td style='text-align: left'>d</td>\n"
                          "    </tr>\n"
                          "  </table>\n\n"));
}

TEST(ExportujTabulku, OnlyTheItineraryHidesTheColumnsSwitchedOff) {
  struct Case {
    const char* jmeno;
    const char* hlavicka;
  } cases[] = {{"LVItinerar", "      <th>S0</th>\n      <th>S2</th>\n"},
               {"LVStatistika", "      <th>S0</th>\n      <th>S1</th>\n      <th>S2</th>\n"}};
  for (const Case& c : cases) {
    TTabulka t;
    // The switches belong to columns by position, so the middle one takes S1 away from the heading
    // and its cell "b" from the row. The statistics get the same options and keep both.
    t.volby.SloupceItinerare = {true, false, true};
    TSeznamHtml s = Seznam(c.jmeno, 3);
    s.Radky = {{{U("a"), U("b"), U("c")}, {-1, -1, -1}}};
    const QString html = t.Zapis(s);
    EXPECT_TRUE(html.contains(U(c.hlavicka))) << c.jmeno;
    EXPECT_EQ(html.contains(U(">b</td>")), QString::fromUtf8(c.jmeno) != U("LVItinerar"));
  }
}

// A file is named by its list and icon index, as in LVItinerar2.jpg, with the ending following the
// image format. A page one level down reaches it through "../" instead of "./". A cell with an
// empty text holds the icon alone.
TEST(ExportujTabulku, IconCellsLinkTheirFileByListAndIndexAndSaveItOnce) {
  struct Case {
    bool oUroven;
    bool jpeg;
    const char* bunky;
  } cases[] = {
      {false, true,
       "      <td style='text-align: left'><img src='./Obr/LVItinerar2.jpg'></td>\n"
       "      <td style='text-align: left'><img src='./Obr/LVItinerar1.jpg'> &lt;b&gt;</td>\n"},
      {true, false,
       "      <td style='text-align: left'><img src='../Obr/LVItinerar2.bmp'></td>\n"
       "      <td style='text-align: left'><img src='../Obr/LVItinerar1.bmp'> &lt;b&gt;</td>\n"},
  };
  for (const Case& c : cases) {
    TTabulka t;
    t.volby.Jpeg = c.jpeg;
    t.volby.SloupceItinerare = {true, true, true};
    TSeznamHtml s = Seznam("LVItinerar", 3);
    // Index 9 has no picture: the cell stays text.
    s.Radky = {{{U(""), U("<b>"), U("x")}, {2, 1, 9}}};
    const QString html = t.Zapis(s, c.oUroven);
    EXPECT_TRUE(html.contains(U(c.bunky))) << html.toStdString();
    EXPECT_TRUE(html.contains(U("      <td style='text-align: left'>x</td>\n")));
    const QString pripona = c.jpeg ? U(".jpg") : U(".bmp");
    QImageReader cteni(t.slozka.filePath(U("LVItinerar2") + pripona));
    EXPECT_EQ(cteni.format(), c.jpeg ? QByteArray("jpeg") : QByteArray("bmp"));
    // Icon 2 is the blue square, so its inner pixels must have full blue.
    const QImage ikona = cteni.read();
    EXPECT_EQ(ikona.size(), QSize(4, 4));
    // The transparent corner shows the tables' background.
    const int odchylka = c.jpeg ? 40 : 0;
    // BMP keeps colours exactly, while JPEG blends neighbouring pixels in so small a picture,
    // hence the tolerance of 40.
    EXPECT_NEAR(qRed(ikona.pixel(0, 0)), 241, odchylka);
    EXPECT_NEAR(qBlue(ikona.pixel(2, 2)), 255, odchylka);
    EXPECT_TRUE(t.nezapsane.isEmpty());
  }
}

TEST(ExportujTabulku, AnIconFileAlreadyThereIsKept) {
  TTabulka t;
  QFile stary(t.slozka.filePath(U("LVStatistika0.jpg")));
  ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
  stary.write("stary");
  // Closing writes the text out before the export looks for the file, and lets the same object be
  // opened again for reading.
  stary.close();
  TSeznamHtml s = Seznam("LVStatistika", 1);
  s.Radky = {{{U("a")}, {0}}};
  t.Zapis(s);
  ASSERT_TRUE(stary.open(QIODevice::ReadOnly));
  EXPECT_EQ(stary.readAll(), QByteArray("stary"));
}

// The folder is never created, so saving fails. The table is still written with its link, and the
// missing icon is reported through the list of files not written.
TEST(ExportujTabulku, AnIconThatCannotBeWrittenIsNamedAndStillLinked) {
  TTabulka t;
  TSeznamHtml s = Seznam("LVStatistika", 1);
  s.Radky = {{{U("a")}, {0}}};
  TStrankaHtml html;
  ExportujTabulku(s, t.ikony, t.volby, {t.slozka.path() + U("/chybi/"), U("chybi"), false}, html,
                  t.nezapsane);
  ASSERT_EQ(t.nezapsane.size(), 1);
  EXPECT_TRUE(t.nezapsane[0].contains(U("LVStatistika0.jpg")));
  EXPECT_TRUE(html.Text().contains(U("./chybi/LVStatistika0.jpg")));
}

}  // namespace

/*
 * Drives the web page export window the way a user would and inspects the files, messages and
 * control states that result. TDialog holds the window with a sample route and its filled lists;
 * its Zobraz queues the steps, then opens the window, which runs them while it is shown. File
 * choice, colour choice and GPX options are replaceable functions on the window, so no further
 * dialog has to appear. Messages are answered and recorded by TScenarZprav.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "../../route/VzorovaOblast.h"
#include "../Nastroje.h"
#include "app/ikony/IkonyItinerare.h"
#include "export/okna/ExportHtml.h"
#include "export/okna/Exportgpx.h"
#include "komponenty/BarevnyPanel.h"
#include "komponenty/Komponenty.h"
#include "komponenty/SeznamItinerare.h"
#include "komponenty/SloupceItinerare.h"
#include "model/ScenarZprav.h"
#include "model/oblast/Stat.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "nazvy/NazvyKonstant.h"
#include "platform/Cp1250.h"
#include "route/Itinerar.h"
#include "tests/export/okna/DenikDvojnik.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The dialog with the itinerary columns the main window gives it, and the first stored route
// of sample area 110 listed as the main window lists it.
struct TDialog {
  // The columns must be in the list before the ticks are set by index, and the area must be loaded
  // before its route can fill the itinerary. If the sample is missing, trasa stays null and the
  // tests that need it stop at their ASSERT.
  TDialog() {
    for (const QString& sloupec : SloupceItinerare()) {
      auto* polozka = new QListWidgetItem(sloupec, d.CLBItinerar);
      polozka->setFlags(polozka->flags() | Qt::ItemIsUserCheckable);
      polozka->setCheckState(Qt::Unchecked);
    }
    // One character per column: 0 to 2 and 8 to 12 are ticked, 3 to 7 are not. Columns from 13 on
    // lie past the end of the string and stay unticked.
    const QString vychozi = U("1110000011111");
    for (int i = 0; i < vychozi.size(); ++i)
      d.CLBItinerar->item(i)->setCheckState(vychozi[i] == u'1' ? Qt::Checked : Qt::Unchecked);
    oblast = NactiVzor("110");
    if (oblast) trasa = oblast->Trasy->Prvni();
    itinerar.reset(SeznamSloupcu(U("LVItinerar"), SloupceItinerare()));
    statistika.reset(SeznamSloupcu(U("LVStatistika"), {U("Název"), U("Hodnota")}));
    if (trasa)
      NaplnItinerar(VypisItinerarAStatistiku(*trasa, TNazvyKonstant(), true, nullptr, 0),
                    itinerar.get(), ikony, statistika.get(), ikonyStatistiky);
    // Reads soubor when called, so a test can set the path after construction. Left empty, it
    // stands for a cancelled file choice.
    d.VyberSoubor = [this] { return soubor; };
  }

  // Opens the dialog, does what is asked while it is shown, and closes it if still open.
  bool Zobraz(const std::function<void()>& kroky, TOblast* o, TDenikExportu* denik = nullptr) {
    // Stays false if the queued steps did not run or the window was not visible when they began.
    bool otevreno = false;
    QTimer::singleShot(0, &d, [&] {
      otevreno = d.isVisible();
      kroky();
      // Zobraz of the window returns only once it is closed, so a window left open by the steps is
      // cancelled here.
      if (d.isVisible()) d.BStornoClick();
    });
    // A diary takes the place of the route: the window gets one or the other, not both.
    d.Zobraz(denik ? nullptr : trasa, o, &stat, itinerar.get(), &ikony, statistika.get(),
             &ikonyStatistiky, denik, kresba);
    return otevreno;
  }

  TFExportHtml d;
  std::unique_ptr<TOblast> oblast;
  // Points into oblast, which owns the route, so it is valid only as long as oblast is.
  TTrasa* trasa = nullptr;
  TStat stat;
  TIkonyMist ikony = IkonyItinerare();
  TIkonyMist ikonyStatistiky = IkonyStatistiky();
  std::unique_ptr<QTreeWidget> itinerar, statistika;
  TNastaveniKresby kresba;
  QTemporaryDir slozka;
  QString soubor;
};

TEST(TFExportHtml, ExportsTheRouteWithItsImagesIconsAndGpxAndReportsSuccess) {
  TDialog t;
  ASSERT_TRUE(t.trasa);
  TScenarZprav zpravy(FZprava, {TFZprava::OK});
  int gpx = 0;
  // Replaces the question to the GPX options window, and the counter shows that one export asks
  // just once.
  t.d.VolbaGpx = [&gpx] {
    ++gpx;
    return TVolbaGpx{GpxVsechnyBody, {1, 1, 1}};
  };
  t.soubor = t.slozka.filePath(U("Trasa.html"));
  ASSERT_TRUE(t.Zobraz([&] { t.d.BExport->click(); }, t.oblast.get()));
  // A successful export closes the window by itself; the helper would otherwise have cancelled it,
  // so the message and files below are what prove success.
  EXPECT_FALSE(t.d.isVisible());
  ASSERT_EQ(zpravy.Dotazy().size(), 1);
  EXPECT_EQ(zpravy.Dotazy()[0].Text, t.d.Texty.ExportUspesny);
  EXPECT_EQ(gpx, 1);

  const struct {
    const char* soubor;
    QSize velikost;
  } obrazky[] = {{"Obrazky/Trasa-profil.jpg", {750, 250}}, {"Obrazky/Trasa-mapa.jpg", {750, 500}}};
  for (const auto& o : obrazky) {
    // The format is detected from the file's content, so a different format saved under a .jpg
    // name would be noticed.
    QImageReader cteni(t.slozka.filePath(U(o.soubor)));
    EXPECT_EQ(cteni.format(), QByteArray("jpeg")) << o.soubor;
    EXPECT_EQ(cteni.size(), o.velikost) << o.soubor;
  }
  const QString stranka = ZCp1250(Obsah(t.soubor));
  EXPECT_TRUE(stranka.contains(U("<title>") + t.trasa->Jmeno + U("</title>")));
  // Every icon the tables link was saved beside the page.
  const QStringList ikony = QDir(t.slozka.filePath(U("Obrazky"))).entryList({U("LV*.jpg")});
  EXPECT_FALSE(ikony.isEmpty());
  for (const QString& ikona : ikony) EXPECT_TRUE(stranka.contains(U("./Obrazky/") + ikona));
  // Every linked icon must come from one of the two lists: the count for the common prefix LV
  // equals the sum for LVItinerar and LVStatistika.
  EXPECT_EQ(stranka.count(U("<img src='./Obrazky/LV")),
            stranka.count(U("<img src='./Obrazky/LVItinerar")) +
                stranka.count(U("<img src='./Obrazky/LVStatistika")));
  const QString gpxSoubor = t.slozka.filePath(U("Obrazky/Trasa.gpx"));
  EXPECT_TRUE(PlatneGpx(gpxSoubor));
  QByteArray vystup;
  // An independent program reads the waypoints, routes and tracks and writes them to standard
  // output again.
  EXPECT_TRUE(Spust(U("gpsbabel"),
                    {U("-w"), U("-r"), U("-t"), U("-i"), U("gpx"), U("-f"), gpxSoubor, U("-o"),
                     U("gpx"), U("-F"), U("-")},
                    &vystup));
  // Equal counts mean that gpsbabel understood each point and dropped none.
  EXPECT_EQ(BodyGpx(vystup).size(), BodyGpx(Obsah(gpxSoubor)).size());
}

// Export pressed with the dialog open: whether it is still open afterwards.
bool ExportNechaOtevreno(TDialog& t) {
  bool otevreno = false;
  t.Zobraz(
      [&] {
        t.d.BExport->click();
        // Has to be read inside the steps, straight after the click, because the helper cancels an
        // open window before it returns.
        otevreno = t.d.isVisible();
      },
      t.oblast.get());
  return otevreno;
}

TEST(TFExportHtml, CancellingTheSaveDialogKeepsItOpenAndWritesNothing) {
  TDialog t;
  ASSERT_TRUE(t.trasa);
  // No answer is prepared, as no message may appear when the user merely cancels.
  TScenarZprav zpravy(FZprava);
  EXPECT_TRUE(ExportNechaOtevreno(t));
  EXPECT_TRUE(zpravy.Dotazy().isEmpty());
  EXPECT_TRUE(QDir(t.slozka.path()).isEmpty());
}

TEST(TFExportHtml, AnUnwritableFolderNamesThePageAndGivesNoSuccess) {
  TDialog t;
  ASSERT_TRUE(t.trasa);
  TScenarZprav zpravy(FZprava, {TFZprava::OK});
  // The folder chybi does not exist and the export is not expected to create it, so writing the
  // page fails.
  t.soubor = t.slozka.filePath(U("chybi/Trasa.htm"));
  EXPECT_TRUE(ExportNechaOtevreno(t));
  ASSERT_EQ(zpravy.Dotazy().size(), 1);
  EXPECT_TRUE(zpravy.Dotazy()[0].Text.startsWith(t.d.Texty.Nezapsano));
  EXPECT_TRUE(zpravy.Dotazy()[0].Text.contains(U("chybi/Trasa.htm")));
  EXPECT_EQ(zpravy.Dotazy()[0].Tlacitka.size(), 1);
}

TEST(TFExportHtml, EachColourPanelTakesTheChosenColourAndACancelKeepsIt) {
  TDialog t;
  std::optional<TColor> volba;
  TColor nabidnuta = 1;
  // Captures by reference: it records the colour offered to the user and returns whatever volba
  // holds at the moment of the click.
  t.d.VyberBarvu = [&](TColor barva) {
    nabidnuta = barva;
    return volba;
  };
  for (QWidget* w : t.d.Barvy) {
    auto* panel = static_cast<TBarevnyPanel*>(w);
    const TColor puvodni = panel->Barva();
    // An empty choice means cancel, so the panel must keep its colour. The second click then shows
    // that a real choice does reach the same panel.
    volba = std::nullopt;
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_EQ(nabidnuta, puvodni) << panel->objectName().toStdString();
    EXPECT_EQ(panel->Barva(), puvodni);
    volba = BarvaRGB(1, 2, 3);
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_EQ(panel->Barva(), BarvaRGB(1, 2, 3)) << panel->objectName().toStdString();
  }
  // By now all panels hold the new colour; two of the options read from them are sampled here.
  EXPECT_EQ(t.d.VolbyStranky().BarvaPozadi, BarvaRGB(1, 2, 3));
  EXPECT_EQ(t.d.VolbyStranky().Barva[3], BarvaRGB(1, 2, 3));
}

TEST(TFExportHtml, TheGpxButtonRunsTheGpxOptions) {
  TDialog t;
  int spusteno = 0;
  t.d.ProvedGpx = [&] { ++spusteno; };
  t.d.BGpx->click();
  EXPECT_EQ(spusteno, 1);
}

TEST(TFExportHtml, WithoutReplacementsTheGpxButtonAndFileFollowTheGpxOptionsWindow) {
  TDialog t;
  ASSERT_TRUE(t.trasa);
  TFExportGPX gpx;
  // The HTML window finds the GPX options through this global pointer. It refers to a local
  // object, so it must be cleared before the test ends.
  FExportGPX = &gpx;
  bool ukazano = false;
  // The click on BGpx opens the options window and waits for it, so its handling is queued
  // beforehand and ends with OK.
  QTimer::singleShot(0, &gpx, [&] {
    ukazano = gpx.isVisible();
    // Points on and track off: the later export must take over these settings, so the file may
    // hold wpt elements only.
    gpx.CBBody->setChecked(true);
    gpx.CBTrasa->setChecked(false);
    gpx.BOK->click();
  });
  t.d.BGpx->click();
  EXPECT_TRUE(ukazano);
  TScenarZprav zpravy(FZprava, {TFZprava::OK});
  t.soubor = t.slozka.filePath(U("T.htm"));
  t.Zobraz([&] { t.d.BExport->click(); }, t.oblast.get());
  // Cleared before the ASSERT below, which could leave the test early with the pointer still set.
  FExportGPX = nullptr;
  const QList<TZapsanyBodGpx> body = BodyGpx(Obsah(t.slozka.filePath(U("Obrazky/T.gpx"))));
  ASSERT_FALSE(body.isEmpty());
  for (const TZapsanyBodGpx& b : body) EXPECT_EQ(b.Prvek, U("wpt"));
}

TEST(TFExportHtml, RouteModeSetsUpTitleMapWidthsAndThePathColumns) {
  TDialog t;
  ASSERT_TRUE(t.trasa);
  // Values left over from earlier use: a stale title, a map width of 760 and an empty folder name.
  // Opening the window must replace them with the route's name, 750 and Obrazky.
  t.d.ETitulek->setText(U("staré"));
  t.d.SESirkaMapy->setValue(760);
  t.d.SESirkaProfilu->setValue(750);
  t.d.EAdresar->clear();
  // Column 13 is unticked by default, so it is ticked here to make its clearing visible.
  t.d.CLBItinerar->item(13)->setCheckState(Qt::Checked);
  // With this off, columns 8 to 13 are unticked and disabled, while column 14 stays available.
  t.kresba.Nepojmenovane = false;
  t.Zobraz(
      [&] {
        EXPECT_EQ(t.d.ETitulek->text(), t.trasa->Jmeno);
        // No area is passed in this showing, so the map can be neither ticked nor chosen.
        EXPECT_FALSE(t.d.CBMapa->isChecked());
        EXPECT_FALSE(t.d.CBMapa->isEnabled());
        EXPECT_FALSE(t.d.GBDenik->isVisible());
        EXPECT_FALSE(t.d.PNazvyVyletu->isVisible());
        // Asks whether the control itself is hidden inside the window, regardless of whether its
        // parents are shown at the moment.
        EXPECT_FALSE(t.d.CBRocniCas->isVisibleTo(&t.d));
      },
      nullptr);
  EXPECT_EQ(t.d.SESirkaMapy->value(), 750);
  EXPECT_EQ(t.d.SESirkaProfilu->value(), 750);
  EXPECT_EQ(t.d.EAdresar->text(), U("Obrazky"));
  for (int i = 8; i <= 13; ++i) {
    EXPECT_EQ(t.d.CLBItinerar->item(i)->checkState(), Qt::Unchecked) << i;
    EXPECT_FALSE(t.d.CLBItinerar->item(i)->flags() & Qt::ItemIsEnabled) << i;
  }
  EXPECT_TRUE(t.d.CLBItinerar->item(14)->flags() & Qt::ItemIsEnabled);
  // With the setting on, the columns are enabled again and keep their present ticks: 9 stays
  // ticked, while 8, cleared by the first showing, does not come back by itself.
  t.kresba.Nepojmenovane = true;
  t.d.CLBItinerar->item(9)->setCheckState(Qt::Checked);
  t.Zobraz([] {}, t.oblast.get());
  EXPECT_TRUE(t.d.CLBItinerar->item(8)->flags() & Qt::ItemIsEnabled);
  EXPECT_EQ(t.d.CLBItinerar->item(9)->checkState(), Qt::Checked);
  EXPECT_EQ(t.d.CLBItinerar->item(8)->checkState(), Qt::Unchecked);
  EXPECT_TRUE(t.d.CBMapa->isEnabled());
}

TEST(TFExportHtml, DiaryModeForcesTheNamedFolderAndTitlesThePageAfterTheDiary) {
  // The title is the file name without folder and extension, so /d/Muj denik.dnk gives Muj denik.
  // The second case shows that an unnamed diary still counts as diary mode.
  struct Case {
    const char* denik;
    bool stejny;
    const char* titulek;
  } cases[] = {{"/d/Muj denik.dnk", true, "Muj denik"},
               {"", false, ""},
               {"/d/Zima 2008.dnk", false, "Zima 2008"}};
  for (const Case& c : cases) {
    TDialog t;
    TDenikDvojnik denik(U(c.denik));
    (c.stejny ? t.d.RBStejnyNazev : t.d.RBDefinovanyNazev)->setChecked(true);
    t.d.CBMapa->setChecked(false);
    ASSERT_TRUE(t.Zobraz(
        [&] {
          EXPECT_FALSE(t.d.RBStejnyNazev->isEnabled());
          EXPECT_TRUE(t.d.RBDefinovanyNazev->isChecked());
          EXPECT_TRUE(t.d.PNazvyVyletu->isVisible());
          EXPECT_TRUE(t.d.GBDenik->isVisible());
          // Enabled although no area is passed, unlike in route mode.
          EXPECT_TRUE(t.d.CBMapa->isEnabled());
          EXPECT_EQ(t.d.ETitulek->text(), U(c.titulek));
        },
        nullptr, &denik));
    EXPECT_TRUE(t.d.RBStejnyNazev->isEnabled());
    EXPECT_EQ(t.d.RBStejnyNazev->isChecked(), c.stejny) << c.denik;
  }
}

TEST(TFExportHtml, AnEmptyDiarysSiteMakesItsFoldersWritesNoPageAndSucceeds) {
  TDialog t;
  TDenikDvojnik denik(U("/d/prazdny.dnk"));
  t.soubor = t.slozka.filePath(U("web.html"));
  TScenarZprav zpravy(FZprava, {TFZprava::OK});
  t.Zobraz([&] { t.d.BExportClick(); }, nullptr, &denik);
  ASSERT_EQ(zpravy.Dotazy().size(), 1);
  EXPECT_EQ(zpravy.Dotazy()[0].Text, t.d.Texty.ExportUspesny);
  // The site gets a folder named after the chosen file: web.html leads to web, with the pictures
  // in web/Obrazky.
  EXPECT_TRUE(QFileInfo(t.slozka.filePath(U("web/Obrazky"))).isDir());
  EXPECT_FALSE(QFile::exists(t.soubor));
  EXPECT_TRUE(QDir(t.slozka.filePath(U("web"))).entryList(QDir::Files).isEmpty());
}

TEST(TFExportHtml, AFirstStartHoldsTheDefaultsAndTheDialogIsGrabbedForALook) {
  TDialog t;
  const TVolbyHtml v = t.d.VolbyStranky();
  const TVolbyHtml vychozi;
  EXPECT_EQ(v.Komprese, 80);
  EXPECT_EQ(v.Velikost, vychozi.Velikost);
  EXPECT_EQ(v.Font, vychozi.Font);
  EXPECT_EQ(v.BarvaPlochy, BarvaRGB(188, 235, 248));
  // Only the first 13 columns are compared, because the window lists more columns than the default
  // options do.
  EXPECT_EQ(v.SloupceItinerare.mid(0, 13), vychozi.SloupceItinerare);
  EXPECT_TRUE(v.Jpeg && !v.StejnyNazev && v.Trasa && v.Mapa && v.PevnaSirka);
  EXPECT_EQ(t.d.windowTitle(), U("Export do webové stránky"));
  EXPECT_EQ(t.d.size(), QSize(546, 533));
  t.Zobraz(
      [&] {
        // Written to the system's temporary folder, not to slozka, so the picture is still there
        // after the test for a person to open.
        const QString snimek = QDir::temp().filePath(U("lyzotrak_export_html.png"));
        EXPECT_TRUE(t.d.grab().save(snimek));
      },
      t.oblast.get());
}

}  // namespace

/*
 * The tests check that the state of the windows survives from one run of the program to the next:
 * sizes, positions, sort orders and the contents of controls. Values go into the settings store
 * before a start, the start hands them to the windows, and UlozNastaveni or closing the main
 * window writes them back. A restart is imitated by ZrusOkna followed by a new start, so whatever
 * the second run shows has come from the store. Further tests cover missing, short, overlong and
 * out of range values.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QTest>
#include <QTreeWidget>

#include <functional>

#include "admin/okna/Cesta.h"
#include "admin/okna/Detailprofilutvaru.h"
#include "admin/okna/Misto.h"
#include "admin/okna/Media.h"
#include "app/hlavni/PrechodStavu.h"
#include "admin/okna/ImportCest.h"
#include "admin/okna/Kontrolor.h"
#include "admin/okna/Admin.h"
#include "diary/okna/Denik.h"
#include "diary/okna/Servis.h"
#include "export/okna/ExportHtml.h"
#include "export/okna/Export.h"
#include "export/okna/Exportgpx.h"
#include "export/okna/Exportobr.h"
#include "export/okna/Geocaching.h"
#include "export/okna/Gps.h"
#include "komponenty/Komponenty.h"
#include "mapview/Mapa.h"
#include "mapview/okna/Pravitko.h"
#include "model/oblast/Oblast.h"
#include "route/okna/Otevritrasu.h"
#include "tests/app/SpustenyProgram.h"

namespace {

using StavOken = SpustenyProgram;

QString Cislo(int n) { return QString::number(n); }
QString Bit(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
// Column and direction are joined into one text, so column 2 sorted upwards reads "2/1".
QString Razeni(const TRazeni& r) { return Cislo(r.Sloupec) + u'/' + Bit(r.Vzestupne); }
// The result is a std::string so that a failed comparison prints readable coordinates.
std::string Bod(QPoint p) { return (Cislo(p.x()) + u',' + Cislo(p.y())).toStdString(); }

// A stored value, what the control or field shows after the start, and what it is written back
// as at the close.
struct Hodnota {
  // The stored and the shown text may differ, because one key can affect several controls. Profil
  // stored as "0" is shown as "01": the profile button is off and the map button is on.
  const char* sekce;
  const char* klic;
  const char* ulozeno;
  // A function is stored instead of a value because the windows do not exist until the start. It
  // is called afterwards and reads the control at that moment.
  std::function<QString()> ovladac;
  const char* ukazano;
};

// One table serves writing, checking and reading back, so a new setting needs just one new row.
// The numbers in the keys start at 1 and the arrays at 0: Font2 is EFont[1] and Velikost4 is
// SEVelikost[3]. Where only the column of a sort order is stored, the direction shown is the
// default, as in "2/1", and where only the direction is stored, the column is 0, as in "0/0".
const QList<Hodnota>& Hodnoty() {
  static const QList<Hodnota> hodnoty = {
      {"Form1", "Sirka", "900", [] { return Cislo(Form1->width()); }, "900"},
      {"Form1", "Vyska", "650", [] { return Cislo(Form1->height()); }, "650"},
      {"Form1", "StatistikaSirkaNazvu", "150",
       [] { return Cislo(Form1->LVStatistika->columnWidth(0)); }, "150"},
      {"Form1", "RezimAdmin", "1", [] { return Bit(Form1->MRezimAdmin->isChecked()); }, "1"},
      {"FDenik", "VyletyRaditSloupec", "3", [] { return Cislo(FDenik->RazeniVyletu.Sloupec); },
       "3"},
      {"FDenik", "VyletyRaditVzestupne", "0", [] { return Bit(FDenik->RazeniVyletu.Vzestupne); },
       "0"},
      {"FDenik", "VyskaProfilu", "140", [] { return Cislo(FDenik->PDolni->height()); }, "140"},
      {"FServis", "NazevServisu", "auto.svs", [] { return FServis->NazevServisu; }, "auto.svs"},
      {"FServis", "ZaznamyRaditSloupec", "2", [] { return Razeni(FServis->RazeniZaznamu); }, "2/1"},
      {"FExportObr", "Profil", "0",
       [] { return Bit(FExportObr->RBProfil->isChecked()) + Bit(FExportObr->RBMapa->isChecked()); },
       "01"},
      {"FExportObr", "KompreseJpg", "85", [] { return Cislo(FExportObr->SEKomprese->value()); },
       "85"},
      {"FExport", "VyskaMapy", "480", [] { return Cislo(FExport->SEVyskaMapy->value()); }, "480"},
      {"FExportHtml", "Font2", "Arial", [] { return FExportHtml->EFont[1]->text(); }, "Arial"},
      {"FExportHtml", "Velikost4", "14", [] { return Cislo(FExportHtml->SEVelikost[3]->value()); },
       "14"},
      {"FExportHtml", "Gpx", "1", [] { return Bit(FExportHtml->Volby[6]->isChecked()); }, "1"},
      {"FExportHtml", "RocniDolu", "1", [] { return Bit(FExportHtml->Volby[14]->isChecked()); },
       "1"},
      {"FExportHtml", "Jpeg", "0", [] { return Bit(FExportHtml->RBBmp->isChecked()); }, "1"},
      {"FExportHtml", "Adresar", "obr", [] { return FExportHtml->EAdresar->text(); }, "obr"},
      {"FExportHtml", "Barva2", "255",
       [] { return Cislo(int(BarvaPanelu(FExportHtml->Barvy[1]))); }, "255"},
      {"FExportHtml", "BarvaPozadi", "65280",
       [] { return Cislo(int(BarvaPanelu(FExportHtml->Barvy[6]))); }, "65280"},
      {"FAdmin", "CestyRaditSloupec", "4", [] { return Razeni(FAdmin->RazeniCest); }, "4/1"},
      {"FAdmin", "ObjektyRaditVzestupne", "0", [] { return Razeni(FAdmin->RazeniObjektu); }, "0/0"},
      {"FMedia", "TextyRaditSloupec", "1", [] { return Razeni(FMedia->RazeniTextu); }, "1/1"},
      {"FKontrolor", "ChybyRaditSloupec", "2", [] { return Razeni(FKontrolor->RazeniChyb); },
       "2/1"},
      {"FKontrolor", "MaxVyska", "1800", [] { return Cislo(FKontrolor->SEMaxVyska->value()); },
       "1800"},
      {"FGeocaching", "KeseRaditVzestupne", "0", [] { return Razeni(FGeocaching->RazeniKesi); },
       "0/0"},
      {"FGps", "RoutesRaditSloupec", "5", [] { return Razeni(FGps->RazeniRoutes); }, "5/1"},
      {"FMisto", "Zapis", "1",
       [] {
         // The window itself is not shown, so isVisible would be false for each panel. isVisibleTo
         // tells whether a panel would be seen if the window were. "1010" reads as index 1, then
         // decimals hidden, minutes visible and seconds hidden.
         return Cislo(FMisto->CZapis->currentIndex()) +
                Bit(FMisto->PDesetiny->isVisibleTo(FMisto)) +
                Bit(FMisto->PMinuty->isVisibleTo(FMisto)) +
                Bit(FMisto->PVteriny->isVisibleTo(FMisto));
       },
       "1010"},
      {"FProfilTvar", "Zapis", "2", [] { return Cislo(FProfilTvar->CZapis->currentIndex()); }, "2"},
      {"FCesta", "KoeficientDelky", "8", [] { return Cislo(FCesta->SEKoeficientDelky->value()); },
       "8"},
      {"FImportCest", "KoeficientDelky", "7",
       [] { return Cislo(FImportCest->SEKoeficientDelky->value()); }, "7"},
      {"FExportGPX", "CoExportovat", "2", [] { return Cislo(FExportGPX->CoExportovat); }, "2"},
      {"FKontrolor", "Sirka", "555", [] { return Cislo(FKontrolor->width()); }, "555"},
      {"FGps", "LVWpts0", "120", [] { return Cislo(SirkaSloupce(FGps->LVWpts, 0)); }, "120"},
      {"FPravitko", "Vyska", "333", [] { return Cislo(FPravitko->height()); }, "333"},
      {"FExportObr", "SirkaOkna", "640", [] { return Cislo(FExportObr->width()); }, "640"},
  };
  return hodnoty;
}

TEST_F(StavOken, StoredValuesFillTheWindowsAndAreWrittenBackAtTheClose) {
  // All rows are stored before the single start, so the test also shows that the values do not
  // disturb one another.
  for (const Hodnota& h : Hodnoty())
    ZapisRegistr(QString::fromLatin1(h.sekce), QString::fromLatin1(h.klic),
                 QString::fromLatin1(h.ulozeno));
  SpustAAktivuj();
  for (const Hodnota& h : Hodnoty())
    EXPECT_EQ(h.ovladac(), QString::fromLatin1(h.ukazano)) << h.sekce << "/" << h.klic;
  // Nothing was changed by hand in between, so each key has to come back with the very text that
  // was stored.
  Form1->UlozNastaveni();
  for (const Hodnota& h : Hodnoty())
    EXPECT_EQ(CtiRegistr(QString::fromLatin1(h.sekce), QString::fromLatin1(h.klic)),
              QString::fromLatin1(h.ulozeno))
        << h.sekce << "/" << h.klic;
}

// Here the values are changed in the running windows and not in the store, so both directions are
// tested: the save has to pick them up and the next start has to apply them.
TEST_F(StavOken, StateChangedInOneRunIsFoundInTheNext) {
  SpustAAktivuj();
  FDenik->RazeniVyletu = {2, false};
  FKontrolor->SEMaxSklon->setValue(44);
  FExportHtml->CLBItinerar->item(3)->setCheckState(Qt::Checked);
  FExportGPX->KamExportovat = {0, 1, 1};
  FTrasa->resize(712, 503);
  Form1->UlozNastaveni();
  // The windows are destroyed so that the second start creates new ones. Otherwise the old
  // controls would still hold the values.
  ZrusOkna();
  SpustAAktivuj();
  EXPECT_EQ(Razeni(FDenik->RazeniVyletu), QStringLiteral("2/0"));
  EXPECT_EQ(FKontrolor->SEMaxSklon->value(), 44);
  EXPECT_EQ(FExportHtml->CLBItinerar->item(3)->checkState(), Qt::Checked);
  EXPECT_EQ(FExportGPX->KamExportovat, (std::array<quint8, 3>{0, 1, 1}));
  EXPECT_EQ(FTrasa->size(), QSize(712, 503));
}

// The export window has a width and height of its own besides those of the picture it makes. The
// two pairs use different numbers, 1200 by 800 and 640 by 420, so a mix-up of their keys would be
// noticed.
TEST_F(StavOken, PictureSizeAndThePictureExportsOwnSizeBothComeBack) {
  SpustAAktivuj();
  FExportObr->SESirka->setValue(1200);
  FExportObr->SEVyska->setValue(800);
  FExportObr->resize(640, 420);
  Form1->UlozNastaveni();
  ZrusOkna();
  SpustAAktivuj();
  EXPECT_EQ(FExportObr->SESirka->value(), 1200);
  EXPECT_EQ(FExportObr->SEVyska->value(), 800);
  EXPECT_EQ(FExportObr->size(), QSize(640, 420));
}

// Nothing is stored before this start, so what the windows show are the defaults built into the
// program.
TEST_F(StavOken, LiteralDefaultsApplyWhenNothingIsStored) {
  SpustAAktivuj();
  EXPECT_EQ(FServis->NazevServisu, QStringLiteral("Novy.svs"));
  // "Novy.dnk" exists nowhere, so the diary has no file.
  EXPECT_TRUE(FDenik->NazevDeniku.isEmpty());
  EXPECT_EQ(BarvaPanelu(FExportHtml->Barvy[4]), BarvaRGB(188, 235, 248));
  EXPECT_EQ(BarvaPanelu(FExportHtml->Barvy[6]), BarvaRGB(6, 102, 130));
  // The links take the background's colour.
  EXPECT_EQ(BarvaPanelu(FExportHtml->Barvy[9]), BarvaRGB(6, 102, 130));
  EXPECT_EQ(BarvaPanelu(FExportHtml->Barvy[11]), BarvaRGB(6, 102, 130));
  QString sloupce;
  // The ticks are gathered into a text of ones and zeros. The first thirteen columns are compared:
  // 0 to 2 and 8 to 12 are ticked, 3 to 7 are not.
  for (int i = 0; i < FExportHtml->CLBItinerar->count(); ++i)
    sloupce += FExportHtml->CLBItinerar->item(i)->checkState() == Qt::Checked ? u'1' : u'0';
  EXPECT_TRUE(sloupce.startsWith(QStringLiteral("1110000011111"))) << sloupce.toStdString();
}

TEST_F(StavOken, DiaryFileIsLookedForUnderItsNameAndThenInTheDiaryFolder) {
  // An empty file is enough here, since the test looks only at the name the diary ends up with.
  QFile soubor(SlozkaDeniku() + QStringLiteral("hory.dnk"));
  ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
  soubor.close();
  struct Case {
    const char* ulozeno;
    QString ocekavano;
  } const cases[] = {
      {"hory.dnk", SlozkaDeniku() + QStringLiteral("hory.dnk")},
      {"nikde.dnk", QString()},
  };
  for (const auto& c : cases) {
    ZapisRegistr(QStringLiteral("FDenik"), QStringLiteral("NazevDeniku"),
                 QString::fromLatin1(c.ulozeno));
    SpustAAktivuj();
    EXPECT_EQ(FDenik->NazevDeniku, c.ocekavano) << c.ulozeno;
    // The windows go before the next case because the diary name is taken from the store at the
    // start.
    ZrusOkna();
  }
}

// The text "01" covers two columns: the first is cleared and the second ticked. The third lies
// beyond its end and is unticked, although it would be ticked by default if nothing were stored.
// Of "10111" the first three digits fill the three places and the other two are dropped.
TEST_F(StavOken, ShortOrLongBitTextsSetOnlyWhatTheyCover) {
  ZapisRegistr(QStringLiteral("FExportHtml"), QStringLiteral("SloupceItinerare"),
               QStringLiteral("01"));
  ZapisRegistr(QStringLiteral("FExportGPX"), QStringLiteral("KamExportovat"),
               QStringLiteral("10111"));
  SpustAAktivuj();
  const QListWidget* seznam = FExportHtml->CLBItinerar;
  // The items are read by index below, and item() returns null beyond the end, so the count is
  // checked first.
  ASSERT_GT(seznam->count(), 3);
  EXPECT_EQ(seznam->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(seznam->item(1)->checkState(), Qt::Checked);
  EXPECT_EQ(seznam->item(2)->checkState(), Qt::Unchecked);
  EXPECT_EQ(FExportGPX->KamExportovat, (std::array<quint8, 3>{1, 0, 1}));
  Form1->UlozNastaveni();
  // Saving brings the texts to their proper length: the long one shrinks to "101" and the short
  // one grows to one digit for each column.
  EXPECT_EQ(CtiRegistr(QStringLiteral("FExportGPX"), QStringLiteral("KamExportovat")),
            QStringLiteral("101"));
  EXPECT_EQ(CtiRegistr(QStringLiteral("FExportHtml"), QStringLiteral("SloupceItinerare")).size(),
            seznam->count());
}

// An index outside the list is ignored, so the choice stays at 0. The panels have to match it,
// with decimals visible and minutes hidden.
TEST_F(StavOken, NotationIndexTheComboLacksLeavesItAsItWas) {
  ZapisRegistr(QStringLiteral("FMisto"), QStringLiteral("Zapis"), QStringLiteral("7"));
  SpustAAktivuj();
  EXPECT_EQ(FMisto->CZapis->currentIndex(), 0);
  EXPECT_TRUE(FMisto->PDesetiny->isVisibleTo(FMisto));
  EXPECT_FALSE(FMisto->PMinuty->isVisibleTo(FMisto));
}

// The width written back is the stored 610, not the width of the maximised window. Otherwise the
// window would return to screen size once it is no longer maximised.
TEST_F(StavOken, MaximisedWindowKeepsTheSizeStoredBefore) {
  ZapisRegistr(QStringLiteral("FDenik"), QStringLiteral("Sirka"), QStringLiteral("610"));
  ZapisRegistr(QStringLiteral("FDenik"), QStringLiteral("Maximalizovano"), QStringLiteral("1"));
  SpustAAktivuj();
  EXPECT_TRUE(FDenik->windowState().testFlag(Qt::WindowMaximized));
  Form1->UlozNastaveni();
  EXPECT_EQ(CtiRegistr(QStringLiteral("FDenik"), QStringLiteral("Sirka")), QStringLiteral("610"));
  EXPECT_EQ(CtiRegistr(QStringLiteral("FDenik"), QStringLiteral("Maximalizovano")),
            QStringLiteral("1"));
}

// "X" and "Y" are the window's outer edges, frame included. The window is placed before it is
// first seen: a window manager frames a shown window only later, so a position given once it is
// shown would land on its inner edges and creep by the frame at every start.
TEST_F(StavOken, MainWindowShowsWhereItWasLeftStartAfterStart) {
  struct Case {
    const char* nazev;
    bool ulozeno;
  } const cases[] = {{"stored edges", true}, {"nothing stored: centred", false}};
  for (const auto& c : cases) {
    // The store is deleted for each case. Otherwise the second case would find the edges saved by
    // the first one.
    QFile::remove(SouborRegistru());
    QPoint ocekavano(137, 91);
    if (c.ulozeno) {
      ZapisRegistr(QStringLiteral("Form1"), QStringLiteral("X"), Cislo(ocekavano.x()));
      ZapisRegistr(QStringLiteral("Form1"), QStringLiteral("Y"), Cislo(ocekavano.y()));
    }
    // Three starts are made because a shift by the frame adds up: an error of a few pixels in one
    // start would grow with each further one.
    for (int start = 0; start < 3; ++start) {
      Spust();
      // The centre is worked out in the first start only. Later starts must show the window where
      // the first one saved it. With a screen of 1920 by 1080 and a window of 1000 by 700 the
      // corner lies at 460, 190.
      if (!c.ulozeno && start == 0) {
        const QSize obrazovka = Form1->screen()->geometry().size() - Form1->size();
        ocekavano = {obrazovka.width() / 2, obrazovka.height() / 2};
      }
      Form1->show();
      EXPECT_EQ(Bod(Form1->frameGeometry().topLeft()), Bod(ocekavano))
          << c.nazev << ", start " << start;
      // The position is checked before and after the first activation, because restoring the
      // settings there could still move the window.
      for (int i = 0; i < 20 && Form1->PrvniAktivace; ++i) QCoreApplication::processEvents();
      ASSERT_FALSE(Form1->PrvniAktivace);
      EXPECT_EQ(Bod(Form1->frameGeometry().topLeft()), Bod(ocekavano))
          << c.nazev << ", start " << start;
      // Closing the window saves the settings, so UlozNastaveni is not called here. The stored
      // edges have to equal the ones expected, or the next start would begin elsewhere.
      Form1->close();
      EXPECT_EQ(CtiRegistr(QStringLiteral("Form1"), QStringLiteral("X")), Cislo(ocekavano.x()))
          << c.nazev << ", start " << start;
      EXPECT_EQ(CtiRegistr(QStringLiteral("Form1"), QStringLiteral("Y")), Cislo(ocekavano.y()))
          << c.nazev << ", start " << start;
      ZrusOkna();
    }
  }
}

TEST_F(StavOken, AreaOpenAtTheCloseIsOpenAfterTheRestart) {
  Nainstaluj(QStringLiteral("110"));
  // Only the wish to reopen is stored. The name of the area is left to UlozNastaveni, so the
  // restart depends on the program having saved it.
  ZapisRegistr(QStringLiteral("Prostredi"), QStringLiteral("OtevreniOblasti"), QStringLiteral("1"));
  SpustAAktivuj();
  Form1->OtevriOblast(QStringLiteral("110"));
  ASSERT_NE(Form1->Oblast, nullptr);
  // A size set by hand shows that the window's own state comes back together with the area.
  Form1->resize(1000, 700);
  Form1->UlozNastaveni();
  ZrusOkna();

  SpustAAktivuj();
  ASSERT_NE(Form1->Oblast, nullptr);
  EXPECT_EQ(Form1->Oblast->Soubor, QStringLiteral("110"));
  EXPECT_EQ(Form1->size(), QSize(1000, 700));
  Form1->show();
  // The window has to be on the screen before it is grabbed, and the events are processed so that
  // its pending painting is done.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
  QApplication::processEvents();
  // The main window after a restart, for a person to view.
  Form1->grab().save(QDir::temp().filePath(QStringLiteral("hlavni.png")));
  Form1->hide();
}

}  // namespace

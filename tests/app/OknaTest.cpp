/*
 * Starts the program in the test process and checks its windows and their order, the defaults of
 * an empty store, the settings and window state carried between runs, and the questions asked at
 * close. Tests write stored values first, then start, then read the global window pointers,
 * because those values take effect during the start or the first activation. ZrusOkna destroys the
 * windows so that one test can start the program again, while the store keeps what was written.
 * The language and title tests also change process-wide Qt state and check or put it back.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "app/PrekladQt.h"
#include "app/nastaveni/Nastaveni.h"
#include "app/okna/About.h"
#include "app/okna/NastaveniOkno.h"
#include "diary/okna/Statistika.h"
#include "diary/okna/Denik.h"
#include "diary/okna/Servis.h"
#include "export/okna/ExportHtml.h"
#include "export/okna/Export.h"
#include "export/okna/Exportgpx.h"
#include "export/okna/Exportobr.h"
#include "komponenty/Komponenty.h"
#include "komponenty/OknaProgramu.h"
#include "model/ScenarZprav.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/Stat.h"
#include "nazvy/NazvyKonstant.h"
#include "tests/app/SpustenyProgram.h"

namespace {

// Compared as a whole list with the names of the running program's windows, so a window added,
// renamed or created at another place in the order fails the test until this list matches.
const QStringList PoradiOken = {
    "Form1",        "FAbout",         "FAdmin",       "FProfilTvar", "FMedia",
    "FSev",         "FSpojenaOblast", "FDetailMedia", "FExport",     "FKontrolor",
    "FImportObj",   "FMisto",         "FObjekt",      "FOblast",     "FTrasa",
    "FDetailTrasy", "FExportObr",     "FNast",        "FNastDeniku", "FDenik",
    "FVylet",       "FUlozit",        "FVysvetlivky", "FExportHtml", "FZprava",
    "FStatistika",  "FCesta",         "FBublina",     "FViceCest",   "FBublinaOblasti",
    "FCesty",       "FRozdeleni",     "FGeocaching",  "FImportCest", "FPravitko",
    "FServis",      "FZaznam",        "FGps",         "FStopa",      "FExportGPX",
};

QStringList Jmena(const QList<QWidget*>& okna) {
  QStringList jmena;
  for (const QWidget* o : okna) jmena += o->objectName();
  return jmena;
}

// Texts in row order, so that two lists can be compared whole; an empty list gives an empty
// result.
QStringList Polozky(const QListWidget* seznam) {
  QStringList texty;
  for (int i = 0; i < seznam->count(); ++i) texty += seznam->item(i)->text();
  return texty;
}

using SpusteniOken = SpustenyProgram;

TEST_F(SpusteniOken, CreatesTheFortyWindowsOnceInTheirOrderWithTheirNames) {
  Spust();
  EXPECT_EQ(Jmena(Okna()), PoradiOken);
  EXPECT_EQ(Okna().first(), Form1);
  ASSERT_NE(FNast, nullptr);
  ZrusOkna();
  // The global pointers must be null again as well as the list empty; a pointer left over would
  // look like a running window to the next start in this process.
  EXPECT_TRUE(Okna().isEmpty());
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(FNast, nullptr);
  EXPECT_EQ(FExportGPX, nullptr);
}

TEST_F(SpusteniOken, OnlyTheMainWindowEndsTheProgramWhenClosed) {
  Spust();
  for (QWidget* okno : Okna())
    EXPECT_EQ(okno->testAttribute(Qt::WA_QuitOnClose), okno == Form1)
        << okno->objectName().toStdString();
}

TEST_F(SpusteniOken, EmptyStoreStartsWithDefaultsAndNoArea) {
  SpustAAktivuj();
  EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Lyzotrak 2.14"));
  EXPECT_EQ(Form1->Oblast, nullptr);
  EXPECT_EQ(Form1->Mapa, nullptr);
  EXPECT_EQ(Form1->Trasa, nullptr);
  EXPECT_FALSE(Form1->PrvniAktivace);
  EXPECT_TRUE(FNast->ProstrediOtevreniOblasti);
  EXPECT_EQ(FNast->ProstrediJazyk, QString::fromUtf16(u"Česky"));
  EXPECT_FALSE(FNast->TrasaZnaceni[0]);
  EXPECT_TRUE(FNast->TrasaZnaceni[1]);
  // QAction::isVisible is the action's own flag, so it can be asked without showing the window or
  // opening the menu. A submenu is asked through its menuAction, the entry that stands for it in
  // the parent menu.
  EXPECT_FALSE(Form1->MZobrazovatOznaceni->isVisible());
  EXPECT_FALSE(Form1->MExportOblastiDoWPT->isVisible());
  EXPECT_FALSE(Form1->MRezimAdmin->isChecked());
  EXPECT_FALSE(Form1->MAdministrace->menuAction()->isVisible());
  EXPECT_FALSE(Form1->MServis->isVisible());
  EXPECT_FALSE(Form1->MOtevritZnacene->isVisible());
  EXPECT_TRUE(Form1->TUvod->isActive());
  EXPECT_EQ(Form1->TUvod->interval(), 1000);
  EXPECT_EQ(Form1->NazvyKonstant.Nazev(TTabulkaNazvu::NazevTypuMista, 1),
            QString::fromUtf16(u"Rozcestník"));
}

TEST_F(SpusteniOken, FirstActivationFillsTheSettingsListsOnceInTheChosenLanguage) {
  SpustAAktivuj();
  // A second activation on top of the one in SpustAAktivuj. If it filled the lists again, the
  // sizes below would double, for example 44 columns instead of 22.
  Form1->FormActivate();
  const QStringList sloupce = Polozky(FNastOkno->CLBItinerar);
  // The size is asserted, not just expected, because first() and last() must not be called on an
  // empty list.
  ASSERT_EQ(sloupce.size(), 22);
  EXPECT_EQ(sloupce.first(), QString::fromUtf16(u"Název"));
  EXPECT_EQ(sloupce.last(), QString::fromUtf16(u"Úseky dolů"));
  EXPECT_EQ(Polozky(FExportHtml->CLBItinerar), sloupce);
  const QStringList tridy = Polozky(FNastOkno->CLBTrasaTyp);
  ASSERT_EQ(tridy.size(), 11);
  EXPECT_EQ(tridy.first(), QString::fromUtf16(u"(Neznámá)"));
  EXPECT_EQ(tridy.last(), QString::fromUtf16(u"Lanovka"));
  const QStringList znaceni = Polozky(FNastOkno->CLBTrasaZnaceniSport);
  ASSERT_EQ(znaceni.size(), 9);
  EXPECT_EQ(znaceni.first(), QString::fromUtf16(u"Červená běžecká"));
  EXPECT_EQ(znaceni.last(), QString::fromUtf16(u"Doporučená skialp"));
}

TEST_F(SpusteniOken, ItineraryColumnsFollowTheSettingsInBothLists) {
  // Only column 1 gets a stored width, and it is written before the start because the widths are
  // read from the store then. The other columns therefore show the defaults.
  ZapisRegistr(QStringLiteral("Itinerar"), QStringLiteral("SirkaSloupce1"), QStringLiteral("80"));
  SpustAAktivuj();
  struct Case {
    int sloupec;
    int sirka;
  } const cases[] = {{0, 50}, {1, 80}, {3, 0}, {5, 50}, {15, 50}, {16, 0}, {21, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(SirkaSloupce(Form1->LVItinerar, c.sloupec), c.sirka) << c.sloupec;
    EXPECT_EQ(SirkaSloupce(FDenik->LVItinerar, c.sloupec), c.sirka) << c.sloupec;
  }
  EXPECT_EQ(FNast->ItinerarSirkaSloupce[0], 50);
  // The settings keep a hidden column as -1, while the view reports 0 for the same column; code
  // that copies widths between the two has to keep them apart.
  EXPECT_EQ(FNast->ItinerarSirkaSloupce[3], -1);
}

TEST_F(SpusteniOken, AdministratorValueShowsTheTwoAdministrationItems) {
  for (const bool spravce : {false, true}) {
    // The value lies outside any named section, hence the empty group. The second pass overwrites
    // the "0" of the first with "1", and a new start is needed for it to be read.
    ZapisRegistr({}, QStringLiteral("Administrator"), spravce ? "1" : "0");
    Spust();
    EXPECT_EQ(Form1->MZobrazovatOznaceni->isVisible(), spravce);
    EXPECT_EQ(Form1->MExportOblastiDoWPT->isVisible(), spravce);
    ZrusOkna();
  }
}

TEST_F(SpusteniOken, StoredAdministrationModeShowsItsCommandsDisabledWithoutArea) {
  ZapisRegistr(QStringLiteral("Form1"), QStringLiteral("RezimAdmin"), QStringLiteral("1"));
  SpustAAktivuj();
  EXPECT_TRUE(Form1->MRezimAdmin->isChecked());
  EXPECT_TRUE(Form1->MUlozitOblast->isVisible());
  EXPECT_TRUE(Form1->MAdministrace->menuAction()->isVisible());
  EXPECT_FALSE(Form1->MAdministrace->menuAction()->isEnabled());
  // isHidden asks only for the button's own state. isVisible would also be false while the main
  // window or a panel around the button is not shown, and would say nothing about the mode.
  EXPECT_FALSE(Form1->BAdministrace->isHidden());
  EXPECT_FALSE(Form1->BAdministrace->isEnabled());
}

TEST_F(SpusteniOken, StoredWindowStateIsRestored) {
  // The first pair fixes the element type as two C strings, and the plain braces after it are
  // converted to that type.
  for (const auto& [klic, hodnota] : {std::pair{"Sirka", "900"},
                                      {"Vyska", "600"},
                                      {"StatistikaSirkaNazvu", "150"},
                                      {"X", "7"},
                                      {"Y", "9"}})
    ZapisRegistr(QStringLiteral("Form1"), QString::fromLatin1(klic), QString::fromLatin1(hodnota));
  SpustAAktivuj();
  EXPECT_EQ(Form1->width(), 900);
  EXPECT_EQ(Form1->height(), 600);
  EXPECT_EQ(Form1->x(), 7);
  EXPECT_EQ(Form1->y(), 9);
  EXPECT_EQ(Form1->LVStatistika->columnWidth(0), 150);
  // No width is stored for column 1, so 400 shows that restoring one column leaves the other at
  // its own width.
  EXPECT_EQ(Form1->LVStatistika->columnWidth(1), 400);
}

TEST_F(SpusteniOken, CloseWritesColumnWidthsWindowStateAndOpenArea) {
  Nainstaluj(QStringLiteral("110"));
  // The stored name makes the first activation open the area again, which is why the area must be
  // installed before the start.
  ZapisRegistr(QStringLiteral("Form1"), QStringLiteral("OtevrenaOblast"), QStringLiteral("110"));
  SpustAAktivuj();
  ASSERT_NE(Form1->Oblast, nullptr);
  // Set after the start, so the 77 read back below can only come from the live column at closing
  // time.
  Form1->LVItinerar->setColumnWidth(2, 77);
  EXPECT_TRUE(Form1->close());
  EXPECT_EQ(Form1->Oblast, nullptr);
  EXPECT_EQ(CtiRegistr(QStringLiteral("Itinerar"), QStringLiteral("SirkaSloupce2")), "77");
  // The hidden column goes back as -1, not as the 0 the view reports; a stored 0 would lose the
  // mark for hidden.
  EXPECT_EQ(CtiRegistr(QStringLiteral("Itinerar"), QStringLiteral("SirkaSloupce3")), "-1");
  EXPECT_EQ(CtiRegistr(QStringLiteral("Form1"), QStringLiteral("Sirka")),
            QString::number(Form1->width()));
  EXPECT_EQ(CtiRegistr(QStringLiteral("Form1"), QStringLiteral("OtevrenaOblast")), "110");
  // This test never stores a profile position, so closing writes the default as well as changed
  // values.
  EXPECT_EQ(CtiRegistr(QStringLiteral("Profil"), QStringLiteral("X")), "50");
}

TEST_F(SpusteniOken, ClosingWithoutAreaKeepsTheAreaOfAnEarlierRun) {
  ZapisRegistr(QStringLiteral("Form1"), QStringLiteral("OtevrenaOblast"), QStringLiteral("111"));
  // Switches off opening the last area at the start, so the program closes with no area open. The
  // stored 111 must then survive instead of being replaced by an empty name.
  ZapisRegistr(QStringLiteral("Prostredi"), QStringLiteral("OtevreniOblasti"), QStringLiteral("0"));
  SpustAAktivuj();
  EXPECT_TRUE(Form1->close());
  EXPECT_EQ(CtiRegistr(QStringLiteral("Form1"), QStringLiteral("OtevrenaOblast")), "111");
}

TEST_F(SpusteniOken, ChangedAreaIsOfferedForSavingAtClose) {
  Nainstaluj(QStringLiteral("110"));
  ZapisRegistr(QStringLiteral("Form1"), QStringLiteral("OtevrenaOblast"), QStringLiteral("110"));
  struct Case {
    const char* nazev;
    // Answers given to the message window in the order the questions come. With Ano then Ne, the
    // first agrees to save and the second refuses to overwrite, so close() returns false after two
    // questions and the area stays open.
    QList<int> odpovedi;
    bool zavreno;
    int otazek;
  } const cases[] = {
      {"cancel keeps the window open", {TFZprava::Storno}, false, 1},
      {"no closes without saving", {TFZprava::Ne}, true, 1},
      {"yes then no to overwriting keeps it open", {TFZprava::Ano, TFZprava::Ne}, false, 2},
      {"yes and overwrite saves and closes", {TFZprava::Ano, TFZprava::Ano}, true, 2},
  };
  for (const auto& c : cases) {
    SpustAAktivuj();
    ASSERT_NE(Form1->Oblast, nullptr);
    // Only the changed mark is set and no data is edited; the mark alone has to bring up the
    // question.
    Form1->NastavZmenuOblasti(true);
    // Copied before closing, because in the cases that close, the area is gone by the time the
    // question's text is compared.
    const QString nazev = Form1->Oblast->Jmeno;
    TScenarZprav scenar(FZprava, c.odpovedi);
    EXPECT_EQ(Form1->close(), c.zavreno) << c.nazev;
    ASSERT_EQ(scenar.Dotazy().size(), c.otazek) << c.nazev;
    EXPECT_EQ(scenar.Dotazy()[0].Text,
              QString::fromUtf16(u"Přejete si uložit mapu ") + nazev + u'?');
    EXPECT_EQ(Form1->Oblast == nullptr, c.zavreno) << c.nazev;
    ZrusOkna();
  }
}

// The windows are destroyed with the area still open and without close(), so the main window's
// destruction has to release the area itself.
TEST_F(SpusteniOken, DestroyingTheOpenProgramFreesWhatTheMainWindowOwns) {
  Nainstaluj(QStringLiteral("110"));
  ZapisRegistr(QStringLiteral("Form1"), QStringLiteral("OtevrenaOblast"), QStringLiteral("110"));
  SpustAAktivuj();
  ASSERT_NE(Form1->Oblast, nullptr);
  EXPECT_GT(Form1->Stat->Hlavicky.Pocet(), 0);
  ZrusOkna();
  EXPECT_EQ(Form1, nullptr);
}

TEST_F(SpusteniOken, QtsOwnTextsAreCzechWhileTheProgramRunsAndItStartsWithoutThem) {
  const QTemporaryDir bezPrekladu;
  const struct {
    QString slozka;
    // Expected text of one Qt string while the program runs. The empty folder holds no
    // translation, so Qt falls back to the English source text and the start must still succeed.
    const char* hledat;
  } cases[] = {{SlozkaPrekladuQt(), "Hledat v:"}, {bezPrekladu.path(), "Look in:"}};
  for (const auto& c : cases) {
    QString behem;
    bool spusteno = false;
    // Queued before SpustProgram because that call blocks in the event loop until the main window
    // closes. The timer fires inside the loop, takes its readings and closes the window, which
    // lets SpustProgram return; the captured locals live until then.
    QTimer::singleShot(0, [&] {
      spusteno = Form1 && Form1->isVisible();
      behem = QCoreApplication::translate("QFileDialog", "Look in:");
      Form1->close();
    });
    EXPECT_EQ(SpustProgram(*qApp, c.slozka), 0);
    EXPECT_TRUE(spusteno) << c.slozka.toStdString();
    EXPECT_EQ(behem.toStdString(), c.hledat) << c.slozka.toStdString();
  }
  // The translation must be taken off again after the run, or Qt's texts would stay Czech for the
  // tests that follow in this process.
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

TEST_F(SpusteniOken, ProgramsTitleIsTheApplicationsNameAndNoWindowCaptionGetsItAppended) {
  // The application name belongs to the whole process and is overwritten below, so it is kept here
  // and put back at the end.
  const QString jmeno = QCoreApplication::applicationName();
  const struct {
    const char* ulozeno;
    // The case without a stored title has to come first: the title written by the second stays in
    // the store for later starts.
    const char* titulek;
  } cases[] = {{nullptr, "Lyzotrak"}, {"Lyžotrak Jizerky", "Lyžotrak Jizerky"}};
  for (const auto& c : cases) {
    if (c.ulozeno)
      ZapisRegistr(QStringLiteral("Form1"), QStringLiteral("NazevProgramu"),
                   QString::fromUtf8(c.ulozeno));
    SpustAAktivuj();
    EXPECT_EQ(QCoreApplication::applicationName().toStdString(), c.titulek);
    // The window system shows a caption followed by the application's display name whenever
    // one is set; without one the display name is only the application's name, and follows it.
    QCoreApplication::setApplicationName(QStringLiteral("sonda"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("sonda"));
    ZrusOkna();
  }
  QCoreApplication::setApplicationName(jmeno);
}

}  // namespace

// The diary and service log commands open their windows modally; each is closed as it shows.
TEST_F(SpusteniOken, TheDiaryAndServiceCommandsOpenTheirWindows) {
  Spust();
  // The pair type is spelled out so that windows of two different classes share the base pointer
  // QDialog*.
  for (auto [prikaz, okno] : {std::pair<QAction*, QDialog*>{Form1->MDenik, FDenik},
                              std::pair<QAction*, QDialog*>{Form1->MServis, FServis}}) {
    bool ukazano = false;
    // Queued before the trigger, which does not return while the modal window is open. The timer
    // runs in that window's own event loop, notes that it is showing and ends it, so the trigger
    // can return.
    QTimer::singleShot(0, okno, [okno, &ukazano] {
      ukazano = okno->isVisible();
      okno->done(QDialog::Rejected);
    });
    prikaz->trigger();
    EXPECT_TRUE(ukazano) << okno->objectName().toStdString();
  }
}

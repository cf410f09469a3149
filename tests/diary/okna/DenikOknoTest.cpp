/*
 * Drives the diary window through its commands, keys, timer and wheel, and checks the list, the
 * detail strip, the files on disk and the messages shown. A test writes a diary, lines up the
 * answers to the expected questions in a TScenarZprav and passes its steps to Zobraz, which runs
 * them in the open window. Steps for a nested dialog have to be registered before the command that
 * opens it. Where a test runs several cases, it mostly replaces the window after each, so that
 * unsaved trips and a cached area do not carry over.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "komponenty/Komponenty.h"
#include "komponenty/PlochaObrazu.h"
#include "model/ScenarZprav.h"
#include "tests/diary/okna/DenikOkno.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The trip dialog confirmed with its file binding, or with no binding.
void PotvrdVylet(const char* jmeno, bool bezVazby = true) {
  // Only registers the steps, which run when the trip dialog appears, so this is called before the
  // command that opens it. The lambda copies its values because the function has returned by then.
  AzSeUkaze(*FVylet, [=] {
    if (bezVazby) FVylet->RBTrasaNe->setChecked(true);
    FVylet->ENazev->setText(U(jmeno));
    FVylet->BOK->click();
  });
}

}  // namespace

TEST_F(OknoDeniku, OpeningWithAnEmptyDiaryAndAFileNameReadsTheFile) {
  // The window's own diary is still empty at this point and only the name is set. Opening then
  // reads the five trips from the file.
  UlozDenik();
  okno->NastavVyskuPanelu(140);
  Zobraz([&] {
    EXPECT_EQ(okno->PDolni->height(), 140);
    EXPECT_GT(okno->LVVylety->height(), 100);
    EXPECT_EQ(okno->LVVylety->topLevelItemCount(), 5);
    EXPECT_EQ(okno->windowTitle(), U("Deník - d.dnk"));
    EXPECT_TRUE(okno->MExport->isEnabled());
    EXPECT_FALSE(okno->MUlozit->isEnabled());
    // No row is selected after opening, so there is nothing to edit.
    EXPECT_FALSE(okno->BUpravit->isEnabled());
    EXPECT_EQ(okno->LVVylety->columnCount(), 7);
    EXPECT_FALSE(okno->BStatistika->isVisible());
  });
  TScenarZprav zpravy(FZprava);
  Zobraz([&] {
    okno->MNovyClick();
    EXPECT_EQ(okno->windowTitle(), U("Deník"));
    EXPECT_FALSE(okno->MExport->isEnabled());
  });
  // New left no file name and no trips: nothing to read again.
  Zobraz([&] { EXPECT_EQ(okno->LVVylety->topLevelItemCount(), 0); });
  EXPECT_TRUE(zpravy.Dotazy().isEmpty());
}

TEST_F(OknoDeniku, TheUnsavedChangesQuestionGoesOnOrStopsByTheAnswer) {
  struct Case {
    const char* nazev;
    bool pojmenovany;
    QList<int> odpovedi;
    bool zavreno;
    bool zapsano;
  } cases[] = {
      {"named, Ano writes the file", true, {TFZprava::Ano}, true, true},
      {"named, Ne keeps the file", true, {TFZprava::Ne}, true, false},
      {"named, Storno stays open", true, {TFZprava::Storno}, false, false},
      {"unnamed, Ano with Save as cancelled stays open", false, {TFZprava::Ano}, false, false},
      {"unnamed, Ne closes", false, {TFZprava::Ne}, true, false},
  };
  for (const Case& c : cases) {
    if (c.pojmenovany) UlozDenik();
    else okno->NazevDeniku.clear();
    // An empty name stands for a cancelled file dialog. It matters only in the unnamed case
    // answered with Ano, where saving has to ask for a name.
    okno->DialogSouboru = [](bool) { return QString(); };
    TScenarZprav zpravy(FZprava, c.odpovedi);
    bool zavreno = false, ulozitPovoleno = true;
    Zobraz([&] {
      PotvrdVylet("Novy");
      okno->PridejVylet();
      ulozitPovoleno = okno->MUlozit->isEnabled();
      okno->MZavrit->trigger();
      zavreno = !okno->isVisible();
    });
    // Save is offered only for a diary with a file name, even though both kinds have an unsaved
    // trip here.
    EXPECT_EQ(ulozitPovoleno, c.pojmenovany) << c.nazev;
    EXPECT_EQ(zavreno, c.zavreno) << c.nazev;
    EXPECT_EQ(zpravy.Dotazy().size(), 1) << c.nazev;
    if (c.pojmenovany) {
      // Denik() gives the bytes written at the start, so equality means the file was left alone.
      // Only the answer Ano may make them differ.
      EXPECT_EQ(TSlozkaDeniku::Obsah(QStringLiteral("d.dnk")) == Denik(), !c.zapsano) << c.nazev;
    }
    okno = std::make_unique<TFDenik>();
  }
}

TEST_F(OknoDeniku, ChangesDeclinedAtClosingAreReadAgainFromTheFile) {
  UlozDenik();
  TScenarZprav zpravy(FZprava, {TFZprava::Ne});
  Zobraz([&] {
    PotvrdVylet("Novy");
    okno->PridejVylet();
    EXPECT_EQ(okno->LVVylety->topLevelItemCount(), 6);
    okno->MZavrit->trigger();
  });
  // This is the same window object opened again. The sixth trip must be gone, which shows that the
  // declined change was dropped and the five trips were read from disk.
  Zobraz([&] {
    EXPECT_EQ(okno->LVVylety->topLevelItemCount(), 5);
    EXPECT_FALSE(okno->MUlozit->isEnabled());
  });
}

TEST_F(OknoDeniku, OpenAndSaveAsAddTheExtensionUnlessTheNameEndsInIt) {
  struct Case {
    const char* zvoleno;
    const char* soubor;
  } cases[] = {
      {"hory", "hory.dnk"},
      {"HORY.DNK", "HORY.DNK"},
      {"slozka.dnk/hory", "slozka.dnk/hory.dnk"},
  };
  QDir(SlozkaDeniku()).mkdir(QStringLiteral("slozka.dnk"));
  for (const Case& c : cases) {
    const QString zvoleno = SlozkaDeniku() + U(c.zvoleno);
    okno->DialogSouboru = [&](bool) { return zvoleno; };
    Zobraz([&] {
      okno->MOtevritClick();
      EXPECT_EQ(okno->NazevDeniku, SlozkaDeniku() + U(c.soubor));
      // The chosen file does not exist yet, so opening it gives an empty diary that keeps the
      // completed name.
      EXPECT_EQ(okno->LVVylety->topLevelItemCount(), 0);
      PotvrdVylet("Novy");
      okno->PridejVylet();
      // Save as asks the same replaced dialog, gets the name without the extension again and has
      // to complete it in the same way.
      EXPECT_TRUE(okno->UlozJako());
      EXPECT_TRUE(QFile::exists(SlozkaDeniku() + U(c.soubor))) << c.soubor;
      EXPECT_FALSE(okno->MUlozit->isEnabled());
    });
  }
}

TEST_F(OknoDeniku, KeysAddEditAndRemoveOnlyWhatTheyMay) {
  UlozDenik();
  TScenarZprav zpravy(FZprava, {TFZprava::Ano});
  Zobraz([&] {
    // With no current row and no selection, Return and Delete must do nothing. A question raised
    // by Delete here would also use up the single answer prepared above.
    okno->LVVylety->setCurrentItem(nullptr);
    okno->LVVylety->clearSelection();
    Stiskni(okno->LVVylety, Qt::Key_Return);
    Stiskni(okno->LVVylety, Qt::Key_Delete);
    EXPECT_EQ(okno->LVVylety->topLevelItemCount(), 5);
    PotvrdVylet("Vlozeny");
    Stiskni(okno->LVVylety, Qt::Key_Insert);
    EXPECT_EQ(okno->LVVylety->topLevelItemCount(), 6);
    // The new trip is not selected on insertion, so it has to be picked by name before it can be
    // deleted.
    EXPECT_TRUE(okno->LVVylety->selectedItems().isEmpty());
    Vyber("Vlozeny");
    EXPECT_TRUE(okno->MSmazat->isEnabled());
    Stiskni(okno->LVVylety, Qt::Key_Delete);
    EXPECT_EQ(okno->LVVylety->topLevelItemCount(), 5);
    EXPECT_EQ(okno->Denik().Pocet(), 5);
    EXPECT_FALSE(okno->MSmazat->isEnabled());
    // Saving leaves no change to ask about at closing, so the one message counted below is the
    // question about the deletion.
    okno->MUlozitClick();
  });
  EXPECT_EQ(zpravy.Dotazy().size(), 1);
}

TEST_F(OknoDeniku, ColumnClicksSortByDayAndNameAndAStoredColumnOutsideSortsByDay) {
  UlozDenik();
  // The list has seven columns, so 12 lies outside and the order falls back to the day: 1
  // February, 2, 5 and 9 March, 1 April.
  okno->RazeniVyletu = {12, true};
  Zobraz([&] {
    EXPECT_EQ(Nazvy(), (QStringList{U("Soubor"), U("Dalsi"), U("Okruh"), U("Jezero"), U("Nikam")}));
    okno->RazeniVyletu = {1, true};
    okno->Serad();
    // The sort is on the name before this, so the first click on the day column sorts upwards and
    // puts February first. The second click on the same column reverses it and April leads.
    okno->LVVyletyColumnClick(0);
    EXPECT_EQ(Nazvy().first(), U("Soubor"));
    okno->LVVyletyColumnClick(0);
    EXPECT_EQ(Nazvy().first(), U("Nikam"));
    okno->LVVyletyColumnClick(1);
    EXPECT_EQ(Nazvy(), (QStringList{U("Dalsi"), U("Jezero"), U("Nikam"), U("Okruh"), U("Soubor")}));
  });
}

TEST_F(OknoDeniku, AHiddenColumnComesBackFiftyWide) {
  Zobraz([&] {
    for (const bool zobrazit : {false, true}) {
      // MNastaveniClick opens the settings dialog, so the steps that tick the column and confirm
      // are registered first.
      AzSeUkaze(*FNastDeniku, [&] {
        FNastDeniku->CLBSloupce->item(2)->setCheckState(zobrazit ? Qt::Checked : Qt::Unchecked);
        FNastDeniku->BOK->click();
      });
      okno->MNastaveniClick();
      // Hiding sets the width to 0 and the earlier width is not remembered, so a column shown
      // again gets 50. Column 1, which is not touched, stays at 130.
      EXPECT_EQ(SirkaSloupce(okno->LVVylety, 2), zobrazit ? 50 : 0);
    }
    EXPECT_EQ(SirkaSloupce(okno->LVVylety, 1), 130);
  });
  EXPECT_EQ(FNastDeniku->CLBSloupce->count(), 7);
}

TEST_F(OknoDeniku, TheDetailStripShowsTheTripsTexts) {
  struct Case {
    qint32 pocasi, vitr;
    // Times are fractions of a day: (8 * 60 + 5) / 1440 is 485 minutes of 1440, shown as 8:05.
    // When both times are 0 the strip shows the date alone, but one time set is enough to show
    // both, the other as 0:00.
    double od, doCas;
    const char* datum;
    const char* pocasiText;
  } cases[] = {
      {0, 2, 0, 0, "5.3.2008", "Vánek"},
      {0, 0, 0, 0, "5.3.2008", ""},
      {2, 1, 0, 0, "5.3.2008", "Polojasno, Bezvětří"},
      {0, 0, (8 * 60 + 5) / 1440.0, 0, "5.3.2008, 8:05 - 0:00", ""},
  };
  for (const Case& c : cases) {
    TDenik d;
    TVylet* v = Vylet("Trip", QDate(2008, 3, 5), -1, -1);
    v->Pocasi = c.pocasi;
    v->Vitr = c.vitr;
    v->Od = c.od;
    v->Do = c.doCas;
    d.Pridej(v);
    TSlozkaDeniku::Zapis(QStringLiteral("d.dnk"), d.Obsah());
    okno->NazevDeniku = SlozkaDeniku() + QStringLiteral("d.dnk");
    Zobraz([&] {
      Vyber("Trip");
      EXPECT_EQ(okno->LDatum->text(), U(c.datum));
      EXPECT_EQ(okno->LPocasi->text(), U(c.pocasiText));
      // The caption of the weather is visible only when there is a text beside it. The first
      // character is zero exactly when the expected text is empty.
      EXPECT_EQ(okno->LPocasi2->isVisible(), *c.pocasiText != 0);
      EXPECT_FALSE(okno->LPopis->isVisible());
      EXPECT_GT(okno->LDatum2->x(), okno->LNazev->x());
    });
    okno = std::make_unique<TFDenik>();
  }
}

TEST_F(OknoDeniku, ATripsRouteShowsAfterTheSelectionRestsAndAnAreaIsReadOncePerMap) {
  UlozDenik();
  TScenarZprav zpravy(FZprava);
  Zobraz([&] {
    Vyber("Okruh");
    EXPECT_TRUE(okno->Timer->isActive());
    // The timer's handler is called directly, so the test does not wait for the interval to pass.
    okno->TimerTimer();
    ASSERT_NE(okno->ZobrazenaTrasa, nullptr);
    EXPECT_EQ(okno->ZobrazenaTrasa->Id, idTrasy);
    EXPECT_GT(okno->LVItinerar->topLevelItemCount(), 0);
    EXPECT_GT(okno->LVStatistika->topLevelItemCount(), 0);
    // The map stays read: its stored routes gone, the next trip of the map still shows.
    QFile::rename(SlozkaOblasti() + QStringLiteral("110.lzk"), SlozkaOblasti() + QStringLiteral("110.x"));
    Vyber("Dalsi");
    okno->TimerTimer();
    ASSERT_NE(okno->ZobrazenaTrasa, nullptr);
    EXPECT_EQ(okno->ZobrazenaTrasa->Id, idDalsiTrasy);
    // A trip of another map makes the window read area 111 in place of area 110, which sets up the
    // check that follows.
    Vyber("Jezero");
    okno->TimerTimer();
    ASSERT_NE(okno->ZobrazenaTrasa, nullptr);
    EXPECT_EQ(okno->OblastTrasy()->Id, 111);
    // Back on the first map, it is read again.
    Vyber("Okruh");
    okno->TimerTimer();
    // Area 110 is read anew while its route file is still renamed, so the route is not found. This
    // is the source of the only message expected at the end.
    EXPECT_EQ(okno->ZobrazenaTrasa, nullptr);
    QFile::rename(SlozkaOblasti() + QStringLiteral("110.x"), SlozkaOblasti() + QStringLiteral("110.lzk"));
    Vyber("Soubor");
    okno->TimerTimer();
    ASSERT_NE(okno->ZobrazenaTrasa, nullptr);
    // A trip bound to a route file belongs to no installed map, so the area shown with it has the
    // id -1, although the file was saved from area 110.
    EXPECT_EQ(okno->OblastTrasy()->Id, -1);
    // A trip bound to nothing shows nothing and says nothing.
    Vyber("Nikam");
    okno->TimerTimer();
    EXPECT_EQ(okno->ZobrazenaTrasa, nullptr);
  });
  ASSERT_EQ(zpravy.Dotazy().size(), 1);
  EXPECT_EQ(zpravy.Dotazy()[0].Text, okno->Texty.TrasaOdstranena);
}

TEST_F(OknoDeniku, NewAndOpenForgetTheSelectedTripsDetailRouteAndCommands) {
  struct Case {
    const char* nazev;
    // The window is a parameter and not captured, because okno is replaced after each round.
    std::function<void(TFDenik&)> prikaz;
  } cases[] = {
      {"New", [](TFDenik& o) { o.MNovyClick(); }},
      {"Open of another diary",
       [](TFDenik& o) {
         o.DialogSouboru = [](bool) { return SlozkaDeniku() + QStringLiteral("jiny"); };
         o.MOtevritClick();
       }},
      {"Open of the same diary",
       [](TFDenik& o) {
         o.DialogSouboru = [](bool) { return SlozkaDeniku() + QStringLiteral("d.dnk"); };
         o.MOtevritClick();
       }},
  };
  // The selected trip's route shown, or still to be loaded when the command comes.
  for (const Case& c : cases)
    for (const bool cekajici : {false, true}) {
      UlozDenik();
      TScenarZprav zpravy(FZprava);
      Zobraz([&] {
        Vyber("Okruh");
        okno->TimerTimer();
        ASSERT_GT(okno->LVStatistika->topLevelItemCount(), 0) << c.nazev;
        // Selecting another trip without calling the handler leaves its route waiting, while the
        // route of Okruh is still on display. The command then has to clear both.
        if (cekajici) Vyber("Dalsi");
        ASSERT_TRUE(okno->LNazev->isVisible()) << c.nazev;
        c.prikaz(*okno);
        for (QLabel* l : okno->findChildren<QLabel*>())
          EXPECT_FALSE(l->isVisible()) << c.nazev << " " << l->objectName().toStdString();
        for (QAction* a : {okno->MUpravit, okno->MSmazat}) EXPECT_FALSE(a->isEnabled()) << c.nazev;
        for (QToolButton* b : {okno->BUpravit, okno->BSmazat})
          EXPECT_FALSE(b->isEnabled()) << c.nazev;
        EXPECT_EQ(okno->LVItinerar->topLevelItemCount(), 0) << c.nazev;
        EXPECT_EQ(okno->LVStatistika->topLevelItemCount(), 0) << c.nazev;
        // A timer left running would load the route of a trip that is no longer in the diary
        // shown.
        EXPECT_FALSE(okno->Timer->isActive()) << c.nazev;
        EXPECT_TRUE(okno->LVVylety->selectedItems().isEmpty()) << c.nazev;
      });
      EXPECT_TRUE(zpravy.Dotazy().isEmpty()) << c.nazev;
      okno = std::make_unique<TFDenik>();
    }
}

TEST_F(OknoDeniku, AMapThatIsNotInstalledIsReportedOnce) {
  TDenik d;
  // No files of an area 999 were copied to the test's folder, so the trip's map cannot be found.
  d.Pridej(Vylet("Ztracena", QDate(2008, 3, 5), 999, 1));
  TSlozkaDeniku::Zapis(QStringLiteral("d.dnk"), d.Obsah());
  okno->NazevDeniku = SlozkaDeniku() + QStringLiteral("d.dnk");
  TScenarZprav zpravy(FZprava);
  Zobraz([&] {
    Vyber("Ztracena");
    okno->TimerTimer();
    EXPECT_EQ(okno->ZobrazenaTrasa, nullptr);
  });
  ASSERT_EQ(zpravy.Dotazy().size(), 1);
  EXPECT_EQ(zpravy.Dotazy()[0].Text, okno->Texty.OblastOdstranena);
}

TEST_F(OknoDeniku, TheWheelZoomsTheProfileWithinItsLimits) {
  UlozDenik();
  Zobraz([&] {
    Vyber("Okruh");
    okno->TimerTimer();
    ASSERT_NE(okno->ZobrazenaTrasa, nullptr);
    EXPECT_FALSE(okno->FormMouseWheel(-120));  // the pointer is not over the profile
    okno->UkazatelNadProfilem = true;
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(okno->FormMouseWheel(-120));
    // Each step multiplies the scale by 1.3, so six of them give 0.02 * 4.8268, about 0.0965.
    EXPECT_NEAR(kmNaPixel, 0.0965, 0.00005);
    for (int i = 0; i < 20; ++i) okno->FormMouseWheel(-120);
    EXPECT_LE(kmNaPixel, 1);
    // Eight more steps lead to about 0.787 and a ninth would give 1.024, above the limit of 1. The
    // scale must therefore end within one step of the limit, however many turns follow.
    EXPECT_GT(kmNaPixel * 1.3, 1);
    for (int i = 0; i < 40; ++i) okno->FormMouseWheel(120);
    EXPECT_GE(kmNaPixel, 0.01);
    // The lower limit is 0.01. From 0.02 two steps down give about 0.0118 and a third would give
    // 0.0091, so the last allowed value is less than one step above the limit.
    EXPECT_LT(kmNaPixel / 1.3, 0.01);
    EXPECT_FALSE(okno->FormMouseWheel(0));
    // Set here for the next opening, since Zobraz hands the settings to the window each time.
    nastaveni.Osy.AutoX = true;
  });
  // With AutoX the wheel does nothing.
  Zobraz([&] {
    Vyber("Okruh");
    okno->TimerTimer();
    okno->UkazatelNadProfilem = true;
    const double pred = kmNaPixel;
    EXPECT_FALSE(okno->FormMouseWheel(-120));
    EXPECT_EQ(kmNaPixel, pred);
  });
}

TEST_F(OknoDeniku, ADiaryNotReadWholeIsShownWithItsMessageAndNeverWrittenOver) {
  struct Case {
    const char* nazev;
    // The appended bytes have an explicit length because they begin with a zero byte, which would
    // otherwise end the string. The literals are split because a digit or a letter from a to f
    // right after a hex escape would become part of it.
    QByteArray obsah;
    bool adresar;
  } cases[] = {
      {"read in part", Denik() + QByteArray("\x00" "5.3.2008\x02\x01Use", 15), false},
      {"a bad number", Denik() + QByteArray("\x00" "5.3.2008\x02\x02" "abc\x01", 15), false},
      {"unreadable", QByteArray(), true},
  };
  for (const Case& c : cases) {
    const QString soubor = SlozkaDeniku() + QStringLiteral("castecny.dnk");
    // The name may be left from the previous case as a file or as an empty folder, so both
    // removals are tried before it is set up again.
    QFile::remove(soubor);
    QFile::remove(SlozkaDeniku() + QStringLiteral("opraveny.dnk"));
    QDir(SlozkaDeniku()).rmdir(QStringLiteral("castecny.dnk"));
    if (c.adresar) QDir(SlozkaDeniku()).mkdir(QStringLiteral("castecny.dnk"));
    else TSlozkaDeniku::Zapis(QStringLiteral("castecny.dnk"), c.obsah);
    okno->NazevDeniku = soubor;
    // The first two answers belong to the two messages checked below, the one about reading and
    // the one about the refused save.
    TScenarZprav zpravy(FZprava, {0, 0, TFZprava::Ne});
    okno->DialogSouboru = [&](bool) { return SlozkaDeniku() + QStringLiteral("opraveny"); };
    Zobraz([&] {
      PotvrdVylet("Novy");
      okno->PridejVylet();
      // Save must refuse to replace the file, since the diary in the window lacks what could not
      // be read. The change stays unsaved, so the command stays enabled and Save as under another
      // name still works.
      okno->MUlozitClick();
      EXPECT_TRUE(okno->MUlozit->isEnabled()) << c.nazev;
      EXPECT_TRUE(okno->UlozJako()) << c.nazev;
    });
    ASSERT_GE(zpravy.Dotazy().size(), 2) << c.nazev;
    EXPECT_TRUE(zpravy.Dotazy()[0].Text.contains(QStringLiteral("castecny.dnk"))) << c.nazev;
    EXPECT_TRUE(zpravy.Dotazy()[1].Text.contains(U("nepřepíše"))) << c.nazev;
    if (!c.adresar) {
      // The damaged file must keep its bytes exactly. The folder case has no contents to compare.
      EXPECT_EQ(TSlozkaDeniku::Obsah(QStringLiteral("castecny.dnk")), c.obsah);
    }
    EXPECT_TRUE(QFile::exists(SlozkaDeniku() + QStringLiteral("opraveny.dnk"))) << c.nazev;
    okno = std::make_unique<TFDenik>();
  }
}

TEST_F(OknoDeniku, AFailedSaveIsShownAndLeavesTheNameTheCaptionAndSaveAsTheyWere) {
  UlozDenik();
  // The four answers follow the order of the messages: the failed Save as, the failed Save, the
  // question at closing answered with Ano, and the save that fails again after it.
  TScenarZprav zpravy(FZprava, {0, 0, TFZprava::Ano, 0});
  okno->DialogSouboru = [](bool) { return SlozkaDeniku() + QStringLiteral("adresar.dnk"); };
  // A folder already holding the target name makes the write fail.
  QDir(SlozkaDeniku()).mkdir(QStringLiteral("adresar.dnk"));
  bool zavreno = true;
  Zobraz([&] {
    PotvrdVylet("Novy");
    okno->PridejVylet();
    EXPECT_FALSE(okno->UlozJako());
    // The name may change only after a successful write. Otherwise a later Save would go to a file
    // that was never created.
    EXPECT_EQ(okno->NazevDeniku, SlozkaDeniku() + QStringLiteral("d.dnk"));
    EXPECT_EQ(okno->windowTitle(), U("Deník - d.dnk"));
    EXPECT_EQ(TSlozkaDeniku::Obsah(QStringLiteral("d.dnk")), Denik());
    // The diary's own file replaced by a folder.
    QFile::remove(SlozkaDeniku() + QStringLiteral("d.dnk"));
    QDir(SlozkaDeniku()).mkdir(QStringLiteral("d.dnk"));
    okno->MUlozitClick();
    EXPECT_TRUE(okno->MUlozit->isEnabled());
    okno->MZavrit->trigger();
    zavreno = !okno->isVisible();
  });
  // Ano at closing leads to another failed save, so the window has to stay open and keep the
  // unsaved trip.
  EXPECT_FALSE(zavreno);
  EXPECT_EQ(zpravy.Dotazy().size(), 4);
}

TEST_F(OknoDeniku, WindowsDrawTheirControls) {
  UlozDenik();
  QList<QImage> obrazy;
  Zobraz([&] {
    Vyber("Okruh");
    okno->TimerTimer();
    // Kept before the tabs are switched, to compare the picture when the profile comes back.
    const QImage profil = okno->IProfil->Bitmapa();
    for (int zalozka = 0; zalozka < 3; ++zalozka) {
      okno->TSTrasa->setCurrentIndex(zalozka);
      // The tabs share one place: 0 is the profile, 1 the itinerary and 2 the statistics, and only
      // the chosen one may be visible.
      EXPECT_EQ(okno->SBProfil->isVisible(), zalozka == 0);
      EXPECT_EQ(okno->LVItinerar->isVisible(), zalozka == 1);
      EXPECT_EQ(okno->LVStatistika->isVisible(), zalozka == 2);
      obrazy += okno->grab().toImage();
    }
    // Back on the profile, the same image, not drawn again.
    okno->TSTrasa->setCurrentIndex(0);
    EXPECT_EQ(okno->IProfil->Bitmapa(), profil);
    EXPECT_TRUE(okno->IProfil->isVisible());
    // The settings dialog gives the fourth picture and is grabbed from inside its own opening, so
    // this is registered before the click.
    AzSeUkaze(*FNastDeniku, [&] { obrazy += FNastDeniku->grab().toImage(); });
    okno->MNastaveniClick();
  });
  // Three tabs and one dialog make four pictures. The check stops the test before the loop below
  // indexes a shorter list.
  ASSERT_EQ(obrazy.size(), 4);
  const char* jmena[] = {"denik_profil", "denik_itinerar", "denik_statistika", "nastdeniku"};
  // The pictures go to the system's temporary folder under fixed names, so a later run writes over
  // them.
  for (int i = 0; i < 4; ++i)
    obrazy[i].save(QDir::tempPath() + QStringLiteral("/%1.png").arg(QString::fromLatin1(jmena[i])));
}

/*
 * Opens, joins, saves and closes areas in the running main window and checks what each leaves in
 * its controls. The tests act through Form1, while a TScenarZprav script answers the message boxes
 * and records them for checking. A mark written into the area's text in memory tells an area that
 * was kept from one read again from its file. Modal windows are worked from a zero timer, queued
 * before the command that opens them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include "komponenty/Komponenty.h"
#include "komponenty/Otevrioblast.h"
#include "komponenty/PosuvnikMapy.h"
#include "mapview/okna/Pravitko.h"
#include "mapview/okna/Vysvetlivky.h"
#include "model/ScenarZprav.h"
#include "model/oblast/Hlavicky.h"
#include "model/oblast/Stat.h"
#include "tests/app/OtevrenaOblast.h"

namespace {

using OblastiOkna = OtevrenaOblast;

// Keeps the order of the menu, so comparing two lists checks the order of the items too.
QList<int> Tagy(const QMenu* nabidka) {
  QList<int> tagy;
  for (const QAction* a : nabidka->actions()) tagy += Tag(a);
  return tagy;
}

QString Soubor(const QString& nazev) { return SlozkaOblasti() + nazev; }

// Marks the open area in memory: an area read again from its file has lost the mark.
const QString Znacka = QStringLiteral("<v paměti>");
// Goes around NastavZmenuOblasti, so marking does not count as a change and brings up no save
// question.
void OznacOblast() { Form1->Oblast->Text = Znacka; }
// Needs an open area, as Form1->Oblast is null after ZavriOblast.
bool TaOblast() { return Form1->Oblast->Text == Znacka; }

// Collects the addresses handed to the system instead of opening them.
class TZachytacAdres : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> Adresy;

 public slots:
  // Found by name at run time, so it must stay a slot that takes one QUrl.
  void Otevri(const QUrl& adresa) { Adresy += adresa; }
};

TEST_F(OblastiOkna, SaveQuestionGoesOnOrStopsByTheAnswersAndAFailedSaveStaysChanged) {
  struct Case {
    const char* nazev;
    bool zmenena;
    // Used up in the order of the questions. The third box of the failing case is an error message
    // and has no answer here.
    QList<int> odpovedi;
    bool selze;
    bool pokracovat;
    // Tells how far the case gets: 1 for the save question, 2 with the overwrite question, 3 with
    // the error box.
    qsizetype dotazu;
    bool ulozeno;
  };
  const Case cases[] = {
      {"unchanged", false, {}, false, true, 0, false},
      {"yes and overwrite", true, {TFZprava::Ano, TFZprava::Ano}, false, true, 2, true},
      {"yes but not over the old one", true, {TFZprava::Ano, TFZprava::Ne}, false, false, 2, false},
      {"no", true, {TFZprava::Ne}, false, true, 1, false},
      {"cancel", true, {TFZprava::Storno}, false, false, 1, false},
      {"box closed", true, {}, false, false, 1, false},
      {"save fails", true, {TFZprava::Ano, TFZprava::Ano}, true, false, 3, false},
  };
  for (const auto& c : cases) {
    // The position in the table gives popis-0 to popis-6. A text of its own keeps what an earlier
    // case saved from passing for this one.
    const QString znacka = QStringLiteral("popis-%1").arg(int(&c - cases));
    Form1->Oblast->Text = znacka;
    Form1->NastavZmenuOblasti(c.zmenena);
    if (c.selze) {
      // A folder in place of the file makes the write fail. It is not removed again, so this case
      // has to stay the last one.
      ASSERT_TRUE(QFile::remove(Soubor("110.obl")));
      ASSERT_TRUE(QDir().mkdir(Soubor("110.obl")));
    }
    TScenarZprav scenar(FZprava, c.odpovedi);
    EXPECT_EQ(Form1->DotazUlozitOblast(), c.pokracovat) << c.nazev;
    ASSERT_EQ(scenar.Dotazy().size(), c.dotazu) << c.nazev;
    if (c.dotazu > 0) {
      EXPECT_EQ(scenar.Dotazy()[0].Text,
                QString::fromUtf16(u"Přejete si uložit mapu ") + Form1->Oblast->Jmeno + u'?');
    }
    if (c.dotazu > 1) {
      EXPECT_EQ(scenar.Dotazy()[1].Text,
                QString::fromUtf16(u"Opravdu chcete přepsat stávající mapu?"));
    }
    if (c.dotazu > 2) {
      EXPECT_EQ(scenar.Dotazy()[2].Titulek, FZprava.TitulekChyby) << c.nazev;
    }
    // Declining to save keeps the mark of a change too; only a finished save clears it.
    EXPECT_EQ(Form1->OblastZmenena(), c.zmenena && !c.ulozeno) << c.nazev;
    QFile soubor(Soubor("110.obl"));
    // In the failing case the path is a folder, so opening fails and the check below gets false
    // without reading.
    const bool precteno = soubor.open(QIODevice::ReadOnly);
    EXPECT_EQ(precteno && soubor.readAll().contains(znacka.toLatin1()), c.ulozeno) << c.nazev;
  }
}

TEST_F(OblastiOkna, JoiningTheNeighbourEntersJoinedModeAndDrawsTheMergedArea) {
  // Switched on first, so that joining can be seen to switch it off.
  Form1->MRezimAdmin->setChecked(true);
  Form1->ZobrazPrikazyAdministrace();
  const qint32 mist = Form1->LVMista->topLevelItemCount();
  ASSERT_TRUE(Form1->MPripojitOblast->menuAction()->isVisible());
  ASSERT_EQ(Tagy(Form1->MPripojitOblast), QList<int>{111});
  EXPECT_EQ(Tagy(Form1->MStrankaOblasti), QList<int>{110});
  // Copied before joining, to be compared with the edge of the merged map.
  const double vychod110 = Form1->Mapa->Vychod;

  // Set by hand, because the item is triggered without its menu being open; the command has to
  // clear it.
  Form1->MenuOtevreno = true;
  Form1->MPripojitOblast->actions().first()->trigger();

  EXPECT_FALSE(Form1->MenuOtevreno);
  EXPECT_TRUE(Form1->SpojeneOblasti);
  EXPECT_EQ(Form1->Oblast->Soubor, QStringLiteral("110;111"));
  EXPECT_EQ(Form1->IdSpojenychOblasti, (QList<qint32>{110, 111}));
  EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Lyzotrak 2.14"));
  EXPECT_FALSE(Form1->MRezimAdmin->isChecked());
  EXPECT_FALSE(Form1->MRezimAdmin->isEnabled());
  EXPECT_FALSE(Form1->BUlozitOblast->isVisible());
  EXPECT_FALSE(Form1->MUlozitOblast->isVisible());
  EXPECT_FALSE(Form1->BAdministrace->isEnabled());
  EXPECT_FALSE(Form1->MOtevritReg->isEnabled());
  EXPECT_EQ(Tagy(Form1->MStrankaOblasti), (QList<int>{110, 111}));
  EXPECT_TRUE(Form1->MStrankaOblasti->menuAction()->isEnabled());
  EXPECT_FALSE(Form1->MPripojitOblast->menuAction()->isVisible());
  EXPECT_GT(Form1->LVMista->topLevelItemCount(), 0);
  EXPECT_NE(Form1->LVMista->topLevelItemCount(), mist);
  EXPECT_GT(Form1->Mapa->Vychod, vychod110);
  EXPECT_FALSE(Form1->Mapa->Zobrazeni.RezimAdmin);
  Form1->grab().save(QDir::temp().filePath(QStringLiteral("panel_spojene.png")));

  // Closing has to end the joined mode as well, or the next area would open with administration
  // still locked.
  Form1->ZavriOblast();
  EXPECT_FALSE(Form1->SpojeneOblasti);
  EXPECT_TRUE(Form1->IdSpojenychOblasti.isEmpty());
  EXPECT_TRUE(Form1->MRezimAdmin->isEnabled());
  EXPECT_FALSE(Form1->MStrankaOblasti->menuAction()->isEnabled());
  EXPECT_TRUE(Form1->MStrankaOblasti->actions().isEmpty());
}

TEST_F(OblastiOkna, JoiningAnAreaThatCannotBeReadSaysSoAndKeepsTheOpenArea) {
  ASSERT_TRUE(QFile::remove(Soubor("111.obl")));
  TScenarZprav scenar(FZprava);
  Form1->PripojOblast(QStringLiteral("111"));
  ASSERT_EQ(scenar.Dotazy().size(), 1);
  EXPECT_EQ(scenar.Dotazy()[0].Titulek, FZprava.TitulekChyby);
  EXPECT_FALSE(Form1->SpojeneOblasti);
  EXPECT_EQ(Form1->Oblast->Soubor, QStringLiteral("110"));
  // A failed join may leave no trace: the list is empty and does not hold 110 alone.
  EXPECT_TRUE(Form1->IdSpojenychOblasti.isEmpty());
  EXPECT_TRUE(Form1->MRezimAdmin->isEnabled());
  EXPECT_EQ(Tagy(Form1->MStrankaOblasti), QList<int>{110});
}

TEST_F(OblastiOkna, OpeningAnAreaThatCannotBeReadSaysSoAndLeavesItEmpty) {
  ASSERT_TRUE(QFile::remove(Soubor("111.obl")));
  TScenarZprav scenar(FZprava);
  Form1->ZavriOblast();
  Form1->OtevriOblast(QStringLiteral("111"));
  ASSERT_EQ(scenar.Dotazy().size(), 1);
  EXPECT_EQ(scenar.Dotazy()[0].Titulek, FZprava.TitulekChyby);
  // A failed read leaves an area without nodes and a map view on it, whereas ZavriOblast leaves
  // both null.
  ASSERT_NE(Form1->Oblast, nullptr);
  EXPECT_EQ(Form1->Oblast->Uzly.Pocet(), 0);
  EXPECT_EQ(Form1->LVMista->topLevelItemCount(), 0);
  ASSERT_NE(Form1->Mapa, nullptr);
  // Dragging and showing the whole map must cope with an area without a single node; getting to
  // the end is the check.
  Tahni(Qt::LeftButton, Qt::ControlModifier, {100, 100}, {300, 300});
  Form1->BCelaMapa->click();
}

TEST_F(OblastiOkna, AreaListKeepsTheAreasOpenAtItsStartAndJoinsOrReopensTheRest) {
  struct Case {
    const char* seznam;
    // True if the mark survives. It does when 111 is joined to the open 110, since that object is
    // kept and extended.
    bool tataOblast;
    const char* soubor;
    bool spojene;
  };
  // The order matters, as each case starts from what the last one left. 110;111 joins to the open
  // 110, its repeat finds both open, and 110 alone then has to be read again from its file.
  const Case cases[] = {
      {"110", true, "110", false},        {"110;111", true, "110;111", true},
      {"110;111", true, "110;111", true}, {"110", false, "110", false},
      {"111", false, "111", false},
  };
  for (const auto& c : cases) {
    OznacOblast();
    ASSERT_TRUE(Form1->OtevriOblasti(QString::fromLatin1(c.seznam))) << c.seznam;
    EXPECT_EQ(TaOblast(), c.tataOblast) << c.seznam;
    EXPECT_EQ(Form1->Oblast->Soubor, QString::fromLatin1(c.soubor)) << c.seznam;
    EXPECT_EQ(Form1->SpojeneOblasti, c.spojene) << c.seznam;
    EXPECT_EQ(Form1->windowTitle(),
              c.spojene ? QStringLiteral("Lyzotrak 2.14")
                        : QStringLiteral("Lyzotrak 2.14 : ") + Form1->Oblast->Jmeno);
  }
}

TEST_F(OblastiOkna, ChoosingTheOpenAreaKeepsItUnlessAreasAreJoined) {
  const auto zvol = [](const QString& jmeno) {
    // Queued, because OtevriOblastDialogem blocks until the dialog closes. The name is captured by
    // value, since the timer fires after zvol has returned.
    QTimer::singleShot(0, FOblast, [jmeno] {
      for (QListWidget* seznam : FOblast->findChildren<QListWidget*>()) {
        const auto radky = seznam->findItems(jmeno, Qt::MatchExactly);
        if (radky.isEmpty()) continue;
        // Each list is a tab page of its own, so the page is brought to the front before its row
        // is chosen.
        FOblast->findChild<QTabWidget*>()->setCurrentWidget(seznam);
        seznam->setCurrentItem(radky.first());
      }
      FOblast->findChild<QPushButton*>(QStringLiteral("BOtevrit"))->click();
    });
  };
  const QString jmeno110 = Form1->Oblast->Jmeno;
  OznacOblast();
  zvol(jmeno110);
  Form1->OtevriOblastDialogem();
  EXPECT_TRUE(TaOblast());

  Form1->PripojOblast(QStringLiteral("111"));
  ASSERT_TRUE(Form1->SpojeneOblasti);
  OznacOblast();
  zvol(jmeno110);
  Form1->OtevriOblastDialogem();
  // With 111 joined the open area is no longer 110 alone, so the same choice has to read the file
  // this time.
  EXPECT_FALSE(TaOblast());
  EXPECT_FALSE(Form1->SpojeneOblasti);
  EXPECT_EQ(Form1->Oblast->Soubor, QStringLiteral("110"));
  EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Lyzotrak 2.14 : ") + jmeno110);
}

TEST_F(OblastiOkna, PopUpAreaItemReopensItsAreaUnlessASaveQuestionIsCancelled) {
  struct Case {
    const char* nazev;
    bool zmenena;
    QList<int> odpovedi;
    const char* soubor;
  };
  const Case cases[] = {
      {"opens the other", false, {}, "111"},
      {"cancelled", true, {TFZprava::Storno}, "111"},
      {"reopens the same", false, {}, "110"},
  };
  // Stands in for a pop-up menu item; its tag carries the number of the area to open.
  QAction polozka;
  for (const auto& c : cases) {
    NastavTag(&polozka, QString::fromLatin1(c.soubor).toInt());
    Form1->NastavZmenuOblasti(c.zmenena);
    TScenarZprav scenar(FZprava, c.odpovedi);
    Form1->MenuOtevreno = true;
    OznacOblast();
    Form1->PopUpMapaOblastClick(&polozka);
    // zmenena doubles as the expected result, because the one changed case is also the cancelled
    // one. A changed case with another answer would need a field of its own.
    EXPECT_EQ(TaOblast(), c.zmenena) << c.nazev;
    EXPECT_EQ(Form1->Oblast->Soubor, QString::fromLatin1(c.soubor)) << c.nazev;
    EXPECT_FALSE(Form1->MenuOtevreno) << c.nazev;
  }
}

TEST_F(OblastiOkna, AreaPageItemsOpenTheAreaPageForAreasWithAnId) {
  struct Case {
    qint32 id;
    bool polozka;
  };
  // Zero and negative ids get no item.
  const Case cases[] = {{0, false}, {-1, false}, {7, true}};
  for (const auto& c : cases) {
    THlavickaOblasti hlavicka;
    hlavicka.Id = c.id;
    // Counted anew for each case, as the menu already holds the page of the open area.
    const qsizetype pred = Form1->MStrankaOblasti->actions().size();
    Form1->PridejStrankuOblasti(hlavicka);
    EXPECT_EQ(Form1->MStrankaOblasti->actions().size(), pred + (c.polozka ? 1 : 0)) << c.id;
  }
  TZachytacAdres zachytac;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &zachytac, "Otevri");
  for (QAction* a : Form1->MStrankaOblasti->actions()) a->trigger();
  // The handler is set for the whole process, so it is taken back before zachytac goes out of
  // scope.
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  // The open area's 110 comes first, then the added 7; the ids 0 and -1 must not turn up.
  EXPECT_EQ(zachytac.Adresy,
            (QList<QUrl>{
                QUrl(QStringLiteral("https://lyzotrak.example/index.php?stranka=oblast&id=110")),
                QUrl(QStringLiteral("https://lyzotrak.example/index.php?stranka=oblast&id=7"))}));
}

TEST_F(OblastiOkna, ClosingTheAreaLetsGoOfEverythingAndTheMapNoLongerAnswersTheMouse) {
  Form1->MPravitko->trigger();
  // Two clicks start a measurement, so that closing the area has one to end.
  for (QPoint p : {QPoint(200, 200), QPoint(300, 260)}) Klikni(p);
  ASSERT_TRUE(FPravitko->Zahajeno());

  Form1->ZavriOblast();

  EXPECT_EQ(Form1->Mapa, nullptr);
  EXPECT_EQ(Form1->Oblast, nullptr);
  EXPECT_EQ(Form1->LVMista->topLevelItemCount(), 0);
  EXPECT_FALSE(FPravitko->isVisible());
  EXPECT_FALSE(Form1->MPravitko->isChecked());
  for (QToolButton* b :
       {Form1->BPravitko, Form1->BCelaMapa, Form1->BPriblizitMapu, Form1->BOddalitMapu})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_FALSE(Form1->SBMapaHoriz->isEnabled());
  EXPECT_FALSE(Form1->SBMapaVert->isEnabled());
  EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Lyzotrak 2.14"));

  // The ruler shown again has no map view to measure on.
  FPravitko->Zobraz(RezimMereni, Form1->MPravitko, Form1->BPravitko, Form1->Mapa, nullptr, nullptr);
  // Set to something other than 0, so the check below can tell that it was put back.
  Form1->MysNad = 1;
  // From here the mouse, the button and the scroll bar all act while Form1->Mapa is null.
  Tahni(Qt::LeftButton, {}, {300, 300}, {200, 200});
  Klikni({250, 250});
  Form1->BCelaMapa->click();
  Form1->SBMapaVertScroll();
  EXPECT_EQ(Form1->MysNad, 0);
  EXPECT_FALSE(FPravitko->Zahajeno());
  FPravitko->close();
}

using ZnovuOtevreni = SpustenyProgram;

TEST_F(ZnovuOtevreni, LastJoinedAreasAreOpenedAndJoinedAgainAtStart) {
  Nainstaluj(QStringLiteral("110"));
  Nainstaluj(QStringLiteral("111"));
  // Stored before the program starts, because the areas to reopen are read during the start.
  ZapisRegistr(QStringLiteral("Form1"), QStringLiteral("OtevrenaOblast"),
               QStringLiteral("110;111"));
  SpustAAktivuj();
  ASSERT_NE(Form1->Oblast, nullptr);
  EXPECT_EQ(Form1->Oblast->Soubor, QStringLiteral("110;111"));
  EXPECT_TRUE(Form1->SpojeneOblasti);
  EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Lyzotrak 2.14"));
  // Saving has to write both numbers again, or the next start would not join them.
  Form1->UlozNastaveni();
  EXPECT_EQ(CtiRegistr(QStringLiteral("Form1"), QStringLiteral("OtevrenaOblast")),
            QStringLiteral("110;111"));
}

TEST_F(OblastiOkna, LegendCommandShowsTheLegendWindow) {
  bool zobrazena = false;
  // Fires inside the legend's modal loop; without the reject the trigger below would not return.
  // If the window never opens, zobrazena stays false.
  QTimer::singleShot(0, FVysvetlivky, [&] {
    zobrazena = FVysvetlivky->isVisible();
    FVysvetlivky->reject();
  });
  Form1->MVysvtlivky->trigger();
  EXPECT_TRUE(zobrazena);
  EXPECT_FALSE(FVysvetlivky->isVisible());
}

}  // namespace

#include "OblastiOknaTest.moc"

/*
 * Tests the geocache window against a small area built in code, with a real map view drawing into
 * an image. The usual path is Oblast to build the data and draw the map, Zobraz to show the window
 * over it, and Nacti to write a file and load it as if the user had picked it. The window adds the
 * caches to the area as places, so the tests check both its rows and the area's places. A
 * MapaPrekreslena spy counts redraws, and a TScenarZprav in scope collects the messages. The two
 * file choosers are replaced by lambdas that return fixture fields and count how often they were
 * asked.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "export/okna/Geocaching.h"
#include "export/soubory/Kese.h"
#include "mapview/Mapa.h"
#include "model/Prvky.h"
#include "model/ScenarZprav.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/Stat.h"
#include "tests/export/HlavickaOblasti.h"
#include "tests/komponenty/DialogSouboru.h"
#include "tests/model/OblastPomucky.h"
#include "tests/model/SouboryGps.h"

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// Takes the place of the browser: registered through QDesktopServices::setUrlHandler, it records
// the addresses that would have been opened. Qt calls the handler by its name as a string, which
// is why Otevri must be a slot and the class needs Q_OBJECT.
class TProhlizec : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> Adresy;

 public slots:
  void Otevri(const QUrl& adresa) { Adresy.append(adresa); }
};

// The test files are made by the program's own writer, so loading them also checks that reader and
// writer agree.
QByteArray Loc(const QList<TKes>& kese) { return KeseDoLoc(kese); }

// The geocache window over an area made in code: two places span its box, the map view is drawn
// into an image, and the catalogue holds two installed areas beside it.
struct TOknoKesi : ::testing::Test {
  void SetUp() override {
    // The item must be checkable because Zobraz checks it and a test later reads the state back
    // after the window closes.
    menu.setCheckable(true);
    // The lambda reads vybrany when it is called, so a test can change the answer between loads
    // without setting the hook again.
    okno.VyberSouborKesi = [this] {
      ++dialogu;
      return vybrany;
    };
    okno.VyberSouborUlozeni = [this] {
      ++dialogu;
      return ulozit;
    };
  }
  // Arguments are in degrees, longitude before latitude: west, south, east, north. It must run
  // before Zobraz, because it gives the map its area, catalogue and image.
  void Oblast(double zapad, double jih, double vychod, double sever) {
    // Two opposite corner places are enough to span the area's box. They stay among the area's
    // places, so tests that count caches must filter them out.
    for (const auto& [delka, sirka] : {std::pair{zapad, jih}, std::pair{vychod, sever}}) {
      auto* u = new TUzel;
      u->Id = oblast.Uzly.NoveId();
      u->Jmeno = QStringLiteral("Roh");
      u->Delka = delka;
      u->Sirka = sirka;
      oblast.Uzly.Pridej(u);
    }
    // The installed areas follow to the east, each as wide as the open one. For Oblast(15, 50, 16,
    // 51) the open area spans 15 to 16, Vedle 16 to 17 and Dál 17 to 18.
    const double sirka = vychod - zapad;
    stat.Hlavicky.Pridej(HlavickaOblasti(200, "Vedle", vychod, jih, vychod + sirka, sever));
    stat.Hlavicky.Pridej(
        HlavickaOblasti(201, "Dál", vychod + sirka, jih, vychod + 2 * sirka, sever));
    mapa.Nastav(&oblast, &stat, &obraz, nullptr, 0, 0, obraz.width(), obraz.height(), 10, 1,
                &prubeh, nullptr, nullptr);
    // Nastav has to come first, as it hands over the area and image; then the view is fitted to
    // the whole area and drawn, so that the window starts over a finished map.
    mapa.ZobrazCelouOblast();
    mapa.Vykresli(nullptr, nullptr, true, 0);
  }
  void Zobraz() {
    // The item and the button are put in the state that goes with an open window, so that closing
    // it has something to undo.
    menu.setChecked(true);
    tlacitko.setEnabled(false);
    okno.Zobraz(&oblast, &mapa, &stat, nullptr, &menu, &tlacitko, &prubeh);
  }
  bool Nacti(const char* jmeno, const QByteArray& obsah) {
    // The path stays in vybrany, so a later plain NactiKese() reads the same file again.
    vybrany = adresar.Zapis(T(jmeno), obsah);
    return okno.NactiKese();
  }
  QList<TUzel*> Kese() {
    QList<TUzel*> kese;
    for (TUzel* u : Prvky(oblast.Uzly))
      if (u->Druh == DruhKes) kese.append(u);
    return kese;
  }
  QStringList Radky(int sloupec = 0) const {
    QStringList radky;
    for (int i = 0; i < okno.LVKese->topLevelItemCount(); ++i)
      radky += okno.LVKese->topLevelItem(i)->text(sloupec);
    return radky;
  }
  void Vyber(int radek) {
    // Clearing first makes this one row the whole selection, whatever was selected before.
    okno.LVKese->clearSelection();
    okno.LVKese->topLevelItem(radek)->setSelected(true);
  }

  // Members are destroyed in reverse order, so okno goes before the area, catalogue, map, menu
  // item and button whose addresses Zobraz gave it. Keep it declared after them.
  TOblast oblast;
  TStat stat;
  QImage obraz{600, 400, QImage::Format_RGB32};
  TZaznamPrubehu prubeh;
  TMapa mapa;
  QAction menu;
  QToolButton tlacitko;
  TFGeocaching okno;
  TSouboryGps adresar;
  QString vybrany;
  // The path and the number of the chosen filter: 1 writes LOC and 2 writes GPX. An empty path
  // means the dialog was cancelled.
  std::pair<QString, int> ulozit;
  int dialogu = 0;
};

// The order is neither by code nor by description, and "první" starts with a small letter, so
// sorting and letter case both show. The links cover a web address, none at all and a local file.
// Coordinates are latitude first, unlike the arguments of Oblast.
const QList<TKes> Tri = {{"GC3", "Třetí", "https://example.com/3", 50.5, 15.5},
                         {"GC1", "první", "", 50.4, 15.4},
                         {"GC2", "Druhá", "file:///etc/passwd", 50.6, 15.6}};

}  // namespace

TEST_F(TOknoKesi, StartsWithOnlyTheOpenButtonEnabled) {
  EXPECT_EQ(okno.objectName(), "FGeocaching");
  EXPECT_EQ(okno.windowTitle(), "Geocaching");
  EXPECT_EQ(okno.minimumSize(), QSize(410, 150));
  EXPECT_TRUE(okno.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(okno.BNacist->isEnabled());
  // With no caches and no selection, the other commands have nothing to work on.
  for (QPushButton* b : {okno.BNovy, okno.BUlozit, okno.BOdstranit, okno.BMapa, okno.BWeb})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_EQ(okno.BOdstranit->toolTip(), T("Odstranit cache z oblasti"));
  EXPECT_EQ(okno.LVKese->headerItem()->text(1), "Popis");
  EXPECT_EQ(okno.LVKese->columnWidth(1), 280);
  EXPECT_EQ(okno.PVylet->height(), 25);
}

TEST_F(TOknoKesi, TheSharedFilesReadIntoAnAreaAroundThem) {
  // The box is chosen to enclose the caches of the sample file, so that none of them is reported
  // as outside.
  Oblast(-87.5, 35.5, -86.5, 36.5);
  Zobraz();
  QSignalSpy kresby(&okno, &TFGeocaching::MapaPrekreslena);
  TScenarZprav zpravy(FZprava);
  vybrany = QStringLiteral(TEST_DATA_DIR "/gps/geocaching.loc");
  ASSERT_TRUE(okno.NactiKese());
  const QList<TUzel*> kese = Kese();
  ASSERT_EQ(kese.size(), 9);
  EXPECT_EQ(Radky().size(), 9);
  EXPECT_EQ(Radky(1)[1], "The Troll by a182pilot & Family");
  EXPECT_EQ(kese[0]->Jmeno, "GCEBB");
  EXPECT_EQ(kese[0]->Vyznam, 1);
  // Caches get the id -1, unlike the corner places, which take theirs from NoveId.
  EXPECT_EQ(kese[0]->Id, -1);
  EXPECT_DOUBLE_EQ(kese[0]->Sirka, 35.972033);
  EXPECT_DOUBLE_EQ(kese[0]->Delka, -87.1347);
  EXPECT_EQ(kese[0]->WebOdkaz, "http://www.geocaching.com/seek/cache_details.asp?ID=3771");
  // Nine caches from one file cause a single redraw, not one each.
  EXPECT_EQ(kresby.count(), 1);
  EXPECT_TRUE(zpravy.Dotazy().isEmpty());
  EXPECT_TRUE(okno.BNovy->isEnabled());
  EXPECT_TRUE(okno.BUlozit->isEnabled());
}

TEST_F(TOknoKesi, AGeocacheGpxFileGivesItsCacheWithoutALinkForADescriptionWithoutCode) {
  Oblast(-74, 45.5, -72, 46.5);
  Zobraz();
  TScenarZprav zpravy(FZprava);
  vybrany = QStringLiteral(TEST_DATA_DIR "/gps/GC7FA4.gpx");
  ASSERT_TRUE(okno.NactiKese());
  ASSERT_EQ(Kese().size(), 1);
  EXPECT_EQ(Radky(1)[0],
            T("Points géodésiques du Québec by Sverdrup2, Locationless (Reverse) Cache (1/1)"));
  EXPECT_TRUE(Kese()[0]->WebOdkaz.isEmpty());
  TProhlizec prohlizec;
  for (const char* schema : {"http", "https", "file"})
    QDesktopServices::setUrlHandler(QLatin1String(schema), &prohlizec, "Otevri");
  Vyber(0);
  // The cache has no link, so the click must not reach the handler under any of the three schemes.
  okno.BWeb->click();
  EXPECT_TRUE(prohlizec.Adresy.isEmpty());
  // URL handlers are set for the whole application, so they are removed before prohlizec goes out
  // of scope.
  for (const char* schema : {"http", "https", "file"})
    QDesktopServices::unsetUrlHandler(QLatin1String(schema));
}

TEST_F(TOknoKesi, CachesOutsideTheMapAreCountedAndTheAreasHoldingThemNamed) {
  Oblast(15, 50, 16, 51);
  struct Case {
    const char* nazev;
    // In the second case the longitudes 17.5, 16.5 and 17.5 fall in Dál, Vedle and Dál again. The
    // message counts three caches but names Dál once, ahead of Vedle because it was met first.
    QList<TKes> kese;
    int pridano;
    // Empty when no message may appear. The last case puts caches on two corners of the open area,
    // which still count as inside.
    QString zprava;
  } cases[] = {
      {"one inside, one in an installed area",
       {{"A", "a", {}, 50.5, 15.5}, {"B", "b", {}, 50.5, 16.5}},
       1,
       T("Některé cache (1) se nacházejí mimo otevřenou mapu.\n\nNajdete je v mapě Vedle.")},
      {"two areas in the order met, one named once",
       {{"C", "", {}, 50.5, 17.5}, {"D", "", {}, 50.5, 16.5}, {"E", "", {}, 50.6, 17.5}},
       0,
       T("Některé cache (3) se nacházejí mimo otevřenou mapu.\n\nNajdete je v mapách Dál, "
         "Vedle.")},
      {"outside every installed area",
       {{"F", "", {}, 10, 10}},
       0,
       T("Některé cache (1) se nacházejí mimo otevřenou mapu.")},
      {"on the open area's edges", {{"G", "", {}, 50, 15}, {"H", "", {}, 51, 16}}, 2, {}},
  };
  Zobraz();
  for (const Case& c : cases) {
    // The window and the area are shared by the cases and caches pile up, so only the growth is
    // compared.
    const qsizetype pred = Kese().size();
    TScenarZprav zpravy(FZprava);
    ASSERT_TRUE(Nacti("kese.loc", Loc(c.kese))) << c.nazev;
    EXPECT_EQ(Kese().size() - pred, c.pridano) << c.nazev;
    if (c.zprava.isEmpty()) {
      EXPECT_TRUE(zpravy.Dotazy().isEmpty()) << c.nazev;
    } else {
      ASSERT_EQ(zpravy.Dotazy().size(), 1) << c.nazev;
      EXPECT_EQ(zpravy.Dotazy()[0].Text, c.zprava) << c.nazev;
    }
  }
}

TEST_F(TOknoKesi, OnlyACacheStrictlyInsideTheMapViewsBoxRedrawsAndReadingTwiceAddsTwice) {
  Oblast(15, 50, 16, 51);
  Zobraz();
  TScenarZprav zpravy(FZprava);
  QSignalSpy kresby(&okno, &TFGeocaching::MapaPrekreslena);
  // Latitude 50 is the southern edge: the cache is added to the area, but as it is not strictly
  // inside the view nothing is redrawn.
  ASSERT_TRUE(Nacti("okraj.loc", Loc({{"E", "", {}, 50, 15.5}})));
  EXPECT_EQ(kresby.count(), 0);
  ASSERT_TRUE(Nacti("uvnitr.loc", Loc({{"U", "", {}, 50.5, 15.1234565}})));
  EXPECT_EQ(kresby.count(), 1);
  // 15.1234565 comes back with six decimal places, as 15.123457.
  EXPECT_DOUBLE_EQ(Kese().last()->Delka, 15.123457);
  // This loads "uvnitr.loc" again; the same code is not looked up first, so a second U row
  // appears.
  ASSERT_TRUE(okno.NactiKese());
  EXPECT_EQ(Radky(), QStringList({"E", "U", "U"}));
}

TEST_F(TOknoKesi, AFileThatCannotBeReadSaysSoAndAddsNothing) {
  Oblast(15, 50, 16, 51);
  Zobraz();
  TScenarZprav zpravy(FZprava);
  // The longitude becomes "x", which is no number, so the file is refused with a message that
  // gives the line.
  EXPECT_FALSE(Nacti("spatne.loc", Loc({{"A", "", {}, 50.5, 15.5}}).replace("15.5", "x")));
  // At 120 bytes the only cache is not closed yet, so there is nothing to keep and the load fails.
  EXPECT_FALSE(Nacti("useknute.loc", Loc({{"A", "", {}, 50.5, 15.5}}).left(120)));
  ASSERT_EQ(zpravy.Dotazy().size(), 2);
  EXPECT_TRUE(zpravy.Dotazy()[0].Text.contains(T("spatne.loc")));
  EXPECT_TRUE(zpravy.Dotazy()[0].Text.contains(T("řádek")));
  EXPECT_TRUE(Kese().isEmpty());
  // Cancelling also returns false, but without a message: the count stays at two.
  vybrany.clear();
  EXPECT_FALSE(okno.NactiKese());
  EXPECT_EQ(zpravy.Dotazy().size(), 2);
}

TEST_F(TOknoKesi, AFileCutShortAddsTheCachesItClosedAndSaysWhereItEnded) {
  Oblast(-87.5, 35.5, -86.5, 36.5);
  Zobraz();
  QFile f(QStringLiteral(TEST_DATA_DIR "/gps/geocaching.loc"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray cely = f.readAll();
  TScenarZprav zpravy(FZprava);
  // Four of its nine caches stand whole before the cut.
  ASSERT_TRUE(Nacti("geocaching.loc", cely.left(cely.size() / 2)));
  // The caches that were closed before the cut are kept in file order; the one the cut runs
  // through is dropped.
  EXPECT_EQ(Radky(), QStringList({"GCEBB", "GC1A37", "GC1C2B", "GC25A9"}));
  EXPECT_EQ(Kese().size(), 4);
  ASSERT_EQ(zpravy.Dotazy().size(), 1);
  const TDotaz& d = zpravy.Dotazy()[0];
  // A partial load succeeds, so it is told as a warning and not as an error.
  EXPECT_EQ(d.Titulek, T("Varování"));
  for (const char* cast : {"geocaching.loc", "končí předčasně", "na řádku 1"})
    EXPECT_TRUE(d.Text.contains(T(cast))) << d.Text.toStdString() << " lacks " << cast;
}

TEST_F(TOknoKesi, SavesTheAreasCachesByTheChosenFilterAndSaysWhenItCannot) {
  Oblast(15, 50, 16, 51);
  Zobraz();
  TScenarZprav zpravy(FZprava);
  ASSERT_TRUE(Nacti("tri.loc", Loc(Tri)));
  struct Case {
    const char* jmeno;
    // The filter decides the format and the ending is added only when the name lacks it, ignoring
    // letter case. "KESE.LOC" under filter 1 stays as it is, while "kese.loc" under filter 2
    // becomes "kese.loc.gpx".
    int filtr;
    const char* soubor;
    bool loc;
  } cases[] = {
      {"bez", 2, "bez.gpx", false},
      {"kese.loc", 1, "kese.loc", true},
      {"KESE.LOC", 1, "KESE.LOC", true},
      {"kese.loc", 2, "kese.loc.gpx", false},
  };
  for (const Case& c : cases) {
    ulozit = {adresar.Cesta(T(c.jmeno)), c.filtr};
    okno.BUlozit->click();
    QFile f(adresar.Cesta(T(c.soubor)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.soubor;
    // Comparing whole files with the writer's output for Tri shows that loading and saving lose
    // nothing and that the caches keep their order.
    EXPECT_EQ(f.readAll(), c.loc ? KeseDoLoc(Tri) : KeseDoGpx(Tri)) << c.soubor;
  }
  EXPECT_TRUE(zpravy.Dotazy().isEmpty());
  // The folder does not exist, so the file cannot be created and an error naming it must appear.
  ulozit = {QStringLiteral("/nikde/kese.loc"), 1};
  okno.BUlozit->click();
  ASSERT_EQ(zpravy.Dotazy().size(), 1);
  EXPECT_EQ(zpravy.Dotazy()[0].Titulek, "Chyba");
  EXPECT_TRUE(zpravy.Dotazy()[0].Text.contains(T("kese.loc")));
  const int pred = dialogu;
  ulozit = {};
  okno.BUlozit->click();
  // The dialog was asked once more, yet the empty path ends the command without a further message.
  EXPECT_EQ(dialogu, pred + 1);
  EXPECT_EQ(zpravy.Dotazy().size(), 1);
}

TEST_F(TOknoKesi, ANameTypedWithoutTheTypesExtensionIsAskedAboutOnceAsTheFileWritten) {
  Oblast(15, 50, 16, 51);
  Zobraz();
  {
    // This scenario covers the load only; the saves below hand their answers to UlozDialogem.
    TScenarZprav zpravy(FZprava);
    ASSERT_TRUE(Nacti("tri.loc", Loc(Tri)));
  }
  // Without the hook the window opens its own file dialog, which is where the overwrite question
  // arises.
  okno.VyberSouborUlozeni = nullptr;
  const QString FiltrLoc = QStringLiteral("Geocaching (*.loc)");
  const QString FiltrGpx = QStringLiteral("GPS eXchange (*.gpx)");
  const QByteArray puvodni("puvodni");
  struct Case {
    QString filtr;
    const char* napsano;
    // The name with the ending added. The question must be about this file, not about the name as
    // typed.
    const char* zapisovany;
    int odpoved;
    QByteArray ocekavany;
  } const cases[] = {
      {FiltrLoc, "kese", "kese.loc", TFZprava::Ne, puvodni},
      {FiltrGpx, "kese", "kese.gpx", TFZprava::Ne, puvodni},
      {FiltrGpx, "kese.loc", "kese.loc.gpx", TFZprava::Ne, puvodni},
      {FiltrGpx, "nove", "nove.gpx", TFZprava::Ano, KeseDoGpx(Tri)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zapisovany);
    // The target is created beforehand with known content, so there is something to ask about and
    // a refusal can be seen to leave it untouched.
    const QString zapisovany = adresar.Zapis(T(c.zapisovany), puvodni);
    const QStringList otazky = UlozDialogem([&] { okno.BUlozit->click(); }, c.filtr,
                                            adresar.Cesta(T(c.napsano)), {c.odpoved});
    // Comparing the whole list also catches a second question, from the dialog and again from the
    // window.
    EXPECT_EQ(otazky, QStringList{OtazkaNahrazeni(T(c.zapisovany))});
    QFile f(zapisovany);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), c.ocekavany);
  }
}

TEST_F(TOknoKesi, ShownOverAnAreaWithCachesItListsThemOnceInPlaceOrder) {
  Oblast(15, 50, 16, 51);
  TScenarZprav zpravy(FZprava);
  Zobraz();
  ASSERT_TRUE(Nacti("tri.loc", Loc(Tri)));
  // Only the rows are dropped; the caches remain in the area, so the next showing has to build the
  // list from there.
  okno.LVKese->clear();
  Zobraz();
  EXPECT_EQ(Radky(), QStringList({"GC3", "GC1", "GC2"}));
  EXPECT_EQ(Radky(1), QStringList({T("Třetí"), "první", T("Druhá")}));
  // Showing the window again over a list already filled must not append the same caches a second
  // time.
  Zobraz();
  EXPECT_EQ(Radky().size(), 3);
}

TEST_F(TOknoKesi, RemovingACacheRedrawsAndTheLastRowDisablesNewAndSave) {
  Oblast(15, 50, 16, 51);
  Zobraz();
  TScenarZprav zpravy(FZprava);
  ASSERT_TRUE(Nacti("dve.loc", Loc({{"OKRAJ", "", {}, 50, 15.5}, {"U", "", {}, 50.5, 15.5}})));
  // The spy is made after the load, so it counts only the redraws caused by removals.
  QSignalSpy kresby(&okno, &TFGeocaching::MapaPrekreslena);
  Vyber(0);
  EXPECT_TRUE(okno.BOdstranit->isEnabled());
  EXPECT_TRUE(okno.BMapa->isEnabled());
  okno.BOdstranit->click();
  // The cache on the edge caused no redraw when it was added, but removing it does cause one.
  EXPECT_EQ(kresby.count(), 1);
  EXPECT_EQ(Radky(), QStringList({"U"}));
  EXPECT_EQ(Kese().size(), 1);
  // The map keeps its own list of places with pointers to them, so a removed cache must disappear
  // from that list too.
  for (const TUzelMapy& m : mapa.Mista) EXPECT_NE(m.Uzel->Jmeno, "OKRAJ");
  EXPECT_TRUE(okno.BNovy->isEnabled());
  EXPECT_TRUE(okno.BUlozit->isEnabled());
  EXPECT_FALSE(okno.BOdstranit->isEnabled());
  Vyber(0);
  QTest::keyClick(okno.LVKese, Qt::Key_Delete);
  EXPECT_TRUE(Kese().isEmpty());
  EXPECT_FALSE(okno.BNovy->isEnabled());
  EXPECT_FALSE(okno.BUlozit->isEnabled());
  // With no row left the key does nothing, so the count stays at two removals.
  QTest::keyClick(okno.LVKese, Qt::Key_Delete);
  EXPECT_EQ(kresby.count(), 2);
}

TEST_F(TOknoKesi, NewRemovesEveryCacheFromTheAreaAndDraws) {
  Oblast(15, 50, 16, 51);
  Zobraz();
  TScenarZprav zpravy(FZprava);
  ASSERT_TRUE(Nacti("tri.loc", Loc(Tri)));
  QSignalSpy kresby(&okno, &TFGeocaching::MapaPrekreslena);
  okno.BNovy->click();
  EXPECT_TRUE(Kese().isEmpty());
  // The two corner places remain, since only caches are removed.
  EXPECT_EQ(oblast.Uzly.Pocet(), 2);
  EXPECT_EQ(okno.LVKese->topLevelItemCount(), 0);
  EXPECT_EQ(kresby.count(), 1);
  EXPECT_FALSE(okno.BNovy->isEnabled());
}

TEST_F(TOknoKesi, ColumnClicksSortByCodeOrDescription) {
  Oblast(15, 50, 16, 51);
  Zobraz();
  TScenarZprav zpravy(FZprava);
  ASSERT_TRUE(Nacti("tri.loc", Loc(Tri)));
  // The header's signal is emitted directly, which spares the test from working out where to
  // click.
  auto klik = [this](int sloupec) { emit okno.LVKese->header()->sectionClicked(sloupec); };
  klik(0);
  // The first click on the code column already sorts downwards, because the window starts out set
  // to that column ascending.
  EXPECT_EQ(Radky(), QStringList({"GC3", "GC2", "GC1"}));
  klik(1);
  // Another column starts ascending. Letter case is ignored: by character codes "první" would come
  // after "Třetí".
  EXPECT_EQ(Radky(1), QStringList({T("Druhá"), "první", T("Třetí")}));
  klik(1);
  EXPECT_EQ(Radky(1), QStringList({T("Třetí"), "první", T("Druhá")}));
  EXPECT_EQ(okno.RazeniKesi.Sloupec, 1);
  EXPECT_FALSE(okno.RazeniKesi.Vzestupne);
}

TEST_F(TOknoKesi, TheMapCentresOnTheCacheAndTheWebOpensOnlyWebAddresses) {
  Oblast(15, 50, 16, 51);
  Zobraz();
  TScenarZprav zpravy(FZprava);
  ASSERT_TRUE(
      Nacti("tri.loc", Loc(Tri + QList<TKes>{{"JS", "", "javascript:alert(1)", 50.5, 15.5}})));
  QSignalSpy kresby(&okno, &TFGeocaching::MapaPrekreslena);
  // Row 1 is GC1 at latitude 50.4 and longitude 15.4, away from the middle of the area, so the map
  // has to move to centre it.
  Vyber(1);
  emit okno.LVKese->itemDoubleClicked(okno.LVKese->topLevelItem(1), 0);
  EXPECT_EQ(kresby.count(), 1);
  qint32 x, y;
  mapa.SouradniceNaPixel(15.4, 50.4, x, y);
  // Two pixels are allowed for rounding between degrees and pixels.
  EXPECT_NEAR(x, obraz.width() / 2, 2);
  EXPECT_NEAR(y, obraz.height() / 2, 2);

  TProhlizec prohlizec;
  // Handlers are set for file and javascript as well, so an attempt to open such a link would be
  // recorded here instead of going to the system.
  for (const char* schema : {"http", "https", "file", "javascript"})
    QDesktopServices::setUrlHandler(QLatin1String(schema), &prohlizec, "Otevri");
  for (int radek : {0, 1, 2, 3}) {
    Vyber(radek);
    okno.BWeb->click();
  }
  for (const char* schema : {"http", "https", "file", "javascript"})
    QDesktopServices::unsetUrlHandler(QLatin1String(schema));
  // Rows 0 to 3 hold an https, an empty, a file and a javascript link; only the first may come
  // through.
  EXPECT_EQ(prohlizec.Adresy, QList<QUrl>{QUrl(QStringLiteral("https://example.com/3"))});
}

TEST_F(TOknoKesi, KeysCloseOpenAndRemove) {
  Oblast(15, 50, 16, 51);
  Zobraz();
  TScenarZprav zpravy(FZprava);
  vybrany = adresar.Zapis(QStringLiteral("tri.loc"), Loc(Tri));
  QTest::keyClick(okno.LVKese, Qt::Key_Insert);
  EXPECT_EQ(Radky().size(), 3);
  QTest::keyClick(okno.BWeb, Qt::Key_Escape);
  EXPECT_FALSE(okno.isVisible());
  // Closing undoes what the fixture's Zobraz set: the menu item is unchecked and the button can be
  // used again.
  EXPECT_FALSE(menu.isChecked());
  EXPECT_TRUE(tlacitko.isEnabled());
  Zobraz();
  QTest::keyClick(okno.LVKese, Qt::Key_Escape);
  EXPECT_FALSE(okno.isVisible());
}

TEST_F(TOknoKesi, WithTheAreaClosedTheCommandsDoNothing) {
  Oblast(15, 50, 16, 51);
  Zobraz();
  TScenarZprav zpravy(FZprava);
  ASSERT_TRUE(Nacti("tri.loc", Loc(Tri)));
  okno.LVKese->clear();
  okno.NastavOblast(nullptr, nullptr, &stat);
  const int pred = dialogu;
  EXPECT_FALSE(okno.NactiKese());
  // The handler is called directly, because the disabled button would swallow a click and its own
  // check for a missing area would not be reached.
  okno.BUlozitClick();
  EXPECT_EQ(dialogu, pred);
  EXPECT_FALSE(okno.BNovy->isEnabled());
  EXPECT_FALSE(okno.BUlozit->isEnabled());
}

TEST_F(TOknoKesi, Screenshot) {
  Oblast(15, 50, 16, 51);
  Zobraz();
  TScenarZprav zpravy(FZprava);
  ASSERT_TRUE(Nacti("tri.loc", Loc(Tri)));
  Vyber(0);
  EXPECT_TRUE(okno.grab().save(QDir::temp().filePath(QStringLiteral("lyzotrak_kese.png"))));
  // The map view draws into obraz, so saving it shows the map as last drawn with the caches on it.
  EXPECT_TRUE(obraz.save(QDir::temp().filePath(QStringLiteral("lyzotrak_kese_mapa.png"))));
}

#include "GeocachingTest.moc"

/*
 * Drives the administration panel through its handlers, keys and signals over a copy of area 110,
 * and compares the area, the rows and the Zmeneno flag before and after. The fixture creates the
 * panel and its editors as the globals the handlers use, then fills the lists. Handlers that open
 * a window block until it closes, so such calls run inside ObsluzOkna, whose callback acts on the
 * open window; message boxes are answered by a script prepared beforehand.
 */
#include "admin/okna/Admin.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <memory>
#include <vector>

#include "admin/okna/Cesta.h"
#include "admin/okna/Kontrolor.h"
#include "admin/okna/Media.h"
#include "admin/okna/Misto.h"
#include "admin/okna/Objekt.h"
#include "admin/okna/Rozdeleni.h"
#include "admin/okna/Spojenaoblast.h"
#include "model/Body.h"
#include "model/Entita.h"
#include "model/HlavickaOblasti.h"
#include "model/ScenarZprav.h"
#include "model/SpojOblasti.h"
#include "model/oblast/Stat.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "route/FiltrHledani.h"
#include "tests/admin/okna/PotvrzeniEditoru.h"
#include "tests/app/ModalniOkna.h"
#include "tests/route/KopieVzoroveOblasti.h"
#include "tests/route/OknaPomucky.h"

namespace {

// The panel and the editors it opens over sample area 110, its lists filled as the main window
// fills them.
class Admin : public ::testing::Test {
 protected:
  // The windows come first, since Naplnit works on FAdmin and the handlers expect the editors
  // behind their globals.
  void SetUp() override {
    FAdmin = new TFAdmin;
    FMisto = new TFMisto;
    FCesta = new TFCesta;
    FObjekt = new TFObjekt;
    FRozdeleni = new TFRozdeleni;
    FSpojenaOblast = new TFSpojenaOblast;
    FKontrolor = new TFKontrolor;
    FMedia = new TFMedia;
    Naplnit(true);
  }
  // Runs before the fixture's members are destroyed, so the panel is gone while the area, headers
  // and route it points to still exist. The globals are cleared for the next test.
  void TearDown() override {
    for (QWidget* okno : std::initializer_list<QWidget*>{
             FAdmin, FMisto, FCesta, FObjekt, FRozdeleni, FSpojenaOblast, FKontrolor, FMedia})
      delete okno;
    FAdmin = nullptr;
    FMisto = nullptr;
    FCesta = nullptr;
    FObjekt = nullptr;
    FRozdeleni = nullptr;
    FSpojenaOblast = nullptr;
    FKontrolor = nullptr;
    FMedia = nullptr;
  }

  // The area, the setting and the names are put in place before any list is filled, because
  // filling works from them. The route is null until a test creates one. May be called again to
  // refill the lists after a change.
  void Naplnit(bool vse) {
    FAdmin->Oblast = &vzor.oblast;
    FAdmin->Stat = &stat;
    FAdmin->Trasa = trasa.get();
    FAdmin->UplneSeznamy = vse;
    FAdmin->Nazvy = TNazvyKonstant::Vestavene();
    FAdmin->NaplnMista({}, nullptr, 30);
    FAdmin->NaplnCesty({}, {}, nullptr, 50);
    FAdmin->NaplnObjekty({}, nullptr, 20);
    FAdmin->NaplnPripojitelneMapy(FAdmin->LVOblasti, TNazvyKonstant::Vestavene());
    FAdmin->SeradOblasti();
  }

  // Reads one column from top to bottom, in the order the rows are shown.
  static QStringList Sloupec(const QTreeWidget* seznam, int s) {
    QStringList texty;
    for (int i = 0; i < seznam->topLevelItemCount(); ++i) texty << seznam->topLevelItem(i)->text(s);
    return texty;
  }

  // Gives the first row whose text matches in full. Without one it records a failure and returns
  // null, which Vyber must not be given.
  static QTreeWidgetItem* Radek(QTreeWidget* seznam, const QString& text, int sloupec = 0) {
    for (int i = 0; i < seznam->topLevelItemCount(); ++i)
      if (seznam->topLevelItem(i)->text(sloupec) == text) return seznam->topLevelItem(i);
    ADD_FAILURE() << "no row " << text.toStdString();
    return nullptr;
  }

  // The old selection is dropped first, because some lists allow several selected rows and the
  // handlers act on the selection.
  static void Vyber(QTreeWidget* seznam, QTreeWidgetItem* radek) {
    seznam->clearSelection();
    seznam->setCurrentItem(radek);
    radek->setSelected(true);
  }

  // The event is delivered straight to the list before the call returns, so neither focus nor a
  // visible window is needed.
  static bool Klavesou(QTreeWidget* seznam, int klavesa) {
    QKeyEvent stisk(QEvent::KeyPress, klavesa, Qt::NoModifier);
    return QApplication::sendEvent(seznam, &stisk);
  }

  // A place whose name begins with the text; the area's first when none does.
  TUzel* Misto(const char* nazev) {
    // The whole name has to match; without a match the test is marked failed and the caller gets
    // null.
    for (TUzel* u : Prvky(vzor.oblast.Uzly))
      if (u->Nazev() == QString::fromUtf8(nazev)) return u;
    ADD_FAILURE() << "no place " << nazev;
    return nullptr;
  }

  // The folder is created before the area and removed after it; the route, declared last, is
  // destroyed before the area whose places it refers to.
  TSlozkaTestu slozka;
  TVzorovaOblast vzor;
  TStat stat;
  std::unique_ptr<TTrasa> trasa;
};

void Potvrd(QDialog& okno, const QString& nazev = QStringLiteral("Nové místo")) {
  PotvrdEditor(okno, nazev);
}

}  // namespace

TEST_F(Admin, FiltersListByPrefixAndAnEmptyFilterFollowsTheSetting) {
  struct Case {
    bool vse;
    QLineEdit* TFAdmin::*pole;
    const char* text;
    QTreeWidget* TFAdmin::*seznam;
    // -1: every item of the area that the list may show
    int pocet;
  };
  const Case cases[] = {
      {true, &TFAdmin::EUzel, "", &TFAdmin::LVUzly, -1},
      {false, &TFAdmin::EUzel, "", &TFAdmin::LVUzly, 0},
      {true, &TFAdmin::EObjekt, "", &TFAdmin::LVEntity, -1},
      {false, &TFAdmin::EObjekt, "", &TFAdmin::LVEntity, 0},
      {true, &TFAdmin::EUzel1, "", &TFAdmin::LVHrany, -1},
      {false, &TFAdmin::EUzel1, "", &TFAdmin::LVHrany, 0},
  };
  for (const auto& c : cases) {
    Naplnit(c.vse);
    QTreeWidget* seznam = FAdmin->*c.seznam;
    // Paths and objects must be listed in full, so their counts are known. Places have no such
    // count here, and a lower bound of 300 rows stands in for it.
    const int vsech = seznam == FAdmin->LVHrany    ? vzor.oblast.Hrany.Pocet()
                      : seznam == FAdmin->LVEntity ? vzor.oblast.Entity.Pocet()
                                                   : -1;
    if (c.pocet == 0)
      EXPECT_EQ(seznam->topLevelItemCount(), 0);
    else if (vsech >= 0)
      EXPECT_EQ(seznam->topLevelItemCount(), vsech);
    else
      EXPECT_GT(seznam->topLevelItemCount(), 300);
  }

  // Typing lists what begins so in any case; clearing empties the list again without the
  // setting.
  Naplnit(false);
  // Typed in lower case while the names begin with a capital, so the case-sensitive check below
  // also proves that the filter ignores case.
  FAdmin->EUzel->setText(QStringLiteral("bouda"));
  const QStringList boudy = Sloupec(FAdmin->LVUzly, 0);
  // An empty list would let the loop below pass without checking a single name.
  ASSERT_FALSE(boudy.isEmpty());
  for (const QString& n : boudy)
    EXPECT_TRUE(n.startsWith(QStringLiteral("Bouda"))) << n.toStdString();
  FAdmin->EUzel->clear();
  EXPECT_EQ(FAdmin->LVUzly->topLevelItemCount(), 0);

  // Only the second prefix: paths one of whose ends begins with it.
  FAdmin->EUzel2->setText(QStringLiteral("Bouda na L"));
  ASSERT_GT(FAdmin->LVHrany->topLevelItemCount(), 0);
  // The name columns 1 and 2 hold the two ends of the path, and a match at either one is enough.
  for (int i = 0; i < FAdmin->LVHrany->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* r = FAdmin->LVHrany->topLevelItem(i);
    EXPECT_TRUE(r->text(1).startsWith(QStringLiteral("Bouda na L")) ||
                r->text(2).startsWith(QStringLiteral("Bouda na L")));
  }
}

TEST_F(Admin, ListsSortByTheKeptStateAndHeaderClicksTurnOrChangeTheColumn) {
  // Compares by locale, because plain character codes would put Czech accented letters after z.
  // Equal neighbours count as sorted.
  const auto vzestupne = [](const QStringList& texty) {
    return std::is_sorted(texty.begin(), texty.end(), [](const QString& a, const QString& b) {
      return QString::localeAwareCompare(a, b) < 0;
    });
  };
  // Columns of numbers are compared as numbers; as text, 10 would come before 9.
  const auto cisla = [](const QStringList& texty) {
    QList<double> c;
    for (const QString& t : texty) c << t.toDouble();
    return c;
  };
  // The kept sort of places starts ascending; the links start descending.
  EXPECT_TRUE(vzestupne(Sloupec(FAdmin->LVUzly, 0)));
  // A descending column is checked by reversing it and asking whether it then ascends.
  QStringList mapy = Sloupec(FAdmin->LVOblasti, 0);
  std::reverse(mapy.begin(), mapy.end());
  EXPECT_TRUE(vzestupne(mapy));

  struct Case {
    QTreeWidget* TFAdmin::*seznam;
    int sloupec;
    bool ciselne;
    bool vzestupne;  // after the click
  };
  // The order of the rows matters, as each list keeps its state between clicks. Places start
  // ascending by column 0, so a click there turns them; a click on column 1 changes the column and
  // starts ascending, a second click turns it, and column 4 starts ascending again.
  const Case cases[] = {
      {&TFAdmin::LVUzly, 0, false, false}, {&TFAdmin::LVUzly, 1, true, true},
      {&TFAdmin::LVUzly, 1, true, false},  {&TFAdmin::LVUzly, 4, true, true},
      {&TFAdmin::LVHrany, 3, true, true},  {&TFAdmin::LVHrany, 1, false, true},
      {&TFAdmin::LVEntity, 1, true, true}, {&TFAdmin::LVEntity, 3, false, true},
  };
  for (const auto& c : cases) {
    QTreeWidget* seznam = FAdmin->*c.seznam;
    // The header's signal is emitted directly, which runs the panel's handler without a mouse
    // click.
    emit seznam->header()->sectionClicked(c.sloupec);
    QStringList texty = Sloupec(seznam, c.sloupec);
    if (!c.vzestupne) std::reverse(texty.begin(), texty.end());
    if (c.ciselne) {
      const QList<double> h = cisla(texty);
      EXPECT_TRUE(std::is_sorted(h.begin(), h.end()))
          << seznam->objectName().toStdString() << c.sloupec;
    } else {
      EXPECT_TRUE(vzestupne(texty)) << seznam->objectName().toStdString() << c.sloupec;
    }
  }
  // Column 4 was the last one clicked in the list of places; the later clicks on other lists must
  // not have touched its state.
  EXPECT_EQ(FAdmin->RazeniMist.Sloupec, 4);
  EXPECT_TRUE(FAdmin->RazeniMist.Vzestupne);
  // The compare handler says the same of two rows as the sorted order.
  const QTreeWidgetItem* a = FAdmin->LVUzly->topLevelItem(0);
  const QTreeWidgetItem* b = FAdmin->LVUzly->topLevelItem(FAdmin->LVUzly->topLevelItemCount() - 1);
  // Equality is allowed, since the first and the last row may hold the same value in the sorted
  // column.
  EXPECT_LE(FAdmin->LVUzlyCompare(a, b), 0);
  EXPECT_GE(FAdmin->LVUzlyCompare(b, a), 0);
}

TEST_F(Admin, SelectionEnablesTheButtonsOfItsList) {
  struct Case {
    QTreeWidget* TFAdmin::*seznam;
    int vybranych;
    QStringList povolena;
    QStringList zakazana;
  };
  // These are object names searched for with findChild; a name the panel does not use would give a
  // null pointer.
  const QStringList mista{"BUpravUzel", "BSmazUzel", "BKopirujUzel"};
  const QStringList cesty{"BUpravHranu", "BSmazHranu", "BRozdelit", "BKopirujHranu"};
  // Deleting objects works on several at once, while editing and copying need exactly one, so two
  // selected rows leave only the delete button enabled.
  const Case cases[] = {
      {&TFAdmin::LVUzly, 0, {}, mista},
      {&TFAdmin::LVUzly, 1, mista, {}},
      {&TFAdmin::LVHrany, 0, {}, cesty},
      {&TFAdmin::LVHrany, 1, cesty, {}},
      {&TFAdmin::LVEntity, 1, {"BSmazEntitu", "BUpravEntitu", "BKopirujEntitu"}, {}},
      {&TFAdmin::LVEntity, 2, {"BSmazEntitu"}, {"BUpravEntitu", "BKopirujEntitu"}},
      {&TFAdmin::LVEntity, 0, {}, {"BSmazEntitu", "BUpravEntitu", "BKopirujEntitu"}},
      {&TFAdmin::LVOblasti, 1, {"BSmazOblast", "BUpravOblast"}, {}},
      {&TFAdmin::LVOblasti, 0, {}, {"BSmazOblast", "BUpravOblast"}},
  };
  for (const auto& c : cases) {
    QTreeWidget* seznam = FAdmin->*c.seznam;
    seznam->clearSelection();
    // Selecting the rows one by one fires the selection change each time; the buttons have to be
    // right for the final number of rows.
    for (int i = 0; i < c.vybranych; ++i) seznam->topLevelItem(i)->setSelected(true);
    for (const QString& j : c.povolena)
      EXPECT_TRUE(FAdmin->findChild<QWidget*>(j)->isEnabled()) << j.toStdString() << c.vybranych;
    for (const QString& j : c.zakazana)
      EXPECT_FALSE(FAdmin->findChild<QWidget*>(j)->isEnabled()) << j.toStdString() << c.vybranych;
  }
}

TEST_F(Admin, KeysCreateAlwaysAndEditOrDeleteOnlyWhileTheirButtonIsEnabled) {
  struct Case {
    QTreeWidget* TFAdmin::*seznam;
    int klavesa;
    bool vybrano;
    QStringList okna;
  };
  // Return and the keypad's Enter are different key codes, and both have to open the editor. A key
  // whose button is disabled must open nothing, hence the empty lists.
  const Case cases[] = {
      {&TFAdmin::LVUzly, Qt::Key_Insert, false, {"FMisto"}},
      {&TFAdmin::LVUzly, Qt::Key_Return, false, {}},
      {&TFAdmin::LVUzly, Qt::Key_Return, true, {"FMisto"}},
      {&TFAdmin::LVUzly, Qt::Key_Delete, false, {}},
      {&TFAdmin::LVHrany, Qt::Key_Insert, false, {"FCesta"}},
      {&TFAdmin::LVHrany, Qt::Key_Enter, true, {"FCesta"}},
      {&TFAdmin::LVEntity, Qt::Key_Insert, false, {"FObjekt"}},
      {&TFAdmin::LVEntity, Qt::Key_Return, true, {"FObjekt"}},
      {&TFAdmin::LVOblasti, Qt::Key_Insert, false, {"FSpojenaOblast"}},
      {&TFAdmin::LVOblasti, Qt::Key_Return, true, {"FSpojenaOblast"}},
  };
  const qint32 mist = vzor.oblast.Uzly.Pocet();
  for (const auto& c : cases) {
    QTreeWidget* seznam = FAdmin->*c.seznam;
    seznam->clearSelection();
    if (c.vybrano) Vyber(seznam, seznam->topLevelItem(0));
    // No callback is given, so the windows are only recorded and closed without confirmation; the
    // names that come back show which editor the key opened.
    EXPECT_EQ(ObsluzOkna([&] { Klavesou(seznam, c.klavesa); }), c.okna)
        << seznam->objectName().toStdString() << c.klavesa;
  }
  // Nothing was confirmed in the whole loop, so neither a place nor the change flag may have been
  // added.
  EXPECT_EQ(vzor.oblast.Uzly.Pocet(), mist);
  EXPECT_FALSE(FAdmin->Zmeneno);
}

TEST_F(Admin, DeletesAreRefusedOnTheRouteAskOnStoredRoutesAndObjectsAskOnce) {
  // A place of the current route is refused with the message.
  TTrasa* ulozena = vzor.oblast.Trasy->Prvni();
  ASSERT_NE(ulozena, nullptr);
  // The copy serves as the current route while the original stays stored in the area, so the same
  // place can be tried first against one and then against the other.
  trasa.reset(ulozena->Kopie(true));
  FAdmin->Trasa = trasa.get();
  // Belongs to the route copy the fixture keeps, so it can still be used after the panel's own
  // pointer to the route is cleared below.
  TUzel* naTrase = trasa->VsechnyUzly().constFirst();
  {
    // The script has only the answer OK, as this message refuses the deletion and offers no
    // choice.
    TScenarZprav scenar(FZprava, {TFZprava::OK});
    Vyber(FAdmin->LVUzly, Radek(FAdmin->LVUzly, naTrase->Nazev()));
    FAdmin->BSmazUzelClick();
    ASSERT_EQ(scenar.Dotazy().size(), 1);
    EXPECT_EQ(scenar.Dotazy()[0].Text, FAdmin->Texty.OdstranMistoVNoveTrase);
    // Looked up by id in the area itself, which proves the place was kept there and not only in
    // the list.
    EXPECT_NE(vzor.oblast.Uzly.Najdi(naTrase->Id), nullptr);
    EXPECT_FALSE(FAdmin->Zmeneno);
  }
  // Off the current route but on a stored one: the warning names it, and "&Ne" keeps it.
  FAdmin->Trasa = nullptr;
  {
    // With no current route the refusal no longer applies, and the stored route is what raises the
    // question.
    TScenarZprav scenar(FZprava, {TFZprava::Ne});
    Vyber(FAdmin->LVUzly, Radek(FAdmin->LVUzly, naTrase->Nazev()));
    FAdmin->BSmazUzelClick();
    ASSERT_EQ(scenar.Dotazy().size(), 1);
    EXPECT_TRUE(scenar.Dotazy()[0].Text.contains(ulozena->Jmeno));
    EXPECT_TRUE(scenar.Dotazy()[0].Text.startsWith(QString::fromUtf16(u"Varování")));
    EXPECT_NE(vzor.oblast.Uzly.Najdi(naTrase->Id), nullptr);
    EXPECT_FALSE(FAdmin->Zmeneno);
  }
  // Two objects: one question, both gone; "&Ne" first keeps them.
  const qint32 objektu = vzor.oblast.Entity.Pocet();
  // The refusal has to come first: it leaves both objects in place for the confirmed round, and
  // Zmeneno still false, so the flag can be compared in each round.
  for (const int odpoved : {int(TFZprava::Ne), int(TFZprava::Ano)}) {
    TScenarZprav scenar(FZprava, {odpoved});
    FAdmin->LVEntity->clearSelection();
    FAdmin->LVEntity->topLevelItem(0)->setSelected(true);
    FAdmin->LVEntity->topLevelItem(1)->setSelected(true);
    FAdmin->BSmazEntituClick();
    EXPECT_EQ(scenar.Dotazy().size(), 1);
    // Yes takes away both selected objects and No takes none, and the list must shrink by the same
    // number as the area.
    const int ubylo = odpoved == TFZprava::Ano ? 2 : 0;
    EXPECT_EQ(vzor.oblast.Entity.Pocet(), objektu - ubylo);
    EXPECT_EQ(FAdmin->LVEntity->topLevelItemCount(), objektu - ubylo);
    EXPECT_EQ(FAdmin->Zmeneno, ubylo > 0);
  }
}

TEST_F(Admin, ADeletedPlaceTakesItsPathsRowsAndIsReported) {
  // Two yes answers are prepared; how many questions are asked is not checked here.
  TScenarZprav scenar(FZprava, {TFZprava::Ano, TFZprava::Ano});
  TUzel* uzel = Misto("Bouda na Lomu");
  // Read before the deletion, because the place may not be read afterwards.
  const qint32 hran = uzel->PocetHran();
  ASSERT_GT(hran, 0);
  const int radku = FAdmin->LVHrany->topLevelItemCount();
  Vyber(FAdmin->LVUzly, Radek(FAdmin->LVUzly, uzel->Nazev()));
  FAdmin->BSmazUzelClick();
  // Only the address is compared; the deleted place is not touched.
  EXPECT_EQ(FAdmin->SmazanaMista, QList<const TUzel*>{uzel});
  EXPECT_TRUE(FAdmin->Zmeneno);
  // Each path has one row, so the list of paths loses as many rows as the place had paths.
  EXPECT_EQ(FAdmin->LVHrany->topLevelItemCount(), radku - hran);
  EXPECT_TRUE(
      FAdmin->LVUzly->findItems(QStringLiteral("Bouda na Lomu"), Qt::MatchExactly).isEmpty());
}

TEST_F(Admin, EveryConfirmedChangeAndNoCancelMarksThePanelChanged) {
  struct Case {
    const char* nazev;
    // The handlers take no arguments and work from the current selection, so one table can run
    // them all.
    void (TFAdmin::*krok)();
    QTreeWidget* TFAdmin::*seznam;  // the row selected first, when given
    bool potvrdit;
    bool zmeneno;
  };
  // Most rows pair a confirmation with a cancel. Three stand apart: closing the media window
  // counts as a change even unconfirmed, closing the check does not, and an edit with nothing
  // selected changes nothing although confirmation is offered.
  const Case cases[] = {
      {"new place", &TFAdmin::BNovyUzelClick, nullptr, true, true},
      {"new place cancelled", &TFAdmin::BNovyUzelClick, nullptr, false, false},
      {"place edited", &TFAdmin::BUpravUzelClick, &TFAdmin::LVUzly, true, true},
      {"place edit cancelled", &TFAdmin::BUpravUzelClick, &TFAdmin::LVUzly, false, false},
      {"new path cancelled", &TFAdmin::BNovaHranaClick, nullptr, false, false},
      {"path edited", &TFAdmin::BUpravHranuClick, &TFAdmin::LVHrany, true, true},
      {"path edit cancelled", &TFAdmin::BUpravHranuClick, &TFAdmin::LVHrany, false, false},
      {"split", &TFAdmin::BRozdelitClick, &TFAdmin::LVHrany, true, true},
      {"split cancelled", &TFAdmin::BRozdelitClick, &TFAdmin::LVHrany, false, false},
      {"new object cancelled", &TFAdmin::BNovaEntitaClick, nullptr, false, false},
      {"object edited", &TFAdmin::BUpravEntituClick, &TFAdmin::LVEntity, true, true},
      {"object edit cancelled", &TFAdmin::BUpravEntituClick, &TFAdmin::LVEntity, false, false},
      {"new link", &TFAdmin::BNovaOblastClick, nullptr, true, true},
      {"new link cancelled", &TFAdmin::BNovaOblastClick, nullptr, false, false},
      {"link edit cancelled", &TFAdmin::BUpravOblastClick, &TFAdmin::LVOblasti, false, false},
      {"media closed", &TFAdmin::DoOziExploreru1Click, nullptr, false, true},
      {"check closed", &TFAdmin::BitBtn2Click, nullptr, false, false},
      {"nothing selected", &TFAdmin::BUpravUzelClick, nullptr, true, false},
  };
  for (const auto& c : cases) {
    // The confirmed cases really alter the shared area and later cases run on it, so the flag and
    // the selections are reset each time.
    FAdmin->Zmeneno = false;
    for (QTreeWidget* s : {FAdmin->LVUzly, FAdmin->LVHrany, FAdmin->LVEntity, FAdmin->LVOblasti})
      s->clearSelection();
    if (c.seznam) Vyber(FAdmin->*c.seznam, (FAdmin->*c.seznam)->topLevelItem(0));
    ObsluzOkna([&] { (FAdmin->*c.krok)(); },
               [&](QDialog& okno) {
                 // A window that is not confirmed here ends as cancelled.
                 if (c.potvrdit) Potvrd(okno);
               });
    EXPECT_EQ(FAdmin->Zmeneno, c.zmeneno) << c.nazev;
  }
}

TEST_F(Admin, ANewPlaceIsSortedInAndASplitOffTheRouteEmptiesTheLegCache) {
  // The place is looked for in the area's own list, not in the rows, so what is checked is where
  // it was inserted and not how the view is sorted.
  ObsluzOkna([] { FAdmin->BNovyUzelClick(); },
             [](QDialog& okno) { Potvrd(okno, QString::fromUtf16(u"Bouda na Lípě 2")); });
  QStringList nazvy;
  for (const TUzel* u : Prvky(vzor.oblast.Uzly)) nazvy << u->Nazev();
  const qsizetype i = nazvy.indexOf(QString::fromUtf16(u"Bouda na Lípě 2"));
  // Also guards the index i - 1 below: a missing name gives -1, and the first position has no
  // neighbour before it.
  ASSERT_GT(i, 0);
  EXPECT_EQ(nazvy[i - 1], QString::fromUtf16(u"Bouda na Lípě"));
  // The whole list must stay in order by locale, not just the two neighbours.
  EXPECT_TRUE(std::is_sorted(nazvy.begin(), nazvy.end(), [](const QString& a, const QString& b) {
    return QString::localeAwareCompare(a, b) < 0;
  }));

  // A leg cached over other paths is dropped at a split all the same.
  TUzel* a = Misto("Bouda na Lomu");
  TUzel* b = Misto("Dolní jez");
  TUkazateleNaHrany prime;
  // Searching for a route between the two places fills the cache of legs; the check after it makes
  // sure there is something for the split to drop.
  vzor.oblast.NajdiTrasu(a, b, TFiltrHledani::Vychozi(), prime, nullptr, 0);
  ASSERT_GT(vzor.oblast.Useky->Pocet(), 0);
  QTreeWidgetItem* radek = FAdmin->LVHrany->topLevelItem(0);
  // The row holds the path itself as an untyped pointer. The split shortens this same object, so
  // the pointer can be used again afterwards.
  THrana* cesta = static_cast<THrana*>(radek->data(0, Qt::UserRole).value<void*>());
  const double delka = cesta->Delka;
  const qint32 hran = vzor.oblast.Hrany.Pocet();
  Vyber(FAdmin->LVHrany, radek);
  // A split opens more than one window, and the callback confirms each of them.
  ObsluzOkna([] { FAdmin->BRozdelitClick(); }, [](QDialog& okno) { Potvrd(okno); });
  EXPECT_EQ(vzor.oblast.Useky->Pocet(), 0);
  EXPECT_EQ(vzor.oblast.Hrany.Pocet(), hran + 1);
  // The old path keeps the first 0.1 and the path added at the end gets the rest, so a length of
  // 2.5 would become 0.1 and 2.4 and the total is kept.
  EXPECT_DOUBLE_EQ(cesta->Delka, 0.1);
  EXPECT_NEAR(vzor.oblast.Hrany.Posledni()->Delka, delka - 0.1, 1e-9);

  // Cancelled in the place editor, the path stays whole.
  Vyber(FAdmin->LVHrany, radek);
  const qint32 mist = vzor.oblast.Uzly.Pocet();
  ObsluzOkna([] { FAdmin->BRozdelitClick(); },
             [](QDialog& okno) {
               // Everything but the place editor is confirmed, so the split gets as far as asking
               // for its new place and is called off there.
               if (&okno != FMisto) Potvrd(okno);
             });
  // The counts are those after the first split; the cancelled one must add neither a path nor a
  // place, nor shorten the path again.
  EXPECT_EQ(vzor.oblast.Hrany.Pocet(), hran + 1);
  EXPECT_EQ(vzor.oblast.Uzly.Pocet(), mist);
  EXPECT_DOUBLE_EQ(cesta->Delka, 0.1);
}

// The editors' previews measure the area's box with the new place or path in it: a new place
// stands at 0, 0 until it is moved, a pasted one where its line says, and a pasted path's
// shape where its line puts it. A cancel leaves the box as it was all the same.
TEST_F(Admin, ACancelledNewPlaceOrPathLeavesTheAreasBoxAsItWas) {
  TOblast& o = vzor.oblast;
  // Holds the area by reference and reads its bounds at each call, in the order west, east, south,
  // north.
  const auto hranice = [&o] { return std::vector<double>{o.Zapad, o.Vychod, o.Jih, o.Sever}; };
  const std::vector<double> pred = hranice();
  // Fixes where the sample lies, since the cases below count on points that fall outside this box.
  EXPECT_NEAR(pred[0], 15.399, 1e-3);
  EXPECT_NEAR(pred[1], 15.601, 1e-3);
  EXPECT_NEAR(pred[2], 50.599, 1e-3);
  EXPECT_NEAR(pred[3], 50.721, 1e-3);
  // A place and a path of the area moved far south-west, as lines of the clipboard.
  TUzel misto;
  // Filling a separate place from the line of an existing one leaves the area's own place alone.
  // At 49.0 and 14.0 it lies outside both the southern and the western bound.
  misto.ZRadku(o.Uzly.Prvni()->NaRadek());
  misto.Sirka = 49.0;
  misto.Delka = 14.0;
  const std::unique_ptr<THrana> cesta(o.Hrany.Prvni()->Klon());
  // The clone's shape is moved by one degree each way, to about 14.4 to 14.6 by 49.6 to 49.7, well
  // outside the box. The path in the area keeps its own points.
  for (TBod* b : Prvky(*cesta->Tvar)) {
    b->x -= 1.0;
    b->y -= 1.0;
  }
  const QString radky[] = {misto.NaRadek(), cesta->NaRadek()};
  // Only the split needs a selected path; the other steps ignore it.
  Vyber(FAdmin->LVHrany, FAdmin->LVHrany->topLevelItem(0));
  struct Case {
    const char* nazev;
    void (TFAdmin::*krok)();
    int radek;       // the clipboard's line, when the step pastes
    bool presahuje;  // the preview's box reaches beyond the area's
  };
  const Case cases[] = {
      {"new place", &TFAdmin::BNovyUzelClick, -1, true},
      {"pasted place", &TFAdmin::BVlozUzelClick, 0, true},
      {"split at a new place", &TFAdmin::BRozdelitClick, -1, true},
      {"new path", &TFAdmin::BNovaHranaClick, -1, false},  // no ends, so no preview
      {"pasted path", &TFAdmin::BVlozHranuClick, 1, true},
  };
  for (const auto& c : cases) {
    if (c.radek >= 0) QGuiApplication::clipboard()->setText(radky[c.radek]);
    bool presahlo = false;
    ObsluzOkna([&] { (FAdmin->*c.krok)(); },
               [&](QDialog& okno) {
                 // The split dialog has to be confirmed, or the place editor with its preview
                 // would never open.
                 if (&okno == FRozdeleni) Potvrd(okno);
                 // One step can open several windows, and only one of them may widen the box, so a
                 // single difference is remembered for the whole case.
                 presahlo = presahlo || hranice() != pred;
               });
    EXPECT_EQ(presahlo, c.presahuje) << c.nazev;
    // Compared without a tolerance: the bounds must come back exactly as they were.
    EXPECT_EQ(hranice(), pred) << c.nazev;
    EXPECT_FALSE(FAdmin->Zmeneno) << c.nazev;
  }
}

TEST_F(Admin, EachTabShowsItsListAndControlsWhenOpened) {
  const QList<QWidget*> stranky{FAdmin->TSMista, FAdmin->TSCesty, FAdmin->TabSheet1,
                                FAdmin->TabSheet2};
  QStringList titulky;
  for (int i = 0; i < FAdmin->PC->count(); ++i) titulky << FAdmin->PC->tabText(i);
  EXPECT_EQ(titulky, (QStringList{QString::fromUtf16(u"Místa"), "Cesty", "Objekty",
                                  QString::fromUtf16(u"Připojitelné mapy")}));
  QString titulek;
  Spust(
      *FAdmin,
      [&] {
        // Read while the panel is open, because the area's name is in the title only until it
        // closes.
        titulek = FAdmin->windowTitle();
        for (int i = 0; i < stranky.size(); ++i) {
          // Each page is made current before it is grabbed, so that its own list and controls are
          // the ones drawn.
          FAdmin->PC->setCurrentWidget(stranky[i]);
          const QImage obraz = FAdmin->grab().toImage();
          EXPECT_FALSE(obraz.isNull());
          // The picture is there to be looked at; whether it could be written is not checked.
          obraz.save(QStringLiteral("/tmp/admin_%1.png").arg(i));
        }
        FAdmin->BZavrit->click();
      },
      [] { return FAdmin->Otevri(TNazvyKonstant::Vestavene()); });
  EXPECT_EQ(titulek, QStringLiteral("Administrace mapy : ") + vzor.oblast.Jmeno);
  EXPECT_EQ(FAdmin->windowTitle(), QStringLiteral("Administrace mapy"));
  EXPECT_FALSE(FAdmin->BCVTZ->isVisible() && FAdmin->BCVTZ->text() == QStringLiteral("CVTZ"));
  // By now the panel is closed and isVisible would be false for everything, so the widgets are
  // asked whether they are hidden themselves.
  for (QWidget* w : std::initializer_list<QWidget*>{FAdmin->Button1, FAdmin->Button9,
                                                    FAdmin->EMaska, FAdmin->ESchranka})
    EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
}

TEST_F(Admin, LinksShowTheNeighboursNameOrIdAndTwoGoWithOneQuestion) {
  // The sample's one link leads to area 111. While the headers hold no such area, the row can show
  // only the id.
  ASSERT_EQ(vzor.oblast.Spoje.Pocet(), 1);
  EXPECT_EQ(Sloupec(FAdmin->LVOblasti, 0), QStringList{"111"});  // not installed
  auto* soused = new THlavickaOblasti;
  soused->Id = 111;
  soused->Jmeno = QStringLiteral("Sousední mapa");
  stat.Hlavicky.Pridej(soused);
  // The shown names are looked up when the list is filled, so a header added later appears only
  // after a refill.
  Naplnit(true);
  EXPECT_EQ(Sloupec(FAdmin->LVOblasti, 0), QStringList{QStringLiteral("Sousední mapa")});

  // Cancelled, nothing is added; confirmed, a second link.
  ObsluzOkna([] { FAdmin->BNovaOblastClick(); });
  EXPECT_EQ(vzor.oblast.Spoje.Pocet(), 1);
  EXPECT_FALSE(FAdmin->Zmeneno);
  // The same call as above, this time confirmed, so the difference comes from the confirmation
  // alone.
  ObsluzOkna([] { FAdmin->BNovaOblastClick(); }, [](QDialog& okno) { Potvrd(okno); });
  ASSERT_EQ(vzor.oblast.Spoje.Pocet(), 2);
  EXPECT_EQ(FAdmin->LVOblasti->topLevelItemCount(), 2);
  // Descending by the shown names: the id 109 after the name.
  EXPECT_EQ(Sloupec(FAdmin->LVOblasti, 0), (QStringList{QStringLiteral("Sousední mapa"), "109"}));
  // By the side names' texts, not their numbers: "Sever" before "Východ".
  emit FAdmin->LVOblasti->header()->sectionClicked(1);
  EXPECT_EQ(Sloupec(FAdmin->LVOblasti, 1), (QStringList{"Sever", QString::fromUtf16(u"Východ")}));

  // Adding the link has set the flag, so it is cleared to let the deletion prove that it sets it
  // too.
  FAdmin->Zmeneno = false;
  TScenarZprav scenar(FZprava, {TFZprava::Ano});
  // With both links selected, the key must lead to a single question that covers them both.
  FAdmin->LVOblasti->selectAll();
  EXPECT_TRUE(Klavesou(FAdmin->LVOblasti, Qt::Key_Delete));
  EXPECT_EQ(scenar.Dotazy().size(), 1);
  // value(0) gives an empty entry when no question came, so the check fails instead of reading
  // past the end.
  EXPECT_EQ(scenar.Dotazy().value(0).Text, FAdmin->Texty.OdstranitOblast);
  EXPECT_EQ(vzor.oblast.Spoje.Pocet(), 0);
  EXPECT_EQ(FAdmin->LVOblasti->topLevelItemCount(), 0);
  EXPECT_TRUE(FAdmin->Zmeneno);
}

TEST_F(Admin, CopiedIn110AndPastedInto111WithNewIdsAndOtherPrefixesIgnored) {
  // Each list keeps its own selection, so the three copies can be made one after another.
  Vyber(FAdmin->LVUzly, Radek(FAdmin->LVUzly, QStringLiteral("Bouda na Lomu")));
  Vyber(FAdmin->LVHrany, FAdmin->LVHrany->topLevelItem(0));
  Vyber(FAdmin->LVEntity, FAdmin->LVEntity->topLevelItem(0));
  QStringList radky;
  for (QToolButton* b : {FAdmin->BKopirujUzel, FAdmin->BKopirujHranu, FAdmin->BKopirujEntitu}) {
    b->click();
    // Read right after each click, as the next copy overwrites the clipboard.
    radky << QGuiApplication::clipboard()->text();
  }
  EXPECT_TRUE(radky[0].startsWith(QStringLiteral("UZEL|")));
  EXPECT_TRUE(radky[1].startsWith(QStringLiteral("HRANA|")));
  EXPECT_TRUE(radky[2].startsWith(QStringLiteral("ENTITA|")));

  // The second area lives only in this test, while the panel lives until TearDown; the panel is
  // therefore pointed back at the first one before the test ends.
  TVzorovaOblast jina("111");
  FAdmin->Oblast = &jina.oblast;
  FAdmin->NaplnMista({}, nullptr, 0);
  FAdmin->NaplnCesty({}, {}, nullptr, 0);
  FAdmin->NaplnObjekty({}, nullptr, 0);
  // The copied path's stored ends moved next to two places of 111, whose nearest places they are.
  const TUzel* a = jina.oblast.Hrany.Prvni()->Uzel(1);
  const TUzel* b = jina.oblast.Hrany.Prvni()->Uzel(2);
  // Writes longitude first and then latitude, to six decimals. The shift of 0.00001 degree is
  // about a metre northwards, so the ends can be found only as the nearest places and not by equal
  // coordinates.
  const auto poloha = [](const TUzel* u) {
    return QStringLiteral("%1;%2").arg(u->Delka + 1e-5, 0, 'f', 6).arg(u->Sirka + 1e-5, 0, 'f', 6);
  };
  // The line is split at its bars; field 0 is the prefix and fields 2 and 3 hold the ends.
  QStringList pole = radky[1].split(u'|');
  pole[2] = poloha(a);
  pole[3] = poloha(b);
  radky[1] = pole.join(u'|');
  struct Case {
    // Serves twice: as the index of the copied line and as the kind it adds, 0 for a place, 1 for
    // a path and 2 for an object.
    int radek;
    QToolButton* TFAdmin::*vlozit;
    bool potvrdit;
    int pribylo;  // places, paths, objects
  };
  // The first three cases must leave 111 as it was: two lines with the wrong prefix, then a proper
  // place that is cancelled. After them each kind is pasted once and confirmed.
  const Case cases[] = {
      {1, &TFAdmin::BVlozUzel, true, 0},   // a path's line pasted as a place
      {0, &TFAdmin::BVlozHranu, true, 0},  // a place's line pasted as a path
      {0, &TFAdmin::BVlozUzel, false, 0},  // cancelled
      {0, &TFAdmin::BVlozUzel, true, 1},   {1, &TFAdmin::BVlozHranu, true, 1},
      {2, &TFAdmin::BVlozEntitu, true, 1},
  };
  for (const auto& c : cases) {
    // The highest object id is found by walking them all. Starting from -1 makes the expected id 0
    // when there are no objects.
    qint32 objekt = -1;
    for (const TEntita* e : Prvky(jina.oblast.Entity)) objekt = std::max(objekt, e->Id);
    // The expected ids are worked out before the paste, since the pasted thing would raise the
    // highest one itself.
    const qint32 id[] = {jina.oblast.Uzly.NoveId(), jina.oblast.Hrany.NejvyssiId(nullptr) + 1,
                         objekt + 1};
    const qint32 pred[] = {jina.oblast.Uzly.Pocet(), jina.oblast.Hrany.Pocet(),
                           jina.oblast.Entity.Pocet()};
    FAdmin->Zmeneno = false;
    // A second line follows the copied one, so the paste has to cope with further text in the
    // clipboard.
    QGuiApplication::clipboard()->setText(radky[c.radek] + QStringLiteral("\ndruhý řádek"));
    ObsluzOkna([&] { (FAdmin->*c.vlozit)->click(); },
               [&](QDialog& okno) {
                 if (c.potvrdit) Potvrd(okno, QStringLiteral("Bouda na Lomu"));
               });
    const qint32 po[] = {jina.oblast.Uzly.Pocet(), jina.oblast.Hrany.Pocet(),
                         jina.oblast.Entity.Pocet()};
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(po[k], pred[k] + (k == c.radek ? c.pribylo : 0)) << c.radek << " " << k;
    EXPECT_EQ(FAdmin->Zmeneno, c.pribylo > 0);
    // After an ignored or cancelled paste there is no new object to look at.
    if (c.pribylo == 0) continue;
    switch (c.radek) {
      case 0: {
        // Found by the id expected in 111, which shows that the id from the line copied in 110 was
        // not taken over.
        TUzel* novy = jina.oblast.Uzly.Najdi(id[0]);
        ASSERT_NE(novy, nullptr);
        EXPECT_EQ(novy->Nazev(), QStringLiteral("Bouda na Lomu"));
        break;
      }
      case 1: {
        THrana* nova = jina.oblast.Hrany.Posledni();
        EXPECT_EQ(nova->Id, id[1]);
        // The shifted coordinates have to lead back to these very places of 111.
        EXPECT_EQ(nova->Uzel(1), a);
        EXPECT_EQ(nova->Uzel(2), b);
        break;
      }
      default:
        EXPECT_EQ(jina.oblast.Entity.Posledni()->Id, id[2]);
    }
  }
  // Must happen before jina is destroyed at the end of this test, or the panel would keep a
  // pointer to a dead area.
  FAdmin->Oblast = &vzor.oblast;
}

// "Kontrola" with an edit from its list: the panel is changed and its lists show everything
// again, the filters keeping their texts.
TEST_F(Admin, ACheckThatEditedSomethingMarksThePanelAndRefillsItsLists) {
  FAdmin->EUzel->setText(QStringLiteral("Bouda"));
  // Fills the list without a filter just to learn the full count; the text in the field stays as
  // it is.
  const int vsech = [&] {
    FAdmin->NaplnMista({}, nullptr, 0);
    return FAdmin->LVUzly->topLevelItemCount();
  }();
  // Applies the typed text again. The filtered list has to be shorter than the full one, or the
  // final count could not show that the list was refilled.
  FAdmin->EUzelChange();
  ASSERT_LT(FAdmin->LVUzly->topLevelItemCount(), vsech);
  bool upraveno = false;
  ObsluzOkna([] { FAdmin->BitBtn2Click(); },
             [&](QDialog& okno) {
               // The callback may be run for other windows as well, and only the check itself is
               // handled here.
               if (&okno != FKontrolor) return;
               FKontrolor->BKontrola->click();
               for (int i = 0; i < FKontrolor->LVChyby->topLevelItemCount(); ++i) {
                 QTreeWidgetItem* r = FKontrolor->LVChyby->topLevelItem(i);
                 // The check lists other kinds of things too; the first row that concerns a place
                 // is taken, because the double click should open the place editor.
                 if (!r->text(0).startsWith(QString::fromUtf16(u"Místo"))) continue;
                 FKontrolor->LVChyby->setCurrentItem(r);
                 upraveno = true;
                 break;
               }
               // The place editor opens inside the check, answered by a watch of its own.
               if (upraveno)
                 ObsluzOkna([] { FKontrolor->LVChybyDblClick(); },
                            [](QDialog& editor) { PotvrdEditor(editor); });
             });
  // Without an edit the checks below would say nothing, so the test stops here.
  ASSERT_TRUE(upraveno) << "the check found no place";
  EXPECT_TRUE(FAdmin->Zmeneno);
  EXPECT_EQ(FAdmin->EUzel->text(), QStringLiteral("Bouda"));
  // The field still says Bouda, yet the list is back to the full count, so the refill did not
  // apply the filter.
  EXPECT_EQ(FAdmin->LVUzly->topLevelItemCount(), vsech);
}

TEST_F(Admin, ADoubleClickOnSeveralObjectsEditsTheFirstInTheList) {
  FAdmin->LVEntity->clearSelection();
  // Row 2 is selected before row 0, so the first in the list is not the first selected.
  FAdmin->LVEntity->topLevelItem(2)->setSelected(true);
  FAdmin->LVEntity->topLevelItem(0)->setSelected(true);
  // With two rows selected the edit button is disabled; the double click opens the editor all the
  // same.
  EXPECT_FALSE(FAdmin->BUpravEntitu->isEnabled());
  QString id;
  // As the list's double click runs it.
  ObsluzOkna([] { emit FAdmin->LVEntity->itemDoubleClicked(FAdmin->LVEntity->topLevelItem(2), 0); },
             [&](QDialog&) { id = FObjekt->EID->text(); });
  // The signal named row 2, but the editor must show the id of row 0, which stands in column 1.
  EXPECT_EQ(id, FAdmin->LVEntity->topLevelItem(0)->text(1));
}

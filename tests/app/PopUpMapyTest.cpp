/*
 * Checks the pop-up menu of the map and the profile under a planned route, by calling the mouse
 * handlers of Form1 directly and reading the submenus they fill. The PopUp fixture replaces the
 * step that shows the menu, so a right click returns at once and the test can look at titles and
 * visibility or trigger entries. Profil builds on it with a route already found. The entries act
 * on what the last right click selected, so a click has to come before a command is triggered.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <cmath>

#include "admin/okna/Misto.h"
#include "app/hlavni/PodnabidkyPopUpMapy.h"
#include "model/Hrana.h"
#include "model/VektorHran.h"
#include "model/VektorUzlu.h"
#include "route/profil/Profil.h"
#include "tests/app/OblastVOkne.h"

namespace {

using PopUpMapy = OblastVOkne;

// Gives the titles in menu order, so comparing the lists also checks the sequence and any repeated
// entry.
QStringList Titulky(int podnabidka) {
  QStringList titulky;
  for (const QAction* a : Form1->PodnabidkyPopUpMapy()[podnabidka]->actions()) titulky << a->text();
  return titulky;
}

// Asks the action that stands for a submenu in its parent, so a submenu counts as visible when it
// is offered, even though it is not open. The indices come out in rising order, which the expected
// lists have to follow.
QList<int> Viditelne() {
  QList<int> viditelne;
  const QList<QMenu*> podnabidky = Form1->PodnabidkyPopUpMapy();
  for (int i = 0; i < podnabidky.size(); ++i)
    if (podnabidky[i]->menuAction()->isVisible()) viditelne << i;
  return viditelne;
}

// Records a failure and returns null when no entry has this title. Of two entries with the same
// title, the first one is returned.
QAction* Polozka(int podnabidka, const QString& titulek) {
  for (QAction* a : Form1->PodnabidkyPopUpMapy()[podnabidka]->actions())
    if (a->text() == titulek) return a;
  ADD_FAILURE() << "no item " << titulek.toStdString();
  return nullptr;
}

// A drawn place with paths, named, and no other drawn place within 25 pixels.
const TUzelMapy* OsameleMisto() {
  // The result points into the map's own list of drawn places, so it should not be kept across a
  // step that fills that list again. Null means that no place qualifies, which the callers assert
  // against.
  const TMapa& m = *Form1->Mapa;
  for (const TUzelMapy& a : m.Mista) {
    if (a.Uzel->Jmeno.isEmpty() || a.Uzel->PocetHran() == 0) continue;
    bool samo = true;
    for (const TUzelMapy& b : m.Mista)
      if (b.Uzel != a.Uzel && std::abs(b.X - a.X) < 25 && std::abs(b.Y - a.Y) < 25) samo = false;
    if (samo) return &a;
  }
  return nullptr;
}

class PopUp : public PopUpMapy {
 protected:
  void SetUp() override {
    // The base set-up comes first, so that Form1 is ready before its display step is replaced.
    PopUpMapy::SetUp();
    // Counts the requests and remembers the menu instead of showing it, so a test can tell that
    // the menu was asked for, how often and which one it was.
    Form1->UkazPopUpMapu = [this](QMenu* menu, const QPoint&) {
      ++ukazano;
      menu_ = menu;
    };
  }
  int ukazano = 0;
  QMenu* menu_ = nullptr;
};

TEST_F(PopUp, RightClickOverAPlaceListsItsEntriesByMode) {
  struct Case {
    const char* nazev;
    bool admin;
    QList<int> viditelne;
  } const cases[] = {
      {"view mode", false, {PridejDoTrasy, InformaceOMiste, InformaceOCeste}},
      {"administration",
       true,
       {PridejDoTrasy, InformaceOMiste, InformaceOCeste, OdstranitMisto, OdstranitCestu,
        RozdelitCestuMistem, KopirovatMisto, KopirovatCestu}},
  };
  const TUzelMapy* misto = OsameleMisto();
  ASSERT_NE(misto, nullptr);
  for (const Case& c : cases) {
    // Setting the check mark is enough here, because the mode is read when the next right click
    // fills the menu.
    Form1->MRezimAdmin->setChecked(c.admin);
    Form1->Image3MouseDown(Qt::RightButton, {}, misto->X, misto->Y);
    EXPECT_EQ(menu_, Form1->PopUpMapa) << c.nazev;
    EXPECT_TRUE(Form1->MenuOtevreno) << c.nazev;
    EXPECT_EQ(Titulky(InformaceOMiste), QStringList{misto->Uzel->Nazev()}) << c.nazev;
    EXPECT_EQ(Titulky(PridejDoTrasy), QStringList{misto->Uzel->Nazev()}) << c.nazev;
    // Its paths are drawn from it, so they lie under the click too.
    const QStringList cesty = Titulky(InformaceOCeste);
    EXPECT_FALSE(cesty.isEmpty()) << c.nazev;
    for (const QString& cesta : cesty)
      EXPECT_TRUE(cesta.contains(QStringLiteral(" | ")) && cesta.contains(misto->Uzel->Nazev()))
          << cesta.toStdString();
    // These three submenus are taken out of the comparison, so the list shows what the mode
    // changes and does not depend on whether they are offered at this place.
    QList<int> viditelne = Viditelne();
    viditelne.removeAll(InformaceOObjektu);
    viditelne.removeAll(OtevritRychleOblast);
    viditelne.removeAll(PripojitRychleOblast);
    EXPECT_EQ(viditelne, c.viditelne) << c.nazev;
  }
  // One request per case, so neither click showed the menu twice.
  EXPECT_EQ(ukazano, 2);
}

TEST_F(PopUp, NothingUnderTheClickHidesEverySubmenu) {
  // A point far outside the drawing has nothing near it. The menu is still handed over once, with
  // its submenus hidden.
  Form1->Image3MouseDown(Qt::RightButton, {}, -500, -500);
  EXPECT_TRUE(Viditelne().isEmpty());
  EXPECT_EQ(ukazano, 1);
}

TEST_F(PopUp, CommandsAddThePlaceToTheRouteAndCopyLinesToTheClipboard) {
  const TUzelMapy* misto = OsameleMisto();
  ASSERT_NE(misto, nullptr);
  Form1->MRezimAdmin->setChecked(true);
  Form1->Image3MouseDown(Qt::RightButton, {}, misto->X, misto->Y);
  // Kept before the commands run, since it serves both as the title to look for and as the
  // expected key place.
  const QString nazev = misto->Uzel->Nazev();

  Polozka(PridejDoTrasy, nazev)->trigger();
  EXPECT_EQ(KlicovaMista(), QStringList{nazev});
  // Choosing an entry must also clear the open flag. While it stays set, the hover bubble does not
  // start.
  EXPECT_FALSE(Form1->MenuOtevreno);

  Polozka(KopirovatMisto, nazev)->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), misto->Uzel->NaRadek());
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("UZEL|")));

  QAction* cesta = Form1->PodnabidkyPopUpMapy()[KopirovatCestu]->actions().value(0);
  ASSERT_NE(cesta, nullptr);
  cesta->trigger();
  // The first entry stands for the first path selected by the click, so entries and selected paths
  // must keep the same order.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), Form1->VybraneHrany->Dej(0)->NaRadek());
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("HRANA|")));
}

TEST_F(PopUp, InformationInViewModeLeavesTheAreaUnchanged) {
  const TUzelMapy* misto = OsameleMisto();
  ASSERT_NE(misto, nullptr);
  Form1->Image3MouseDown(Qt::RightButton, {}, misto->X, misto->Y);
  // The place editor shows the place until its OK.
  QTimer::singleShot(0, FMisto, [] { FMisto->BOK->click(); });
  Polozka(InformaceOMiste, misto->Uzel->Nazev())->trigger();
  Form1->PodnabidkyPopUpMapy()[InformaceOCeste]->actions().value(0)->trigger();
  // The place editor was confirmed with OK, yet in view mode this must not mark the area as
  // changed.
  EXPECT_FALSE(Form1->OblastZmenena());
  EXPECT_FALSE(Form1->MenuOtevreno);
}

// A route through three places with its profile drawn, each 100 pixels per km.
class Profil : public PopUp {
 protected:
  void SetUp() override {
    PopUp::SetUp();
    // The route needs its places before the search, and the search is what creates the profile
    // that the tests below use.
    for (const char* m : {"Bouda na Lomu", "Dolní jez", "Chata pod Smrkem"}) Pridej(m);
    Form1->BNajdiTrasu->click();
    ASSERT_NE(Form1->Profil, nullptr);
  }
  // The first column with a place within 10 columns.
  static qint32 SloupecMista() {
    // Falls back to column 0 with a recorded failure when the profile has no place, so the callers
    // still get a column they can use.
    for (qint32 x = 0; x < Form1->IProfil->width(); ++x)
      if (Form1->Profil->NajdiMisto(x, 10, true)) return x;
    ADD_FAILURE() << "no place on the profile";
    return 0;
  }
};

TEST_F(Profil, ZoomStaysWithinAHundredthAndOneKilometrePerColumn) {
  // One step changes the kilometres per column by a factor of 1.3 and is refused if it would leave
  // the range from 0.01 to 1. From 0.02 two steps in give 0.0154 and 0.0118, and a third would
  // give 0.0091. From 0.8 a step out would give 1.04.
  struct Case {
    const char* nazev;
    double od;
    bool priblizit;
    double ocekavano;
  } const cases[] = {
      {"in from the default", 0.02, true, 0.02 / 1.3},
      {"in a second time", 0.02 / 1.3, true, 0.02 / 1.3 / 1.3},
      {"in below a hundredth is refused", 0.02 / 1.3 / 1.3, true, 0.02 / 1.3 / 1.3},
      {"out", 0.5, false, 0.5 * 1.3},
      {"out to exactly one", 1 / 1.3, false, 1 / 1.3 * 1.3},
      {"out above one is refused", 0.8, false, 0.8},
  };
  for (const Case& c : cases) {
    // Sets the starting value directly, so a case does not depend on the result of the one before
    // it.
    FNast->ProfilX = c.od;
    if (c.priblizit)
      Form1->BPriblizitProfil->click();
    else
      Form1->BOddalitProfil->click();
    EXPECT_DOUBLE_EQ(FNast->ProfilX, c.ocekavano) << c.nazev;
    EXPECT_EQ(Form1->Progress->value(), 0) << c.nazev;
  }
}

TEST_F(Profil, ClickCentresTheMapOnThePlaceButADragDoesNot) {
  const qint32 x = SloupecMista();
  TUzel* uzel = Form1->Profil->NajdiMisto(x, 10, true);
  // Starts from the whole area, so the origin differs from the centred one unless a click moves
  // it.
  Form1->Mapa->ZobrazCelouOblast();
  const double pocatek = Form1->Mapa->PocatekDelky;
  Form1->IProfilMouseDown(Qt::LeftButton, x, 5);
  // Moves 3 columns away and back, so press and release share a column. It must still count as a
  // drag, which shows that comparing the two end points is not enough.
  Form1->IProfilMouseMove(x + 3, 5);
  Form1->IProfilMouseMove(x, 5);
  Form1->IProfilMouseUp(Qt::LeftButton, x, 5);
  EXPECT_EQ(Form1->Mapa->PocatekDelky, pocatek) << "a drag selects nothing";

  Form1->IProfilMouseDown(Qt::LeftButton, x, 5);
  Form1->IProfilMouseUp(Qt::LeftButton, x, 5);
  const double poKliku = Form1->Mapa->PocatekDelky;
  // Centres the live map on the expected place after the click. If the click has already done so,
  // the origin does not move.
  Form1->Mapa->VycentrujNaUzel(uzel);
  EXPECT_EQ(Form1->Mapa->PocatekDelky, poKliku) << "the map stands centred on the place";
  EXPECT_FALSE(Form1->TazeniProfilu);
}

TEST_F(Profil, PointerOverTheProfileArmsTheBubbleOnlyWhenAsked) {
  for (bool bublina : {true, false}) {
    FNast->ProfilBublina = bublina;
    // An open pop-up would keep the bubble from starting, and a timer still running from the first
    // pass would hide the result of the second, so both are reset.
    Form1->MenuOtevreno = false;
    Form1->TBublina->stop();
    Form1->MysNad = 0;
    Form1->IProfilMouseMove(17, 9);
    EXPECT_EQ(Form1->MysNad, 1);
    EXPECT_EQ(Form1->TBublina->isActive(), bublina) << bublina;
  }
}

TEST_F(Profil, RightClickListsThePlacesAndPathsNearTheColumn) {
  const qint32 x = SloupecMista();
  struct Case {
    bool admin;
    QList<int> viditelne;
  } const cases[] = {
      {false, {InformaceOMiste, InformaceOCeste}},
      {true,
       {InformaceOMiste, InformaceOCeste, OdstranitMisto, OdstranitCestu, RozdelitCestuMistem,
        KopirovatMisto, KopirovatCestu}},
  };
  for (const Case& c : cases) {
    Form1->MRezimAdmin->setChecked(c.admin);
    Form1->IProfilMouseDown(Qt::RightButton, x, 5);
    QStringList mista;
    // The expected places come from the same profile and column with a reach of 10. The list has
    // no separate count here: Uzel(i) returning null marks its end.
    const auto ocekavana = Form1->Profil->MistaVOkoli(x, 10, 10);
    for (int i = 0; ocekavana->Uzel(i); ++i) mista << ocekavana->Uzel(i)->Nazev();
    EXPECT_FALSE(mista.isEmpty());
    EXPECT_EQ(Titulky(InformaceOMiste), mista) << c.admin;
    EXPECT_EQ(Viditelne(), c.viditelne) << c.admin;
    EXPECT_TRUE(Form1->MenuOtevreno);
  }
}

// Also leaves pictures under /tmp to look at.
TEST_F(Profil, MapMenuOverTheRouteWindowPopsUpWithItsSubmenus) {
  const TUzelMapy* misto = OsameleMisto();
  ASSERT_NE(misto, nullptr);
  Form1->resize(1000, 700);
  Form1->Image3MouseDown(Qt::RightButton, {}, misto->X, misto->Y);
  Form1->grab().save(QStringLiteral("/tmp/lyzotrak_profil_okno.png"));
  // popup() returns at once, unlike exec(), so the test keeps control. Processing the events
  // afterwards lets the menu appear before its picture is taken.
  Form1->PopUpMapa->popup(Form1->mapToGlobal(QPoint(300, 300)));
  QCoreApplication::processEvents();
  EXPECT_TRUE(Form1->PopUpMapa->isVisible());
  Form1->PopUpMapa->grab().save(QStringLiteral("/tmp/lyzotrak_popup.png"));
  // Opened by hand next to the main menu, as no pointer is there to unfold it.
  Form1->PodnabidkyPopUpMapy()[InformaceOCeste]->popup(Form1->mapToGlobal(QPoint(500, 300)));
  QCoreApplication::processEvents();
  Form1->PodnabidkyPopUpMapy()[InformaceOCeste]->grab().save(
      QStringLiteral("/tmp/lyzotrak_popup_cesty.png"));
  Form1->PopUpMapa->hide();
}

}  // namespace

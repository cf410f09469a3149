/*
 * Sends keys, wheel turns and clicks to the main form with an area open, and checks what they do
 * to the map, the lists and the addresses handed to the desktop. Most tests walk a table of cases:
 * they take a snapshot with Pohled(), make the step, and let OverZmenu or a direct comparison
 * judge the new view. The mouse position the form works with is set through its members MysNad,
 * MysX and MysY, since no real pointer moves. Addresses are caught by a TProhlizec registered with
 * QDesktopServices, a registration that holds for the whole process and must be undone by the test
 * that made it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QWheelEvent>

#include "app/nastaveni/Nastaveni.h"
#include "komponenty/PolozkyMist.h"
#include "model/Uzel.h"
#include "tests/app/OtevrenaOblast.h"

namespace {

using Klavesy = OtevrenaOblast;

// The effect expected of a step. Bez asks for an identical view, the others for a change in one
// direction only, without saying how large.
enum TZmena { Bez, Priblizeni, Oddaleni, CelaOblast, Vpravo, Dolu };

// The view after a key or wheel step compared with the view before it.
template <class TPohled>
void OverZmenu(TZmena zmena, const TPohled& pred, const TPohled& po, const char* nazev) {
  // A new TZmena value needs a case of its own here, as one without a case would pass with nothing
  // checked.
  switch (zmena) {
    case Bez:
      EXPECT_EQ(po, pred) << nazev;
      break;
    case Priblizeni:
      EXPECT_GT(po.MeritkoX, pred.MeritkoX) << nazev;
      break;
    case Oddaleni:
      EXPECT_LT(po.MeritkoX, pred.MeritkoX) << nazev;
      break;
    // The whole area has a smaller scale only when seen from a view zoomed in beyond it, so
    // callers have to zoom in before using this value.
    case CelaOblast:
      EXPECT_LT(po.MeritkoX, pred.MeritkoX) << nazev;
      break;
    // Scrolling may move the origin but not the scale. East means a greater longitude, and in the
    // next case south means a smaller latitude.
    case Vpravo:
      EXPECT_GT(po.PocatekDelky, pred.PocatekDelky) << nazev;
      EXPECT_EQ(po.MeritkoX, pred.MeritkoX) << nazev;
      break;
    case Dolu:
      EXPECT_LT(po.PocatekSirky, pred.PocatekSirky) << nazev;
      EXPECT_EQ(po.MeritkoX, pred.MeritkoX) << nazev;
      break;
  }
}

// KeypadModifier is what tells the pad keys from the main ones, so the same Key_Plus appears three
// times with different outcomes. The eight cases run from the find box and again from the place
// list, 16 runs in all, because both controls have key handling of their own that must not swallow
// these combinations.
TEST_F(Klavesy, KeyTableChangesTheMapViewFromTheControlsThatTakeKeys) {
  struct Case {
    const char* nazev;
    Qt::Key klavesa;
    Qt::KeyboardModifiers klavesy;
    TZmena zmena;
  } const cases[] = {
      {"Ctrl + pad plus zooms in", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier,
       Priblizeni},
      {"Ctrl + pad minus zooms out", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier,
       Oddaleni},
      {"Ctrl + main plus does not zoom", Qt::Key_Plus, Qt::ControlModifier, Bez},
      {"pad plus without Ctrl does not zoom", Qt::Key_Plus, Qt::KeypadModifier, Bez},
      {"Ctrl + pad multiply shows the whole area", Qt::Key_Asterisk,
       Qt::ControlModifier | Qt::KeypadModifier, CelaOblast},
      {"Ctrl + pad divide without a route does nothing", Qt::Key_Slash,
       Qt::ControlModifier | Qt::KeypadModifier, Bez},
      {"Ctrl + Right scrolls east", Qt::Key_Right, Qt::ControlModifier, Vpravo},
      {"Ctrl + Down scrolls south", Qt::Key_Down, Qt::ControlModifier, Dolu},
  };
  for (QWidget* ovladac : std::initializer_list<QWidget*>{Form1->EMisto, Form1->LVMista}) {
    for (const auto& c : cases) {
      // Zoomed in first, so that the area overflows and every step can move the view.
      for (int i = 0; i < 3; ++i) Form1->BPriblizitMapuClick();
      const TPohled pred = Pohled();
      QTest::keyClick(ovladac, c.klavesa, c.klavesy);
      OverZmenu(c.zmena, pred, Pohled(), c.nazev);
    }
  }
}

// FormKeyDown is called directly, since its result, whether the key was used up, cannot be seen
// through a simulated key press. The divide key counts as unused when there is no route, although
// the same combination of modifiers is used up for zooming.
TEST_F(Klavesy, OnlyTheKeysThatChangeTheViewAreUsedUp) {
  struct Case {
    const char* nazev;
    int klavesa;
    Qt::KeyboardModifiers klavesy;
    bool spotrebovano;
  } const cases[] = {
      {"zoom", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, true},
      {"arrow", Qt::Key_Left, Qt::ControlModifier, true},
      {"divide without route", Qt::Key_Slash, Qt::ControlModifier | Qt::KeypadModifier, false},
      {"Esc", Qt::Key_Escape, {}, false},
      {"Ctrl + 1 outside the administration", Qt::Key_1, Qt::ControlModifier, false},
      {"plain arrow", Qt::Key_Left, {}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Form1->FormKeyDown(c.klavesa, c.klavesy), c.spotrebovano) << c.nazev;
}

// Closing the area leaves Mapa null, so the handlers must turn the step down before they reach for
// the map.
TEST_F(Klavesy, KeysAndWheelDoNothingWithoutAnArea) {
  Form1->ZavriOblast();
  ASSERT_EQ(Form1->Mapa, nullptr);
  EXPECT_FALSE(Form1->FormKeyDown(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier));
  EXPECT_FALSE(Form1->FormKeyDown(Qt::Key_Right, Qt::ControlModifier));
  EXPECT_FALSE(Form1->FormKeyDown(Qt::Key_1, Qt::ControlModifier));
  EXPECT_FALSE(Form1->FormMouseWheel(120));
}

// A wheel turn over the map control.
void Kolecko(int delta) {
  const QPointF bod(100, 100);
  // The angle is given in eighths of a degree, so 120 is one notch of a common wheel, and its sign
  // gives the direction. sendEvent returns only after the event has been handled, so the view can
  // be compared straight away.
  QWheelEvent udalost(bod, Form1->PBMapa->mapToGlobal(bod), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Form1->PBMapa, &udalost);
}

TEST_F(Klavesy, WheelOverTheMapZoomsItAndOverAListLeavesIt) {
  struct Case {
    const char* nazev;
    quint8 mysNad;
    int delta;
    TZmena zmena;
  } const cases[] = {
      {"forward over the map", 0, 120, Priblizeni},
      {"backward over the map", 0, -120, Oddaleni},
      {"no turn", 0, 0, Bez},
      {"over a list", 2, 120, Bez},
  };
  for (const auto& c : cases) {
    // The event goes to the map control in all four cases. What decides is MysNad: 0 stands for
    // the map, 1 for the profile and 2 for a list, which is why the last case leaves the view
    // alone.
    Form1->MysNad = c.mysNad;
    const TPohled pred = Pohled();
    Kolecko(c.delta);
    OverZmenu(c.zmena, pred, Pohled(), c.nazev);
  }
}

TEST_F(Klavesy, WheelOverTheProfileRunsItsZoomButtonsUnlessItsScaleIsAutomatic) {
  struct Case {
    const char* nazev;
    bool autoX;
    int delta;
    int priblizeni, oddaleni;
  } const cases[] = {
      {"forward", false, 120, 1, 0},
      {"backward", false, -120, 0, 1},
      {"automatic scale", true, 120, 0, 0},
  };
  // A disabled button emits no clicked signal, so without this step the counts would stay at zero
  // whatever the wheel did.
  for (QToolButton* b : {Form1->BPriblizitProfil, Form1->BOddalitProfil}) b->setEnabled(true);
  for (const auto& c : cases) {
    // The spies are made anew for each case, so their counts start from zero. With an automatic
    // scale the wheel is reported as unused and neither button runs; the map view stays the same
    // in all three cases.
    QSignalSpy priblizit(Form1->BPriblizitProfil, &QToolButton::clicked);
    QSignalSpy oddalit(Form1->BOddalitProfil, &QToolButton::clicked);
    FNast->ProfilAutoX = c.autoX;
    Form1->MysNad = 1;
    const TPohled pred = Pohled();
    EXPECT_EQ(Form1->FormMouseWheel(c.delta), !c.autoX) << c.nazev;
    EXPECT_EQ(priblizit.count(), c.priblizeni) << c.nazev;
    EXPECT_EQ(oddalit.count(), c.oddaleni) << c.nazev;
    EXPECT_EQ(Pohled(), pred) << c.nazev;
  }
}

TEST_F(Klavesy, EnterInThePlaceListAppendsThePlaceToTheKeyPlaces) {
  QTreeWidgetItem* misto = nullptr;
  for (int i = 0; i < Form1->LVMista->topLevelItemCount() && !misto; ++i) {
    QTreeWidgetItem* p = Form1->LVMista->topLevelItem(i);
    // Only a place with at least one path can become a key place, so the first row that has one is
    // taken. Rows without a place are skipped by the null check.
    if (UzelPolozky(p) && UzelPolozky(p)->PocetHran() > 0) misto = p;
  }
  ASSERT_NE(misto, nullptr);
  Form1->LVMista->setCurrentItem(misto);
  QTest::keyClick(Form1->LVMista, Qt::Key_Return);
  ASSERT_EQ(Form1->LVPruchoziMista->topLevelItemCount(), 1);
  EXPECT_EQ(UzelPolozky(Form1->LVPruchoziMista->topLevelItem(0)), UzelPolozky(misto));
}

TEST_F(Klavesy, ShowOnTheMapFitsTheSelectedPlace) {
  const std::optional<TUzelMapy> misto = OsameleMisto();
  ASSERT_TRUE(misto);
  // Making the row current is what enables BMapa, so this has to happen before the button is
  // tried.
  for (int i = 0; i < Form1->LVMista->topLevelItemCount(); ++i)
    if (UzelPolozky(Form1->LVMista->topLevelItem(i)) == misto->Uzel)
      Form1->LVMista->setCurrentItem(Form1->LVMista->topLevelItem(i));
  ASSERT_TRUE(Form1->BMapa->isEnabled());
  const TPohled pred = Pohled();
  Form1->BMapa->click();
  // The view has to change as well, otherwise a place that was visible from the start would
  // satisfy the last check without the button doing anything.
  EXPECT_NE(Pohled(), pred);
  EXPECT_TRUE(Form1->Mapa->JeUzelZobrazen(misto->Uzel));
}

// Stands in for the browser and the file manager: what would have been opened.
class TProhlizec : public QObject {
  Q_OBJECT

 public:
  // Addresses in the order they were handed over. Tests clear the list between steps to see what
  // one step opened.
  QStringList Adresy;
  // QDesktopServices calls the handler by its name through the meta-object system, so the method
  // must stay invokable, and renaming it means changing the string passed to setUrlHandler. As the
  // class with Q_OBJECT lives in a .cpp file, its .moc has to be included at the end.
  Q_INVOKABLE void Otevri(const QUrl& adresa) { Adresy.append(adresa.toString()); }
};

TEST_F(Klavesy, DoubleClickAddsAPlaceAndOpensOnlyWebPagesOfGeocaches) {
  const std::optional<TUzelMapy> misto = OsameleMisto();
  ASSERT_TRUE(misto);
  TProhlizec prohlizec;
  // The file scheme is caught too, so that an attempt to open a local file would be recorded in
  // Adresy and fail the case, not start a program.
  for (const char* schema : {"http", "https", "file"})
    QDesktopServices::setUrlHandler(QString::fromLatin1(schema), &prohlizec, "Otevri");
  struct Case {
    const char* nazev;
    qint32 druh;
    const char* adresa;
    int pridano;
    const char* otevreno;
  } const cases[] = {
      {"a place becomes a key place", 1, "https://kes.example/x", 1, ""},
      {"a geocache with a web page", DruhKes, "https://kes.example/gc1", 0,
       "https://kes.example/gc1"},
      {"a geocache with another scheme", DruhKes, "file:///etc/passwd", 0, ""},
      {"a geocache without an address", DruhKes, "", 1, ""},
  };
  for (const auto& c : cases) {
    prohlizec.Adresy.clear();
    Form1->LVPruchoziMista->clear();
    // The case is written into the area's own node, and both fields are set each time so that
    // nothing carries over. A geocache with an address is never added: a web page opens, and
    // another scheme does nothing. Without an address it is treated like an ordinary place.
    misto->Uzel->Druh = c.druh;
    misto->Uzel->WebOdkaz = QString::fromLatin1(c.adresa);
    // PBMapaDblClick takes no position and works from these two members, so they must point at the
    // place before the call.
    Form1->MysX = misto->X;
    Form1->MysY = misto->Y;
    Form1->PBMapaDblClick();
    EXPECT_TRUE(Form1->Dvojklik) << c.nazev;
    EXPECT_EQ(Form1->LVPruchoziMista->topLevelItemCount(), c.pridano) << c.nazev;
    EXPECT_EQ(prohlizec.Adresy.join(u' '), QString::fromLatin1(c.otevreno)) << c.nazev;
  }
  // The handlers hold a pointer to the local prohlizec, so they are removed before it goes out of
  // scope.
  for (const char* schema : {"http", "https", "file"})
    QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
}

TEST_F(Klavesy, SelectedRouteRowWithAPlaceCentresTheMapOnIt) {
  const std::optional<TUzelMapy> misto = OsameleMisto();
  ASSERT_TRUE(misto);
  struct Case {
    const char* nazev;
    QTreeWidget* seznam;
    bool sMistem;
  } const cases[] = {
      {"itinerary row with a place", Form1->LVItinerar, true},
      {"statistics row with a place", Form1->LVStatistika, true},
      {"itinerary row without a place", Form1->LVItinerar, false},
  };
  for (const auto& c : cases) {
    // Zoomed in and scrolled to the corner away from the place, which then lies outside.
    Form1->BCelaMapaClick();
    for (int i = 0; i < 8; ++i) Form1->BPriblizitMapuClick();
    // The view is driven away from the place: one in the left half of the drawing sends it right,
    // one in the upper half sends it down. With X at 100 and a width of 1000, 100 is less than 500
    // and Key_Right is chosen.
    const int vodorovne = misto->X < Form1->Mapa->SirkaKresby / 2 ? Qt::Key_Right : Qt::Key_Left;
    const int svisle = misto->Y < Form1->Mapa->VyskaKresby / 2 ? Qt::Key_Down : Qt::Key_Up;
    for (int i = 0; i < 40; ++i)
      for (int klavesa : {vodorovne, svisle}) Form1->FormKeyDown(klavesa, Qt::ControlModifier);
    // Without this check a place still in view would let the cases with a place pass although the
    // map never moved.
    ASSERT_FALSE(Form1->Mapa->JeUzelZobrazen(misto->Uzel)) << c.nazev;
    c.seznam->clear();
    auto* radek = new QTreeWidgetItem(c.seznam, {QStringLiteral("radek")});
    // The place has to be attached before the row becomes current, as the selection is what makes
    // the form look for it. A row left without one must not move the view at all.
    if (c.sMistem) NastavUzelPolozky(radek, misto->Uzel);
    const TPohled pred = Pohled();
    c.seznam->setCurrentItem(radek);
    if (c.sMistem) {
      EXPECT_TRUE(Form1->Mapa->JeUzelZobrazen(misto->Uzel)) << c.nazev;
    } else {
      EXPECT_EQ(Pohled(), pred) << c.nazev;
      EXPECT_FALSE(Form1->Mapa->JeUzelZobrazen(misto->Uzel)) << c.nazev;
    }
    // Clearing the list also deletes the row, which belongs to it. The itinerary list is used
    // again by the third case.
    c.seznam->clear();
  }
}

TEST_F(Klavesy, HelpFileIsOpenedOnlyWhenItExistsAndThePartnerLogoOpensItsPage) {
  TProhlizec prohlizec;
  for (const char* schema : {"https", "file"})
    QDesktopServices::setUrlHandler(QString::fromLatin1(schema), &prohlizec, "Otevri");
  // The file does not exist yet, so nothing may be handed to the desktop. An empty file is enough
  // later, because only its presence counts and not its content.
  Form1->MTemataNapovedyClick();
  EXPECT_TRUE(prohlizec.Adresy.isEmpty());
  QFile napoveda(Slozka() + QStringLiteral("qz.chm"));
  ASSERT_TRUE(napoveda.open(QIODevice::WriteOnly));
  napoveda.close();
  QTest::keyClick(Form1->EMisto, Qt::Key_F1);
  Form1->MTemataNapovedyClick();
  // Only the last address is looked at, so the test does not fix how many times F1 and the menu
  // command together open the help.
  ASSERT_FALSE(prohlizec.Adresy.isEmpty());
  EXPECT_TRUE(prohlizec.Adresy.last().endsWith(QStringLiteral("/qz.chm")));
  prohlizec.Adresy.clear();
  QTest::mouseClick(Form1->IOrvenda, Qt::LeftButton);
  ASSERT_EQ(prohlizec.Adresy.size(), 1);
  EXPECT_TRUE(prohlizec.Adresy[0].startsWith(QStringLiteral("https://")));
  for (const char* schema : {"https", "file"})
    QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
}

// The command is a toggle, triggered once to enter the mode and once to leave it. The count may
// stay the same in the mode if the area has no unnamed places, hence the comparison with greater
// or equal, but after leaving it must match the first count exactly.
TEST_F(Klavesy, AdministrationModeWithAnAreaListsEveryPlace) {
  ASSERT_FALSE(Form1->MRezimAdmin->isChecked());
  const int pojmenovana = Form1->LVMista->topLevelItemCount();
  Form1->MRezimAdmin->trigger();
  EXPECT_TRUE(Form1->Mapa->Zobrazeni.RezimAdmin);
  EXPECT_GE(Form1->LVMista->topLevelItemCount(), pojmenovana);
  EXPECT_TRUE(Form1->BAdministrace->isEnabled());
  Form1->MRezimAdmin->trigger();
  EXPECT_FALSE(Form1->Mapa->Zobrazeni.RezimAdmin);
  EXPECT_EQ(Form1->LVMista->topLevelItemCount(), pojmenovana);
  EXPECT_FALSE(Form1->BAdministrace->isVisible());
}

}  // namespace

#include "KlavesyTest.moc"

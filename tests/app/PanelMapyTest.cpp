/*
 * Drives the map panel of Form1 with simulated mouse, key and button input and compares the view
 * before and after. Many tests take a snapshot with Pohled(), make a gesture through Tahni or
 * Klikni, and then look at the scroll bars, the origin and scale in Mapa, or the bitmap of PBMapa.
 * Tests that need room to pan call Priblizit first. Form1, FPravitko and FNast are shared by the
 * cases of a loop, so loops either read the starting state anew, restore the whole view or reset
 * the flags they check.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "app/nastaveni/Nastaveni.h"
#include "komponenty/PosuvnikMapy.h"
#include "komponenty/Progress.h"
#include "mapview/okna/Pravitko.h"
#include "model/Cisla.h"
#include "model/Hrana.h"
#include "model/VektorHran.h"
#include "tests/app/ModalniOkna.h"
#include "tests/app/OtevrenaOblast.h"

namespace {

using PanelMapy = OtevrenaOblast;

// Samples one pixel in four along both axes, so about a sixteenth of the picture: 800 by 600
// pixels give 200 * 150 = 30000 samples. The result counts samples, so a limit of 1000 stands for
// roughly 16000 coloured pixels. The comparison includes alpha, so transparent white would count
// as coloured.
int PocetBarevnych(const QImage& obraz) {
  int barevnych = 0;
  for (int y = 0; y < obraz.height(); y += 4)
    for (int x = 0; x < obraz.width(); x += 4)
      barevnych += obraz.pixel(x, y) != qRgb(255, 255, 255);
  return barevnych;
}

// Zoomed in far enough that both scroll bars are enabled.
void Priblizit() {
  // At a factor of 1.2 per click, four clicks give 1.2^4, about 2.07 times the scale. A failed
  // assertion below leaves this helper but not the calling test, which runs on with the failure
  // recorded.
  for (int i = 0; i < 4; ++i) Form1->BPriblizitMapu->click();
  ASSERT_TRUE(Form1->SBMapaHoriz->isEnabled());
  ASSERT_TRUE(Form1->SBMapaVert->isEnabled());
}

TEST_F(PanelMapy, OpenedAreaFillsThePanelAndItsDrawnPlacesAndPathsAreHitAtTheirPixels) {
  const QImage& bitmapa = Form1->PBMapa->Bitmapa();
  EXPECT_EQ(bitmapa.size(), Form1->PBMapa->size());
  EXPECT_EQ(Form1->Mapa->SirkaKresby, Form1->PBMapa->width());
  EXPECT_EQ(Form1->Mapa->VyskaKresby, Form1->PBMapa->height());
  EXPECT_GT(Form1->PBMapa->width(), 600);
  EXPECT_GT(PocetBarevnych(bitmapa), 1000);
  EXPECT_GT(Form1->LVMista->topLevelItemCount(), 0);
  for (QToolButton* b : {Form1->BCelaMapa, Form1->BPriblizitMapu, Form1->BOddalitMapu,
                         Form1->BPravitko, Form1->BGps, Form1->BGeocaching})
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_TRUE(Form1->MPravitko->isEnabled());

  const auto misto = OsameleMisto();
  ASSERT_TRUE(misto);
  // The probe lies 3 pixels right of the place and 3 above it, so the lookup has to find the place
  // near a click and not just on its exact pixel.
  EXPECT_EQ(Form1->Mapa->NajdiUzel(misto->X + 3, misto->Y - 3, 20, false, false, true),
            misto->Uzel);
  ASSERT_FALSE(Form1->Mapa->Useky.empty());
  const THranaMapy& usek = Form1->Mapa->Useky.front();
  // Several paths can meet at the end of a segment, so the test asks that the segment's own path
  // is among those found, not that it is the sole one.
  const auto cesty = Form1->Mapa->CestyVOkoli(usek.X1, usek.Y1, 5, 0);
  EXPECT_TRUE(cesty->Obsahuje(usek.Hrana));

  // Kept for a look by eye. The result of save() is not checked, so a temporary folder that cannot
  // be written does not fail the test.
  Form1->grab().save(QDir::temp().filePath(QStringLiteral("panel.png")));
}

TEST_F(PanelMapy, LeftDragPansTheViewByTheMouseMovementWithinTheScrollRange) {
  struct Case {
    const char* nazev;
    QPoint od, kam;
  };
  // The cases follow one another without a reset, each starting from where the last drag left the
  // view. The last one presses and releases at the same point and so expects no movement.
  const Case cases[] = {
      {"up and left", {500, 400}, {380, 330}},
      {"down and right", {300, 200}, {360, 290}},
      {"back to the press", {300, 200}, {300, 200}},
  };
  Priblizit();
  for (const auto& c : cases) {
    TPosuvnik& h = Form1->SBMapaHoriz->Hodnoty;
    TPosuvnik& v = Form1->SBMapaVert->Hodnoty;
    // Read before the drag, because h and v are references to the live values and show the new
    // position afterwards.
    const int x0 = h.Pozice, y0 = v.Pozice;
    const auto misto = OsameleMisto();
    Tahni(Qt::LeftButton, {}, c.od, c.kam);
    const QPoint posun = c.kam - c.od;
    // The map follows the mouse, so the scroll position moves the other way. Dragging from (500,
    // 400) to (380, 330) is a movement of (-120, -70) and raises the positions by 120 and 70,
    // unless the end of the range cuts that short.
    EXPECT_EQ(h.Pozice, std::clamp(x0 - posun.x(), h.Minimum, h.Maximum)) << c.nazev;
    EXPECT_EQ(v.Pozice, std::clamp(y0 - posun.y(), v.Minimum, v.Maximum)) << c.nazev;
    EXPECT_EQ(Form1->SBMapaHoriz->value(), h.Pozice) << c.nazev;
    EXPECT_EQ(Form1->SBMapaVert->value(), v.Pozice) << c.nazev;
    // The scroll position is the origin measured in pixels, so dividing it by the scale must give
    // the origin held by the map. If the two drifted apart, the bars would show another part of
    // the area than the one drawn.
    EXPECT_DOUBLE_EQ(Form1->Mapa->PocatekDelky, h.Pozice / Form1->Mapa->MeritkoX) << c.nazev;
    EXPECT_FALSE(Form1->TazeniMapy);
    // Qt keeps this attribute set while a widget has a cursor of its own, so a clear attribute
    // shows that no drag cursor was left behind after the release.
    EXPECT_FALSE(Form1->PBMapa->testAttribute(Qt::WA_SetCursor)) << c.nazev;
    // A place drawn before the drag is drawn where the mouse took it.
    if (misto && h.Pozice == x0 - posun.x() && v.Pozice == y0 - posun.y()) {
      // Looked up only when neither axis was cut short at the end of its range, since otherwise
      // the place moves by less than the mouse does.
      EXPECT_EQ(
          Form1->Mapa->NajdiUzel(misto->X + posun.x(), misto->Y + posun.y(), 3, true, true, true),
          misto->Uzel)
          << c.nazev;
    }
  }
}

TEST_F(PanelMapy, DraggingBeyondTheScrollRangeStopsAtItsEnd) {
  Priblizit();
  Tahni(Qt::LeftButton, {}, {100, 100}, {900, 650});
  // The second drag adds to the first, so together they ask for up to 1600 pixels across and 1100
  // down, to make sure that both minimums are reached.
  Tahni(Qt::LeftButton, {}, {100, 100}, {900, 650});
  EXPECT_EQ(Form1->SBMapaHoriz->Hodnoty.Pozice, Form1->SBMapaHoriz->Hodnoty.Minimum);
  EXPECT_EQ(Form1->SBMapaVert->Hodnoty.Pozice, Form1->SBMapaVert->Hodnoty.Minimum);
  // With both bars at their minimum, a further drag right and down has nowhere to go and must
  // leave the whole snapshot equal.
  const auto pred = Pohled();
  Tahni(Qt::LeftButton, {}, {100, 100}, {300, 300});
  EXPECT_EQ(Pohled(), pred);
}

TEST_F(PanelMapy, LeftDragMovesNothingAlongABarThatTheWholeAreaLeavesDisabled) {
  const auto pred = Pohled();
  Tahni(Qt::LeftButton, {}, {500, 400}, {400, 300});
  // There is no zooming in beforehand, and which bar is disabled depends on the shape of the area
  // and the panel. The axes are therefore checked separately, while the scale must stay the same
  // in either case.
  if (!Form1->SBMapaHoriz->isEnabled()) {
    EXPECT_EQ(Form1->Mapa->PocatekDelky, pred.PocatekDelky);
  }
  if (!Form1->SBMapaVert->isEnabled()) {
    EXPECT_EQ(Form1->Mapa->PocatekSirky, pred.PocatekSirky);
  }
  EXPECT_EQ(Form1->Mapa->MeritkoX, pred.MeritkoX);
}

TEST_F(PanelMapy, CtrlLeftOrMiddleDragZoomsToTheRectangleAndWholeMapGoesBack) {
  struct Case {
    const char* nazev;
    Qt::MouseButton tlacitko;
    Qt::KeyboardModifiers klavesy;
    QPoint od, kam;
    bool zvetseno;
  };
  // The middle-button case drags up and left, so its corners arrive in reverse order. The last two
  // rectangles have no height or no width and must leave the view as it was.
  const Case cases[] = {
      {"Ctrl and left", Qt::LeftButton, Qt::ControlModifier, {300, 200}, {500, 350}, true},
      {"middle", Qt::MiddleButton, {}, {420, 330}, {320, 250}, true},
      {"only across", Qt::LeftButton, Qt::ControlModifier, {300, 200}, {500, 200}, false},
      {"only down", Qt::MiddleButton, {}, {300, 200}, {300, 400}, false},
  };
  const auto cela = Pohled();
  for (const auto& c : cases) {
    // The expected view is worked out on a copy taken before the drag, so the live map can be
    // compared with a direct call of ZobrazVyrez for the same corners.
    TMapa ocekavana = *Form1->Mapa;
    // The copied pointers still lead to the objects used by the live map. Clearing them keeps the
    // calculation on the copy from changing those objects before the drag is made.
    ocekavana.Vodorovny = ocekavana.Svisly = nullptr;
    if (c.zvetseno) ocekavana.ZobrazVyrez(c.od.x(), c.od.y(), c.kam.x(), c.kam.y());
    Tahni(c.tlacitko, c.klavesy, c.od, c.kam);
    EXPECT_DOUBLE_EQ(Form1->Mapa->MeritkoX, ocekavana.MeritkoX) << c.nazev;
    EXPECT_DOUBLE_EQ(Form1->Mapa->PocatekDelky, ocekavana.PocatekDelky) << c.nazev;
    EXPECT_DOUBLE_EQ(Form1->Mapa->PocatekSirky, ocekavana.PocatekSirky) << c.nazev;
    EXPECT_FALSE(Form1->TazeniRamecku) << c.nazev;
    if (!c.zvetseno) {
      // The outline stays inverted over the map until the map is drawn again.
      const QImage obrazovka =
          Form1->PBMapa->grab().toImage().convertToFormat(QImage::Format_RGB32);
      // The middle of a flat drag lies on the outline itself: (300, 200) to (500, 200) gives (400,
      // 200).
      const QPoint p = (c.od + c.kam) / 2;
      // The mask drops alpha, which the inversion would flip as well. A white map pixel, 0xFFFFFF,
      // is expected on the screen as 0x000000.
      EXPECT_EQ(obrazovka.pixel(p) & 0xFFFFFF, ~Form1->PBMapa->Bitmapa().pixel(p) & 0xFFFFFF)
          << c.nazev;
    }
    // Brings the view back before the next case, whose expected values start from the current map.
    Form1->BCelaMapa->click();
    EXPECT_EQ(Pohled(), cela) << c.nazev;
  }
}

TEST_F(PanelMapy, ZoomButtonsAndTheEndOfAScrollRedrawTheView) {
  const auto cela = Pohled();
  Form1->BPriblizitMapu->click();
  EXPECT_DOUBLE_EQ(Form1->Mapa->MeritkoX, cela.MeritkoX * 1.2);
  Form1->BOddalitMapu->click();
  // Zooming in and out again can leave a rounding error in the last digits, so the scale is
  // compared within a billionth of its own size instead of exactly.
  EXPECT_NEAR(Form1->Mapa->MeritkoX, cela.MeritkoX, 1e-9 * cela.MeritkoX);
  Priblizit();

  TPosuvnikMapy* bar = Form1->SBMapaHoriz;
  const auto pred = Pohled();
  // Moving the bar without letting go leaves the view.
  bar->setValue(bar->value() + 50);
  EXPECT_EQ(Pohled(), pred);
  // A full click near the right end of the bar includes the release, and it is the end of the
  // scroll that makes the map take over the position.
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
  // Compared with the origin of the view in pixels, not with the bar's earlier value, because the
  // 50 added above had not reached the view.
  EXPECT_GT(bar->Hodnoty.Pozice, int(pred.PocatekDelky * pred.MeritkoX));
  EXPECT_EQ(bar->Hodnoty.Pozice, bar->value());
  EXPECT_DOUBLE_EQ(Form1->Mapa->PocatekDelky, bar->Hodnoty.Pozice / Form1->Mapa->MeritkoX);
  EXPECT_EQ(Form1->Progress->value(), 0);
}

TEST_F(PanelMapy, ResizingKeepsScaleAndOriginAndTheBitmapFollowsThePanel) {
  Priblizit();
  const auto pred = Pohled();
  Form1->resize(800, 560);
  // Lets the resize and the layout that follows it take effect before the sizes are compared.
  QApplication::processEvents();
  EXPECT_EQ(Form1->PBMapa->Bitmapa().size(), Form1->PBMapa->size());
  EXPECT_EQ(Form1->Mapa->SirkaKresby, Form1->PBMapa->width());
  EXPECT_EQ(Pohled(), pred);
  // The column leaves 20 pixels of the list's width free, and this has to hold for the new width
  // too.
  EXPECT_EQ(Form1->LVMista->columnWidth(0), Form1->LVMista->viewport()->width() - 20);
}

TEST_F(PanelMapy, RulerSumsTheClickedSegmentsAndAnyViewChangeEndsTheMeasurement) {
  Form1->MPravitko->trigger();
  ASSERT_TRUE(FPravitko->isVisible());
  EXPECT_TRUE(Form1->MPravitko->isChecked());
  // While measuring, the menu command is checked and the button disabled; the last lines of this
  // test expect the reverse after closing.
  EXPECT_FALSE(Form1->BPravitko->isEnabled());
  EXPECT_EQ(FPravitko->Rezim(), RezimMereni);

  const QPoint a(200, 200), b(450, 260), c(520, 480);
  for (QPoint p : {a, b, c}) Klikni(p);
  const TMapa& m = *Form1->Mapa;
  // The sum goes through Zaokrouhli after each segment, and the expected value must follow the
  // same steps. Rounded to three places, 1.2344 and then 2.3454 give 1.234 + 2.3454 = 3.579, while
  // rounding once at the end would give 3.580.
  const double ab = Zaokrouhli(m.VzdalenostPixelu(a.x(), a.y(), b.x(), b.y()), 3);
  const double abc = Zaokrouhli(ab + m.VzdalenostPixelu(b.x(), b.y(), c.x(), c.y()), 3);
  EXPECT_TRUE(FPravitko->Zahajeno());
  EXPECT_DOUBLE_EQ(FPravitko->Mereni().Vzdalenost(), abc);
  // Three clicks make four rows. Row 1 holds the length of the first segment as QString::number
  // writes it, with up to six significant digits.
  ASSERT_EQ(FPravitko->Mereni().Radky().size(), 4u);
  EXPECT_EQ(FPravitko->Mereni().Radky()[1].Vzdalenost, QString::number(ab));
  // The focus must stay in the place field although the ruler window has opened; the Esc test
  // below sends its key to that same field.
  EXPECT_EQ(Form1->focusWidget(), Form1->EMisto);
  QTest::mouseMove(Form1->PBMapa, {600, 420});
  // The rubber band runs over the map through the points and on to the mouse.
  const QImage obrazovka = Form1->PBMapa->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The middle of the second segment, (485, 370), lies on the line and away from the clicked
  // points. The line is inverted over the map, so the screen must show the complement of the
  // bitmap there.
  const QPoint naCare = (b + c) / 2;
  EXPECT_EQ(obrazovka.pixel(naCare) & 0xFFFFFF, ~Form1->PBMapa->Bitmapa().pixel(naCare) & 0xFFFFFF);
  Form1->grab().save(QDir::temp().filePath(QStringLiteral("panel_pravitko.png")));

  // While it measures, drags neither pan nor zoom.
  const auto pred = Pohled();
  Tahni(Qt::LeftButton, {}, {600, 400}, {500, 300});
  Tahni(Qt::LeftButton, Qt::ControlModifier, {300, 300}, {500, 450});
  EXPECT_EQ(Pohled(), pred);
  EXPECT_TRUE(FPravitko->Zahajeno());

  Form1->BPriblizitMapu->click();
  EXPECT_FALSE(FPravitko->Zahajeno());
  EXPECT_TRUE(FPravitko->Mereni().Radky().empty());

  // The zoom ended the measurement but not the window, so this trigger closes the ruler and puts
  // the command and the button back.
  Form1->MPravitko->trigger();
  EXPECT_FALSE(FPravitko->isVisible());
  EXPECT_FALSE(Form1->MPravitko->isChecked());
  EXPECT_TRUE(Form1->BPravitko->isEnabled());
}

TEST_F(PanelMapy, EscSkipsThePickingOfTheRulersPickingModesOnly) {
  struct Case {
    quint8 rezim;
    bool zustava;
    QStringList editory;
  };
  // Without a path to split, the split asks nothing.
  const Case cases[] = {
      {RezimMereni, true, {}},
      {RezimNoveMisto, false, {"FMisto"}},
      {RezimNovaCesta, false, {"FCesta"}},
      {RezimNovyObjekt, false, {"FObjekt"}},
      {RezimDeliciMisto, false, {}},
  };
  // Counted once before the loop and compared after it, so an object left behind by a cancelled
  // editor in one of the modes shows up at the end.
  const qint32 mist = Form1->Oblast->Uzly.Pocet(), cest = Form1->Oblast->Hrany.Pocet(),
               objektu = Form1->Oblast->Entity.Pocet();
  for (const auto& c : cases) {
    // Clears what an earlier mode may have left, so the null checks below speak for the current
    // mode alone.
    Form1->NoveObjekty = {};
    FPravitko->Zobraz(c.rezim, Form1->MPravitko, Form1->BPravitko, Form1->Mapa, nullptr,
                      Form1->Progress);
    // Esc can open an editor that waits for the user, so the key is pressed inside ZrusOkna, which
    // returns the names of the windows it cancelled. An empty list means that no editor appeared.
    const QStringList editory =
        ZrusOkna([] { QTest::keyClick(Form1->EMisto, Qt::Key_Escape); });
    EXPECT_EQ(FPravitko->isVisible(), c.zustava) << int(c.rezim);
    EXPECT_EQ(editory, c.editory) << int(c.rezim);
    EXPECT_EQ(Form1->NoveObjekty.NovaCesta, nullptr) << int(c.rezim);
    EXPECT_EQ(Form1->NoveObjekty.NovyObjekt, nullptr) << int(c.rezim);
    // Measuring outlives Esc, so the window has to be closed here before the next mode is shown.
    FPravitko->close();
  }
  EXPECT_EQ(Form1->Oblast->Uzly.Pocet(), mist);
  EXPECT_EQ(Form1->Oblast->Hrany.Pocet(), cest);
  EXPECT_EQ(Form1->Oblast->Entity.Pocet(), objektu);
}

TEST_F(PanelMapy, PathPickedBetweenTwoPlacesAndCancelledInItsEditorLeavesNoTrace) {
  Priblizit();
  const TMapa& m = *Form1->Mapa;
  // Holds copies of the drawn places, so a and b below stay valid even if the map fills its own
  // list again when it is redrawn.
  std::vector<TUzelMapy> osamela;
  for (const TUzelMapy& a : m.Mista) {
    // A place qualifies when it is more than 30 pixels from the edges and no other drawn place is
    // within 30 pixels of it on both axes. A click a pixel or two off then cannot be meant for a
    // neighbour.
    bool samo = a.X > 30 && a.Y > 30 && a.X < m.SirkaKresby - 30 && a.Y < m.VyskaKresby - 30;
    for (const TUzelMapy& b : m.Mista)
      if (b.Uzel != a.Uzel && std::abs(b.X - a.X) < 30 && std::abs(b.Y - a.Y) < 30) samo = false;
    if (samo) osamela.push_back(a);
  }
  ASSERT_GE(osamela.size(), 2u);
  const TUzelMapy& a = osamela[0];
  const TUzelMapy& b = osamela[1];
  const qint32 hranA = a.Uzel->PocetHran(), hranB = b.Uzel->PocetHran();
  const qint32 cest = Form1->Oblast->Hrany.Pocet();
  FPravitko->Zobraz(RezimNovaCesta, Form1->MPravitko, Form1->BPravitko, Form1->Mapa, nullptr,
                    Form1->Progress);
  Klikni({a.X + 2, a.Y + 2});
  ASSERT_TRUE(FPravitko->Zahajeno());
  QString konecB;
  // The second function looks at the newest path while the editor is open, because cancelling
  // takes the path away again. This is the one moment at which its second end can be read.
  const QStringList editory = ZrusOkna([&] { Klikni({b.X - 1, b.Y + 1}); }, [&] {
    if (const auto* cesta = Form1->Oblast->Hrany.Posledni(); cesta && cesta->Uzel(2))
      konecB = cesta->Uzel(2)->Nazev();
  });
  EXPECT_EQ(editory, QStringList{"FCesta"});
  EXPECT_EQ(konecB, b.Uzel->Nazev());
  EXPECT_FALSE(FPravitko->isVisible());
  EXPECT_EQ(Form1->NoveObjekty.NovaCesta, nullptr);
  EXPECT_EQ(Form1->Oblast->Hrany.Pocet(), cest);
  // Removing the path from the area is not enough: both end places must also have let go of it, so
  // their path counts are compared too.
  EXPECT_EQ(a.Uzel->PocetHran(), hranA);
  EXPECT_EQ(b.Uzel->PocetHran(), hranB);
}

TEST_F(PanelMapy, PressThatBelongsToADoubleClickStartsNoDrag) {
  Priblizit();
  const auto pred = Pohled();
  // Called directly to set the double-click state without a real double click. The next press uses
  // the state up, so the first drag is ignored and the second one pans.
  Form1->PBMapaDblClick();
  Tahni(Qt::LeftButton, {}, {500, 400}, {400, 300});
  EXPECT_EQ(Pohled(), pred);
  EXPECT_FALSE(Form1->Dvojklik);
  Tahni(Qt::LeftButton, {}, {500, 400}, {400, 300});
  // Shows that the same drag does move the view here, so the unchanged view above was not due to a
  // lack of room.
  EXPECT_NE(Pohled(), pred);
}

TEST_F(PanelMapy, MouseOverTheMapRearmsTheHoverTimerUnlessAPopUpIsOpen) {
  struct Case {
    const char* nazev;
    bool menu;
    bool bublina;
    bool bezi;
  };
  const Case cases[] = {
      {"resting", false, true, true},
      {"pop-up open", true, true, false},
      {"bubbles off", false, false, false},
  };
  for (const auto& c : cases) {
    Form1->TBublina->stop();
    Form1->MenuOtevreno = c.menu;
    FNast->MapaBublina = c.bublina;
    // Starts from a value other than the expected 0, so the check proves that the move itself set
    // it. That holds even when the timer stays off.
    Form1->MysNad = 2;
    // The index of the case shifts the target to x = 310, 311 and 312. A move to the point where
    // the mouse already is might bring no event.
    QTest::mouseMove(Form1->PBMapa, {310 + int(&c - cases), 300});
    EXPECT_EQ(Form1->TBublina->isActive(), c.bezi) << c.nazev;
    EXPECT_EQ(Form1->MysNad, 0) << c.nazev;
  }
}

TEST_F(PanelMapy, RightClickOpensThePopUpOnlyOutsideADrag) {
  QTest::mouseClick(Form1->PBMapa, Qt::RightButton, {}, {300, 300});
  EXPECT_TRUE(Form1->MenuOtevreno);
  // The end of a drag closes it.
  Tahni(Qt::LeftButton, Qt::ControlModifier, {300, 300}, {350, 300});
  EXPECT_FALSE(Form1->MenuOtevreno);
  // The left button with Ctrl starts a rectangle and is not released, so the right press that
  // follows falls into a running drag and must not open the menu.
  QTest::mousePress(Form1->PBMapa, Qt::LeftButton, Qt::ControlModifier, {300, 300});
  QTest::mousePress(Form1->PBMapa, Qt::RightButton, {}, {300, 300});
  EXPECT_FALSE(Form1->MenuOtevreno);
  // Letting the right button go ends the drag without zooming.
  const auto pred = Pohled();
  // Spans 100 by 100 pixels, enough to zoom if the drag had ended with its own button.
  QTest::mouseMove(Form1->PBMapa, {400, 400});
  QTest::mouseRelease(Form1->PBMapa, Qt::RightButton, {}, {400, 400});
  EXPECT_FALSE(Form1->TazeniRamecku);
  EXPECT_EQ(Pohled(), pred);
}

}  // namespace

/*
 * Drives the ruler window over the sample map: showing it in its modes, measuring by mouse moves
 * and clicks, clearing, closing and placing it beside the map. The fixture stands in for the main
 * window by owning the menu item and tool button that the window must restore on closing. Whether
 * the map was drawn again is read from the progress record shared by map and window, which the
 * tests empty just before the step in question. All tests are skipped when the sample area cannot
 * be loaded.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "mapview/okna/Pravitko.h"
#include "tests/mapview/VzorovaMapa.h"

namespace {

// The ruler window over the sample map with the main window's ruler command: its menu item
// checked and its tool button disabled while the window is shown.
struct TOknoPravitka : ::testing::Test {
  void SetUp() override {
    if (!m.Nacti()) GTEST_SKIP() << "no sample area";
    // A QAction that is not checkable ignores setChecked, and the checks on the menu item would
    // then prove nothing.
    menu.setCheckable(true);
  }
  void Zobraz(quint8 rezim, TMapa* mapa) {
    // The command is put into its active state first, so that a later unchecked item or enabled
    // button can only come from the window.
    menu.setChecked(true);
    tlacitko.setEnabled(false);
    okno.Zobraz(rezim, &menu, &tlacitko, mapa, nullptr, &m.prubeh);
  }
  void Klikni(QPoint p) {
    // The move comes before the click, as with a real mouse, so the window already knows the pixel
    // when it is clicked.
    okno.PohybMysi(p.x(), p.y());
    okno.Klik(p.x(), p.y());
  }
  QTreeWidget* Seznam() const { return okno.findChild<QTreeWidget*>("LV"); }
  QStringList Radek(int i) const {
    const QTreeWidgetItem* polozka = Seznam()->topLevelItem(i);
    // A missing row gives an empty list, so the comparison fails instead of the test crashing on
    // null.
    return polozka ? QStringList{polozka->text(0), polozka->text(1), polozka->text(2)}
                   : QStringList{};
  }
  QStringList Cekany(const TRadekPravitka& r) const { return {r.Vzdalenost, r.Sirka, r.Delka}; }

  // Members are destroyed in reverse order, so the window, which is given pointers to the map, the
  // record, the menu item and the button, goes first. Keep it last.
  TVzorovaMapa m;
  QAction menu;
  QToolButton tlacitko;
  TFPravitko okno;
};

TEST_F(TOknoPravitka, ShowsWithTheModesCaptionAndTheButtonOnlyWhileMeasuring) {
  struct Case {
    quint8 rezim;
    const char16_t* titulek;
    bool tlacitko;
  };
  const Case cases[] = {
      {RezimMereni, u"Pravitko", true},
      {RezimNoveMisto, u"Zvolte polohu místa (esc = přeskočit)", false},
      {RezimNovaCesta, u"Zvolte tvar cesty (esc = přeskočit)", false},
      {RezimNovyObjekt, u"Zvolte tvar objektu (esc = přeskočit, dvojklik = ok)", false},
      {RezimDeliciMisto, u"Zvolte polohu místa dělícího cestu (esc = přeskočit)", false},
  };
  // The window is not closed between the cases, so each one also checks the change from the mode
  // before.
  for (const auto& c : cases) {
    Zobraz(c.rezim, &m.mapa);
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(okno.windowTitle(), QString::fromUtf16(c.titulek));
    EXPECT_EQ(okno.Rezim(), c.rezim);
    EXPECT_EQ(okno.findChild<QWidget*>("Panel")->isVisible(), c.tlacitko) << int(c.rezim);
  }
  auto* odstranit = okno.findChild<QPushButton*>("BOdstranitVse");
  EXPECT_EQ(odstranit->text(), QString::fromUtf16(u"Odstranit Vše"));
  const QTreeWidgetItem* hlavicka = Seznam()->headerItem();
  EXPECT_EQ(QStringList({hlavicka->text(0), hlavicka->text(1), hlavicka->text(2)}),
            QStringList({QString::fromUtf16(u"Vzdálenost"), QString::fromUtf16(u"Šířka"),
                         QString::fromUtf16(u"Délka")}));
}

TEST_F(TOknoPravitka, ListShowsTheMeasuredPointsAndTheLiveRow) {
  Zobraz(RezimMereni, &m.mapa);
  for (QPoint p : {QPoint(100, 100), QPoint(300, 250), QPoint(500, 120)}) Klikni(p);
  okno.PohybMysi(600, 400);
  const auto& radky = okno.Mereni().Radky();
  // Three clicked points and the live row that follows the mouse make four.
  ASSERT_EQ(Seznam()->topLevelItemCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Radek(i), Cekany(radky[size_t(i)])) << i;
  EXPECT_EQ(Radek(0)[0], "0");
  okno.grab().save(QDir::temp().filePath("pravitko.png"));
  // The map panel's look: the map bitmap with the rubber band over it.
  QImage panel = m.obraz;
  QPainter malir(&panel);
  okno.KresliCaru(malir);
  malir.end();
  // The band is painted over a copy, so any difference from the map's own bitmap is the band.
  EXPECT_NE(panel, m.obraz);
  panel.save(QDir::temp().filePath("pravitko_mapa.png"));
}

TEST_F(TOknoPravitka, ClosingRestoresTheCommandAndDrawsAStartedMeasurementAway) {
  struct Case {
    const char* nazev;
    bool mapa;
    bool zahajit;
    bool prekresleno;
  };
  const Case cases[] = {
      {"started", true, true, true},
      {"not started", true, false, false},
      {"without a map view", false, true, false},
  };
  for (const auto& c : cases) {
    Zobraz(RezimMereni, &m.mapa);
    if (c.zahajit) {
      Klikni({100, 100});
      Klikni({200, 100});
    }
    okno.PohybMysi(250, 120);
    // The map view is taken away only after the clicks, so a measurement is under way when the
    // window closes with nothing to draw on.
    if (!c.mapa) okno.NastavMapu(nullptr);
    // Emptied right before closing, so that any entry found afterwards comes from a redraw made by
    // the closing.
    m.prubeh.Hodnoty.clear();
    okno.close();
    EXPECT_FALSE(okno.isVisible()) << c.nazev;
    EXPECT_FALSE(menu.isChecked()) << c.nazev;
    EXPECT_TRUE(tlacitko.isEnabled()) << c.nazev;
    EXPECT_EQ(Seznam()->topLevelItemCount(), 0) << c.nazev;
    EXPECT_FALSE(okno.Zahajeno()) << c.nazev;
    EXPECT_EQ(!m.prubeh.Hodnoty.isEmpty(), c.prekresleno) << c.nazev;
  }
}

TEST_F(TOknoPravitka, RemoveAllButtonEmptiesTheListAndEndsTheMeasurement) {
  Zobraz(RezimMereni, &m.mapa);
  Klikni({100, 100});
  Klikni({200, 100});
  int zmen = 0;
  // Connected after the clicks, so that only changes caused by the button are counted.
  QObject::connect(&okno, &TFPravitko::ZmenaKresby, [&] { ++zmen; });
  okno.findChild<QPushButton*>("BOdstranitVse")->click();
  EXPECT_EQ(Seznam()->topLevelItemCount(), 0);
  EXPECT_FALSE(okno.Zahajeno());
  // The map was drawn again, so the panel repaints.
  EXPECT_GE(zmen, 1);
  EXPECT_TRUE(okno.isVisible());
}

TEST_F(TOknoPravitka, ClearingBeforeAViewChangeEmptiesTheListWithoutARedraw) {
  Zobraz(RezimMereni, &m.mapa);
  Klikni({100, 100});
  Klikni({200, 100});
  m.prubeh.Hodnoty.clear();
  // Unlike closing a started measurement, this clears the list and state but must leave the record
  // empty, since the coming view change draws the map anyway.
  okno.ZrusMereniPravitka();
  EXPECT_EQ(Seznam()->topLevelItemCount(), 0);
  EXPECT_FALSE(okno.Zahajeno());
  EXPECT_TRUE(m.prubeh.Hodnoty.isEmpty());
}

TEST_F(TOknoPravitka, RubberBandMovesWithTheMouseOnlyWhileStarted) {
  struct Case {
    bool zahajit;
    bool zmena;
  };
  const Case cases[] = {{false, false}, {true, true}};
  for (const auto& c : cases) {
    Zobraz(RezimMereni, &m.mapa);
    if (c.zahajit) Klikni({100, 100});
    int zmen = 0;
    const auto spojeni = QObject::connect(&okno, &TFPravitko::ZmenaKresby, [&] { ++zmen; });
    okno.PohybMysi(150, 180);
    EXPECT_EQ(zmen > 0, c.zmena) << c.zahajit;
    // The lambda refers to this pass's zmen, so the connection must not live on into the next
    // pass.
    QObject::disconnect(spojeni);
    okno.close();
  }
}

TEST_F(TOknoPravitka, CompletionStepMayCloseTheWindowFromInsideAClick) {
  TNoveObjekty nove;
  std::unique_ptr<TUzel> misto;
  TPredaniVyberu predani;
  predani.Objekty = &nove;
  // This runs while the window is still handling the click, so Klik has to return cleanly after
  // its measurement has been cleared and the window closed. The new place is moved out, which
  // leaves the test as its owner.
  predani.DokonciNoveMisto = [&](std::unique_ptr<TUzel> u) {
    okno.ZrusMereniPravitka();
    okno.close();
    misto = std::move(u);
  };
  okno.NastavPredani(predani);
  Zobraz(RezimNoveMisto, &m.mapa);
  Klikni({321, 123});
  EXPECT_TRUE(misto);
  EXPECT_FALSE(okno.isVisible());
  EXPECT_FALSE(menu.isChecked());
  EXPECT_EQ(Seznam()->topLevelItemCount(), 0);
}

TEST_F(TOknoPravitka, StandsAtTheTopRightOfTheMap) {
  QWidget hlavni;
  hlavni.setGeometry(100, 80, 900, 700);
  QWidget mapa(&hlavni);
  struct Case {
    QRect mapa;
  };
  const Case cases[] = {{{0, 40, 600, 500}}, {{150, 0, 750, 700}}};
  hlavni.show();
  for (const auto& c : cases) {
    mapa.setGeometry(c.mapa);
    okno.UmistiKMape(&mapa);
    const QPoint pravyHorni = mapa.mapToGlobal(QPoint(mapa.width(), 0));
    // Left plus width is used because QRect's right() is one pixel less than that sum.
    EXPECT_EQ(okno.frameGeometry().left() + okno.frameGeometry().width(), pravyHorni.x());
    EXPECT_EQ(okno.frameGeometry().top(), pravyHorni.y());
  }
}

}  // namespace

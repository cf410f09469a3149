/*
 * Checks the track detail window from inside its own modal loop. Pridej fills the fixture's track,
 * Zobraz opens the window on it, runs the test's check there and closes it again. The profile
 * settings come from fixture fields through a callback, and the scale is passed by address, so a
 * zoom in the window shows up in kmNaSloupec. Mouse and wheel events are sent straight to the
 * widgets.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <cmath>
#include <functional>

#include "export/okna/Stopa.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/Progress.h"
#include "model/Hrana.h"
#include "model/Souradnice.h"
#include "model/Uzel.h"
#include "model/gps/Track.h"
#include "model/trasa/Trasa.h"

namespace {

// Longitude comes before latitude, and the elevation is in metres.
struct TBodStopy {
  double lon, lat, ele;
  const char* name;
  const char* cmt = "";
};

struct TOknoStopy : ::testing::Test {
  void SetUp() override {
    // autoX is copied at the time of the call, so a test sets it before Zobraz. The scale goes as
    // a pointer, which lets the window write the zoomed value back into the fixture.
    okno.NastaveniProfilu = [this] {
      TNastaveniProfiluStopy n;
      n.Osy.AutoX = autoX;
      n.KmNaSloupec = &kmNaSloupec;
      return n;
    };
  }
  // Points are appended to those already there, so repeated calls build one longer track.
  void Pridej(const std::vector<TBodStopy>& body) {
    for (const TBodStopy& b : body) {
      auto* p = new TPlt;
      p->lon = b.lon;
      p->lat = b.lat;
      p->ele = b.ele;
      p->name = QString::fromUtf8(b.name);
      p->cmt = QString::fromUtf8(b.cmt);
      stopa.push_back(p);
    }
  }
  // Shows the track modally, runs the check while the window is open, then closes it.
  void Zobraz(const std::function<void()>& behem, const TTrack* s = nullptr) {
    // The timer is set before the modal call because that call returns only after the window
    // closes; the check then runs in the window's event loop. A failed ASSERT inside the check
    // leaves only the check, so close still follows and the test cannot hang there.
    QTimer::singleShot(0, &okno, [this, behem] {
      behem();
      okno.close();
    });
    okno.Zobraz(s ? s : &stopa);
  }
  QStringList Radek(int i) const {
    QStringList texty;
    const QTreeWidgetItem* r = okno.LVTrack->topLevelItem(i);
    for (int k = 0; r && k < okno.LVTrack->columnCount(); ++k) texty += r->text(k);
    return texty;
  }
  void Pohyb(QWidget* kde) {
    QMouseEvent pohyb(QEvent::MouseMove, QPointF(5, 5), kde->mapToGlobal(QPointF(5, 5)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(kde, &pohyb);
  }
  // The delta is in eighths of a degree, so 120 is one notch of a common wheel. sendEvent returns
  // after the event is handled, so results can be read at once.
  void Kolo(QWidget* kde, int delta) {
    QWheelEvent kolo(QPointF(5, 5), kde->mapToGlobal(QPointF(5, 5)), {}, {0, delta}, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(kde, &kolo);
  }

  TFStopa okno;
  TTrack stopa;
  bool autoX = false;
  double kmNaSloupec = 0.02;
};

}  // namespace

TEST_F(TOknoStopy, LaysOutTheListOverTheProfile) {
  EXPECT_EQ(okno.objectName(), "FStopa");
  EXPECT_EQ(okno.windowTitle(), "Detail stopy nebo trasy");
  EXPECT_EQ(okno.size(), QSize(582, 374));
  QStringList titulky;
  QList<int> sirky;
  for (int i = 0; i < okno.LVTrack->columnCount(); ++i) {
    titulky += okno.LVTrack->headerItem()->text(i);
    sirky += okno.LVTrack->columnWidth(i);
  }
  EXPECT_EQ(titulky, QStringList({QString::fromUtf8("Název"), QString::fromUtf8("Výška"),
                                  QString::fromUtf8("Šířka"), QString::fromUtf8("Délka"),
                                  QString::fromUtf8("Komentář")}));
  EXPECT_EQ(sirky, QList<int>({100, 40, 80, 80, 260}));
  EXPECT_EQ(okno.Progress->height(), 14);
  EXPECT_EQ(okno.SOddelovac->handleWidth(), 5);
  // There is no route until a track has been shown.
  EXPECT_EQ(okno.Trasa(), nullptr);
}

TEST_F(TOknoStopy, ListsEveryPointAndBuildsARouteOfAPlacePerPoint) {
  // One kilometre east of 15° at latitude 50: a degree of longitude is about 111.32 * 0.643 = 71.6
  // km there, so the shift is about 0.014°.
  const double vychod = 15 + 1 / (111.32 * std::cos(50 * M_PI / 180));
  Pridej({{15, 50, 400, "Start", "první"}, {vychod, 50, 500, ""}, {vychod, 50.0000004, 0, "C"}});
  Zobraz([&] {
    ASSERT_EQ(okno.LVTrack->topLevelItemCount(), 3);
    EXPECT_EQ(Radek(0), QStringList({"Start", "400", "50", "15", QString::fromUtf8("první")}));
    // The list puts "(bod)" in place of a missing name, while the route's place below keeps the
    // name empty.
    EXPECT_EQ(Radek(1).value(0), "(bod)");
    // Zero elevation is shown as an empty text, and the latitude 50.0000004 is rounded to "50".
    EXPECT_EQ(Radek(2).value(1), "");
    EXPECT_EQ(Radek(2).value(2), "50");
    const TTrasa* t = okno.Trasa();
    ASSERT_NE(t, nullptr);
    const QList<TUzel*> mista = t->VsechnyUzly();
    const QList<THrana*> cesty = t->VsechnyHrany();
    ASSERT_EQ(mista.size(), 3);
    ASSERT_EQ(cesty.size(), 2);
    EXPECT_EQ(mista[0]->Jmeno, "Start");
    EXPECT_EQ(mista[1]->Jmeno, "");
    EXPECT_EQ(mista[1]->Vyska, 500);
    EXPECT_EQ(mista[0]->Druh, 0);
    EXPECT_EQ(mista[0]->Vyznam, 5);
    const double d = VzdalenostKm(15, 50, vychod, 50);
    EXPECT_NEAR(d, 1, 0.01);
    // The length follows the slope: the climb from 400 to 500 m is 0.1 km, squared 0.01, so about
    // 1 km on the map becomes roughly 1.005 km.
    EXPECT_DOUBLE_EQ(cesty[0]->Delka, std::sqrt(d * d + 0.01));
    EXPECT_EQ(cesty[0]->Uzel(1), nullptr);
    ASSERT_EQ(t->Profil->Pocet(), 3);
    EXPECT_DOUBLE_EQ(t->Profil->BodNa(2)->y, 0);
    EXPECT_EQ(t->Profil->BodNa(2)->Priznak, 1);
    EXPECT_GT(okno.IProfil->width(), 40);
  });
  // Closing the window drops the route but leaves the rows in the list, so pointers taken from the
  // route belong only inside the check.
  EXPECT_EQ(okno.Trasa(), nullptr);
  EXPECT_EQ(okno.LVTrack->topLevelItemCount(), 3);
}

TEST_F(TOknoStopy, ATrackOfOnePointOrNoneGivesARouteWithoutPaths) {
  Pridej({{15, 50, 0, "Jen"}});
  Zobraz([&] {
    EXPECT_EQ(okno.LVTrack->topLevelItemCount(), 1);
    ASSERT_NE(okno.Trasa(), nullptr);
    EXPECT_EQ(okno.Trasa()->Uzly->Pocet(), 1);
    EXPECT_EQ(okno.Trasa()->Hrany->Pocet(), 0);
  });
  // The same window is shown a second time, so the row of the first track must disappear as well.
  const TTrack prazdna;
  Zobraz(
      [&] {
        EXPECT_EQ(okno.LVTrack->topLevelItemCount(), 0);
        ASSERT_NE(okno.Trasa(), nullptr);
        EXPECT_EQ(okno.Trasa()->Uzly->Pocet(), 0);
        // With no points the profile picture stays at 40 by 40 pixels.
        EXPECT_EQ(okno.IProfil->size(), QSize(40, 40));
      },
      &prazdna);
}

TEST_F(TOknoStopy, TheWheelOverTheProfileZoomsTheSettingsScaleWithinItsLimits) {
  Pridej({{15, 50, 400, "A"}, {15.05, 50.02, 600, "B"}, {15.1, 50, 450, "C"}});
  // pred is the scale before the wheel turns and po the one expected after it. A notch divides or
  // multiplies by 1.3, and a step that would pass a limit is dropped whole: 0.0125 / 1.3 is about
  // 0.0096 and 0.9 * 1.3 is 1.17, so both scales stay as they were.
  struct Case {
    const char* nazev;
    bool autoX;
    bool nadProfilem;
    double pred;
    int delta;
    double po;
  } cases[] = {
      {"in", false, true, 0.02, 120, 0.02 * (1 / 1.3)},
      {"out", false, true, 0.02, -120, 0.02 * 1.3},
      {"in below the limit", false, true, 0.0125, 120, 0.0125},
      {"out above the limit", false, true, 0.9, -120, 0.9},
      {"over the list", false, false, 0.02, 120, 0.02},
      {"fitted to the width", true, true, 0.02, 120, 0.02},
      {"no turn", false, true, 0.02, 0, 0.02},
  };
  for (const Case& c : cases) {
    autoX = c.autoX;
    kmNaSloupec = c.pred;
    Zobraz([&] {
      const int sirka = okno.IProfil->width();
      // The move comes before the wheel, and both go to the same part of the window, the profile
      // or the list.
      Pohyb(c.nadProfilem ? static_cast<QWidget*>(okno.IProfil) : okno.LVTrack->viewport());
      Kolo(c.nadProfilem ? okno.SBProfil->viewport() : okno.LVTrack->viewport(), c.delta);
      EXPECT_DOUBLE_EQ(kmNaSloupec, c.po) << c.nazev;
      // Fewer kilometres per column need more columns for the same track, so zooming in must widen
      // the picture.
      if (c.po < c.pred) {
        EXPECT_GT(okno.IProfil->width(), sirka) << c.nazev;
      }
    });
  }
}

TEST_F(TOknoStopy, MovingTheSplitterDrawsTheProfileForItsNewSize) {
  autoX = true;
  Pridej({{15, 50, 400, "A"}, {15.05, 50.02, 600, "B"}});
  Zobraz([&] {
    const QSize pred = okno.IProfil->size();
    // The 105 is the list's 100 pixels plus the handle's 5; the profile gets the rest.
    okno.SOddelovac->setSizes({100, okno.SOddelovac->height() - 105});
    // QSplitter does not send splitterMoved for setSizes, so the signal is sent by hand.
    emit okno.SOddelovac->splitterMoved(100, 1);
    EXPECT_GT(okno.IProfil->height(), pred.height());
    // With autoX on, the profile is fitted to the visible width.
    EXPECT_EQ(okno.IProfil->width(), okno.SBProfil->viewport()->width());
  });
}

TEST_F(TOknoStopy, ScreenshotOfATrack) {
  // Each pass adds one point; those at 0, 10, 20 and 30 carry a name and a comment.
  for (int i = 0; i < 40; ++i)
    Pridej({{15 + i * 0.002, 50 + std::sin(i / 6.0) * 0.003, 420 + 80 * std::sin(i / 5.0),
             i % 10 == 0 ? "Rozcestí" : "", i % 10 == 0 ? "komentář" : ""}});
  Zobraz([&] {
    const QString soubor = QDir::temp().filePath(QStringLiteral("lyzotrak_stopa.png"));
    EXPECT_TRUE(okno.grab().save(soubor));
  });
}

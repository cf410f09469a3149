/*
 * Checks that TPrubehOkna clamps a position to the range of its progress bar and repaints the bar
 * inside the call, but only when the clamped position differs from the one shown. The cases run in
 * sequence on one bar, so each one starts from the position the previous case left.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <QProgressBar>
#include <QTest>

#include "komponenty/PrubehOkna.h"

namespace {

// Counts the paint events a widget receives.
class TPocitadloKresleni : public QObject {
 public:
  explicit TPocitadloKresleni(QWidget* w) { w->installEventFilter(this); }
  int Pocet = 0;

 protected:
  bool eventFilter(QObject*, QEvent* udalost) override {
    if (udalost->type() == QEvent::Paint) ++Pocet;
    // Returning false lets the event go on to the widget, which still paints itself.
    return false;
  }
};

TEST(PrubehOkna, OnlyANewPositionIsPaintedAndAtOnce) {
  QProgressBar pruh;
  pruh.setRange(0, 100);
  pruh.resize(200, 20);
  pruh.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&pruh));
  TPrubehOkna prubeh(&pruh);
  // Sets the starting position before the counter is installed.
  prubeh.Nastav(0);
  TPocitadloKresleni kresleni(&pruh);
  struct Case {
    const char* nazev;
    int pozice;
    int ukazano;
    bool kresleno;
  } const cases[] = {
      {"a new position", 40, 40, true},
      {"the same again", 40, 40, false},
      {"beyond the end, held there", 150, 100, true},
      {"beyond the end once more, still the end", 120, 100, false},
      {"the end itself", 100, 100, false},
      {"below the start", -5, 0, true},
      {"the start", 0, 0, false},
  };
  for (const Case& c : cases) {
    kresleni.Pocet = 0;
    prubeh.Nastav(c.pozice);
    EXPECT_EQ(pruh.value(), c.ukazano) << c.nazev;
    EXPECT_EQ(prubeh.Pozice(), c.ukazano) << c.nazev;
    // Painted before Nastav returns, with no event loop between.
    EXPECT_EQ(kresleni.Pocet > 0, c.kresleno) << c.nazev;
  }
}

}  // namespace

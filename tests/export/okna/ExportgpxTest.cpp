/*
 * Drives the GPX export options dialog and compares its controls with the values it takes in and
 * gives back. A test sets CoExportovat and KamExportovat, or leaves their defaults, lets Spust run
 * a step while Proved has the window up, and then reads the same two fields again. Those fields
 * are input and output at once, so a confirmed close shows as a change in them and an unconfirmed
 * one as no change. Ovladace condenses the controls into a TVolby so that one comparison covers
 * them.
 */
#include "export/okna/Exportgpx.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "tests/route/OknaPomucky.h"

namespace {

// What the controls show: the three check boxes in section order, the checked radio button
// and whether the radio buttons are enabled.
struct TVolby {
  bool body, trasa, stopa;
  const char* bod;
  bool povoleno;
  // The button names are compared by their text, since equal literals behind two char pointers
  // need not share an address.
  bool operator==(const TVolby& o) const {
    return body == o.body && trasa == o.trasa && stopa == o.stopa &&
           QLatin1String(bod) == QLatin1String(o.bod) && povoleno == o.povoleno;
  }
};

// GoogleTest finds this overload by argument lookup and uses it to print a mismatch; the first
// case below would read "010 RBVse enabled".
void PrintTo(const TVolby& v, std::ostream* os) {
  *os << v.body << v.trasa << v.stopa << ' ' << v.bod << (v.povoleno ? " enabled" : " disabled");
}

TVolby Ovladace(const TFExportGPX& o) {
  const char* bod = o.RBVse->isChecked()                ? "RBVse"
                    : o.RBKrizovatky->isChecked()       ? "RBKrizovatky"
                    : o.RBPojmenovanaMista->isChecked() ? "RBPojmenovanaMista"
                                                        : "";
  // RBVse alone answers for the enabled state here; the test of the route check box looks at the
  // three buttons one by one.
  return {o.CBBody->isChecked(), o.CBTrasa->isChecked(), o.CBStopa->isChecked(), bod,
          o.RBVse->isEnabled()};
}

}  // namespace

TEST(TFExportGPX, TheKeptChoiceIsShownInTheControls) {
  struct Case {
    qint32 rezim;
    TSekceGpx sekce;
    // The last flag follows the middle section: {1, 0, 1} greys the buttons, yet mode 2 still
    // shows RBKrizovatky as checked.
    TVolby ukazano;
  } const cases[] = {
      {1, {0, 1, 0}, {false, true, false, "RBVse", true}},
      {2, {1, 0, 1}, {true, false, true, "RBKrizovatky", false}},
      {3, {1, 1, 1}, {true, true, true, "RBPojmenovanaMista", true}},
      // A mode from the registry outside 1 to 3 checks the last button.
      {0, {0, 0, 0}, {false, false, false, "RBPojmenovanaMista", false}},
      {7, {0, 1, 0}, {false, true, false, "RBPojmenovanaMista", true}},
  };
  for (const Case& c : cases) {
    TFExportGPX okno;
    // Modes 0 and 7 go in as they are and must come out as they are, although the window shows
    // them as the last button.
    okno.CoExportovat = c.rezim;
    okno.KamExportovat = c.sekce;
    TVolby ukazano{};
    QWidget* fokus = nullptr;
    EXPECT_FALSE(Spust(
        okno,
        [&] {
          ukazano = Ovladace(okno);
          fokus = okno.focusWidget();
        },
        [&] { return okno.Proved(); }));
    EXPECT_EQ(ukazano, c.ukazano) << c.rezim;
    EXPECT_EQ(fokus, okno.CBBody) << c.rezim;
    // Not confirmed: the choice stays.
    EXPECT_EQ(okno.CoExportovat, c.rezim);
    EXPECT_EQ(okno.KamExportovat, c.sekce);
  }
}

TEST(TFExportGPX, OkKeepsWhatTheControlsShowAndEveryOtherCloseKeepsTheOldChoice) {
  struct Case {
    const char* nazev;
    std::function<void(TFExportGPX&)> zavri;
    bool potvrzeno;
    // The expected values start from the defaults 1 and {0, 1, 0}. Clicking the three check boxes
    // flips the sections to {1, 0, 1} and the radio button makes the mode 2; the closes that do
    // not confirm leave the defaults.
    qint32 rezim;
    TSekceGpx sekce;
  } const cases[] = {
      {"OK", [](TFExportGPX& o) { o.BOK->click(); }, true, 2, {1, 0, 1}},
      {"Enter", [](TFExportGPX& o) { Klavesa(o.CBBody, Qt::Key_Return); }, true, 2, {1, 0, 1}},
      {"Storno", [](TFExportGPX& o) { o.BStorno->click(); }, false, 1, {0, 1, 0}},
      {"Esc", [](TFExportGPX& o) { Klavesa(o.CBBody, Qt::Key_Escape); }, false, 1, {0, 1, 0}},
      {"close box", [](TFExportGPX& o) { o.close(); }, false, 1, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    TFExportGPX okno;
    EXPECT_EQ(Spust(
                  okno,
                  [&] {
                    okno.CBBody->click();
                    okno.CBStopa->click();
                    // This has to come before the click on CBTrasa, because click() on a disabled
                    // button does nothing.
                    okno.RBKrizovatky->click();
                    // The route switched off keeps its mode, greyed.
                    okno.CBTrasa->click();
                    EXPECT_FALSE(okno.RBKrizovatky->isEnabled());
                    c.zavri(okno);
                  },
                  [&] { return okno.Proved(); }),
              c.potvrzeno)
        << c.nazev;
    EXPECT_EQ(okno.Potvrzeno, c.potvrzeno) << c.nazev;
    EXPECT_EQ(okno.CoExportovat, c.rezim) << c.nazev;
    EXPECT_EQ(okno.KamExportovat, c.sekce) << c.nazev;
  }
}

TEST(TFExportGPX, TheRouteCheckBoxEnablesTheRoutePointButtons) {
  TFExportGPX okno;
  Spust(
      okno,
      [&] {
        for (bool zaskrtnuto : {false, true, false}) {
          // click() toggles, so it is used only where the state differs. The box starts checked,
          // which makes the loop go off, on, off.
          if (okno.CBTrasa->isChecked() != zaskrtnuto) okno.CBTrasa->click();
          for (const QRadioButton* b : {okno.RBVse, okno.RBKrizovatky, okno.RBPojmenovanaMista})
            EXPECT_EQ(b->isEnabled(), zaskrtnuto) << b->objectName().toStdString();
        }
      },
      [&] { return okno.Proved(); });
}

TEST(TFExportGPX, TheWindowHoldsItsNamedControlsInTabOrder) {
  TFExportGPX okno;
  EXPECT_EQ(okno.objectName(), QStringLiteral("FExportGPX"));
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("Export do GPX"));
  EXPECT_EQ(okno.size(), QSize(211, 187));
  EXPECT_EQ(okno.CoExportovat, 1);
  EXPECT_EQ(okno.KamExportovat, (TSekceGpx{0, 1, 0}));
  const QStringList poradi = {"CBBody", "CBStopa",      "CBTrasa",
                              "RBVse",  "RBKrizovatky", "RBPojmenovanaMista",
                              "BOK",    "BStorno"};
  QWidget* w = okno.CBBody;
  for (const QString& jmeno : poradi) {
    EXPECT_EQ(w->objectName(), jmeno);
    // Qt's focus chain also holds widgets that Tab does not stop at, such as labels, so the walk
    // skips them to reach the next real stop.
    w = w->nextInFocusChain();
    while (w && !(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
  }
  EXPECT_EQ(Prvek<QLabel>(okno, "LExportovat")->text(),
            QStringLiteral("Exportovat trasu do GPX jako"));
  EXPECT_TRUE(okno.BOK->isDefault());

  okno.CoExportovat = 2;
  okno.KamExportovat = {1, 1, 0};
  const QString png = QDir::temp().filePath(QStringLiteral("lyzotrak-exportgpx.png"));
  Spust(
      okno, [&] { EXPECT_TRUE(okno.grab().save(png)); }, [&] { return okno.Proved(); });
}

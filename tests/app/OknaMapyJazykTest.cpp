/*
 * Checks that lines of a language file replace the captions, button texts, column heading and tab
 * label of the ruler and legend windows. Each case writes its own file before the program starts,
 * reads the text from the live window and then destroys the windows, so the next case begins with
 * a new start.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>

#include "mapview/okna/Pravitko.h"
#include "mapview/okna/Vysvetlivky.h"
#include "tests/app/SouborJazyka.h"
#include "tests/app/SpustenyProgram.h"

namespace {

// Returns null when no descendant has both this object name and type T, and the cases below use
// the result unchecked, so a renamed control crashes the test instead of failing it.
template <class T>
T* Prvek(QWidget* okno, const char* jmeno) {
  return okno->findChild<T*>(QString::fromLatin1(jmeno));
}

using OknaMapyJazyk = SpustenyProgram;

TEST_F(OknaMapyJazyk, LanguageFileRetextsTheRulerAndTheLegendAndTheirControls) {
  struct Case {
    const char* nazev;
    QStringList radky;
    // A function rather than a value, since the windows exist only after the start inside the
    // loop.
    std::function<QString()> text;
    const char* ocekavany;
  };
  const Case cases[] = {
      {"the ruler's caption",
       {"[FPravitko]", "FPravitko=Ruler"},
       [] { return FPravitko->windowTitle(); },
       "Ruler"},
      {"the ruler's button",
       {"[FPravitko]", "BOdstranitVse=Remove all"},
       [] { return Prvek<QPushButton>(FPravitko, "BOdstranitVse")->text(); },
       "Remove all"},
      {"the ruler's list column",
       {"[FPravitko]", "LV0=Distance"},
       [] { return Prvek<QTreeWidget>(FPravitko, "LV")->headerItem()->text(0); },
       "Distance"},
      {"the legend's caption",
       {"[FVysvetlivky]", "FVysvetlivky=Legend"},
       [] { return FVysvetlivky->windowTitle(); },
       "Legend"},
      {"the legend's tab",
       {"[FVysvetlivky]", "TSCesty=Paths"},
       [] { return Prvek<QTabWidget>(FVysvetlivky, "PageControl1")->tabText(1); },
       "Paths"},
      {"the legend's button",
       {"[FVysvetlivky]", "BStorno=Close"},
       [] { return Prvek<QPushButton>(FVysvetlivky, "BStorno")->text(); },
       "Close"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ZapisSouborJazyka(SlozkaJazyku() + QString::fromUtf16(u"Česky.ini"), c.radky));
    SpustAAktivuj();
    EXPECT_EQ(c.text(), QString::fromLatin1(c.ocekavany)) << c.nazev;
    ZrusOkna();
  }
}

}  // namespace

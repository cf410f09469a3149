/*
 * The tests start the program over a temporary folder and check the splash window, the first
 * activation and the choice of the area that is opened. Settings, areas and route files are put in
 * place before the start, because that is when they are read. The splash is driven by calling its
 * timer handler directly, so its steps can be counted without waiting. Where one test starts the
 * program twice, the windows are destroyed in between so that the second start reads the settings
 * afresh.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "app/okna/About.h"
#include "model/ScenarZprav.h"
#include "model/oblast/Oblast.h"
#include "tests/app/SpustenyProgram.h"

namespace {

using Start = SpustenyProgram;

// The opacity falls from 255 by ten a step: 245 after the first, 5 after the twenty-fifth. The
// twenty-sixth step finds a value below eleven, closes the window and restores 255, which gives 26
// values in all.
TEST_F(Start, SplashFadesInStepsOfTenAndClosesBelowEleven) {
  SpustAAktivuj();
  Form1->FormShow();
  ASSERT_TRUE(FAbout->isVisible());
  ASSERT_EQ(FAbout->AlphaBlendValue, 255);
  QList<int> hodnoty;
  // The limit of 100 ends the loop if the window never closes. The size check then fails instead
  // of the test hanging.
  while (FAbout->isVisible() && hodnoty.size() < 100) {
    Form1->TUvodTimer();
    hodnoty += FAbout->AlphaBlendValue;
    // The interval matters only while the fade goes on, as the closing step stops the timer.
    if (FAbout->isVisible()) {
      EXPECT_EQ(Form1->TUvod->interval(), 50);
    }
  }
  ASSERT_EQ(hodnoty.size(), 26);
  EXPECT_EQ(hodnoty.first(), 245);
  EXPECT_EQ(hodnoty[24], 5);
  EXPECT_EQ(hodnoty.last(), 255);
  EXPECT_FALSE(Form1->TUvod->isActive());
  EXPECT_FALSE(FAbout->AlphaBlend);
}

TEST_F(Start, SplashShowsNeitherCreditsNorCloseButton) {
  Spust();
  Form1->FormShow();
  EXPECT_TRUE(FAbout->isVisible());
  // isHidden looks at the control's own state, so it tells a control hidden on purpose from one
  // that is invisible because of its parent.
  for (QWidget* w : std::initializer_list<QWidget*>{FAbout->BZavrit, FAbout->MVyplatniListina,
                                                    FAbout->LTym, FAbout->LAdresaWebu})
    EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
  EXPECT_EQ(FAbout->LVer->text(), QStringLiteral("2.14"));
  EXPECT_FALSE(FAbout->LDatum->text().isEmpty());
  EXPECT_TRUE(FAbout->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(Start, ShowingTheMainWindowRunsTheFirstActivationOnce) {
  Spust();
  Form1->show();
  QTimer::singleShot(50, [] {});
  // The first activation arrives through the event loop after the window is shown. The rounds are
  // limited so that an activation that never comes ends in a failed check.
  for (int i = 0; i < 20 && Form1->PrvniAktivace; ++i) QCoreApplication::processEvents();
  EXPECT_FALSE(Form1->PrvniAktivace);
  EXPECT_TRUE(FAbout->isVisible());
  // The first look at the program, for a person to view.
  Form1->grab().save(QDir::temp().filePath(QStringLiteral("okno.png")));
  Form1->hide();
}

// The last area stays stored in both cases, so the setting alone decides. The splash timer also
// differs: 100 after an area was reopened, 1000 when none was.
TEST_F(Start, LastAreaIsReopenedWhenTheSettingSaysSo) {
  Nainstaluj(QStringLiteral("110"));
  ZapisRegistr(QStringLiteral("Form1"), QStringLiteral("OtevrenaOblast"), QStringLiteral("110"));
  struct Case {
    const char* nazev;
    const char* otevreni;
    bool otevreno;
    int interval;
  } const cases[] = {
      {"setting on", "1", true, 100},
      {"setting off", "0", false, 1000},
  };
  for (const auto& c : cases) {
    ZapisRegistr(QStringLiteral("Prostredi"), QStringLiteral("OtevreniOblasti"),
                 QString::fromLatin1(c.otevreni));
    SpustAAktivuj();
    EXPECT_EQ(Form1->Oblast != nullptr, c.otevreno) << c.nazev;
    EXPECT_EQ(Form1->TUvod->interval(), c.interval) << c.nazev;
    if (Form1->Oblast) {
      EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Lyzotrak 2.14 : ") + Form1->Oblast->Jmeno);
      EXPECT_GT(Form1->LVMista->topLevelItemCount(), 0);
      EXPECT_TRUE(Form1->BCelaMapa->isEnabled());
    } else {
      EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Lyzotrak 2.14"));
    }
    ZrusOkna();
  }
}

// The setting for reopening is not stored here, so the test also relies on reopening being the
// default.
TEST_F(Start, AreaThatIsNotInstalledIsReportedAndNothingOpens) {
  ZapisRegistr(QStringLiteral("Form1"), QStringLiteral("OtevrenaOblast"), QStringLiteral("999"));
  TScenarZprav scenar(FZprava);
  SpustAAktivuj();
  EXPECT_EQ(Form1->Oblast, nullptr);
  ASSERT_EQ(scenar.Dotazy().size(), 1);
  EXPECT_TRUE(scenar.Dotazy()[0].Text.startsWith(QStringLiteral("999: Mapu, ve kter")));
}

TEST_F(Start, RouteFileOnTheCommandLineOpensItsAreaInsteadOfTheLastOne) {
  Nainstaluj(QStringLiteral("110"));
  Nainstaluj(QStringLiteral("111"));
  ZapisRegistr(QStringLiteral("Form1"), QStringLiteral("OtevrenaOblast"), QStringLiteral("111"));
  // The file takes its area from the extension: "vylet.110" belongs to area 110. Area 111 is
  // installed as well, so it would open if the stored setting won.
  const QString trasa = Slozka() + QStringLiteral("vylet.110");
  ASSERT_TRUE(QFile::copy(SlozkaOblasti() + QStringLiteral("110.lzk"), trasa));
  SpustAAktivuj({trasa});
  ASSERT_NE(Form1->Oblast, nullptr);
  EXPECT_EQ(Form1->Oblast->Soubor, QStringLiteral("110"));
  // The area is open, yet the interval is the longer one. The short interval belongs to reopening
  // the last area, not to a route file from the command line.
  EXPECT_EQ(Form1->TUvod->interval(), 1000);
}

}  // namespace

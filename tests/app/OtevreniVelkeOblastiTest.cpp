// Opening a generated area of 10,000 places through the area chooser with the main window shown:
// its progress bar paints while the area is read and linked on the other cores, however few.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include "komponenty/Otevrioblast.h"
#include "mapview/Mapa.h"
#include "model/BazenJader.h"
#include "model/oblast/Oblast.h"
#include "tests/app/SpustenyProgram.h"
#include "tools/VzorovaOblast.h"

namespace {

// The parameter stands for the machine's cores: the threads of the cores' pool and of Qt's global
// pool, with which its raster engine paints long lines and large fills; 0 leaves both as this
// machine gives them.
class OtevreniVelkeOblasti : public SpustenyProgram, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    SpustenyProgram::SetUp();
    QString chyba;
    ASSERT_TRUE(GenerujOblastDesetiTisicMist().Oblast->Uloz(&chyba)) << chyba.toStdString();
    if (GetParam() > 0) {
      BazenJader().setMaxThreadCount(GetParam());
      QThreadPool::globalInstance()->setMaxThreadCount(GetParam());
    }
    SpustAAktivuj();
    Form1->resize(1000, 700);
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    QApplication::processEvents();
  }

  void TearDown() override {
    SpustenyProgram::TearDown();
    BazenJader().setMaxThreadCount(puvodneJader_);
    QThreadPool::globalInstance()->setMaxThreadCount(puvodneQt_);
  }

 private:
  const int puvodneJader_ = BazenJader().maxThreadCount();
  const int puvodneQt_ = QThreadPool::globalInstance()->maxThreadCount();
};

TEST_P(OtevreniVelkeOblasti, TheChosenAreaOpensWhileItsProgressBarPaints) {
  for (int i = 0; i < 3; ++i) {
    // The chooser opens with the only area selected; its button confirms it.
    QTimer::singleShot(
        0, FOblast, [] { FOblast->findChild<QPushButton*>(QStringLiteral("BOtevrit"))->click(); });
    Form1->MOtevritOblastClick();
    ASSERT_NE(Form1->Oblast, nullptr);
    EXPECT_EQ(Form1->Oblast->Uzly.Pocet(), 10000);
    EXPECT_NE(Form1->Mapa, nullptr);
    Form1->ZavriOblast();
    QApplication::processEvents();
  }
}

INSTANTIATE_TEST_SUITE_P(Jader, OtevreniVelkeOblasti, ::testing::Values(0, 1, 2, 3));

}  // namespace

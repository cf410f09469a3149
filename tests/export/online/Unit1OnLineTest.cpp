// The main window's hidden on-line command against the test program's servers: the current
// route alone, its rows and pictures, no trip.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include "export/okna/Export.h"
#include "model/ScenarZprav.h"
#include "tests/app/OblastVOkne.h"
#include "tests/export/online/ProstrediServeru.h"
#include "tests/export/online/ServeryOnLine.h"
#include "tests/export/online/SouborPristupu.h"

namespace {

class TrasaOnLine : public OblastVOkne {
 protected:
  // The servers are emptied and the settings put into the environment before the window's own
  // set-up, so anything it starts already finds them. A failed assertion here makes GoogleTest
  // skip the test's body.
  void SetUp() override {
    servery = ServeryTestu();
    ASSERT_NE(servery, nullptr) << ChybaServeru().toStdString();
    servery->Vyprazdni();
    ASSERT_TRUE(PouzijPristup(soubor, servery->Pristup));
    OblastVOkne::SetUp();
  }

  TServeryOnLine* servery = nullptr;
  // Owns the folder with the settings file, so it has to live through the whole test.
  TSouborPristupu soubor;
};

}  // namespace

TEST_F(TrasaOnLine, TheCurrentRouteGoesUpAloneFromItsHiddenCommand) {
  EXPECT_FALSE(Form1->MExportOnLineDenik->isVisible());
  for (const char* m : {"Bouda na Lomu", "Dolní jez"}) Pridej(m);
  Form1->BNajdiTrasu->click();
  ASSERT_NE(Form1->Trasa, nullptr);
  Form1->Trasa->Jmeno = QStringLiteral("Na jez");
  // Answers the message with OK; the single entry checked below shows that no second message, such
  // as an error, appeared.
  TScenarZprav scenar(FZprava, {TFZprava::OK});
  // The click is queued before the command is triggered, because the timer fires from the event
  // loop that runs while the dialog is open. If the dialog is still visible after the export it is
  // cancelled, so that the test does not hang.
  QTimer::singleShot(0, FExport, [] {
    FExport->BExport->click();
    if (FExport->isVisible()) FExport->BStornoClick();
  });
  Form1->MExportOnLineDenik->trigger();
  ASSERT_EQ(scenar.Dotazy().size(), 1);
  EXPECT_EQ(scenar.Dotazy()[0].Text, FExport->Texty.ExportUspesny);
  EXPECT_EQ(servery->Radky(QStringLiteral("SELECT `nazev` FROM `trasa`")),
            QList<QStringList>({{QStringLiteral("Na jez")}}));
  // One itinerary row for each place of the route, junctions included. A failed query gives an
  // empty text here and so fails the comparison.
  EXPECT_EQ(servery->Radky(QStringLiteral("SELECT COUNT(*) FROM `itinerar`")).value(0).value(0),
            QString::number(Form1->Trasa->Uzly->Pocet()));
  EXPECT_EQ(servery->Radky(QStringLiteral("SELECT COUNT(*) FROM `vylet`")).value(0).value(0),
            QStringLiteral("0"));
  // SetUp emptied the folder, so both files come from this upload.
  EXPECT_EQ(QDir(servery->SlozkaObrazku()).entryList(QDir::Files).size(), 2);
}

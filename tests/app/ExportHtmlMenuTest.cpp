/*
 * Finds a route between two places, exports it to HTML through the menu command and checks the
 * page text, the itinerary image link and the size of the map picture on disk. The file choice and
 * the message box are answered in code, and a queued callback works the export window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QImageReader>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include "export/okna/ExportHtml.h"
#include "model/ScenarZprav.h"
#include "model/Zprava.h"
#include "platform/Cp1250.h"
#include "tests/app/OblastVOkne.h"

namespace {

using ExportHtmlMenu = OblastVOkne;

TEST_F(ExportHtmlMenu, TheMenuItemExportsTheShownRouteWithItsMapAndItinerary) {
  Form1->ZavriTrasu(true);
  for (const char* m : {"Bouda na Lomu", "Chata pod Smrkem"}) OblastVOkne::Pridej(m);
  Form1->BNajdiTrasu->click();
  ASSERT_NE(Form1->Trasa, nullptr);
  QTemporaryDir slozka;
  const QString soubor = slozka.filePath(QStringLiteral("trasa.htm"));
  FExportHtml->VyberSoubor = [soubor] { return soubor; };
  TScenarZprav zpravy(FZprava, {TFZprava::OK});
  bool mapa = false;
  // Queued before the trigger below, because the window is worked while that call is still
  // running. If the export fails and the window stays open, cancelling it lets the test end with a
  // failed check and not hang.
  QTimer::singleShot(0, FExportHtml, [&] {
    mapa = FExportHtml->CBMapa->isEnabled();
    FExportHtml->BExport->click();
    if (FExportHtml->isVisible()) FExportHtml->BStornoClick();
  });
  Form1->MExportHtml->trigger();
  EXPECT_TRUE(mapa);
  ASSERT_EQ(zpravy.Dotazy().size(), 1);
  EXPECT_EQ(zpravy.Dotazy()[0].Text, FExportHtml->Texty.ExportUspesny);
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString stranka = ZCp1250(f.readAll());
  EXPECT_TRUE(stranka.contains(QString::fromUtf8("Bouda na Lomu ")));
  // The distance column aligns right, as the itinerary list shows it.
  EXPECT_TRUE(stranka.contains(QStringLiteral("<td style='text-align: right'>")));
  EXPECT_TRUE(stranka.contains(QStringLiteral("<img src='./Obrazky/LVItinerar")));
  // The size is read from the written JPEG, so it also proves that the picture exists and can be
  // decoded.
  EXPECT_EQ(QImageReader(slozka.filePath(QStringLiteral("Obrazky/trasa-mapa.jpg"))).size(),
            QSize(FExportHtml->SESirkaMapy->value(), FExportHtml->SEVyskaMapy->value()));
}

}  // namespace

// The GPS records window as the main window drives it: its tool command and the import of GPS
// files, and the area, map view and route it is handed while it stays open.

#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include "app/nastaveni/Nastaveni.h"
#include "export/okna/Geocaching.h"
#include "export/okna/Gps.h"
#include "export/okna/Stopa.h"
#include "export/soubory/Kese.h"
#include "model/Hrana.h"
#include "model/ScenarZprav.h"
#include "model/Uzel.h"
#include "model/oblast/Stat.h"
#include "tests/app/OtevrenaOblast.h"
#include "tests/model/SouboryGps.h"

namespace {

class OknoGps : public OtevrenaOblast {
 protected:
  // A GPX file of a track through the open area's first places, chosen in the next dialog.
  void VyberStopu() {
    QByteArray body;
    qint32 n = 0;
    for (TUzel* u = Form1->Oblast->Uzly.Prvni(); u && n < 5; u = Form1->Oblast->Uzly.Dalsi(), ++n)
      body += "<trkpt lat='" + QByteArray::number(u->Sirka, 'f', 6) + "' lon='" +
              QByteArray::number(u->Delka, 'f', 6) + "'/>";
    const QString soubor = soubory_.Zapis(
        "stopa.gpx", "<gpx xmlns='http://www.topografix.com/GPX/1/1'><trk><name>T</name><trkseg>" +
                         body + "</trkseg></trk></gpx>");
    FGps->VyberSoubory = [soubor] { return QStringList{soubor}; };
  }
  // A route searched between the two ends of a path of the open area; false when the search
  // finds none.
  static bool NajdiTrasu() {
    FNast->TrasaOkamzite = false;
    FNast->TrasaPouzeZnaceneCesty = false;
    for (TUzel* a = Form1->Oblast->Uzly.Prvni(); a; a = Form1->Oblast->Uzly.Dalsi()) {
      if (a->PocetHran() == 0) continue;
      THrana* h = a->Hrana(1);
      Form1->ZavriTrasu(true);
      Form1->PridejMistoDoTrasy(0, a);
      Form1->PridejMistoDoTrasy(1, h->Uzel(h->Uzel(1) == a ? 2 : 1));
      Form1->NajdiTrasu(false, false);
      if (Form1->Trasa) return true;
    }
    return false;
  }

  // Where the tool windows go: over the left edge of the client area, below the top panel.
  static QPoint PodHornimPanelem() {
    const QRect ram = Form1->frameGeometry();
    return {ram.left() + ram.width() - Form1->width(),
            ram.top() + Form1->PHorni->height() + ram.height() - Form1->height()};
  }

  TSouboryGps soubory_;
};

TEST_F(OknoGps, TheToolCommandShowsTheWindowBelowTheTopPanelAndClosesIt) {
  Form1->MGps->trigger();
  EXPECT_TRUE(FGps->isVisible());
  EXPECT_TRUE(Form1->MGps->isChecked());
  EXPECT_FALSE(Form1->BGps->isEnabled());
  EXPECT_EQ(FGps->pos(), PodHornimPanelem());
  Form1->MGps->trigger();
  EXPECT_FALSE(FGps->isVisible());
  EXPECT_FALSE(Form1->MGps->isChecked());
  EXPECT_TRUE(Form1->BGps->isEnabled());
  QTest::mouseClick(Form1->BGps, Qt::LeftButton);
  EXPECT_TRUE(FGps->isVisible());
}

TEST_F(OknoGps, TheImportCommandClosesAWindowItOpenedWhenNothingWasRead) {
  FGps->VyberSoubory = [] { return QStringList(); };
  Form1->GPSsouboru1->trigger();
  EXPECT_FALSE(FGps->isVisible());
  EXPECT_FALSE(Form1->MGps->isChecked());
  EXPECT_TRUE(Form1->BGps->isEnabled());

  VyberStopu();
  TScenarZprav zpravy(FZprava);
  Form1->GPSsouboru1->trigger();
  EXPECT_TRUE(FGps->isVisible());
  EXPECT_EQ(FGps->LVTracks->topLevelItemCount(), 1);
  EXPECT_EQ(Form1->Stat->Stopy.size(), 1u);
  // The track's detail opens over the main window, and above the GPS window that stays on top
  // of it: the window system keeps a dialog above the window it belongs to.
  FGps->LVTracks->topLevelItem(0)->setSelected(true);
  QPoint stred;
  const QWindow* vlastnik = nullptr;
  QTimer::singleShot(0, FStopa, [&stred, &vlastnik] {
    stred = FStopa->frameGeometry().center();
    vlastnik = FStopa->windowHandle()->transientParent();
    FStopa->close();
  });
  FGps->BDetail->click();
  EXPECT_LE((stred - Form1->frameGeometry().center()).manhattanLength(), 4);
  EXPECT_EQ(vlastnik, FGps->windowHandle());
  // Shown already, the window stays when a later import is cancelled.
  FGps->VyberSoubory = [] { return QStringList(); };
  Form1->GPSsouboru1->trigger();
  EXPECT_TRUE(FGps->isVisible());
}

TEST_F(OknoGps, TheWindowFollowsTheAreaAndTheRouteWhileItStaysOpen) {
  VyberStopu();
  TScenarZprav zpravy(FZprava);
  Form1->GPSsouboru1->trigger();
  ASSERT_EQ(FGps->LVTracks->topLevelItemCount(), 1);

  // A route the main window deletes is never drawn again.
  ASSERT_TRUE(NajdiTrasu());
  FGps->LVTracks->topLevelItem(0)->setSelected(true);
  Form1->ZavriTrasu(true);
  FGps->LVTracks->clearSelection();
  FGps->LVTracks->topLevelItem(0)->setSelected(true);

  // A closed area: the window stays with its records, reads nothing and draws nothing.
  Form1->ZavriOblast();
  EXPECT_TRUE(FGps->isVisible());
  EXPECT_EQ(Form1->Stat->Stopy.size(), 1u);
  FGps->LVTracks->clearSelection();
  FGps->LVTracks->topLevelItem(0)->setSelected(true);
  EXPECT_FALSE(FGps->NactiGpx());

  // Another area: its map view draws the same records.
  Form1->OtevriOblast(QStringLiteral("111"));
  FGps->LVTracks->clearSelection();
  FGps->LVTracks->topLevelItem(0)->setSelected(true);
  EXPECT_TRUE(FGps->NactiGpx());
  EXPECT_EQ(Form1->Stat->Stopy.size(), 2u);
}

TEST_F(OknoGps, TheGeocacheCommandsShowTheWindowAndItLetsGoOfAClosedArea) {
  Form1->MGeocaching->trigger();
  EXPECT_TRUE(FGeocaching->isVisible());
  EXPECT_TRUE(Form1->MGeocaching->isChecked());
  EXPECT_FALSE(Form1->BGeocaching->isEnabled());
  EXPECT_EQ(FGeocaching->pos(), PodHornimPanelem());
  Form1->MGeocaching->trigger();
  EXPECT_FALSE(FGeocaching->isVisible());
  EXPECT_TRUE(Form1->BGeocaching->isEnabled());

  FGeocaching->VyberSouborKesi = [] { return QString(); };
  Form1->Geocache1->trigger();
  EXPECT_FALSE(FGeocaching->isVisible());
  const TUzel* misto = Form1->Oblast->Uzly.Prvni();
  const QString soubor = soubory_.Zapis(
      "kese.loc", KeseDoLoc({{"GC1", "Kes", "https://example.com", misto->Sirka, misto->Delka}}));
  FGeocaching->VyberSouborKesi = [soubor] { return soubor; };
  TScenarZprav zpravy(FZprava);
  Form1->Geocache1->trigger();
  EXPECT_TRUE(FGeocaching->isVisible());
  EXPECT_EQ(FGeocaching->LVKese->topLevelItemCount(), 1);

  // Closing the area empties the list; the window stays and reads nothing into no area.
  Form1->ZavriOblast();
  EXPECT_TRUE(FGeocaching->isVisible());
  EXPECT_EQ(FGeocaching->LVKese->topLevelItemCount(), 0);
  EXPECT_FALSE(FGeocaching->NactiKese());
  FGeocaching->BUlozitClick();
  // Another area lists its own caches when the window is shown again.
  Form1->OtevriOblast(QStringLiteral("110"));
  Form1->MGeocaching->trigger();
  Form1->MGeocaching->trigger();
  EXPECT_EQ(FGeocaching->LVKese->topLevelItemCount(), 0);
  EXPECT_TRUE(FGeocaching->NactiKese());
  EXPECT_EQ(FGeocaching->LVKese->topLevelItemCount(), 1);
}

}  // namespace

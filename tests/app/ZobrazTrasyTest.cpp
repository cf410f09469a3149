/*
 * Checks how the main window shows a found route and how it clears it away again. Every test
 * searches for a route over the same three places with NajdiABC and then reads the state of Form1:
 * the route panel, profile, lists, scroll bars, map and commands. Settings that shape the profile
 * go into FNast before the search, because the search is what builds the display. Where a test
 * searches repeatedly, it first closes the route together with its key places, since NajdiABC only
 * adds to those already there.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "route/Itinerar.h"
#include "route/profil/Profil.h"
#include "tests/app/OblastVOkne.h"

namespace {

using ZobrazeniTrasy = OblastVOkne;

// These have to be names of places in the sample area. The second one is used again as a place the
// map shows once the route is found.
const char* const A = "Bouda na Lomu";
const char* const B = "Dolní jez";
const char* const C = "Chata pod Smrkem";

// Adds the three places to the key places present, so a second call without a full close would
// make six. The ASSERT ends only this helper and not the test that called it.
void NajdiABC() {
  for (const char* m : {A, B, C}) OblastVOkne::Pridej(m);
  Form1->BNajdiTrasu->click();
  ASSERT_NE(Form1->Trasa, nullptr);
}

// Where the bar was set last.
class TZapisPruhu : public TPrubeh {
 public:
  int Pozice() const override { return pozice_; }
  void Nastav(int pozice) override { pozice_ = pozice; }

 private:
  // Starts at 0, so the position read afterwards is the sum of what the display reported.
  int pozice_ = 0;
};

TEST_F(ZobrazeniTrasy, FirstDisplayShowsTheRoutePanelWithTheProfileAtItsComputedSize) {
  EXPECT_TRUE(Form1->PTrasa->isHidden());
  EXPECT_EQ(Form1->Profil, nullptr);
  NajdiABC();
  EXPECT_TRUE(Form1->PTrasa->isVisible());
  EXPECT_GT(Form1->PTrasa->height(), 100);
  ASSERT_NE(Form1->Profil, nullptr);
  const TProfil& profil = *Form1->Profil;
  EXPECT_GT(profil.DejPocetSloupcu(), 0);
  // The picture is 10 columns wider and 40 rows taller than the plot: 500 columns need a width of
  // 510.
  EXPECT_EQ(Form1->IProfil->width(), profil.DejPocetSloupcu() + 10);
  EXPECT_EQ(Form1->IProfil->height(), profil.DejVysku() + 40);
  EXPECT_EQ(Form1->IProfil->Bitmapa().size(), Form1->IProfil->size());
  // The height axis is as tall as the profile, so moving both by the same amount keeps the heights
  // beside their curve.
  EXPECT_EQ(Form1->IMeritkoY->height(), Form1->IProfil->height());
  EXPECT_EQ(Form1->IMeritkoY->Bitmapa().height(), Form1->IProfil->height());
  EXPECT_TRUE(Form1->IProfil->isVisible());
  // Drawn: the plot's canvas colour is no longer the fresh bitmap's white.
  EXPECT_NE(Form1->IProfil->Bitmapa().pixelColor(2, 2), QColor(Qt::white));
  // Fixed 50 pixels per km by default.
  EXPECT_NEAR(profil.KmNaSloupec(), 0.02, 1e-12);
}

TEST_F(ZobrazeniTrasy, TabsSwitchBetweenProfileItineraryAndStatistics) {
  NajdiABC();
  const QWidget* strany[] = {Form1->PProfil, Form1->LVItinerar, Form1->LVStatistika};
  const char16_t* zalozky[] = {u" Profil ", u" Itinerář ", u" Statistika "};
  // Begins with the second tab, so the first step is a real change, and ends with the first, so
  // the profile too is reached by switching.
  for (int i : {1, 2, 0}) {
    Form1->TSTrasa->setCurrentIndex(i);
    EXPECT_EQ(Form1->TSTrasa->tabText(i), QString::fromUtf16(zalozky[i]));
    EXPECT_EQ(Form1->StranyTrasy->currentWidget(), strany[i]) << i;
    // The other two pages must be hidden, not merely covered.
    for (int j = 0; j < 3; ++j) EXPECT_EQ(strany[j]->isVisible(), i == j) << i << " " << j;
  }
}

TEST_F(ZobrazeniTrasy, ItineraryRowsCarryTheirIcons) {
  NajdiABC();
  // The rows are worked out again from the same route and serve as the pattern for what the window
  // shows.
  const TItinerar itinerar =
      VypisItinerarAStatistiku(*Form1->Trasa, Form1->NazvyKonstant, true, nullptr, 0);
  ASSERT_EQ(Form1->LVItinerar->topLevelItemCount(), itinerar.Radky.size());
  int ikon = 0;
  for (int i = 0; i < itinerar.Radky.size(); ++i) {
    const TRadekItinerare& r = itinerar.Radky[i];
    const QTreeWidgetItem* p = Form1->LVItinerar->topLevelItem(i);
    // A negative index means no icon, and it is ruled out before the icon list is read with it.
    EXPECT_EQ(!p->icon(0).isNull(), r.Obrazek >= 0 && !Form1->ILItinerar.Ikony[r.Obrazek].isNull())
        << i;
    for (int s = 0; s < r.Obrazky.size(); ++s) {
      // Column 0 has the row's own icon, so the further ones start a column later: index 0 belongs
      // to column 1.
      EXPECT_EQ(!p->icon(s + 1).isNull(), r.Obrazky[s] >= 0) << i << " " << s;
      ikon += r.Obrazky[s] >= 0;
    }
  }
  // Without one icon shown, the comparisons above could all hold on empty cells.
  EXPECT_GT(ikon, 0);
  for (int i = 0; i < Form1->LVStatistika->topLevelItemCount(); ++i)
    EXPECT_FALSE(Form1->LVStatistika->topLevelItem(i)->icon(0).isNull()) << i;
}

TEST_F(ZobrazeniTrasy, ProfileScrollBarsFollowTheScaleSettings) {
  // A small scale value makes a large picture. At 0.001 km per column a 5 km route takes 5000
  // columns, at 1 km only 5. At 0.2 m per row a climb of 300 m takes 1500 rows, at 100 m only 3.
  struct Case {
    const char* nazev;
    bool autoX, autoY;
    double kmNaSloupec, metruNaRadek;
    bool vodorovnyViditelny, vodorovnyPovoleny, svislyViditelny, svislyPovoleny;
  } const cases[] = {
      {"a profile wider than the panel", false, true, 0.001, 2, true, true, false, false},
      {"fitted to the panel both ways", true, true, 0.001, 2, false, false, false, false},
      {"both scales fixed, a profile smaller than the panel", false, false, 1, 100, true, false,
       true, false},
      {"both scales fixed, a tall profile", false, false, 1, 0.2, true, false, true, true},
  };
  for (const auto& c : cases) {
    FNast->ProfilAutoX = c.autoX;
    FNast->ProfilAutoY = c.autoY;
    FNast->ProfilX = c.kmNaSloupec;
    FNast->ProfilY = c.metruNaRadek;
    // Drops the route of the previous case with its key places, so the search that follows starts
    // from three places and draws with the new settings.
    Form1->ZavriTrasu(true);
    NajdiABC();
    QScrollBar* vodorovny = Form1->SBProfilHoriz;
    QScrollBar* svisly = Form1->SBProfilVert;
    // A hidden bar keeps whatever state it had.
    EXPECT_EQ(!vodorovny->isHidden(), c.vodorovnyViditelny) << c.nazev;
    if (c.vodorovnyViditelny) {
      EXPECT_EQ(vodorovny->isEnabled(), c.vodorovnyPovoleny) << c.nazev;
    }
    EXPECT_EQ(!svisly->isHidden(), c.svislyViditelny) << c.nazev;
    if (c.svislyViditelny) {
      EXPECT_EQ(svisly->isEnabled(), c.svislyPovoleny) << c.nazev;
    }
    // The zoom buttons only for a scale of its own.
    EXPECT_EQ(Form1->BPriblizitProfil->isEnabled(), !c.autoX) << c.nazev;
    if (c.autoX) {
      // Fitted to the width, the profile and the panel beside it fill the page exactly.
      EXPECT_EQ(Form1->IProfil->width() + Form1->Panel3->width(), Form1->PProfil->width())
          << c.nazev;
    }
    // What follows needs a horizontal bar that can move.
    if (!c.vodorovnyPovoleny) continue;
    // A search shows the end of the route; the refresh goes back to its start.
    EXPECT_EQ(vodorovny->value(), vodorovny->maximum()) << c.nazev;
    // The profile starts 30 pixels from the left and a shown vertical bar takes its width too. For
    // a profile of 5010 in a panel of 800 without that bar the maximum is 4240. The profile then
    // stands at 30 - 4240 = -4210, and its right edge meets the panel's at 800.
    EXPECT_EQ(vodorovny->maximum(), Form1->IProfil->width() - Form1->PProfil->width() +
                                        (c.autoY ? 0 : svisly->width()) + 30)
        << c.nazev;
    EXPECT_EQ(Form1->IProfil->x(), 30 - vodorovny->value()) << c.nazev;
    QTest::mouseClick(Form1->BObnovitTrasu, Qt::LeftButton);
    EXPECT_EQ(vodorovny->value(), 0) << c.nazev;
    EXPECT_EQ(Form1->IProfil->x(), 30) << c.nazev;
    EXPECT_EQ(Form1->Progress->value(), 0) << c.nazev;
  }
}

TEST_F(ZobrazeniTrasy, VerticalBarMovesTheProfileAndItsAxisTogether) {
  FNast->ProfilAutoY = false;
  FNast->ProfilY = 0.2;
  NajdiABC();
  ASSERT_TRUE(Form1->SBProfilVert->isEnabled());
  // A bar clamps the value to its range, so the profile has to overhang by at least 40 pixels,
  // which the scale of 0.2 m per row provides.
  Form1->SBProfilVert->setValue(40);
  EXPECT_EQ(Form1->IProfil->y(), -40);
  EXPECT_EQ(Form1->IMeritkoY->y(), -40);
  EXPECT_EQ(Form1->IMeritkoY->x(), 0);
}

// Each case hands the display a share of 100 and looks at where the bar stops.
TEST_F(ZobrazeniTrasy, ShareIsSplitEvenlyAmongTheStepsShown) {
  NajdiABC();
  struct Case {
    const char* nazev;
    bool itinerar, mapa;
    // Three whole-number thirds of 100 are 33 each and reach 99 at most; two halves reach 100.
    // Where the map is drawn, the lower bound leaves its own part out: 66 or 50.
    int nejmene, nejvice;  // where the bar ends, from 0
  } const cases[] = {
      {"itinerary, profile and map: thirds", true, true, 66, 99},
      {"itinerary and profile: halves", true, false, 100, 100},
      {"the profile alone", false, false, 100, 100},
      {"profile and map", false, true, 50, 100},
  };
  for (const auto& c : cases) {
    TZapisPruhu pruh;
    Form1->ZobrazTrasu(c.itinerar, c.mapa, false, &pruh, 100);
    EXPECT_GE(pruh.Pozice(), c.nejmene) << c.nazev;
    EXPECT_LE(pruh.Pozice(), c.nejvice) << c.nazev;
  }
}

TEST_F(ZobrazeniTrasy, WholeRouteButtonFitsTheMapToTheRouteAgain) {
  NajdiABC();
  const double meritko = Form1->Mapa->MeritkoX;
  Form1->Mapa->ZobrazCelouOblast();
  // If both views had the same scale, the last comparison would hold even with nothing done.
  ASSERT_NE(Form1->Mapa->MeritkoX, meritko);
  Form1->ZobrazCelouTrasu();
  EXPECT_DOUBLE_EQ(Form1->Mapa->MeritkoX, meritko);
  EXPECT_EQ(Form1->Progress->value(), 0);
}

TEST_F(ZobrazeniTrasy, PlaceOfAListIsHighlightedOnlyWhileTheMapShowsIt) {
  NajdiABC();
  TUzel* mimo = nullptr;
  for (TUzel* u : Prvky(Form1->Oblast->Uzly))
    if (!Form1->Mapa->JeUzelZobrazen(u) && u->PocetHran() > 0) mimo = u;
  ASSERT_NE(mimo, nullptr);
  TUzel* videne = Misto(B);
  ASSERT_TRUE(Form1->Mapa->JeUzelZobrazen(videne));
  // The cases build on one another. The third needs the highlight left by the second, and the
  // fourth starts with none, so there is nothing to remove and the picture stays as it is.
  struct Case {
    const char* nazev;
    bool nastaveni;
    TUzel* uzel;
    bool prekresleno, oznaceno;
  } const cases[] = {
      {"the setting off", false, videne, false, false},
      {"a place drawn on the map", true, videne, true, true},
      {"a place outside: the highlight goes", true, mimo, true, false},
      {"a place outside again: nothing is drawn", true, mimo, false, false},
  };
  for (const auto& c : cases) {
    FNast->MapaOznacovatNazvy = c.nastaveni;
    // A copy with its own pixels, to compare with the picture after the call.
    const QImage pred = Form1->IMapa->Bitmapa().copy();
    Form1->OznacMistoVMape(c.uzel);
    EXPECT_EQ(Form1->IMapa->Bitmapa() != pred, c.prekresleno) << c.nazev;
    EXPECT_EQ(Form1->OznacenoMisto, c.oznaceno) << c.nazev;
  }
}

TEST_F(ZobrazeniTrasy, ClosingTheRouteHidesItsPanelAndDisablesItsCommands) {
  struct Case {
    const char* nazev;
    bool vcetneMist;
    int klicovych;
  } const cases[] = {
      {"keeping the key places", false, 3},
      {"with the key places", true, 0},
  };
  for (const auto& c : cases) {
    // Clears what the case before left. The first case keeps its three key places, and the second
    // search would otherwise run over six.
    Form1->ZavriTrasu(true);
    NajdiABC();
    Form1->ZavriTrasu(c.vcetneMist);
    EXPECT_EQ(Form1->Trasa, nullptr) << c.nazev;
    EXPECT_EQ(Form1->Profil, nullptr) << c.nazev;
    EXPECT_EQ(Form1->Oblast->Useky->Pocet(), 0) << c.nazev;
    EXPECT_TRUE(Form1->PTrasa->isHidden()) << c.nazev;
    EXPECT_EQ(Form1->LVItinerar->topLevelItemCount(), 0) << c.nazev;
    // The argument decides about the key places alone; the route, its profile, the found legs and
    // the itinerary go either way.
    EXPECT_EQ(Form1->LVPruchoziMista->topLevelItemCount(), c.klicovych) << c.nazev;
    EXPECT_FALSE(Form1->TrasaZmenena) << c.nazev;
    for (QToolButton* b : {Form1->BUlozitTrasu, Form1->BZoomTrasa, Form1->BOtocitTrasu})
      EXPECT_FALSE(b->isEnabled()) << c.nazev << " " << b->objectName().toStdString();
    EXPECT_FALSE(Form1->BObnovitTrasu->isEnabled()) << c.nazev;
    // The title is back to the program and the area, with nothing of the route in it.
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Lyzotrak 2.14 : ") + Form1->Oblast->Jmeno)
        << c.nazev;
  }
}

TEST_F(ZobrazeniTrasy, ClosingTheAreaClosesItsRouteWithTheKeyPlaces) {
  NajdiABC();
  // Closing the area does what closing the route with its key places does, and the statistics are
  // emptied too.
  Form1->ZavriOblast();
  EXPECT_EQ(Form1->Trasa, nullptr);
  EXPECT_EQ(Form1->Profil, nullptr);
  EXPECT_TRUE(Form1->PTrasa->isHidden());
  EXPECT_EQ(Form1->LVPruchoziMista->topLevelItemCount(), 0);
  EXPECT_EQ(Form1->LVItinerar->topLevelItemCount(), 0);
  EXPECT_EQ(Form1->LVStatistika->topLevelItemCount(), 0);
}

}  // namespace

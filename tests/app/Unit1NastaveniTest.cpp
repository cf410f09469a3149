/*
 * Drives the settings command of the main window from start to finish. A step queued beforehand
 * changes the controls of the dialog and presses OK or cancel, and once the command returns the
 * tests compare the window, the stored settings and the open map with what was chosen. The
 * progress bar serves as a probe: set to 37 before the dialog, it keeps 37 after a cancel and
 * stands at 0 after OK. The last test adds a searched route and a leg planted in the cache, to
 * tell a repeated search from a mere refresh.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

#include "app/nastaveni/Nastaveni.h"
#include "app/okna/NastaveniOkno.h"
#include "komponenty/Komponenty.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/Progress.h"
#include "mapview/Mapa.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "tests/app/OblastVOkne.h"
#include "tests/app/SouborJazyka.h"
#include "tests/app/SpustenyProgram.h"

namespace {

class NastaveniHlavnihoOkna : public SpustenyProgram {
 protected:
  // The settings command with the steps done in the dialog once it is shown.
  static void Nastaveni(std::function<void(TFNastOkno&)> kroky) {
    // A zero timer fires when an event loop next runs, here the dialog's own inside the call
    // below. Queued after that call, the steps would come too late to close the dialog. FNastOkno
    // is read when the timer fires, not when it is set.
    QTimer::singleShot(0, [kroky] { kroky(*FNastOkno); });
    Form1->MNastaveniClick();
  }

  // The sample area open in a map view of a window's size.
  static void OtevriOblast() {
    // The size is settled before the area opens, so the map is made for the final view.
    Form1->resize(900, 700);
    Form1->PrizpusobRozmery();
    Form1->OtevriOblast(QStringLiteral("110"));
  }
};

TEST_F(NastaveniHlavnihoOkna, StornoLeavesTheWindowAsItWas) {
  SpustAAktivuj();
  Form1->Progress->Nastav(37);
  // The width is taken from the window, so the test does not depend on any default.
  const int sirka = SirkaSloupce(Form1->LVItinerar, 0);
  Nastaveni([](TFNastOkno& o) {
    o.CLBItinerar->item(0)->setCheckState(Qt::Unchecked);
    o.RBPAutoX->setChecked(true);
    o.BStorno->click();
  });
  EXPECT_EQ(Form1->Progress->Pozice(), 37);
  EXPECT_EQ(SirkaSloupce(Form1->LVItinerar, 0), sirka);
  EXPECT_FALSE(FNast->ProfilAutoX);
  // The stored value is checked as well as the one in memory: a cancelled choice must not be
  // written either.
  EXPECT_EQ(CtiRegistr(QStringLiteral("Profil"), QStringLiteral("AutoX")),
            QStringLiteral("<chybí>"));
}

TEST_F(NastaveniHlavnihoOkna, OkWithoutAnAreaAppliesColumnsZoomButtonsAndLanguage) {
  // Written before the program starts, so that the language list holds "English" for the last
  // case. Otherwise findText would give -1 and nothing would be selected.
  ASSERT_TRUE(ZapisSouborJazyka(SlozkaJazyku() + QStringLiteral("English.ini"),
                                {"[Form1]", "MNastaveni=Settings..."}));
  // One step for the open dialog and one check for after it closes. The cases share a single run
  // of the program, so each starts from the settings the one before it confirmed, and their order
  // matters.
  struct Case {
    const char* nazev;
    std::function<void(TFNastOkno&)> zmen;
    std::function<void()> over;
  } const cases[] = {
      {"a hidden column has no width",
       [](TFNastOkno& o) { o.CLBItinerar->item(1)->setCheckState(Qt::Unchecked); },
       [] {
         EXPECT_EQ(SirkaSloupce(Form1->LVItinerar, 1), 0);
         EXPECT_FALSE(FNast->ItinerarSloupec[1]);
       }},
      {"a column shown anew gets the width 50",
       [](TFNastOkno& o) { o.CLBItinerar->item(3)->setCheckState(Qt::Checked); },
       [] { EXPECT_EQ(SirkaSloupce(Form1->LVItinerar, 3), 50); }},
      {"the automatic horizontal scale disables the profile's zoom",
       [](TFNastOkno& o) { o.RBPAutoX->setChecked(true); },
       [] {
         EXPECT_FALSE(Form1->BPriblizitProfil->isEnabled());
         EXPECT_FALSE(Form1->BOddalitProfil->isEnabled());
       }},
      {"the fixed horizontal scale enables it",
       [](TFNastOkno& o) { o.RBPNeAutoX->setChecked(true); },
       [] {
         // This tells something because the case before switched the automatic scale on; a fresh
         // start has it off.
         EXPECT_TRUE(Form1->BPriblizitProfil->isEnabled());
         EXPECT_TRUE(Form1->BOddalitProfil->isEnabled());
       }},
      {"another language retexts the windows",
       [](TFNastOkno& o) { o.CCJazyk->setCurrentIndex(o.CCJazyk->findText("English")); },
       [] { EXPECT_EQ(Form1->MNastaveni->text(), QStringLiteral("Settings...")); }},
  };
  SpustAAktivuj();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    // Set again in every round, since the previous OK left the bar at 0.
    Form1->Progress->Nastav(37);
    Nastaveni([&c](TFNastOkno& o) {
      c.zmen(o);
      o.BOK->click();
    });
    c.over();
    EXPECT_EQ(Form1->Progress->Pozice(), 0);
  }
}

TEST_F(NastaveniHlavnihoOkna, DialogSelectsTheLanguageInUseAmongTheFilesFound) {
  // The files have no lines: a file's name is enough to put its language on the list.
  for (const char* jazyk : {"Česky", "English"})
    ASSERT_TRUE(ZapisSouborJazyka(SlozkaJazyku() + QString::fromUtf8(jazyk) + ".ini", {}));
  SpustAAktivuj();
  Nastaveni([](TFNastOkno& o) {
    EXPECT_EQ(o.CCJazyk->count(), 2);
    EXPECT_EQ(o.CCJazyk->currentText(), QString::fromUtf16(u"Česky"));
    // Kept for a look at every tab as the program fills them.
    const QStringList zalozky = {"trasa", "profil", "mapa", "itinerar", "prostredi"};
    // The index i picks both the tab and its name, so a new tab needs a name in the list above.
    for (int i = 0; i < o.PC->count(); ++i) {
      o.PC->setCurrentIndex(i);
      o.grab().save(QDir::tempPath() + QStringLiteral("/lyzotrak-program-nastaveni-") + zalozky[i] +
                    QStringLiteral(".png"));
    }
    o.BOK->click();
  });
  // OK with the language left alone must not count as a change of language.
  EXPECT_FALSE(FNast->ZmenaJazyka);
}

TEST_F(NastaveniHlavnihoOkna, ColumnsTheUserHidOrWidenedReachTheDialog) {
  SpustAAktivuj();
  // The widths are set on the list itself, as a user would drag them, with 0 standing for a hidden
  // column. The dialog has to pick them up when it opens.
  NastavSirkuSloupce(Form1->LVItinerar, 0, 0);
  NastavSirkuSloupce(Form1->LVItinerar, 2, 123);
  // Starts as true, so the check below also fails if the step never ran.
  bool prvni = true;
  Nastaveni([&prvni](TFNastOkno& o) {
    prvni = o.CLBItinerar->item(0)->checkState() == Qt::Checked;
    o.BOK->click();
  });
  EXPECT_FALSE(prvni);
  EXPECT_FALSE(FNast->ItinerarSloupec[0]);
  EXPECT_EQ(FNast->ItinerarSirkaSloupce[2], 123);
  EXPECT_EQ(SirkaSloupce(Form1->LVItinerar, 2), 123);
}

TEST_F(NastaveniHlavnihoOkna, OkHandsTheOpenAreaItsBackupsAndTheMapItsOptions) {
  Nainstaluj(QStringLiteral("110"));
  SpustAAktivuj();
  OtevriOblast();
  ASSERT_NE(Form1->Mapa, nullptr);
  // The picture is painted over with a colour the map is not expected to have at its centre; if it
  // is gone afterwards, the map was drawn again.
  Form1->IMapa->Bitmapa().fill(Qt::magenta);
  Nastaveni([](TFNastOkno& o) {
    o.CBCZalohovatOblast->setChecked(false);
    o.CBCZalohovatTrasy->setChecked(false);
    o.CBMMeritko->setChecked(false);
    o.SEMSirkaTrasy->setValue(7);
    o.BOK->click();
  });
  EXPECT_FALSE(Form1->Oblast->ZalohovatOblast);
  EXPECT_FALSE(Form1->Oblast->ZalohovatTrasy);
  const TZobrazeniMapy& z = Form1->Mapa->Zobrazeni;
  EXPECT_FALSE(z.Meritko);
  EXPECT_EQ(z.SirkaTrasy, 7);
  EXPECT_TRUE(z.JineOblasti);
  // Compared by address: the map refers to the window's own font object, not to a copy of it.
  EXPECT_EQ(z.PismoPopisu, &Form1->PismoMapy);
  // Drawn again with them.
  const QImage& mapa = Form1->IMapa->Bitmapa();
  EXPECT_NE(mapa.pixelColor(mapa.width() / 2, mapa.height() / 2), QColor(Qt::magenta));
}

// Adds nothing to its base; it gives the tests with a route a suite name of their own.
class NastaveniSTrasou : public OblastVOkne {};

TEST_F(NastaveniSTrasou, OnlyChangedSearchOptionsSearchTheRouteAgain) {
  struct Case {
    const char* nazev;
    std::function<void(TFNastOkno&)> zmen;
    bool znovu;
  } const cases[] = {
      {"nothing touched", [](TFNastOkno&) {}, false},
      {"a colour", [](TFNastOkno& o) { o.CBPNebe->setChecked(!o.CBPNebe->isChecked()); }, false},
      {"the cost", [](TFNastOkno& o) { o.RBTNastoupani->setChecked(true); }, true},
      {"a path class", [](TFNastOkno& o) { o.CLBTrasaTyp->item(8)->setCheckState(Qt::Checked); },
       true},
  };
  Pridej("Bouda na Lomu");
  Pridej("Dolní jez");
  Form1->NajdiTrasu(true, true);
  ASSERT_NE(Form1->Trasa, nullptr);
  constexpr qint32 IdZnacky = -777;
  for (const auto& c : cases) {
    // A leg the cache holds from before.
    auto* znacka = new TTrasa;
    znacka->Id = IdZnacky;
    Form1->Oblast->Useky->Pridej(znacka);
    // Emptied so that rows found later prove a refill, which is expected even when the route is
    // not searched again.
    Form1->LVItinerar->clear();
    Form1->Progress->Nastav(37);
    QTimer::singleShot(0, [&c] {
      c.zmen(*FNastOkno);
      FNastOkno->BOK->click();
    });
    Form1->MNastaveniClick();
    // Looked up by id, because the pointer must not be used once the cache has dropped the leg.
    const bool zahozena = Form1->Oblast->Useky->Najdi(IdZnacky) == nullptr;
    EXPECT_EQ(zahozena, c.znovu) << c.nazev;
    // A leg that survived is taken out, so the next round plants the only one with this id.
    if (!zahozena) Form1->Oblast->Useky->SmazTrasu(znacka);
    ASSERT_NE(Form1->Trasa, nullptr) << c.nazev;
    EXPECT_GT(Form1->LVItinerar->topLevelItemCount(), 0) << c.nazev;
    EXPECT_EQ(Form1->Progress->Pozice(), 0) << c.nazev;
  }
}

}  // namespace

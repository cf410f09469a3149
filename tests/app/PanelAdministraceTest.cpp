// The administration panel opened from the main window over the sample area 110: what it
// changes reaches the main window's lists, map and route and saves whole; what it cancels or
// refuses leaves the sample's bytes and the save commands off.

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

#include "admin/okna/Admin.h"
#include "admin/okna/Cesta.h"
#include "admin/okna/Misto.h"
#include "admin/okna/Objekt.h"
#include "admin/okna/Rozdeleni.h"
#include "admin/okna/Spojenaoblast.h"
#include "mapview/MereniPravitka.h"
#include "mapview/okna/Pravitko.h"
#include "model/Entita.h"
#include "model/ScenarZprav.h"
#include "model/SpojOblasti.h"
#include "tests/admin/okna/PotvrzeniEditoru.h"
#include "tests/app/ModalniOkna.h"
#include "tests/app/OblastVOkne.h"
#include "tests/model/OblastPomucky.h"

namespace {

// Fixture for tests that need administration mode switched on over the opened sample area. A test
// scripts the answers to message windows with TScenarZprav first, then passes its steps to
// VPanelu, and afterwards checks the main window and the saved bytes.
class PanelAdministrace : public OblastVOkne {
 protected:
  void SetUp() override {
    OblastVOkne::SetUp();
    Form1->MRezimAdmin->setChecked(true);
    // setChecked emits toggled but not triggered, so the signal a user's click would send is
    // emitted by hand to run the command's handler.
    emit Form1->MRezimAdmin->triggered();
  }

  // The panel opened by its menu command, the step run inside it, then closed.
  static void VPanelu(const std::function<void()>& krok) {
    // Queued before the trigger because the command blocks while the modal panel is open. The step
    // runs in the panel's event loop, and the click on BZavrit ends it, so VPanelu returns only
    // after the step is done and steps may capture a test's locals by reference.
    QTimer::singleShot(0, FAdmin, [krok] {
      krok();
      FAdmin->BZavrit->click();
    });
    Form1->MPanelAdministrace->trigger();
  }

  // Finds the first row whose first column equals the text. A missing row records a failure and
  // gives null, which Vyber accepts by leaving nothing selected.
  static QTreeWidgetItem* Radek(QTreeWidget* seznam, const QString& text) {
    for (int i = 0; i < seznam->topLevelItemCount(); ++i)
      if (seznam->topLevelItem(i)->text(0) == text) return seznam->topLevelItem(i);
    ADD_FAILURE() << "no row " << text.toStdString();
    return nullptr;
  }

  // Clearing first leaves the given row as the whole selection, so the panel's commands act on
  // this one row whatever an earlier step had selected.
  static void Vyber(QTreeWidget* seznam, QTreeWidgetItem* radek) {
    seznam->clearSelection();
    if (!radek) return;
    seznam->setCurrentItem(radek);
    radek->setSelected(true);
  }

  static std::function<void(QDialog&)> Potvrd(const QString& nazev) {
    return [nazev](QDialog& okno) { PotvrdEditor(okno, nazev); };
  }

  static QByteArray Ulozeno() {
    Form1->Oblast->ZalohovatOblast = false;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and can't be used in a
    // function that returns the bytes.
    EXPECT_TRUE(Form1->Oblast->Uloz());
    return CtiSoubor(SouborOblasti(".obl"));
  }
};

}  // namespace

TEST_F(PanelAdministrace, CancelsAndRefusalsAloneKeepTheSampleBytesAndSaveOff) {
  Pridej("Bouda na Lomu");
  Pridej("Dolní jez");
  Form1->BNajdiTrasu->click();
  ASSERT_NE(Form1->Trasa, nullptr);
  const QStringList klicova = KlicovaMista();
  // One answer for each of the three deletions, in their order: OK closes the refusal for the
  // place on the route, and the two Ne decline deleting the path and the object.
  TScenarZprav zpravy(FZprava, {TFZprava::OK, TFZprava::Ne, TFZprava::Ne});
  VPanelu([] {
    // Every editor cancelled.
    for (auto krok : {&TFAdmin::BNovyUzelClick, &TFAdmin::BNovaHranaClick,
                      &TFAdmin::BNovaEntitaClick, &TFAdmin::BNovaOblastClick})
      ObsluzOkna([krok] { (FAdmin->*krok)(); });
    Vyber(FAdmin->LVUzly, FAdmin->LVUzly->topLevelItem(3));
    ObsluzOkna([] { FAdmin->BUpravUzelClick(); });
    Vyber(FAdmin->LVHrany, FAdmin->LVHrany->topLevelItem(3));
    ObsluzOkna([] { FAdmin->BUpravHranuClick(); });
    ObsluzOkna([] { FAdmin->BRozdelitClick(); });
    // Refused on the current route, then "&Ne" to a stored route and to the objects.
    Vyber(FAdmin->LVUzly, Radek(FAdmin->LVUzly, QStringLiteral("Bouda na Lomu")));
    FAdmin->BSmazUzelClick();
    Vyber(FAdmin->LVHrany, FAdmin->LVHrany->topLevelItem(0));
    FAdmin->BSmazHranuClick();
    Vyber(FAdmin->LVEntity, FAdmin->LVEntity->topLevelItem(0));
    FAdmin->BSmazEntituClick();
  });
  ASSERT_GE(zpravy.Dotazy().size(), 2);
  EXPECT_EQ(zpravy.Dotazy()[0].Text, FAdmin->Texty.OdstranMistoVNoveTrase);
  EXPECT_FALSE(Form1->OblastZmenena());
  EXPECT_FALSE(Form1->Oblast->Zmenena);
  EXPECT_EQ(KlicovaMista(), klicova);
  const QByteArray u = Ulozeno();
  ZapisSoubor(QStringLiteral("/tmp/zruseno.obl"), u);
  // Saving the untouched area must give the sample file byte for byte, which also catches a change
  // that never set either of the changed marks.
  EXPECT_EQ(u, CtiSoubor(QStringLiteral(VZOROVE_OBLASTI "/110.obl")));
}

TEST_F(PanelAdministrace, EditsThroughPanelAndMainWindowSaveReadBackAndSaveTheSameBytes) {
  TScenarZprav zpravy(FZprava, {TFZprava::Ano, TFZprava::Ano, TFZprava::Ano, TFZprava::Ano});
  VPanelu([] {
    ObsluzOkna([] { FAdmin->BNovyUzelClick(); },
               Potvrd(QString::fromUtf16(u"Bouda na Lípě pod skálou")));
    Vyber(FAdmin->LVHrany, FAdmin->LVHrany->topLevelItem(5));
    ObsluzOkna([] { FAdmin->BRozdelitClick(); }, Potvrd(QStringLiteral("Rozcestí na cestě")));
    Vyber(FAdmin->LVEntity, FAdmin->LVEntity->topLevelItem(0));
    FAdmin->BSmazEntituClick();
    ObsluzOkna([] { FAdmin->BNovaOblastClick(); }, Potvrd({}));
  });
  EXPECT_TRUE(Form1->OblastZmenena());
  EXPECT_TRUE(Form1->MUlozitOblast->isEnabled());
  // The main window lists the new places where their names sort.
  EXPECT_FALSE(
      Form1->LVMista->findItems(QStringLiteral("Rozcestí na cestě"), Qt::MatchExactly).isEmpty());
  // The main window's own paste of a place.
  TUzel* vzor = Misto("Bouda na Lomu");
  ASSERT_NE(vzor, nullptr);
  // The copied place travels as one line of text on the clipboard, and the main window's paste
  // builds a new place from it, confirmed under another name.
  QGuiApplication::clipboard()->setText(vzor->NaRadek());
  ObsluzOkna([] { Form1->MVlozit->trigger(); }, Potvrd(QStringLiteral("Vložená bouda")));
  ASSERT_NE(Misto("Vložená bouda"), nullptr);

  QStringList nazvy;
  for (const TUzel* u : Prvky(Form1->Oblast->Uzly)) nazvy << u->Nazev();
  // Compares by the locale's rules, so accented Czech letters sort where a reader expects them.
  // Equal neighbours pass, since is_sorted only fails when a later name comes before an earlier
  // one.
  EXPECT_TRUE(std::is_sorted(nazvy.begin(), nazvy.end(), [](const QString& a, const QString& b) {
    return QString::localeAwareCompare(a, b) < 0;
  }));
  const QByteArray ulozeno = Ulozeno();
  // Proves the edits reached the file; without it the comparison of the two saves below would also
  // hold for an unchanged area.
  EXPECT_NE(ulozeno, CtiSoubor(QStringLiteral(VZOROVE_OBLASTI "/110.obl")));
  // A separate area object reads the saved file and saves it over the same path, so the first
  // bytes are held in memory for the comparison. Anything lost or reordered in reading or writing
  // shows as a difference.
  TOblast znovu;
  znovu.NastavSoubor(QStringLiteral("110"));
  ASSERT_TRUE(znovu.Nacti(true, true, {}, nullptr, 0).Precteno);
  EXPECT_EQ(znovu.Spoje.Pocet(), 2);
  znovu.ZalohovatOblast = false;
  ASSERT_TRUE(znovu.Uloz());
  EXPECT_EQ(CtiSoubor(SouborOblasti(".obl")), ulozeno);
}

TEST_F(PanelAdministrace, AKeyPlaceDeletedOffTheRouteLeavesNoRowBehind) {
  Pridej("Bouda na Lomu");
  Pridej("Dolní jez");
  // Two key places are chosen but no route was searched, so the deletion is not refused as it is
  // for a place on the current route.
  ASSERT_EQ(Form1->Trasa, nullptr);
  TScenarZprav zpravy(FZprava, {TFZprava::Ano, TFZprava::Ano, TFZprava::Ano});
  VPanelu([] {
    Vyber(FAdmin->LVUzly, Radek(FAdmin->LVUzly, QStringLiteral("Bouda na Lomu")));
    FAdmin->BSmazUzelClick();
  });
  EXPECT_EQ(KlicovaMista(), QStringList{QString::fromUtf16(u"Dolní jez")});
  EXPECT_TRUE(
      Form1->LVMista->findItems(QStringLiteral("Bouda na Lomu"), Qt::MatchExactly).isEmpty());
  EXPECT_TRUE(Form1->OblastZmenena());
  // The route searched through what is left reads no deleted place.
  Pridej("Bouda na Lípě");
  Form1->BNajdiTrasu->click();
  EXPECT_NE(Form1->Trasa, nullptr);
}

TEST_F(PanelAdministrace, APathDeletedWhileTheRulerPicksASplitEndsThePick) {
  THrana* cesta = Misto("Bouda na Lomu")->Hrana(1);
  ASSERT_NE(cesta, nullptr);
  // Set directly to stand for a split in progress, with the ruler then opened in the mode that
  // picks the dividing place.
  Form1->DelenaHrana = cesta;
  FPravitko->Zobraz(RezimDeliciMisto, Form1->MPravitko, Form1->BPravitko, Form1->Mapa, Form1->Trasa,
                    Form1->Progress);
  ASSERT_TRUE(FPravitko->isVisible());
  // The id is copied while the path still exists; after the deletion cesta must not be read, so
  // the later lookup goes by number.
  const QString id = QString::number(cesta->Id);
  TScenarZprav zpravy(FZprava, {TFZprava::Ano, TFZprava::Ano});
  VPanelu([&] {
    // The first column of the path list holds the id as text, so the row is found by comparing
    // strings.
    for (int i = 0; i < FAdmin->LVHrany->topLevelItemCount(); ++i)
      if (FAdmin->LVHrany->topLevelItem(i)->text(0) == id)
        Vyber(FAdmin->LVHrany, FAdmin->LVHrany->topLevelItem(i));
    FAdmin->BSmazHranuClick();
  });
  EXPECT_EQ(Form1->Oblast->Hrany.Najdi(id.toInt()), nullptr);
  EXPECT_EQ(Form1->DelenaHrana, nullptr);
  EXPECT_FALSE(FPravitko->isVisible());
  // Fails only when the ruler command is left both checked and disabled, a state the user could
  // not switch off.
  EXPECT_TRUE(Form1->MPravitko->isEnabled() || !Form1->MPravitko->isChecked());
}

TEST_F(PanelAdministrace, ClosedWithoutAChangeTheMainWindowStaysAsItWas) {
  Pridej("Bouda na Lomu");
  const int radku = Form1->LVMista->topLevelItemCount();
  // This pointer is only compared later, never read, since refilling the list would have deleted
  // the row behind it.
  QTreeWidgetItem* prvni = Form1->LVMista->topLevelItem(0);
  VPanelu([] {});
  EXPECT_EQ(Form1->LVMista->topLevelItemCount(), radku);
  EXPECT_EQ(Form1->LVMista->topLevelItem(0), prvni);  // not filled again
  EXPECT_EQ(KlicovaMista(), QStringList{QStringLiteral("Bouda na Lomu")});
  EXPECT_FALSE(Form1->OblastZmenena());
}

// Emptying the area takes the route, its key places and the list of places with it, but the area
// object itself stays open with no places and is marked as changed.
TEST_F(PanelAdministrace, DeletingEverythingClosesTheRouteAndItsKeyPlaces) {
  Pridej("Bouda na Lomu");
  Pridej("Dolní jez");
  Form1->BNajdiTrasu->click();
  ASSERT_NE(Form1->Trasa, nullptr);
  VPanelu([] { FAdmin->Button1->click(); });
  EXPECT_EQ(Form1->Trasa, nullptr);
  EXPECT_EQ(Form1->LVPruchoziMista->topLevelItemCount(), 0);
  EXPECT_EQ(Form1->LVMista->topLevelItemCount(), 0);
  EXPECT_EQ(Form1->Oblast->Uzly.Pocet(), 0);
  EXPECT_TRUE(Form1->Oblast->Zmenena);
}

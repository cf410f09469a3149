/*
 * Runs the bulk import of paths through its dialog on a small area that has a place at either end
 * of a sample GPX track. A test hands the fixture's Proved a list of files and a step; the step
 * clicks the browse button to list those files, sets options and ends with Start or Cancel. The
 * paths then land in the area and the tree widget, where the test inspects them. The dialog sits
 * in the global FImportCest, which is why the steps can reach it without a capture.
 */
#include "admin/okna/ImportCest.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "model/Body.h"
#include "model/Hrana.h"
#include "model/Prvky.h"
#include "model/ScenarZprav.h"
#include "model/UkazateleNaHrany.h"
#include "model/Uzel.h"
#include "model/Znaceni.h"
#include "model/oblast/Oblast.h"
#include "tests/admin/okna/VlozenyText.h"
#include "tests/model/OblastPomucky.h"
#include "tests/route/OknaPomucky.h"

namespace {

const QString Stopa = QStringLiteral(TEST_DATA_DIR "/gps/tpo-sample3.gpx");

class ImportCestOkno : public ::testing::Test {
 protected:
  // The track is read once just to learn its end points, where places 1 and 2 are put. The paths
  // from this reading are deleted again, so the area holds no path when a test starts.
  void SetUp() override {
    FImportCest = new TFImportCest;
    TUkazateleNaHrany cteni;
    QString chyba;
    ASSERT_TRUE(cteni.ImportGpx(Stopa, 1, 0, chyba));
    const TBody& tvar = *cteni.Prvni()->Tvar;
    PridejMisto(oblast, 1, "Start", tvar.BodNa(0)->x, tvar.BodNa(0)->y);
    PridejMisto(oblast, 2, "Cil", tvar.BodNa(tvar.Pocet() - 1)->x, tvar.BodNa(tvar.Pocet() - 1)->y);
    cteni.SmazVse();
  }
  void TearDown() override {
    delete FImportCest;
    FImportCest = nullptr;
  }

  bool Proved(const QStringList& soubory, std::function<void()> krok) {
    // Stands in for the file dialog: a click on BProchazet1 gets this list. It has to be set
    // before the step runs, and the lambda keeps its own copy of the list.
    FImportCest->Soubory->OD = [soubory] { return soubory; };
    return Spust(*FImportCest, krok, [this] {
      return FImportCest->Proved(&oblast, &seznam, TNazvyKonstant::Vestavene());
    });
  }

  TOblast oblast;
  QTreeWidget seznam;
};

}  // namespace

TEST_F(ImportCestOkno, StartImportsTheListedFilesWithTheChosenClassAndMarkings) {
  bool zakazano = false, povoleno = false;
  TScenarZprav zpravy(FZprava);
  const bool vysledek = Proved({Stopa}, [&] {
    // Nothing is listed yet, so Start and both removing buttons must be off; the listed file then
    // turns on Start and the remove-all button.
    zakazano = !FImportCest->BOK->isEnabled() &&
               !FImportCest->Soubory->BOdstranitVse->isEnabled() &&
               !FImportCest->Soubory->BOdstranit->isEnabled();
    FImportCest->Soubory->BProchazet1->click();
    povoleno = FImportCest->BOK->isEnabled() && FImportCest->Soubory->BOdstranitVse->isEnabled();
    FImportCest->CTyp->setCurrentIndex(2);
    FImportCest->LVZnaceniSport->item(0)->setCheckState(Qt::Checked);
    FImportCest->LVZnaceniSport->item(2)->setCheckState(Qt::Checked);
    FImportCest->grab().save(QStringLiteral("/tmp/importcest.png"));
    FImportCest->BOK->click();
  });
  EXPECT_TRUE(vysledek);
  EXPECT_TRUE(zakazano);
  EXPECT_TRUE(povoleno);
  EXPECT_TRUE(zpravy.Dotazy().isEmpty());
  ASSERT_GE(oblast.Hrany.Pocet(), 1);
  EXPECT_EQ(seznam.topLevelItemCount(), oblast.Hrany.Pocet());
  const THrana* h = oblast.Hrany.Prvni();
  EXPECT_EQ(h->TypCesty, 2);
  // Rows 0 and 2 were checked, which gives markings 1 and 3; the single marking of the family is
  // the first of them.
  EXPECT_EQ(*h->SeznamZnaceni(RodinaLyze), (QList<qint32>{1, 3}));
  EXPECT_EQ(h->Znaceni(RodinaLyze), 1);
}

TEST_F(ImportCestOkno, PastedNoteAndDesignationLoseTheFramingBytesAndTheNoteItsLineBreak) {
  EXPECT_TRUE(Proved({Stopa}, [] {
    FImportCest->Soubory->BProchazet1->click();
    Vloz(FImportCest->MPoznamka);
    Vloz(FImportCest->ECislaTras);
    FImportCest->BOK->click();
  }));
  // Without this the loop below would pass on an empty area.
  ASSERT_GE(oblast.Hrany.Pocet(), 1);
  for (const THrana* h : Prvky(oblast.Hrany)) {
    EXPECT_EQ(h->Poznamka, VlozenaPoznamka);
    EXPECT_EQ(h->Oznaceni, VlozenyNazev);
  }
}

TEST_F(ImportCestOkno, FilesThatAddNothingAreNamedAndStartStillReturnsTrue) {
  TScenarZprav zpravy(FZprava, {TFZprava::OK});
  const QString chybi = QStringLiteral("/nonexistent/stopa.plt");
  EXPECT_TRUE(Proved({chybi}, [] {
    FImportCest->Soubory->BProchazet1->click();
    FImportCest->BOK->click();
  }));
  // A missing file costs one message naming its path; it neither stops the import nor turns the
  // answer into false.
  ASSERT_EQ(zpravy.Dotazy().size(), 1);
  EXPECT_TRUE(zpravy.Dotazy()[0].Text.contains(chybi));
  EXPECT_EQ(oblast.Hrany.Pocet(), 0);
}

TEST_F(ImportCestOkno, RemovingRowsDisablesStartWhenNoneIsLeftAndCancelReturnsFalse) {
  bool poOdebrani = true, poVsech = true;
  // The same file is listed twice on purpose: duplicates aren't merged, so one row and an enabled
  // Start remain after the first removal.
  EXPECT_FALSE(Proved({Stopa, Stopa}, [&] {
    FImportCest->Soubory->BProchazet1->click();
    FImportCest->Soubory->LVSoubory->setCurrentRow(0);
    FImportCest->Soubory->BOdstranit->click();
    poOdebrani = FImportCest->BOK->isEnabled() && FImportCest->Soubory->LVSoubory->count() == 1;
    FImportCest->Soubory->BOdstranitVse->click();
    poVsech = FImportCest->BOK->isEnabled();
    FImportCest->BStorno->click();
  }));
  EXPECT_TRUE(poOdebrani);
  EXPECT_FALSE(poVsech);
}

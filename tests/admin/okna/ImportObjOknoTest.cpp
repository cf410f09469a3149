/*
 * Runs the bulk import of lines and areas through its dialog on an empty area. The fixture's
 * Proved swaps the file dialog for a fixed list and lets a step click through the options; the
 * created objects are then read from the area and compared with the rows of the tree. The last
 * test stands apart from the fixture and compares the file dialog's caption in this import and in
 * the import of paths.
 */
#include "admin/okna/ImportObj.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "admin/okna/ImportCest.h"
#include "model/Entita.h"
#include "model/Prvky.h"
#include "model/ScenarZprav.h"
#include "model/oblast/Oblast.h"
#include "tests/admin/okna/VlozenyText.h"
#include "tests/komponenty/DialogSouboru.h"
#include "tests/route/OknaPomucky.h"

namespace {

const QString Data = QStringLiteral(TEST_DATA_DIR "/gps/");

class ImportObjOkno : public ::testing::Test {
 protected:
  void SetUp() override { FImportObj = new TFImportObj; }
  void TearDown() override {
    delete FImportObj;
    FImportObj = nullptr;
  }

  // The list must be in place before the step clicks BProchazet1, which is what asks for it. The
  // result is the dialog's own answer, true after OK and false after Cancel.
  bool Proved(const QStringList& soubory, std::function<void()> krok) {
    FImportObj->Soubory->OD = [soubory] { return soubory; };
    return Spust(*FImportObj, krok, [this] {
      return FImportObj->Proved(&oblast, &seznam, TNazvyKonstant::Vestavene());
    });
  }

  TOblast oblast;
  QTreeWidget seznam;
};

}  // namespace

TEST_F(ImportObjOkno, LinesNamedAfterTheirFilesAndAMessageForTheFileThatAddedNothing) {
  TScenarZprav zpravy(FZprava, {TFZprava::OK});
  int druhuPloch = 0, druhuLinii = 0;
  const bool vysledek = Proved({Data + "20070813_short.plt", Data + "ozi.wpt"}, [&] {
    druhuPloch = FImportObj->CDruh->count();
    FImportObj->CTyp->setCurrentIndex(EntitaLinie);
    // Qt emits activated for a user's choice but not for setCurrentIndex, so it is sent by hand.
    // The handler refills CDruh, whose count goes from 20 to 12.
    emit FImportObj->CTyp->activated(EntitaLinie);
    druhuLinii = FImportObj->CDruh->count();
    // Set after the refill, since it must pick from the kinds of lines; index 2 comes back as Typ
    // 2.
    FImportObj->CDruh->setCurrentIndex(2);
    FImportObj->CBNazev->setChecked(true);
    FImportObj->Soubory->BProchazet1->click();
    FImportObj->grab().save(QStringLiteral("/tmp/importobj.png"));
    FImportObj->BOK->click();
  });
  EXPECT_TRUE(vysledek);
  EXPECT_EQ(druhuPloch, 20);
  EXPECT_EQ(druhuLinii, 12);
  ASSERT_GE(oblast.Entity.Pocet(), 1);
  EXPECT_EQ(seznam.topLevelItemCount(), oblast.Entity.Pocet());
  // The name is the file name without its extension, so 20070813_short.plt gives 20070813_short.
  for (const TEntita* e : Prvky(oblast.Entity)) {
    EXPECT_EQ(e->Druh, EntitaLinie);
    EXPECT_EQ(e->Typ, 2);
    EXPECT_EQ(e->ZpusobPopisu, PopisPodelLinie);
    EXPECT_EQ(e->Jmeno, QStringLiteral("20070813_short"));
  }
  // The waypoint file yields no line and is named in the single message, while the other file is
  // still imported.
  ASSERT_EQ(zpravy.Dotazy().size(), 1);
  EXPECT_TRUE(zpravy.Dotazy()[0].Text.contains(QStringLiteral("ozi.wpt")));
}

TEST_F(ImportObjOkno, CancelReturnsFalseAndAddsNothing) {
  EXPECT_FALSE(Proved({Data + "20070813_short.plt"}, [] {
    FImportObj->Soubory->BProchazet1->click();
    FImportObj->BStorno->click();
  }));
  EXPECT_EQ(oblast.Entity.Pocet(), 0);
}

TEST_F(ImportObjOkno, PastedNameAndNoteLoseTheFramingBytesAndTheNoteItsLineBreak) {
  EXPECT_TRUE(Proved({Data + "20070813_short.plt"}, [] {
    FImportObj->Soubory->BProchazet1->click();
    Vloz(FImportObj->ENazev);
    Vloz(FImportObj->EPoznamka);
    FImportObj->BOK->click();
  }));
  // Guards the loop below, which would check nothing if no object had been added.
  ASSERT_GE(oblast.Entity.Pocet(), 1);
  for (const TEntita* e : Prvky(oblast.Entity)) {
    EXPECT_EQ(e->Jmeno, VlozenyNazev);
    EXPECT_EQ(e->Text, VlozenaPoznamka);
  }
}

TEST(HromadneImporty, TheFileDialogOfBothImportsIsCaptionedWithWhatItAdds) {
  TFImportCest cesty;
  TFImportObj objekty;
  // OD is left as it is here, so the click goes to the dialog's own way of asking for files, whose
  // caption is read.
  for (TSouboryImportu* soubory : {cesty.Soubory, objekty.Soubory})
    EXPECT_EQ(TitulekDialoguSouboru([soubory] { soubory->BProchazet1->click(); }).toStdString(),
              "Importované soubory");
}

/*
 * Plays whole sessions with the window of service logs against real .svs files in a temporary
 * diary folder. Each test writes its files, sets the stored log name, lists the replies to the
 * coming messages and runs its steps inside the shown window; records and names are entered
 * through the two dialogs the window opens. Afterwards the files, the log in memory and the
 * messages are compared. Much of it guards stored data: unsaved changes are asked about, a log
 * read only in part is never written over, and a failed save or removal is reported.
 */
#include "diary/okna/Servis.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <filesystem>

#include "diary/okna/Ulozit.h"
#include "diary/okna/Zaznam.h"
#include "model/ScenarZprav.h"
#include "tests/diary/okna/OknaDeniku.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// One record as stored: a zero byte, the day, then fields that each start with byte 2 and their
// number, and byte 1 at the end. The zero byte is made separately because a string literal would
// end at it. "Brzdy" is a literal of its own, since its B would otherwise be read as a further
// digit of the escape before it.
QByteArray Zaznam(const char* den, const char* kolo, const char* cena, const char* mena) {
  return QByteArray(1, '\0') + den + "\x02\x01" + kolo + "\x02\x02" "Brzdy\x02\x03" "\x02\x04" +
         cena + "\x02\x05" + mena + "\x01";
}

// The first price has no currency and the second is in EUR, so the total has to keep two sums
// apart.
const QByteArray LogA = Zaznam("5.3.2010", "Author", "150", "") + Zaznam("7.3.2010", "Kolo", "20", "EUR");
const QByteArray LogB = Zaznam("1.1.2011", "Jine", "5", "Kc");

QStringList Polozky(const QComboBox* box) {
  QStringList p;
  for (int i = 0; i < box->count(); ++i) p += box->itemText(i);
  return p;
}

class OknoServisu : public ::testing::Test {
 protected:
  OknoServisu() {
    // The window opens these two dialogs through global pointers, so both have to exist before a
    // step adds a record or asks for a name.
    FZaznam = new TFZaznam;
    FUlozit = new TFUlozit;
  }
  ~OknoServisu() override {
    delete FZaznam;
    delete FUlozit;
    FZaznam = nullptr;
    FUlozit = nullptr;
  }

  // Runs krok inside the shown window.
  void Zobraz(std::function<void()> krok) {
    // The step is scheduled first because okno.Zobraz returns only when the window closes. A
    // window still open after the step is closed without its question, so a test may end with
    // unsaved changes and needs no reply for them.
    AzSeUkaze(okno, krok);
    okno.Zobraz();
  }
  // Adds a record through the record dialog.
  void Pridej(const char* kolo, const char* cena) {
    // Scheduled before PridejZaznam, which blocks while the record dialog is open. The lambda
    // copies its arguments, as it runs later from a timer.
    AzSeUkaze(*FZaznam, [=] {
      FZaznam->CKolo->setEditText(U(kolo));
      FZaznam->ECena->setText(U(cena));
      FZaznam->BOK->click();
    });
    okno.PridejZaznam();
  }
  // The name prompt answered with the name.
  void Pojmenuj(const char* nazev) {
    // Only schedules the answer; the next call has to be one that opens the prompt.
    AzSeUkaze(*FUlozit, [=] {
      FUlozit->ENazev->setText(U(nazev));
      FUlozit->BOK->click();
    });
  }

  // Declared before the window, so the temporary folder is in place when the window is built and
  // outlives it.
  TSlozkaDeniku slozka;
  TFServis okno;
};

}  // namespace

TEST_F(OknoServisu, TheFirstOpeningWithoutLogsShowsAnUnnamedEmptyLog) {
  // The stored name belongs to a file that does not exist, so the window starts without a log
  // chosen.
  okno.NazevServisu = QStringLiteral("Novy.svs");
  Zobraz([&] {
    EXPECT_EQ(okno.CServisy->currentIndex(), -1);
    EXPECT_EQ(okno.DTOd->date(), QDate(1900, 1, 1));
    EXPECT_EQ(okno.DTDo->date(), QDate::currentDate());
    EXPECT_TRUE(okno.CKolo->currentText().isEmpty());
    EXPECT_EQ(okno.LCena2->text(), U("0"));
    EXPECT_EQ(okno.LPocet2->text(), U("0"));
    EXPECT_FALSE(okno.BUlozit->isEnabled());
    EXPECT_FALSE(okno.BOdstranit->isEnabled());
  });
}

TEST_F(OknoServisu, OnlyNamesEndingExactlyInTheExtensionAreListedAndTheStoredOneLoads) {
  TSlozkaDeniku::Zapis(QStringLiteral("b.svs"), LogB);
  TSlozkaDeniku::Zapis(QStringLiteral("a.svs"), LogA);
  // Left out because the extension is in capitals; d.svs.txt because it only contains it. The
  // folder adresar.svs is listed, as the name alone decides.
  TSlozkaDeniku::Zapis(QStringLiteral("C.SVS"), LogB);
  TSlozkaDeniku::Zapis(QStringLiteral("d.svs.txt"), LogB);
  QDir(SlozkaDeniku()).mkdir(QStringLiteral("adresar.svs"));
  okno.NazevServisu = QStringLiteral("a.svs");
  Zobraz([&] {
    EXPECT_EQ(Polozky(okno.CServisy), (QStringList{U("a"), U("adresar"), U("b")}));
    EXPECT_EQ(okno.CServisy->currentText(), U("a"));
    EXPECT_EQ(okno.LVZaznamy->topLevelItemCount(), 2);
    // The price without a currency is written "150 " with its space, and " + " follows, hence the
    // two spaces.
    EXPECT_EQ(okno.LCena2->text(), U("150  + 20 EUR"));
    EXPECT_EQ(okno.LPocet2->text(), U("2"));
    EXPECT_TRUE(okno.BOdstranit->isEnabled());
    // The filters narrow the list, whatever the letter case of the bike.
    okno.CKolo->setEditText(U("kolo"));
    EXPECT_EQ(okno.LVZaznamy->topLevelItemCount(), 1);
    EXPECT_EQ(okno.LCena2->text(), U("20 EUR"));
    // Both filters hold at once. The bike filter leaves only the record of 7.3.2010, and the range
    // now ends a day earlier, so nothing remains, though the other bike's record of 5.3. lies
    // within the dates.
    okno.DTDo->setDate(QDate(2010, 3, 6));
    EXPECT_EQ(okno.LPocet2->text(), U("0"));
  });
}

TEST_F(OknoServisu, StornoOnSwitchingKeepsTheLogAndNeLoadsTheChosenOne) {
  TSlozkaDeniku::Zapis(QStringLiteral("a.svs"), LogA);
  TSlozkaDeniku::Zapis(QStringLiteral("b.svs"), LogB);
  okno.NazevServisu = QStringLiteral("a.svs");
  TScenarZprav zpravy(FZprava, {TFZprava::Storno, TFZprava::Ne});
  Zobraz([&] {
    Pridej("Nove", "7");
    EXPECT_TRUE(okno.BUlozit->isEnabled());
    okno.CServisy->setCurrentIndex(1);
    // Setting the index from code does not emit activated, which Qt sends only for a user's
    // choice, so the test emits it. Index 1 is "b", as the list is sorted.
    emit okno.CServisy->activated(1);
    EXPECT_EQ(okno.CServisy->currentText(), U("a"));
    // Storno puts the list back to "a" and keeps the two stored records and the added one.
    EXPECT_EQ(okno.Servis().Pocet(), 3);
    okno.CServisy->setCurrentIndex(1);
    emit okno.CServisy->activated(1);
    EXPECT_EQ(okno.NazevServisu, U("b.svs"));
    // Ne drops the added record and loads "b", which has a single record.
    EXPECT_EQ(okno.Servis().Pocet(), 1);
    EXPECT_FALSE(okno.BUlozit->isEnabled());
  });
  EXPECT_EQ(zpravy.Dotazy().size(), 2);
  EXPECT_EQ(TSlozkaDeniku::Obsah(QStringLiteral("a.svs")), LogA);
}

TEST_F(OknoServisu, AfterNeOnClosingTheNextOpeningShowsTheFilesVersion) {
  TSlozkaDeniku::Zapis(QStringLiteral("a.svs"), LogA);
  okno.NazevServisu = QStringLiteral("a.svs");
  TScenarZprav zpravy(FZprava, {TFZprava::Ne});
  Zobraz([&] {
    Pridej("Nove", "7");
    okno.BZavrit->click();
  });
  EXPECT_EQ(zpravy.Dotazy().size(), 1);
  // The same window object is opened again, so it has to read the file anew rather than show the
  // three records it held when it closed.
  Zobraz([&] { EXPECT_EQ(okno.LVZaznamy->topLevelItemCount(), 2); });
  EXPECT_EQ(TSlozkaDeniku::Obsah(QStringLiteral("a.svs")), LogA);
}

TEST_F(OknoServisu, AnUnnamedLogAsksOnClosingAndAnoRunsTheNamePrompt) {
  // One Ano for each of the two attempts to close; the first ends with Storno in the name prompt.
  TScenarZprav zpravy(FZprava, {TFZprava::Ano, TFZprava::Ano});
  bool zavreno = false;
  Zobraz([&] {
    Pridej("Nove", "7");
    // Without a name there is no file to save to, so the button stays disabled in spite of the
    // change.
    EXPECT_FALSE(okno.BUlozit->isEnabled());
    // Storno in the prompt keeps the window open.
    AzSeUkaze(*FUlozit, [] { FUlozit->BStorno->click(); });
    okno.BZavrit->click();
    EXPECT_TRUE(okno.isVisible());
    Pojmenuj("Kolo 2010");
    okno.BZavrit->click();
    // Has to be read inside the step, because a window left open is closed right after it and
    // would look closed in either case.
    zavreno = !okno.isVisible();
  });
  EXPECT_TRUE(zavreno);
  EXPECT_EQ(okno.NazevServisu, U("Kolo 2010.svs"));
  EXPECT_EQ(TSlozkaDeniku::Obsah(QStringLiteral("Kolo 2010.svs")), okno.Servis().Obsah());
  EXPECT_EQ(okno.CServisy->currentText(), U("Kolo 2010"));
}

TEST_F(OknoServisu, TheNamePromptRefusesNamesThatCannotBeALogAndAsksBeforeOverwriting) {
  TSlozkaDeniku::Zapis(QStringLiteral("b.svs"), LogB);
  // Four zeros close the messages about the refused names; Ne and Ano answer the two questions
  // about replacing b.svs.
  TScenarZprav zpravy(FZprava, {0, 0, 0, 0, TFZprava::Ne, TFZprava::Ano});
  QString offered;
  Zobraz([&] {
    Pridej("Nove", "7");
    // An empty name, either kind of slash and a leading dot are each refused with a message, and
    // nothing is saved.
    for (const char* spatny : {"", "a/b", "a\\b", ".skryty"}) {
      Pojmenuj(spatny);
      EXPECT_FALSE(okno.UlozJako()) << spatny;
    }
    Pojmenuj("b");
    EXPECT_FALSE(okno.UlozJako());
    EXPECT_EQ(TSlozkaDeniku::Obsah(QStringLiteral("b.svs")), LogB);
    AzSeUkaze(*FUlozit, [&] {
      // The prompt comes back with the name "b" from the attempt before, so confirming it
      // unchanged asks about the same file again.
      offered = FUlozit->ENazev->text();
      FUlozit->BOK->click();
    });
    EXPECT_TRUE(okno.UlozJako());
    EXPECT_EQ(Polozky(okno.CServisy), QStringList{U("b")});
  });
  EXPECT_EQ(offered, U("b"));
  EXPECT_EQ(zpravy.Dotazy().size(), 6);
  // The first message quotes the refused empty name, so nothing stands between the quotation
  // marks.
  EXPECT_TRUE(zpravy.Dotazy()[0].Text.contains(U("„“")));
  EXPECT_TRUE(zpravy.Dotazy()[4].Text.contains(U("„b“")));
  EXPECT_EQ(TSlozkaDeniku::Obsah(QStringLiteral("b.svs")), okno.Servis().Obsah());
}

TEST_F(OknoServisu, AFailedSaveIsShownAndSaveStaysEnabled) {
  TSlozkaDeniku::Zapis(QStringLiteral("a.svs"), LogA);
  okno.NazevServisu = QStringLiteral("a.svs");
  // In order: the failed save by the button, Ano to the question about saving, the failure of that
  // save, and the failure under the new name.
  TScenarZprav zpravy(FZprava, {0, TFZprava::Ano, 0, 0});
  // Starts as true so that the false expected below can only come from the window.
  bool dotaz = true;
  Zobraz([&] {
    Pridej("Nove", "7");
    // A folder in the file's place: the save cannot replace it.
    QFile::remove(SlozkaDeniku() + QStringLiteral("a.svs"));
    QDir(SlozkaDeniku()).mkdir(QStringLiteral("a.svs"));
    okno.BUlozit->click();
    EXPECT_TRUE(okno.BUlozit->isEnabled());
    dotaz = okno.DotazNaUlozeni();
    // A missing diary folder.
    QDir(SlozkaDeniku()).removeRecursively();
    Pojmenuj("jiny");
    EXPECT_FALSE(okno.UlozJako());
    EXPECT_EQ(okno.NazevServisu, U("a.svs"));
  });
  EXPECT_FALSE(dotaz);
  ASSERT_EQ(zpravy.Dotazy().size(), 4);
  EXPECT_TRUE(zpravy.Dotazy()[0].Text.contains(QStringLiteral("a.svs")));
  EXPECT_TRUE(zpravy.Dotazy()[3].Text.contains(QStringLiteral("jiny.svs")));
}

TEST_F(OknoServisu, ALogReadInPartIsShownWithItsMessageAndNeverWrittenOver) {
  // A third record that breaks off inside its bike field and has no end byte. What was read of it
  // is still shown, which makes three rows.
  const QByteArray useknuty = LogA + QByteArray(1, '\0') + "6.3.2010\x02\x01Use";
  TSlozkaDeniku::Zapis(QStringLiteral("a.svs"), useknuty);
  okno.NazevServisu = QStringLiteral("a.svs");
  // The replies go to the message about the incomplete reading, the refused save, the question on
  // closing, and the refusal that follows its Ano.
  TScenarZprav zpravy(FZprava, {0, 0, TFZprava::Ano, 0});
  bool zavreno = true;
  Zobraz([&] {
    EXPECT_TRUE(okno.Neuplny());
    EXPECT_EQ(okno.LVZaznamy->topLevelItemCount(), 3);
    Pridej("Nove", "7");
    okno.BUlozit->click();
    okno.BZavrit->click();
    // Ano asks for a save that is refused, so the window has to stay open or the added record
    // would be lost.
    zavreno = !okno.isVisible();
    // A new name is the way out: what was read goes to another file together with the added
    // record, and the damaged one stays as it was.
    Pojmenuj("opraveny");
    EXPECT_TRUE(okno.UlozJako());
  });
  EXPECT_FALSE(zavreno);
  ASSERT_GE(zpravy.Dotazy().size(), 4u);
  EXPECT_TRUE(zpravy.Dotazy()[0].Text.contains(U("pozici")));
  EXPECT_EQ(TSlozkaDeniku::Obsah(QStringLiteral("a.svs")), useknuty);
  EXPECT_EQ(TSlozkaDeniku::Obsah(QStringLiteral("opraveny.svs")), okno.Servis().Obsah());
}

TEST_F(OknoServisu, ALogReadInPartIsNotSavedAsOverItsOwnFileUnderAnyOfItsNames) {
  const QByteArray useknuty = LogA + QByteArray(1, '\0') + "6.3.2010\x02\x01Use";
  TSlozkaDeniku::Zapis(QStringLiteral("a.svs"), useknuty);
  const QString vlastni = SlozkaDeniku() + QStringLiteral("a.svs");
  ASSERT_TRUE(QFile::link(vlastni, SlozkaDeniku() + QStringLiteral("odkaz.svs")));
  // The hard link shares the file's data without pointing to a path, so it is recognised only by
  // comparing the files themselves, not their names.
  std::filesystem::create_hard_link(
      QFile::encodeName(vlastni).toStdString(),
      QFile::encodeName(SlozkaDeniku() + QStringLiteral("pevny.svs")).toStdString());
  for (const char* nazev : {"a", "odkaz", "pevny"}) {
    SCOPED_TRACE(nazev);
    // Set again for each name, as the same window is used for all three.
    okno.NazevServisu = QStringLiteral("a.svs");
    TScenarZprav zpravy(FZprava, {0, TFZprava::Ano, TFZprava::Ano});
    Zobraz([&] {
      // A failed ASSERT here leaves only the lambda; the checks after Zobraz still run.
      ASSERT_TRUE(okno.Neuplny());
      Pridej("Nove", "7");
      Pojmenuj(nazev);
      EXPECT_FALSE(okno.UlozJako());
      EXPECT_EQ(okno.NazevServisu, QStringLiteral("a.svs"));
      EXPECT_EQ(okno.CServisy->currentText(), QStringLiteral("a"));
    });
    EXPECT_EQ(TSlozkaDeniku::Obsah(QStringLiteral("a.svs")), useknuty);
    // The message on opening and the refusal. The second Ano stays unused, as no question about
    // replacing may come.
    ASSERT_EQ(zpravy.Dotazy().size(), 2);
    EXPECT_TRUE(zpravy.Dotazy()[1].Text.contains(U("nepřepíše")));
    EXPECT_TRUE(zpravy.Dotazy()[1].Text.contains(QStringLiteral("a.svs")));
  }
}

TEST_F(OknoServisu, AFolderNamedLikeALogIsListedUnreadableAndItsRemovalFails) {
  QDir(SlozkaDeniku()).mkdir(QStringLiteral("adresar.svs"));
  okno.NazevServisu = QStringLiteral("adresar.svs");
  // The replies go to the message that the log could not be read, the question about removing it,
  // and the report that the removal failed.
  TScenarZprav zpravy(FZprava, {0, TFZprava::Ano, 0});
  Zobraz([&] {
    EXPECT_TRUE(okno.Neuplny());
    okno.BOdstranit->click();
    // After the failed removal the entry is still there and still chosen, so the list agrees with
    // the disk.
    EXPECT_EQ(okno.CServisy->currentText(), U("adresar"));
    EXPECT_TRUE(okno.BOdstranit->isEnabled());
  });
  ASSERT_EQ(zpravy.Dotazy().size(), 3);
  EXPECT_TRUE(zpravy.Dotazy()[2].Text.contains(U("adresar.svs")));
}

TEST_F(OknoServisu, RemovingALogDeletesItsFileAndLeavesAnUnnamedLog) {
  TSlozkaDeniku::Zapis(QStringLiteral("a.svs"), LogA);
  okno.NazevServisu = QStringLiteral("a.svs");
  TScenarZprav zpravy(FZprava, {TFZprava::Ano});
  Zobraz([&] {
    okno.BOdstranit->click();
    EXPECT_EQ(okno.CServisy->count(), 0);
    EXPECT_EQ(okno.LVZaznamy->topLevelItemCount(), 0);
    EXPECT_FALSE(okno.BOdstranit->isEnabled());
    EXPECT_EQ(okno.LCena2->text(), U("0"));
  });
  EXPECT_FALSE(QFile::exists(SlozkaDeniku() + QStringLiteral("a.svs")));
  // The stored name is cleared as well, so it does not point to the deleted file.
  EXPECT_TRUE(okno.NazevServisu.isEmpty());
}

TEST_F(OknoServisu, RecordsSortByTheColumnAndKeysAddEditAndDelete) {
  TSlozkaDeniku::Zapis(QStringLiteral("a.svs"), LogA);
  okno.NazevServisu = QStringLiteral("a.svs");
  okno.RazeniZaznamu = {9, true};
  // Only the two presses of Delete with a row selected may ask. A question raised by the press
  // without one would take the Ne and bring the count to three.
  TScenarZprav zpravy(FZprava, {TFZprava::Ne, TFZprava::Ano});
  Zobraz([&] {
    // A stored column outside the list's sorts by day.
    EXPECT_EQ(okno.LVZaznamy->topLevelItem(0)->text(1), U("Author"));
    okno.LVZaznamyColumnClick(3);
    EXPECT_EQ(okno.LVZaznamy->topLevelItem(0)->text(3), U("20 EUR"));
    // A second click on the same column turns the order round, so 150 comes before 20.
    okno.LVZaznamyColumnClick(3);
    EXPECT_EQ(okno.LVZaznamy->topLevelItem(0)->text(3), U("150 "));
    // Enter and Delete do nothing without a selected row; Insert adds.
    Stiskni(okno.LVZaznamy, Qt::Key_Delete);
    // Scheduled before the key is sent, as Insert opens the modal record dialog.
    AzSeUkaze(*FZaznam, [] {
      FZaznam->ECena->setText(QStringLiteral("1"));
      FZaznam->BOK->click();
    });
    Stiskni(okno.LVZaznamy, Qt::Key_Insert);
    EXPECT_EQ(okno.LVZaznamy->topLevelItemCount(), 3);
    EXPECT_EQ(okno.LPocet2->text(), U("3"));
    okno.LVZaznamy->setCurrentItem(okno.LVZaznamy->topLevelItem(0));
    EXPECT_TRUE(okno.BSmazat->isEnabled());
    Stiskni(okno.LVZaznamy, Qt::Key_Delete);
    EXPECT_EQ(okno.LVZaznamy->topLevelItemCount(), 3);
    // After Ne the row has to stay selected, or this second press would do nothing; Ano then
    // deletes it.
    Stiskni(okno.LVZaznamy, Qt::Key_Delete);
    EXPECT_EQ(okno.LVZaznamy->topLevelItemCount(), 2);
    EXPECT_EQ(okno.Servis().Pocet(), 2);
    EXPECT_TRUE(okno.BUlozit->isEnabled());
    okno.BUlozit->click();
    // Saving clears the mark of a change, and the file then equals the log in memory.
    EXPECT_FALSE(okno.BUlozit->isEnabled());
  });
  EXPECT_EQ(zpravy.Dotazy().size(), 2);
  EXPECT_EQ(TSlozkaDeniku::Obsah(QStringLiteral("a.svs")), okno.Servis().Obsah());
}

TEST_F(OknoServisu, WindowsDrawTheirControls) {
  TSlozkaDeniku::Zapis(QStringLiteral("a.svs"), LogA);
  TSlozkaDeniku::Zapis(QStringLiteral("kola.txt"), "Author\r\nKolo\r\n");
  okno.NazevServisu = QStringLiteral("a.svs");
  QImage obraz, vyzva;
  Zobraz([&] {
    okno.LVZaznamy->setCurrentItem(okno.LVZaznamy->topLevelItem(1));
    obraz = okno.grab().toImage();
    AzSeUkaze(*FUlozit, [&] {
      FUlozit->ENazev->setText(U("Horské kolo"));
      // Grabbed inside the step, while the prompt is still shown; it is closed as soon as the step
      // ends.
      vyzva = FUlozit->grab().toImage();
    });
    FUlozit->Proved();
  });
  ASSERT_FALSE(obraz.isNull());
  ASSERT_FALSE(vyzva.isNull());
  // The pictures are left in the temporary folder to be looked at; the test itself checks only
  // that they are not empty.
  obraz.save(QDir::tempPath() + QStringLiteral("/servis.png"));
  vyzva.save(QDir::tempPath() + QStringLiteral("/ulozit.png"));
}

/*
 * Checks the dialog for one diary record, from the filter on typed price characters to the values
 * written back on OK. A step is registered with AzSeUkaze before Uprav opens the dialog, and it
 * works the controls while Uprav waits; the record and the list files are compared after that. The
 * lists of bikes, components and currencies are files in the diary folder and change at once,
 * whether or not the record is confirmed.
 */
#include "diary/okna/Zaznam.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "diary/okna/FiltrCisla.h"
#include "diary/soubory/Zaznam.h"
#include "model/ScenarZprav.h"
#include "tests/diary/okna/OknaDeniku.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// The result is the character to insert, or a null QChar when the key is to be swallowed. A comma
// turns into a point, and a second separator is refused: after "1.2" neither is taken. Backspace,
// code 8, has to pass or the field could not be corrected.
TEST(FiltrCisla, TheNumberEditsTakeDigitsAndOnePointAComma) {
  struct Case {
    QChar znak;
    const char* text;
    QChar vysledek;
  } cases[] = {
      {u'5', "", u'5'},   {u',', "12", u'.'},  {u'.', "12", u'.'}, {u'.', "1.2", QChar()},
      {u',', "1.2", QChar()}, {u'-', "", QChar()}, {u'e', "1", QChar()}, {u'a', "", QChar()},
      {QChar(8), "1.2", QChar(8)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ZnakCisla(c.znak, QString::fromLatin1(c.text)), c.vysledek) << c.text;
}

class DialogZaznamu : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the folder is there before the
  // window and outlives it.
  TSlozkaDeniku slozka;
  TFZaznam okno;
};

TEST_F(DialogZaznamu, TypedKeysPassTheFilterAndThePriceIsShownToCents) {
  TZaznam z;
  z.Cena = 12.3456;
  z.Mena = U("EUR");
  QString ukazana, napsana;
  AzSeUkaze(okno, [&] {
    ukazana = okno.ECena->text();
    okno.ECena->clear();
    // Traced key by key: 1, the comma as a point, 5, then the second point, the minus and the e
    // dropped, 7, and the a dropped, which gives 1.57.
    Pis(okno.ECena, U("1,5.-e7a"));
    napsana = okno.ECena->text();
    okno.ECena->setText(ukazana);
    okno.BOK->click();
  });
  ASSERT_TRUE(okno.Uprav(z));
  EXPECT_EQ(ukazana, U("12.35"));
  EXPECT_EQ(napsana, U("1.57"));
  // The record takes the price as shown, so confirming 12.3456 stores 12.35.
  EXPECT_DOUBLE_EQ(z.Cena, 12.35);
  EXPECT_EQ(z.Mena, U("EUR"));
}

TEST_F(DialogZaznamu, APriceThatIsNoNumberKeepsTheDialogOpenAndTheRecordUnchanged) {
  TScenarZprav zpravy(FZprava);
  TZaznam z;
  z.Kolo = U("Author");
  z.Cena = 5;
  bool otevreny = false;
  // An empty price is no number. The bike is changed as well, to show that a failed price keeps
  // the valid fields from being copied too.
  AzSeUkaze(okno, [&] {
    okno.ECena->clear();
    okno.CKolo->setEditText(U("Jiné"));
    okno.BOK->click();
    otevreny = okno.isVisible();
  });
  EXPECT_FALSE(okno.Uprav(z));
  EXPECT_TRUE(otevreny);
  ASSERT_EQ(zpravy.Dotazy().size(), 1);
  EXPECT_EQ(zpravy.Dotazy()[0].Text, U("Cena „“ není číslo."));
  EXPECT_EQ(z.Kolo, U("Author"));
  EXPECT_EQ(z.Cena, 5);
}

TEST_F(DialogZaznamu, ACurrencyAddedStaysAfterStornoAndTheBoxesFollowTheirLists) {
  // The list is stored in a single-byte code page where C8 is Č. The literal is split because the
  // e after it would be read as another hex digit.
  TSlozkaDeniku::Zapis(QStringLiteral("kola.txt"), "Author\r\n\xC8" "ezeta\r\n");
  TZaznam z;
  AzSeUkaze(okno, [&] {
    okno.CMena->setEditText(U("CHF"));
    // Adding is offered for a text not yet in the list and removing for one that is; an empty text
    // allows neither.
    EXPECT_TRUE(okno.BPridatMenu->isEnabled());
    okno.BPridatMenu->click();
    EXPECT_FALSE(okno.BPridatMenu->isEnabled());
    EXPECT_TRUE(okno.BOdstranitMenu->isEnabled());
    // A bike typed in other letter case takes the entry's own text.
    okno.CKolo->setEditText(U("čEZETA"));
    EXPECT_EQ(okno.CKolo->currentText(), U("Čezeta"));
    EXPECT_FALSE(okno.BPridatKolo->isEnabled());
    EXPECT_TRUE(okno.BOdstranitKolo->isEnabled());
    okno.CKolo->setEditText(QString());
    EXPECT_FALSE(okno.BPridatKolo->isEnabled());
    EXPECT_FALSE(okno.BOdstranitKolo->isEnabled());
    okno.BStorno->click();
  });
  EXPECT_FALSE(okno.Uprav(z));
  EXPECT_EQ(TSlozkaDeniku::Obsah(QStringLiteral("meny.txt")), QByteArray("CHF\r\n"));
  QStringList meny;
  AzSeUkaze(okno, [&] {
    for (int i = 0; i < okno.CMena->count(); ++i) meny += okno.CMena->itemText(i);
    okno.CKolo->setEditText(U("Author"));
    okno.BOdstranitKolo->click();
    // Removing an entry leaves its text in the box, so it can be added again straight away.
    EXPECT_EQ(okno.CKolo->currentText(), U("Author"));
    EXPECT_TRUE(okno.BPridatKolo->isEnabled());
  });
  okno.Uprav(z);
  EXPECT_EQ(meny, QStringList{U("CHF")});
  EXPECT_EQ(TSlozkaDeniku::Obsah(QStringLiteral("kola.txt")), QByteArray("\xC8" "ezeta\r\n"));
}

TEST_F(DialogZaznamu, AListThatCannotBeWrittenNamesItsFileAndTheEntryStays) {
  // With the folder gone the write must fail. The entry still stays in the box for this session,
  // and the message says which file was not saved.
  QDir(SlozkaDeniku()).removeRecursively();
  TScenarZprav zpravy(FZprava);
  TZaznam z;
  int polozek = 0;
  AzSeUkaze(okno, [&] {
    okno.CKomponenta->setEditText(U("Řetěz"));
    okno.BPridatKomp->click();
    polozek = okno.CKomponenta->count();
  });
  okno.Uprav(z);
  EXPECT_EQ(polozek, 1);
  ASSERT_EQ(zpravy.Dotazy().size(), 1);
  EXPECT_TRUE(zpravy.Dotazy()[0].Text.contains(QStringLiteral("komponenty.txt")));
}

TEST_F(DialogZaznamu, ConfirmedValuesGoBackIntoTheRecord) {
  TZaznam z;
  AzSeUkaze(okno, [&] {
    okno.DTDatum->setDate(QDate(2010, 5, 4));
    okno.CKolo->setEditText(U("Kolo"));
    okno.CKomponenta->setEditText(U("Brzdy"));
    okno.MPoznamka->setPlainText(U("řádek\ndruhý"));
    okno.ECena->setText(U("99.9"));
    okno.CMena->setEditText(U("Kč"));
    // Enter in the note confirms the dialog; no button is pressed here. The note's line break
    // comes back as a plain LF.
    Stiskni(okno.MPoznamka, Qt::Key_Return);
  });
  ASSERT_TRUE(okno.Uprav(z));
  EXPECT_EQ(z.Datum, QDate(2010, 5, 4));
  EXPECT_EQ(z.Kolo, U("Kolo"));
  EXPECT_EQ(z.Komponenta, U("Brzdy"));
  EXPECT_EQ(z.Popis, U("řádek\ndruhý"));
  EXPECT_DOUBLE_EQ(z.Cena, 99.9);
  EXPECT_EQ(z.Mena, U("Kč"));
}

TEST_F(DialogZaznamu, DialogDrawsItsControls) {
  TZaznam z;
  z.Kolo = U("Author");
  z.Komponenta = U("Řetěz");
  z.Popis = U("Výměna řetězu a kazety");
  z.Cena = 1250;
  z.Mena = U("Kč");
  QImage obraz;
  AzSeUkaze(okno, [&] { obraz = okno.grab().toImage(); });
  okno.Uprav(z);
  ASSERT_FALSE(obraz.isNull());
  obraz.save(QDir::tempPath() + QStringLiteral("/zaznam.png"));
}

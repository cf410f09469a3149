/*
 * Checks how an item refers to its bytes inside one shared block of data and how those bytes get
 * in and out. An item holds an offset and a size; the block is passed to each call. Adding a file
 * appends to the block and points the item at the new end, removal closes the gap, and saving or
 * showing reads the range. The rule tested throughout is that a range not wholly inside the block
 * acts as empty, without being cut to fit.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "model/Data.h"

namespace {

// Sets just the range and type, so Id keeps the default of a new item.
TData Usek(qint32 offset, qint32 velikost, quint8 typ = TypText) {
  TData d;
  d.Offset = offset;
  d.Velikost = velikost;
  d.Typ = typ;
  return d;
}

// The file is closed when f goes out of scope, so the contents are on disk before the code under
// test opens it.
QString Vytvor(const QTemporaryDir& slozka, const QString& nazev, const QByteArray& obsah) {
  const QString cesta = slozka.filePath(nazev);
  QFile f(cesta);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(obsah);
  return cesta;
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray Obsah(const QString& cesta) {
  QFile f(cesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(DataSoubor, BajtyAreEmptyForItemOutsideTheBlob) {
  struct Case {
    qint32 offset, velikost;
    QByteArray bajty;
  };
  const QByteArray data = "abcdefgh";
  // With 8 bytes of data, offset 5 and size 3 end exactly at 8 and give "fgh", while offset 6 and
  // size 3 would end at 9 and give nothing, not "gh".
  const Case cases[] = {
      {0, 3, "abc"},       {5, 3, "fgh"},
      {8, 0, ""},          {6, 3, ""},  // runs past the end of a shorter media file
      {9, 0, ""},          {-1, 2, ""},
      {2, -1, ""},         {2147483647, 1, ""},  // offset + size overflows 32 bits
      {1, 2147483647, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Usek(c.offset, c.velikost).Bajty(data), c.bajty) << c.offset;
}

TEST(DataSoubor, PripojSouborAppendsFileAndTypesItByExtension) {
  struct Case {
    QString nazev;
    quint8 typPred, typPo;
    QString soubor;
  };
  // The extension is matched without regard to case. An unknown or missing one leaves the type as
  // it was before the call.
  const Case cases[] = {
      {"Chata.JPEG", TypNezadany, TypZimniFoto, "Chata.JPEG"},
      {"a.jpg", TypText, TypZimniFoto, "a.jpg"},
      {"cesta.txt", TypNezadany, TypText, "cesta.txt"},
      {"Popis.Rtf", TypNezadany, TypRtf, "Popis.Rtf"},
      {"popis.doc", TypNezadany, TypNezadany, "popis.doc"},
      {"popis.doc", TypLetniFoto, TypLetniFoto, "popis.doc"},  // a replaced item keeps its type
      {"bez_pripony", TypRtf, TypRtf, "bez_pripony"},
      // Bytes that frame the fields of the area file cannot enter the record.
      {"a\x01\x02"
       "b.txt",
       TypNezadany, TypText, "ab.txt"},
  };
  QTemporaryDir slozka;
  for (const auto& c : cases) {
    // The directory is shared by the cases, so the second popis.doc overwrites the first.
    const QString cesta = Vytvor(slozka, c.nazev, "obsah");
    QByteArray data = "12345";
    TData d = Usek(0, 0, c.typPred);
    QString chyba;
    ASSERT_TRUE(d.PripojSoubor(data, cesta, 77, chyba)) << chyba.toStdString();
    // The old block is 5 bytes long, so the new item starts at offset 5 and the bytes already
    // there do not move.
    EXPECT_EQ(data, "12345obsah");
    EXPECT_EQ(d.Offset, 5);
    EXPECT_EQ(d.Velikost, 5);
    EXPECT_EQ(d.Id, 77);
    EXPECT_EQ(d.Soubor, c.soubor);
    EXPECT_EQ(d.Typ, c.typPo) << c.nazev.toStdString();
  }
}

// The file must be read before anything is changed, so a failure leaves both the block and the
// item untouched.
TEST(DataSoubor, PripojSouborOfMissingFileChangesNothing) {
  QTemporaryDir slozka;
  QByteArray data = "xyz";
  TData d = Usek(1, 2, TypText);
  QString chyba;
  EXPECT_FALSE(d.PripojSoubor(data, slozka.filePath("chybi.jpg"), 5, chyba));
  EXPECT_FALSE(chyba.isEmpty());
  EXPECT_EQ(data, "xyz");
  EXPECT_EQ(d.Offset, 1);
  EXPECT_EQ(d.Velikost, 2);
  // -1 is the default id, which shows that the 5 passed in was not stored.
  EXPECT_EQ(d.Id, -1);
  EXPECT_EQ(d.Typ, TypText);
}

// The return value is the number of bytes cut. Offset 2 and size 3 in "aabbbc" remove "bbb", leave
// "aac" and return 3; a range that does not fit returns 0 and leaves the block whole.
TEST(DataSoubor, VyjmiZeSouboruLeavesNoGap) {
  struct Case {
    QByteArray data;
    qint32 offset, velikost;
    QByteArray zbytek;
    qint32 vyjmuto;
  };
  const Case cases[] = {
      {"aaa", 0, 3, "", 3},         // the only item
      {"aabbbc", 0, 2, "bbbc", 2},  // the first of three
      {"aabbbc", 2, 3, "aac", 3},
      {"aabbbc", 5, 1, "aabbb", 1},  // the last
      {"aabbbc", 6, 0, "aabbbc", 0},
      // Items that do not lie wholly inside cut nothing, so no other item loses bytes.
      {"aabbbc", 4, 5, "aabbbc", 0},
      {"aabbbc", 9, 2, "aabbbc", 0},
      {"aabbbc", -2, 3, "aabbbc", 0},
      {"aabbbc", 3, -2, "aabbbc", 0},
      {"aabbbc", 2147483647, 2147483647, "aabbbc", 0},
  };
  for (const auto& c : cases) {
    QByteArray data = c.data;
    EXPECT_EQ(Usek(c.offset, c.velikost).VyjmiZeSouboru(data), c.vyjmuto);
    EXPECT_EQ(data, c.zbytek) << c.offset << " " << c.velikost;
  }
}

TEST(DataSoubor, UlozDoSouboruWritesTheItemBytes) {
  struct Case {
    qint32 offset, velikost;
    QByteArray obsah;
  };
  // Offset 6 and size 5 would end at 11 of 8 bytes, so an empty file is written and the call still
  // succeeds.
  const Case cases[] = {{2, 3, "cde"}, {0, 0, ""}, {6, 5, ""}};
  QTemporaryDir slozka;
  const QByteArray data = "abcdefgh";
  for (const auto& c : cases) {
    // The target starts with longer contents, so a save that failed to truncate would leave a tail
    // of the old text.
    const QString cesta = Vytvor(slozka, "cil.dat", "stary obsah");
    QString chyba;
    EXPECT_TRUE(Usek(c.offset, c.velikost).UlozDoSouboru(cesta, &data, chyba));
    EXPECT_EQ(Obsah(cesta), c.obsah);
  }
}

TEST(DataSoubor, UlozDoSouboruWithoutBlobOrWritableFileFails) {
  QTemporaryDir slozka;
  const QByteArray data = "abc";
  QString chyba;
  // A missing block is refused before the target is created, as the next check shows.
  EXPECT_FALSE(Usek(0, 2).UlozDoSouboru(slozka.filePath("a.dat"), nullptr, chyba));
  EXPECT_FALSE(QFile::exists(slozka.filePath("a.dat")));
  EXPECT_FALSE(Usek(0, 2).UlozDoSouboru(slozka.filePath("chybi/a.dat"), &data, chyba));
  EXPECT_FALSE(chyba.isEmpty());
}

TEST(DataSoubor, ZobrazTextShowsTextItemsInTheirView) {
  struct Case {
    quint8 typ;
    QByteArray bajty;
    TZobrazenyText::TOkno okno;
    QString text;
  };
  // Text is read as Windows-1250, where byte E8 is č, unless a UTF-8 byte order mark comes first.
  // Photos and items without a type open no text view.
  const Case cases[] = {
      {TypText, "Chata \xe8. 5\r\nkonec", TZobrazenyText::Prosty,
       QString::fromUtf8("Chata č. 5\r\nkonec")},
      {TypText, "\xEF\xBB\xBF\xC4\x8D", TZobrazenyText::Prosty, QString::fromUtf8("č")},
      {TypRtf, "{\\rtf1 Ahoj\\par sv\\'ecte}", TZobrazenyText::Formatovany,
       QString::fromUtf8("Ahoj\nsvěte")},
      {TypNezadany, "text", TZobrazenyText::Zadne, ""},
      {TypZimniFoto, "text", TZobrazenyText::Zadne, ""},
      {TypLetniFoto, "text", TZobrazenyText::Zadne, ""},
  };
  for (const auto& c : cases) {
    // The padding on both sides would appear in the text if the offset or size were ignored.
    const QByteArray data = "xx" + c.bajty + "yy";
    const TZobrazenyText z = Usek(2, qint32(c.bajty.size()), c.typ).ZobrazText(&data);
    EXPECT_EQ(z.Okno, c.okno) << int(c.typ);
    EXPECT_EQ(z.Text, c.text);
  }
}

TEST(DataSoubor, ZobrazTextWithoutBlobOrOutsideItShowsNothing) {
  const QByteArray data = "abc";
  EXPECT_EQ(Usek(0, 3).ZobrazText(nullptr).Okno, TZobrazenyText::Zadne);
  // The range ends at 7 of 3 bytes. The view still follows the type, so a plain text view opens
  // with nothing in it.
  const TZobrazenyText mimo = Usek(2, 5).ZobrazText(&data);
  EXPECT_EQ(mimo.Okno, TZobrazenyText::Prosty);
  EXPECT_TRUE(mimo.Text.isEmpty());
}

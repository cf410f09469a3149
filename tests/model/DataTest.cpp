/*
 * Checks the record of a single data item: how it is written, read back, edited field by field,
 * listed and cloned. A record is a run of fields, each a tag byte, the value as text, and a
 * control byte that either announces another field or ends the record. Zapis writes that form, and
 * CtiZaznam takes it apart and hands each field to NastavPolozku, so the two sides must agree on
 * tags and encoding.
 */
#include "model/Data.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/Polozky.h"

namespace {

// A byte literal that may hold zero bytes.
template <size_t N>
QByteArray Bajty(const char (&s)[N]) {
  // N counts the closing zero of the literal, hence N - 1. Passing the length keeps zero bytes
  // inside, where a plain C string would stop at the first one.
  return QByteArray(s, N - 1);
}

TData Polozka(qint32 id, qint32 offset, qint32 velikost, quint8 typ, const QString& soubor,
              const QString& poznamka) {
  TData d;
  d.Id = id;
  d.Offset = offset;
  d.Velikost = velikost;
  d.Typ = typ;
  d.Soubor = soubor;
  d.Poznamka = poznamka;
  return d;
}

// Compares field by field, so a failure names the field that differs.
void OcekavejStejne(const TData& a, const TData& b) {
  EXPECT_EQ(a.Id, b.Id);
  EXPECT_EQ(a.Offset, b.Offset);
  EXPECT_EQ(a.Velikost, b.Velikost);
  EXPECT_EQ(a.Typ, b.Typ);
  EXPECT_EQ(a.Soubor, b.Soubor);
  EXPECT_EQ(a.Poznamka, b.Poznamka);
}

}  // namespace

TEST(Data, NewItemIsEmptyAndUnset) {
  const TData d;
  EXPECT_EQ(d.Offset, 0);
  EXPECT_EQ(d.Velikost, 0);
  EXPECT_EQ(d.Typ, TypNezadany);
  EXPECT_TRUE(d.Soubor.isEmpty());
  EXPECT_TRUE(d.Poznamka.isEmpty());
}

// Tag 5, the note, goes before tag 4, the file name, because the file name carries the control
// byte that ends the record.
TEST(Data, RecordWritesFieldsInOrderWithFileNameLast) {
  struct Case {
    TData data;
    quint8 ridici;
    QByteArray bajty;
  };
  // The literals are split after the hex escapes on purpose: an escape takes in all hex digits
  // that follow, so "\x01" joined with "120" would be read as one number.
  const Case cases[] = {
      {Polozka(7, 120, 35, 4, "a.jpg", "n"), KonecZaznamu,
       Bajty("\x00"
             "7\x02\x01"
             "120\x02\x02"
             "35\x02\x03"
             "4\x02\x05n\x02\x04"
             "a.jpg\x01")},
      // No note field at all when the note is empty; an empty file name is still written.
      {Polozka(1, 0, 0, 0, "", ""), KonecTypu,
       Bajty("\x00"
             "1\x02\x01"
             "0\x02\x02"
             "0\x02\x03"
             "0\x02\x04\x00")},
      {Polozka(-1, 5, 2, 2, QString::fromUtf8("č.txt"), ""), KonecTypu,
       Bajty("\x00-1\x02\x01"
             "5\x02\x02"
             "2\x02\x03"
             "2\x02\x04\xe8.txt\x00")},
  };
  for (const auto& c : cases) {
    QByteArray soubor;
    c.data.Zapis(soubor, c.ridici);
    EXPECT_EQ(soubor, c.bajty) << c.data.Soubor.toStdString();
  }
}

TEST(Data, RecordReadsBackToSameFieldsAndBytes) {
  // 2147483000 plus 647 is 2147483647, the largest value of a signed 32-bit number, so this range
  // must survive without overflow.
  const TData cases[] = {
      Polozka(7, 120, 35, TypZimniFoto, "Chata.jpg", QString::fromUtf8("Výhled z chaty")),
      Polozka(100003, 0, 0, TypNezadany, "", ""),
      Polozka(2, 2147483000, 647, TypRtf, "popis.rtf", ""),
      Polozka(3, 10, 20, 200, "x", "y"),  // an unknown type is kept as it is
  };
  for (const auto& c : cases) {
    QByteArray soubor;
    c.Zapis(soubor, KonecZaznamu);
    TData precteno;
    TCtecPolozek ctec(soubor);
    TChybaCteni chyba;
    // The return value is the control byte that closed the record, and the reader must then stand
    // at the end of the data.
    const int konec = CtiZaznam(
        ctec, [&](quint8 tag, const QString& h) { return precteno.NastavPolozku(tag, h); }, chyba);
    EXPECT_EQ(konec, KonecZaznamu);
    EXPECT_TRUE(ctec.Konec());
    OcekavejStejne(precteno, c);
    QByteArray znovu;
    // Writing the item again must give the same bytes, which also catches a field lost on both
    // sides of the comparison above.
    precteno.Zapis(znovu, KonecZaznamu);
    EXPECT_EQ(znovu, soubor);
  }
}

TEST(Data, NastavPolozkuTakesDecimalNumbersAndTextsAsTheyStand) {
  struct Case {
    quint8 tag;
    QString hodnota;
    bool prijato;
    TData ocekavano;
  };
  const TData vychozi = Polozka(1, 2, 3, 1, "s", "p");
  // Tags 0 to 3 are whole numbers and must parse completely: "1.5", "x" and an empty text are
  // refused, as is 99999999999, which exceeds 32 bits. Tags 4 and 5 are texts and keep their
  // blanks.
  const Case cases[] = {
      {0, "42", true, Polozka(42, 2, 3, 1, "s", "p")},
      {1, "-5", true, Polozka(1, -5, 3, 1, "s", "p")},
      {2, "900", true, Polozka(1, 2, 900, 1, "s", "p")},
      {3, "4", true, Polozka(1, 2, 3, 4, "s", "p")},
      {4, " a b ", true, Polozka(1, 2, 3, 1, " a b ", "p")},
      {5, "", true, Polozka(1, 2, 3, 1, "s", "")},
      {9, "7", true, vychozi},  // unknown tags are ignored
      {0, "x", false, vychozi},
      {1, "1.5", false, vychozi},
      {2, "99999999999", false, vychozi},
      {3, "", false, vychozi},
      {3, "256", false, vychozi},  // the type is one byte
      {3, "-1", false, vychozi},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, so a refused value must leave all six fields as they were.
    TData d = vychozi;
    EXPECT_EQ(d.NastavPolozku(c.tag, c.hodnota), c.prijato)
        << int(c.tag) << " " << c.hodnota.toStdString();
    OcekavejStejne(d, c.ocekavano);
  }
}

TEST(Data, TypeNamesAndListRow) {
  struct Case {
    quint8 typ;
    QString nazev;
  };
  // A type without a name, such as 9, gives an empty text and no error.
  const Case cases[] = {
      {0, ""},    {1, QString::fromUtf8("jpg letní")}, {2, "txt"},
      {3, "rtf"}, {4, QString::fromUtf8("jpg zimní")}, {9, ""},
  };
  for (const auto& c : cases) {
    TData d;
    d.Typ = c.typ;
    EXPECT_EQ(d.NazevTypu(), c.nazev);
  }
  // The row starts with the file name, then id, offset, size, type name and note.
  EXPECT_EQ(Polozka(12, 300, 45, 3, "popis.rtf", "cesta").VyplnPolozku(),
            (QStringList{"popis.rtf", "12", "300", "45", "rtf", "cesta"}));
}

TEST(Data, KlonCopiesEveryField) {
  const TData d = Polozka(5, 10, 20, TypText, "a.txt", "b");
  // Klon returns a new object that the caller must delete, which the unique_ptr does.
  const std::unique_ptr<TData> kopie(d.Klon());
  OcekavejStejne(*kopie, d);
}

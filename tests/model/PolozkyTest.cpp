/*
 * Pins the bytes of stored records and their reading back. A field is a tag byte, the value in a
 * one-byte encoding and an end byte: 2 before another field, 1 at the end of a record, 0 at the
 * end of the last one. A repeated field parts its values with 3. The writers append to a byte
 * array, and CtiZaznam walks it through a TCtecPolozek, handing each value to a callback. Some
 * tests write with one side and read with the other, so the two must change together.
 */
#include "model/Polozky.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/Texty.h"

namespace {

// Takes ints so that a row can mix numbers and character literals; in a list of char, 0xe8 would
// be a narrowing error where char is signed.
QByteArray B(std::initializer_list<int> bajty) {
  QByteArray a;
  for (int b : bajty) a.append(char(b));
  return a;
}

QByteArray Zapis(quint8 tag, const QString& hodnota, quint8 ridici) {
  QByteArray soubor;
  ZapisPolozku(tag, hodnota, ridici, soubor);
  return soubor;
}

using TPole = std::vector<std::pair<int, QString>>;

// Reads one record, collecting its fields.
int Precti(const QByteArray& data, TPole& pole, TChybaCteni& chyba) {
  TCtecPolozek ctec(data);
  // The comma makes true the callback's result, so every value is accepted; false would end the
  // reading with SpatnaHodnota.
  return CtiZaznam(
      ctec, [&](quint8 tag, const QString& h) { return pole.emplace_back(tag, h), true; }, chyba);
}

}  // namespace

TEST(ZapisPolozku, ControlBytesAndEmptyValues) {
  struct Case {
    quint8 tag;
    QString hodnota;
    quint8 ridici;
    QByteArray bajty;
  };
  // An end byte must reach the data even when the value is empty, or the reader would run on into
  // the next record. So tag 5 with no value still gives 5, 1 or 5, 0.
  const Case cases[] = {
      {5, "abc", DalsiPolozka, B({5, 'a', 'b', 'c', 2})},
      {5, "", DalsiPolozka, QByteArray()},  // an empty field inside a record is absent
      {5, "", KonecZaznamu, B({5, 1})},
      {5, "", KonecTypu, B({5, 0})},
      {0, "x", KonecTypu, B({0, 'x', 0})},
      {3, QString::fromUtf8("č\r\n"), DalsiPolozka, B({3, 0xe8, 13, 10, 2})},
  };
  for (const auto& c : cases) EXPECT_EQ(Zapis(c.tag, c.hodnota, c.ridici), c.bajty);
}

TEST(ZapisOpakovanyTag, ListForms) {
  struct Case {
    QStringList hodnoty;
    QByteArray bajty;
  };
  // The tag is written once, however many values follow: 1, 22 and 3 give 8 '1' 3 '2' '2' 3 '3' 2.
  // An empty list leaves not even the tag.
  const Case cases[] = {
      {{"7"}, B({8, '7', 2})},
      {{"1", "22", "3"}, B({8, '1', 3, '2', '2', 3, '3', 2})},
      {{}, QByteArray()},
  };
  for (const auto& c : cases) {
    QByteArray soubor;
    ZapisOpakovanyTag(8, c.hodnoty, soubor);
    EXPECT_EQ(soubor, c.bajty);
  }
}

// However a text came in, its framing bytes never reach the file: the record reads back whole,
// each value without them.
TEST(ZapisPolozku, LeavesTheFramingBytesOutOfEveryValue) {
  struct Case {
    QString hodnota;
    quint8 ridici;
    QByteArray bajty;
  };
  // The letters x, y and z are no hex digits, so each escape ends before them. Where a, b or 5
  // follows an escape, the literal is split in two, as the compiler would otherwise take that
  // character into the escape.
  const QString vlozeny = QString::fromLatin1("Les\x01x\x02y\x03z\r\nkonec");
  const Case cases[] = {
      {QString::fromLatin1("a\0b", 3), DalsiPolozka, B({5, 'a', 'b', 2})},
      {QString::fromLatin1("\x01"
                           "a"),
       KonecZaznamu, B({5, 'a', 1})},
      {QString::fromLatin1("a\x02"), KonecTypu, B({5, 'a', 0})},
      {QString::fromLatin1("a\x03"
                           "b"),
       DalsiPolozka, B({5, 'a', 'b', 2})},
      {vlozeny, DalsiPolozka, QByteArray("\x05Lesxyz\r\nkonec\x02")},
      // Nothing left is an empty value: absent inside a record, tag and end at its end.
      {QString::fromLatin1("\0\x01\x02\x03", 4), DalsiPolozka, QByteArray()},
      {QString::fromLatin1("\x02\x03"), KonecZaznamu, B({5, 1})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Zapis(5, c.hodnota, c.ridici), c.bajty) << c.hodnota.toStdString();
    // Inside a record, the record reads back whole, the value less its framing bytes.
    QByteArray zaznam;
    ZapisPolozku(5, c.hodnota, DalsiPolozka, zaznam);
    // This second field exposes a leak from the first: a 0 or 1 left in the value would end the
    // record early, and a 2 would make the next character a tag.
    ZapisPolozku(6, "x", KonecTypu, zaznam);
    TPole pole;
    TChybaCteni chyba;
    EXPECT_EQ(Precti(zaznam, pole, chyba), KonecTypu);
    TPole cekane{{6, "x"}};
    const QString ciste = BezRidicichZnaku(c.hodnota);
    // A value made only of framing bytes was never written, so the reader finds just tag 6.
    if (!ciste.isEmpty()) cekane.insert(cekane.begin(), {5, ciste});
    EXPECT_EQ(pole, cekane) << c.hodnota.toStdString();
  }
}

TEST(ZapisOpakovanyTag, LeavesTheFramingBytesOutOfEveryValue) {
  struct Case {
    QStringList hodnoty;
    QByteArray bajty;
  };
  // A value emptied by the cleaning keeps its place in the list: the zero byte and 7 give 8, 3,
  // '7', 2. A lone emptied value still gives 8, 2, unlike an empty list, which writes nothing.
  const Case cases[] = {
      {{QString::fromLatin1("1\x03"
                            "5"),
        "2"},
       B({8, '1', '5', 3, '2', 2})},
      {{QString::fromLatin1("\0", 1), QString::fromLatin1("7\x01")}, B({8, 3, '7', 2})},
      {{QString::fromLatin1("\x02")}, B({8, 2})},
  };
  for (const auto& c : cases) {
    QByteArray soubor;
    ZapisOpakovanyTag(8, c.hodnoty, soubor);
    EXPECT_EQ(soubor, c.bajty) << c.hodnoty.join(u',').toStdString();
  }
}

TEST(SeznamNaText, SemicolonAfterEveryElement) {
  EXPECT_EQ(SeznamNaText({"3", "5"}), "3;5;");
  EXPECT_EQ(SeznamNaText({}), "");
  // The last semicolon closes an element and opens no empty one, so two elements come back and not
  // three.
  EXPECT_EQ(TextNaSeznam("3;5;"), (QStringList{"3", "5"}));
  EXPECT_EQ(TextNaSeznam("12-340;"), (QStringList{"12-340"}));
  EXPECT_TRUE(TextNaSeznam("").isEmpty());
}

TEST(CtiZaznam, HandsEveryValueWithItsTag) {
  QByteArray data;
  ZapisPolozku(0, "12", DalsiPolozka, data);
  ZapisPolozku(1, "", DalsiPolozka, data);
  ZapisOpakovanyTag(8, {"1.5", "2", "3"}, data);
  ZapisPolozku(9, QString::fromUtf8("Kůň"), KonecZaznamu, data);
  ZapisPolozku(0, "13", KonecTypu, data);

  // One reader serves both calls and keeps its position: the first call stops behind the end byte
  // 1, and the second starts at the tag of 13.
  TCtecPolozek ctec(data);
  TChybaCteni chyba;
  TPole pole;
  auto sber = [&](quint8 tag, const QString& h) { return pole.emplace_back(tag, h), true; };
  EXPECT_EQ(CtiZaznam(ctec, sber, chyba), KonecZaznamu);
  EXPECT_EQ(pole,
            (TPole{{0, "12"}, {8, "1.5"}, {8, "2"}, {8, "3"}, {9, QString::fromUtf8("Kůň")}}));
  // The callback only adds, so the first record's fields must go before the second is read.
  pole.clear();
  EXPECT_EQ(CtiZaznam(ctec, sber, chyba), KonecTypu);
  EXPECT_EQ(pole, (TPole{{0, "13"}}));
  EXPECT_TRUE(ctec.Konec());
  EXPECT_FALSE(chyba);
}

TEST(CtiZaznam, ReportsTruncatedRecordsAndRefusedValues) {
  struct Case {
    QByteArray data;
    TChybaCteni::TDruh druh;
    qsizetype pozice;
  };
  // A cut is reported at the end of the data: 4, 'a', 2 promises another field and fails at 3. A
  // refused value is reported where it begins: tag 6 stands at index 3, so its value gives 4.
  const Case cases[] = {
      {QByteArray(), TChybaCteni::Zkraceno, 0},
      {B({4}), TChybaCteni::Zkraceno, 1},
      {B({4, 'a', 'b'}), TChybaCteni::Zkraceno, 3},
      {B({4, 'a', 2}), TChybaCteni::Zkraceno, 3},
      {B({4, 'a', 3, 'b'}), TChybaCteni::Zkraceno, 4},
      {B({4, 'a', 2, 6, 'x', 'y', 1}), TChybaCteni::SpatnaHodnota, 4},
  };
  for (const auto& c : cases) {
    TCtecPolozek ctec(c.data);
    TChybaCteni chyba;
    // Tag 6 stands for a number field whose value does not convert.
    auto nacti = [](quint8 tag, const QString&) { return tag != 6; };
    // No end byte is negative, so a failure cannot pass for KonecTypu or KonecZaznamu.
    EXPECT_EQ(CtiZaznam(ctec, nacti, chyba), -1);
    EXPECT_EQ(chyba.Druh, c.druh);
    EXPECT_EQ(chyba.Pozice, c.pozice);
  }
}

TEST(CtiZaznam, RecordWithoutListsHasNoTraceOfThem) {
  QByteArray data;
  ZapisOpakovanyTag(8, {}, data);
  // An empty list joins to an empty text, which inside a record is not written either.
  ZapisPolozku(2, SeznamNaText({}), DalsiPolozka, data);
  ZapisPolozku(0, "1", KonecZaznamu, data);
  EXPECT_EQ(data, B({0, '1', 1}));
  TPole pole;
  TChybaCteni chyba;
  EXPECT_EQ(Precti(data, pole, chyba), KonecZaznamu);
  EXPECT_EQ(pole.size(), 1u);
}

TEST(CtiDesetinne, CommaRuleAndNumberForms) {
  struct Case {
    const char* hodnota;
    bool ok;
    double x;
  };
  // A comma may stand for the decimal point, but not as the first character, and a second one
  // makes the text no number.
  const Case cases[] = {
      {"1234.5", true, 1234.5},
      {"1234,5", true, 1234.5},
      {",5", false, 0},
      {"-0.5", true, -0.5},
      {"14.4187354", true, 14.4187354},
      {"1,5,5", false, 0},
      {"", false, 0},
      {"x", false, 0},
  };
  for (const auto& c : cases) {
    double x = 0;
    EXPECT_EQ(CtiDesetinne(QString::fromLatin1(c.hodnota), x), c.ok) << c.hodnota;
    // What a refused text leaves in x is not part of the check.
    if (c.ok) {
      EXPECT_EQ(x, c.x) << c.hodnota;
    }
  }
  qint32 i = 0;
  EXPECT_TRUE(CtiCele("-12", i));
  EXPECT_EQ(i, -12);
  // A fraction is refused, not cut down to 1.
  EXPECT_FALSE(CtiCele("1.5", i));
  EXPECT_EQ(CeleNaText(-12), "-12");
  EXPECT_EQ(DesetinneNaText(1234.5), "1234.5");
}

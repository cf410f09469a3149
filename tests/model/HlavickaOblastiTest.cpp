/*
 * Checks an area header against hand-built bytes: writing it, reading it back, setting single
 * fields, default borders, and loading it from bytes or from a file. The helpers at the top build
 * one full and one new record, which serve both as the expected output of Zapis and as input for
 * the readers. The last test also depends on the program folder, a setting shared by the whole
 * process, which it points at a temporary folder for each case.
 */
#include "model/HlavickaOblasti.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/Slozky.h"

namespace {

// A field is a tag byte, the text of the value and a control byte, so P(1, "1", 2) gives 01 31 02.
// After control byte 2 another field follows; 0 closes the record.
QByteArray P(int tag, const QByteArray& hodnota, int ridici) {
  return char(tag) + hodnota + char(ridici);
}

// A header with every field set, and its record.
void Napln(THlavickaOblasti& h) {
  h.Id = 110;
  h.Zeme = 1;
  h.Jmeno = "Šumava";
  h.Text3 = "jih";
  h.Text4 = "2014";
  h.Text = "popis\r\noblasti";
  h.PocetMist = 12;
  h.PocetCest = 30;
  h.PocetLetnichFotek = 4;
  h.PocetZimnichFotek = 5;
  h.PocetTextu = 6;
  h.PocetEntit = 7;
  h.Zapad = 13.25;
  h.Sever = 49.5;
  h.Vychod = 14.125;
  h.Jih = 48.5625;
  h.Text14 = "x";
  // ASSERT_TRUE needs a function returning void, and a failure leaves this helper but not the test
  // that called it.
  ASSERT_TRUE(h.Spoje.ZTextu("111V1;109Z0;"));
}

// The tags do not simply rise: 16 comes after 8 and 15 after 9, so a writer that sorted them would
// fail here. Byte 8A is Š in code page 1250.
const QByteArray ZaznamPlne =
    P(0, "110", 2) + P(1, "1", 2) + P(2, "\x8Aumava", 2) + P(3, "jih", 2) + P(4, "2014", 2) +
    P(5, "popis\r\noblasti", 2) + P(6, "12", 2) + P(7, "30", 2) + P(8, "4", 2) + P(16, "5", 2) +
    P(9, "6", 2) + P(15, "7", 2) + P(10, "13.25", 2) + P(11, "49.5", 2) + P(12, "14.125", 2) +
    P(13, "48.5625", 2) + P(14, "x", 2) + P(17, "111V1;109Z0;", 0);

// A new header: empty texts left out, the empty links still close the record.
const QByteArray ZaznamPrazdny = P(0, "-1", 2) + P(1, "0", 2) + P(6, "0", 2) + P(7, "0", 2) +
                                 P(8, "0", 2) + P(16, "0", 2) + P(9, "0", 2) + P(15, "0", 2) +
                                 P(10, "0", 2) + P(11, "0", 2) + P(12, "0", 2) + P(13, "0", 2) +
                                 P(17, "", 0);

}  // namespace

TEST(THlavickaOblasti, RecordHasTheFieldsInFileOrder) {
  THlavickaOblasti plna, prazdna;
  Napln(plna);
  struct Case {
    // A reference, so both headers must outlive the table.
    const THlavickaOblasti& hlavicka;
    QByteArray bajty;
  };
  const Case cases[] = {{plna, ZaznamPlne}, {prazdna, ZaznamPrazdny}};
  for (const auto& c : cases) {
    QByteArray soubor;
    c.hlavicka.Zapis(soubor);
    EXPECT_EQ(soubor, c.bajty);
  }
}

TEST(THlavickaOblasti, RecordRoundTripsByteForByte) {
  for (const QByteArray& zaznam : {ZaznamPlne, ZaznamPrazdny}) {
    THlavickaOblasti h;
    TCtecPolozek ctec(zaznam);
    TChybaCteni chyba;
    // Both records close with byte 0, which is reported as KonecTypu.
    EXPECT_EQ(h.Nacti(ctec, chyba), KonecTypu);
    QByteArray znovu;
    h.Zapis(znovu);
    EXPECT_EQ(znovu, zaznam);
  }
  // Looks at single fields as well, because two fields swapped alike in reading and writing would
  // still give identical bytes.
  THlavickaOblasti h;
  TCtecPolozek ctec(ZaznamPlne);
  TChybaCteni chyba;
  h.Nacti(ctec, chyba);
  EXPECT_EQ(h.Jmeno, "Šumava");
  // With 4 summer and 5 winter photos the answer is 5, not their sum.
  EXPECT_EQ(h.PocetFotek(), 5);
  EXPECT_EQ(h.Spoje.Pocet(), 2);
  EXPECT_EQ(h.Jih, 48.5625);
}

TEST(THlavickaOblasti, FieldReaderConvertsNumbersAndRefusesBadOnes) {
  struct Case {
    int tag;
    QString hodnota;
    bool ok;
  };
  // Whole numbers refuse an empty value and "1.0", decimals take a comma but need a digit before
  // it and must fit a double, links need the closing semicolon, and the unknown tag 18 is
  // accepted.
  const Case cases[] = {
      {0, "115", true},     {0, "11x", false},    {1, "", false},       {6, "1.0", false},
      {7, "-3", true},      {8, "", false},       {9, "4", true},       {15, "x", false},
      {16, "2", true},      {10, "12,5", true},   {11, ",5", false},    {12, "1e400", false},
      {13, "48.5", true},   {17, "111V1", false}, {17, "111V1;", true}, {2, "", true},
      {18, "cokoli", true},
  };
  for (const auto& c : cases) {
    THlavickaOblasti h;
    EXPECT_EQ(h.NastavPolozku(c.tag, c.hodnota), c.ok) << c.tag << " " << c.hodnota.toStdString();
  }
  THlavickaOblasti h;
  ASSERT_TRUE(h.NastavPolozku(10, "12,5"));
  EXPECT_EQ(h.Zapad, 12.5);
}

TEST(THlavickaOblasti, DefaultBoxOfTheCountry) {
  struct Case {
    qint32 zeme;
    double zapad, sever, vychod, jih;
  };
  // Country 3 has no default box and keeps the one it had.
  const Case cases[] = {
      {1, 12.2, 51.053763442, 18.8, 48.56223118},
      {2, 16.834444, 49.615, 22.572222, 47.731944},
      {3, -1, -2, -3, -4},
  };
  for (const auto& c : cases) {
    THlavickaOblasti h;
    h.Zeme = c.zeme;
    // Four different impossible values, so a side left unset or swapped with another shows.
    h.Zapad = -1;
    h.Sever = -2;
    h.Vychod = -3;
    h.Jih = -4;
    h.VychoziHranice();
    EXPECT_EQ(h.Zapad, c.zapad);
    EXPECT_EQ(h.Sever, c.sever);
    EXPECT_EQ(h.Vychod, c.vychod);
    EXPECT_EQ(h.Jih, c.jih);
  }
}

TEST(THlavickaOblasti, HeaderOfAreaFileBytes) {
  struct Case {
    QByteArray soubor;
    bool ok;
    TChybaCteni::TDruh chyba;
    qint32 id;
  };
  // What follows the header block, here a block of map objects, is not read.
  const QByteArray objekty = char(4) + P(0, "x", 0);
  // The first byte must be 0. A wrong or absent one gives false with no fault recorded, while a
  // broken record gives false with its kind. Fields read before the fault stay set, hence Id 120.
  const Case cases[] = {
      {char(0) + ZaznamPlne + objekty, true, TChybaCteni::Zadna, 110},
      {char(0) + ZaznamPlne, true, TChybaCteni::Zadna, 110},
      {char(1) + ZaznamPlne, false, TChybaCteni::Zadna, -1},
      {QByteArray(), false, TChybaCteni::Zadna, -1},
      {char(0) + P(0, "120", 2) + P(1, "1", 2), false, TChybaCteni::Zkraceno, 120},
      {char(0) + P(0, "120", 2) + P(6, "x", 0), false, TChybaCteni::SpatnaHodnota, 120},
  };
  for (const auto& c : cases) {
    THlavickaOblasti h;
    TChybaCteni chyba;
    EXPECT_EQ(h.CtiHlavicku(c.soubor, chyba), c.ok);
    EXPECT_EQ(chyba.Druh, c.chyba);
    EXPECT_EQ(h.Id, c.id);
  }
}

TEST(THlavickaOblasti, NactiHlavickuReadsOnlyTheHeaderOfTheAreaFile) {
  const QByteArray objekt = QByteArray(1, 4) + P(0, "1", 2) + P(5, "", 0);
  const QByteArray dlouhy(10000, 'x');  // a description beyond the first read
  struct Case {
    const char* nazev;
    const char* soubor;  // the base name asked for
    QByteArray obsah;    // written as 110.obl; null for no file
    bool precteno;
    qint32 id;
    const char* zprava;
  };
  // Positions count from the start of the file. Byte 0 opens the block, field 0 with "110" fills 1
  // to 5, the next tag is at 6 and its value at 7, where "x" is reported. With a one-digit value
  // and its control byte the data ends at 9, the position given for the cut header.
  const Case cases[] = {
      {"header and map objects", "110", char(0) + ZaznamPlne + objekt, true, 110, ""},
      {"a header longer than one read", "110",
       char(0) + P(0, "110", 2) + P(5, dlouhy, 2) + P(17, "", 0), true, 110, ""},
      {"no such file", "111", char(0) + ZaznamPlne, false, -1, "111.obl"},
      {"not opening with the header", "110", QByteArray(1, 1) + ZaznamPlne, false, -1, "pozice 0"},
      {"empty file", "110", "", false, -1, "pozice 0"},
      {"a country that is no number", "110", char(0) + P(0, "110", 2) + P(1, "x", 0), false, 110,
       "„x“ položky 1 na pozici 7"},
      {"a header cut short", "110", char(0) + P(0, "110", 2) + P(1, "1", 2), false, 110,
       "pozici 9"},
      {"a name that is no area name", "../110", char(0) + ZaznamPlne, false, -1, "../110"},
  };
  for (const auto& c : cases) {
    QTemporaryDir slozka;
    // Must come before SlozkaOblasti is asked for, as the area folder has to lie in this temporary
    // folder.
    NastavSlozkuProgramu(slozka.path());
    QDir().mkdir(SlozkaOblasti());
    QFile soubor(SlozkaOblasti() + "110.obl");
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(c.obsah);
    // Closing flushes the bytes to disk before the header is read through another handle.
    soubor.close();
    THlavickaOblasti h;
    QString chyba;
    EXPECT_EQ(h.NactiHlavicku(QString::fromUtf8(c.soubor), &chyba), c.precteno) << c.nazev;
    // Soubor is set on success alone, unlike Id, which a failed read may already have filled.
    EXPECT_EQ(h.Soubor, c.precteno ? QString::fromUtf8(c.soubor) : QString()) << c.nazev;
    EXPECT_EQ(h.Id, c.id) << c.nazev;
    EXPECT_TRUE(chyba.contains(QString::fromUtf8(c.zprava))) << c.nazev << chyba.toStdString();
    NastavSlozkuProgramu(QString());
  }
}

/*
 * Tests the reading of a route file into a list of headers with id, name and length. The files are
 * written from hand-made records; a broken record ends the read, but its header stays in the list
 * with the fields read so far.
 */
#include "model/trasa/HlavickyTras.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/route/Bajty.h"

namespace {

struct TOcekavana {
  qint32 id;
  const char* jmeno;
  double delka;
};

QByteArray Zaznam(const char* id, const char* jmeno, const char* delka) {
  return Bajty({0,   id, 2, 1,   jmeno, 2, 2,    delka, 2,   3, "poznámka", 2, 4,
                "2", 2,  5, "1", 2,     6, "12", 3,     "7", 3, "40",       1});
}

QString Soubor(const QTemporaryDir& slozka, const QByteArray& bajty) {
  const QString cesta = slozka.filePath("110.lzk");
  // Destroyed on return, which closes the file and so flushes the bytes before the reader opens
  // it.
  QFile f(cesta);
  f.open(QIODevice::WriteOnly);
  f.write(bajty);
  return cesta;
}

}  // namespace

TEST(THlavickyTras, ReaderListsIdNameAndLengthOfEveryRecord) {
  struct Case {
    const char* nazev;
    QByteArray bajty;
    bool precteno;
    TChybaCteni::TDruh druh;
    qsizetype pozice;
    std::vector<TOcekavana> hlavicky;
  };
  // A stored length may have a decimal comma: 12,5 reads as 12.5.
  const QByteArray tri = ZaznamOkruhu() + Zaznam("5", "Šumava", "12,5") + Zaznam("-1", "", "0");
  // The length starts 12 bytes into the second record: field number, id, end byte and field number
  // take 4, Šumava 6 at one byte a letter, its end byte and the next field number 2. Cut to 9
  // bytes, the record stops inside the name, which stays empty.
  const Case cases[] = {
      {"three records in file order",
       tri,
       true,
       TChybaCteni::Zadna,
       0,
       {{12, "Okruh", 3.25}, {5, "Šumava", 12.5}, {-1, "", 0}}},
      {"empty file", {}, true, TChybaCteni::Zadna, 0, {}},
      {"length that does not convert keeps the fields before it",
       ZaznamOkruhu() + Zaznam("5", "Šumava", "12x"),
       false,
       TChybaCteni::SpatnaHodnota,
       ZaznamOkruhu().size() + 12,
       {{12, "Okruh", 3.25}, {5, "Šumava", 0}}},
      {"file ending inside a record keeps its fields so far",
       ZaznamOkruhu() + Zaznam("5", "Šumava", "1").left(9),
       false,
       TChybaCteni::Zkraceno,
       ZaznamOkruhu().size() + 9,
       {{12, "Okruh", 3.25}, {5, "", 0}}},
  };
  QTemporaryDir slozka;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    THlavickyTras hlavicky;
    TChybaCteni chyba;
    EXPECT_EQ(hlavicky.NactiZeSouboru(Soubor(slozka, c.bajty), chyba), c.precteno);
    EXPECT_EQ(chyba.Druh, c.druh);
    EXPECT_EQ(chyba.Pozice, c.pozice);
    ASSERT_EQ(hlavicky.Pocet(), qint32(c.hlavicky.size()));
    for (qint32 i = 0; i < hlavicky.Pocet(); ++i) {
      const THlavickaTrasy* h = hlavicky.Dej(i);
      EXPECT_EQ(h->Id, c.hlavicky[i].id);
      EXPECT_EQ(h->Jmeno, QString::fromUtf8(c.hlavicky[i].jmeno));
      EXPECT_EQ(h->Delka, c.hlavicky[i].delka);
      // The note is in the record but is not taken over.
      EXPECT_TRUE(h->Text.isEmpty());
    }
  }
}

TEST(THlavickyTras, MissingFileLeavesTheListAsItWas) {
  QTemporaryDir slozka;
  THlavickyTras hlavicky;
  hlavicky.Pridej(new THlavickaTrasy);
  TChybaCteni chyba;
  EXPECT_FALSE(hlavicky.NactiZeSouboru(slozka.filePath("chybi.lzk"), chyba));
  // No error is set, so the caller can tell a file that is not there from a damaged one.
  EXPECT_FALSE(chyba);
  EXPECT_EQ(hlavicky.Pocet(), 1);
}

TEST(THlavickyTras, DejOutsideTheListGivesNull) {
  THlavickyTras hlavicky;
  hlavicky.Pridej(new THlavickaTrasy);
  EXPECT_NE(hlavicky.Dej(0), nullptr);
  EXPECT_EQ(hlavicky.Dej(1), nullptr);
  EXPECT_EQ(hlavicky.Dej(-1), nullptr);
}

/*
 * Tests how TOblast keeps its stored routes in a file: NactiTrasy reads them into Trasy and
 * UlozTrasy writes them back. What the read found decides what the save may do: after a whole read
 * it overwrites the file, after a partial one it first puts the damaged file aside under a free
 * name, and over a file not read at all it refuses to write. Further tests cover the backup, the
 * progress bar and the read that deleting a place sets off.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <optional>

#include "model/ScenarZprav.h"
#include "model/Zprava.h"
#include "model/ZpravySouboru.h"
#include "tests/model/OblastPomucky.h"
#include "tests/model/TrasyPomucky.h"
#include "tests/model/Zaznamy.h"

namespace {

// o.Trasy is used unchecked, so the caller must create the list first; the list takes over the
// routes.
void PridejTriTrasy(TOblast& o) {
  o.Trasy->Pridej(
      NovaTrasa(o, 1, "Okruh", {12, 7, 40, 9, 41}, "Za mlhy\r\npozor na rozcestí", 1, 2));
  o.Trasy->Pridej(NovaTrasa(o, 5, "Krátká", {40, 8, 50}));
  o.Trasy->Pridej(NovaTrasa(o, 9, "Jen místo", {41}, "x", 3, 3));
}

// Holds ids and texts instead of pointers, so routes that belong to two different TOblast objects
// can be compared.
struct TPopisTrasy {
  qint32 Id, Narocnost, TypTrasy;
  QString Jmeno, Text;
  std::vector<qint32> Cesta;
  bool operator==(const TPopisTrasy&) const = default;
};

// The list is not const, since Prvni and Dalsi move a position that it keeps.
std::vector<TPopisTrasy> Popis(TUkazateleNaTrasy& trasy) {
  std::vector<TPopisTrasy> popis;
  for (TTrasa* t = trasy.Prvni(); t; t = trasy.Dalsi())
    popis.push_back({t->Id, t->Narocnost, t->TypTrasy, t->Jmeno, t->Text, Cesta(*t)});
  return popis;
}

// A route record of the file, by hand.
QByteArray Zaznam(const char* id, const char* cesta) {
  return Pole(0, id) + Pole(1, "T") + Pole(2, "1") + Pole(3, "") + Pole(4, "0") + Pole(5, "0") +
         Pole(6, cesta, KonecZaznamu);
}

}  // namespace

TEST(TOblastTrasy, StoredRoutesReadBackTheSameOverRepeatedSaves) {
  struct Case {
    const char* nazev;
    void (*napln)(TOblast&);
    qsizetype tras;
  };
  const Case cases[] = {
      {"no stored routes: a file of 0 bytes", [](TOblast&) {}, 0},
      {"three routes, a note with a line break", PridejTriTrasy, 3},
  };
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    TOblast puvodni;
    NaplnMalouOblast(puvodni);
    // The list is set by hand in place of a read, as PridejTriTrasy needs one to add to.
    puvodni.Trasy = std::make_unique<TUkazateleNaTrasy>();
    c.napln(puvodni);
    ASSERT_TRUE(puvodni.UlozTrasy(nullptr, 100)) << c.nazev;
    const QByteArray prvni = CtiSoubor(CestaTras());
    EXPECT_EQ(prvni.isEmpty(), c.tras == 0) << c.nazev;
    const auto ocekavane = Popis(*puvodni.Trasy);
    // Each round reads what the round before wrote and must write the same bytes, so a small
    // change made by each save would show up.
    for (int kolo = 0; kolo < 3; ++kolo) {
      TOblast o;
      NaplnMalouOblast(o);
      const TNacteniOblasti cteni = o.NactiTrasy(QString(), nullptr, nullptr, 100);
      ASSERT_TRUE(cteni.Precteno) << c.nazev << cteni.Zprava.toStdString();
      EXPECT_EQ(cteni.Trasa, nullptr) << c.nazev;
      ASSERT_NE(o.Trasy, nullptr) << c.nazev;
      EXPECT_EQ(Popis(*o.Trasy), ocekavane) << c.nazev << " round " << kolo;
      ASSERT_TRUE(o.UlozTrasy(nullptr, 100)) << c.nazev;
      EXPECT_EQ(CtiSoubor(CestaTras()), prvni) << c.nazev << " round " << kolo;
    }
  }
}

TEST(TOblastTrasy, StoredRoutesReadInPartKeepTheDamagedFileBeforeTheyAreWritten) {
  // The literals are split so that the 7 is not taken into the hex escape before it.
  const QByteArray cely = Zaznam("1",
                                 "12\x03"
                                 "7\x03"
                                 "40");
  struct Case {
    const char* nazev;
    std::optional<QByteArray> soubor;  // none: no file
    bool precteno;
    qint32 tras;
    bool uschovano;  // the damaged file kept beside it
  };
  // Each damaged row starts with the whole record cely, so one route survives. The chopped(3) cuts
  // off 40 and the end byte, which leaves the second record ending right after its field number 6.
  const Case cases[] = {
      {"missing file: an empty list that may be written", std::nullopt, true, 0, false},
      {"empty file", QByteArray(), true, 0, false},
      {"ends inside the second record", cely + Zaznam("2", "40").chopped(3), false, 1, true},
      {"an id that does not convert", cely + Zaznam("x", "40"), false, 1, true},
      {"a way id that does not convert",
       cely + Zaznam("2",
                     "40\x03"
                     "a"),
       false, 1, true},
      {"a difficulty that does not convert", cely + Pole(0, "2") + Pole(4, "snadná", KonecZaznamu),
       false, 1, true},
  };
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    if (c.soubor) ZapisSoubor(CestaTras(), *c.soubor);
    TOblast o;
    NaplnMalouOblast(o);
    const TNacteniOblasti cteni = o.NactiTrasy(QString(), nullptr, nullptr, 100);
    EXPECT_EQ(cteni.Precteno, c.precteno) << c.nazev;
    EXPECT_EQ(cteni.Zprava.isEmpty(), c.precteno) << c.nazev;
    ASSERT_NE(o.Trasy, nullptr) << c.nazev;
    // The routes before the broken record stay; the broken one is dropped.
    EXPECT_EQ(o.Trasy->Pocet(), c.tras) << c.nazev;

    QString chyba, upozorneni;
    // The save goes through although only part was read, because the damaged file is first kept as
    // copy 1; without that, the records that could not be read would be lost.
    ASSERT_TRUE(o.UlozTrasy(nullptr, 100, &chyba, &upozorneni)) << c.nazev << chyba.toStdString();
    const QString kopie = KopiePoskozenychTras(CestaTras(), 1);
    EXPECT_EQ(QFile::exists(kopie), c.uschovano) << c.nazev;
    if (!c.uschovano) {
      EXPECT_TRUE(upozorneni.isEmpty()) << c.nazev;
      continue;
    }
    EXPECT_EQ(CtiSoubor(kopie), *c.soubor) << c.nazev;
    EXPECT_EQ(upozorneni, ZpravaTrasyUschovany(CestaTras(), kopie)) << c.nazev;
    // What did read is written whole, and reads back whole.
    TOblast znovu;
    NaplnMalouOblast(znovu);
    EXPECT_TRUE(znovu.NactiTrasy(QString(), nullptr, nullptr, 100).Precteno) << c.nazev;
    EXPECT_EQ(znovu.Trasy->Pocet(), c.tras) << c.nazev;
    // Said once: the next save keeps nothing more.
    upozorneni.clear();
    EXPECT_TRUE(o.UlozTrasy(nullptr, 100, nullptr, &upozorneni)) << c.nazev;
    EXPECT_TRUE(upozorneni.isEmpty()) << c.nazev;
    EXPECT_FALSE(QFile::exists(KopiePoskozenychTras(CestaTras(), 2))) << c.nazev;
  }
}

TEST(TOblastTrasy, DamagedStoredRoutesAreKeptUnderANameThatOverwritesNothing) {
  // The first record reads and the second fails on its id, so the read is partial and the next
  // save needs a free name for the copy.
  const QByteArray poskozeny = Zaznam("1", "12") + Zaznam("x", "40");
  struct Case {
    const char* nazev;
    int obsazeno;  // the copies there already, from the first name on
    int kopie;     // the name taken; 0: none free, the save refused
  } const cases[] = {
      {"the first name", 0, 1},
      {"the first name taken", 1, 2},
      {"two taken", 2, 3},
      {"every name taken", 99, 0},
  };
  for (const Case& c : cases) {
    TSlozkaTestu slozka;
    ZapisSoubor(CestaTras(), poskozeny);
    // Names are numbered from 1 and the first free one is taken: with 1 and 2 there already, the
    // copy becomes 3. With 1 to 99 taken there is none left.
    for (int k = 1; k <= c.obsazeno; ++k)
      ZapisSoubor(KopiePoskozenychTras(CestaTras(), k), "jina kopie");
    TOblast o;
    NaplnMalouOblast(o);
    ASSERT_FALSE(o.NactiTrasy(QString(), nullptr, nullptr, 100).Precteno) << c.nazev;
    QString chyba, upozorneni;
    EXPECT_EQ(o.UlozTrasy(nullptr, 100, &chyba, &upozorneni), c.kopie > 0) << c.nazev;
    for (int k = 1; k <= c.obsazeno; ++k)
      EXPECT_EQ(CtiSoubor(KopiePoskozenychTras(CestaTras(), k)), "jina kopie") << c.nazev;
    // With no name free the save is refused and the damaged file stays as it was, since writing
    // over it would lose the records that did not read.
    if (c.kopie == 0) {
      EXPECT_EQ(chyba, ZpravaTrasyNeuplne(CestaTras())) << c.nazev;
      EXPECT_EQ(CtiSoubor(CestaTras()), poskozeny) << c.nazev;
      continue;
    }
    const QString kopie = KopiePoskozenychTras(CestaTras(), c.kopie);
    EXPECT_EQ(CtiSoubor(kopie), poskozeny) << c.nazev;
    EXPECT_TRUE(upozorneni.contains(QFileInfo(kopie).fileName())) << c.nazev;
  }
}

TEST(TOblastTrasy, StoredRoutesNeverReadAreNotWritten) {
  TSlozkaTestu slozka;
  ZapisSoubor(CestaTras(), Zaznam("1", "12"));
  TOblast o;
  NaplnMalouOblast(o);
  QString chyba;
  // NactiTrasy was not called, so the area knows nothing of the route in the file, and a save
  // would wipe it out.
  EXPECT_FALSE(o.UlozTrasy(nullptr, 100, &chyba));
  EXPECT_EQ(chyba, ZpravaTrasyNenacteny(CestaTras()));
  EXPECT_EQ(CtiSoubor(CestaTras()), Zaznam("1", "12"));
}

TEST(TOblastTrasy, ReadingAgainReplacesTheStoredRoutes) {
  TSlozkaTestu slozka;
  ZapisSoubor(CestaTras(), Zaznam("1", "12") + Zaznam("2", "40"));
  TOblast o;
  NaplnMalouOblast(o);
  ASSERT_TRUE(o.NactiTrasy(QString(), nullptr, nullptr, 100).Precteno);
  // Appending instead of replacing would give 4 routes here.
  ASSERT_TRUE(o.NactiTrasy(QString(), nullptr, nullptr, 100).Precteno);
  EXPECT_EQ(o.Trasy->Pocet(), 2);
}

TEST(TOblastTrasy, SaveBacksUpTheStoredRoutesWhenAsked) {
  for (const bool zalohovat : {true, false}) {
    TSlozkaTestu slozka;
    TOblast o;
    NaplnMalouOblast(o);
    o.ZalohovatTrasy = zalohovat;
    o.Trasy = std::make_unique<TUkazateleNaTrasy>();
    PridejTriTrasy(o);
    ASSERT_TRUE(o.UlozTrasy(nullptr, 100));
    const QString zaloha = SlozkaOblasti() + "Zaloha/110.lzk";
    EXPECT_EQ(QFile::exists(zaloha), zalohovat);
    if (zalohovat) {
      // The folder held no routes before the save, so the backup is a copy of the file just
      // written, not of an older one.
      EXPECT_EQ(CtiSoubor(zaloha), CtiSoubor(CestaTras()));
    }
  }
}

TEST(TOblastTrasy, ProgressMovesThroughTheShareWhateverTheFileSize) {
  struct Case {
    const char* nazev;
    void (*napln)(TOblast&);
    QList<int> zapis;
    int poCteni;  // where reading leaves the bar
  };
  // The bar starts at 10 and has a share of 100, split among the routes in whole numbers: 10 + 33
  // = 43, 10 + 66 = 76, 10 + 100 = 110.
  const Case cases[] = {
      {"three routes", PridejTriTrasy, {43, 76, 110}, 110},
      {"no routes: an empty file moves nothing", [](TOblast&) {}, {}, 10},
  };
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    TOblast o;
    NaplnMalouOblast(o);
    o.Trasy = std::make_unique<TUkazateleNaTrasy>();
    c.napln(o);
    TZaznamPrubehu zapis(10);
    ASSERT_TRUE(o.UlozTrasy(&zapis, 100)) << c.nazev;
    EXPECT_EQ(zapis.Hodnoty, c.zapis) << c.nazev;
    TZaznamPrubehu cteni(10);
    ASSERT_TRUE(o.NactiTrasy(QString(), nullptr, &cteni, 100).Precteno) << c.nazev;
    EXPECT_EQ(cteni.Pozice(), c.poCteni) << c.nazev;
  }
}

TEST(TOblastTrasy, DeletingAPlaceReadsTheStoredRoutesFirstToAskAboutThem) {
  TSlozkaTestu slozka;
  ZapisSoubor(CestaTras(), Pole(0, "1") + Pole(1, "R1") +
                               Pole(6,
                                    "12\x03"
                                    "7\x03"
                                    "40",
                                    1));
  TOblast o;
  NaplnMalouOblast(o);
  // Answers the one question with Ne, which makes SmazUzel return false.
  TScenarZprav scenar(FZprava, {TFZprava::Ne});
  // Place 40 lies on the stored route, but the routes have not been read yet, so SmazUzel has to
  // read them itself before it can ask. In the question the # gives way to a new line with a
  // bullet and the name R1.
  EXPECT_FALSE(o.SmazUzel(o.Uzly.Najdi(40), nullptr, nullptr, "v trase", "v trasach #", "?"));
  ASSERT_EQ(scenar.Dotazy().size(), 1);
  EXPECT_EQ(scenar.Dotazy().first().Text, QString::fromUtf8("v trasach \n • R1"));
  ASSERT_NE(o.Trasy, nullptr);
  EXPECT_EQ(o.Trasy->Pocet(), 1);
}

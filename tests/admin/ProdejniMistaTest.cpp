/*
 * Writes small semicolon-separated files in Windows-1250, imports them into an area and checks
 * which stamp places are made, changed or refused. Radek and Znamka build the record lines and
 * Hlavicka the lines before them; the fixture stores the bytes in a test folder and runs the
 * import on them. A place is recognised by its stamp number, which is kept in Vyska, so a second
 * import updates places and does not add them again. Records count only inside the area's bounds,
 * which is why Box has to run before an import.
 */
#include "admin/ProdejniMista.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

#include "model/CteniGps.h"
#include "model/Prvky.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "platform/Cp1250.h"
#include "tests/model/OblastPomucky.h"

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

const QByteArray Hlavicka = "Seznam prodejnich mist\nverze 3\n\ncislo;nazev;...\n";

// A record line of the columns to 30, or to the last one given: those set, the others empty.
QByteArray Radek(const QList<std::pair<int, QString>>& pole, const char* konec = "\n") {
  // Columns are numbered from 0, so 31 of them reach column 30, the longitude.
  QStringList sloupce(31);
  for (const auto& p : pole)
    if (p.first >= sloupce.size()) sloupce.resize(p.first + 1);
  for (const auto& [sloupec, hodnota] : pole) sloupce[sloupec] = hodnota;
  // Values are joined without quotes; a caller whose value holds a semicolon has to add them to
  // the finished line.
  return DoCp1250(sloupce.join(u';')) + konec;
}

// Column 0 is the stamp number, 1 the name, 29 the latitude and 30 the longitude. The defaults use
// a decimal comma, while many cases pass a point: the import takes both.
QByteArray Znamka(int cislo, const QString& jmeno, const char* sirka = "50,5",
                  const char* delka = "15,5", const char* konec = "\n") {
  return Radek({{0, QString::number(cislo)},
                {1, jmeno},
                {29, QString::fromLatin1(sirka)},
                {30, QString::fromLatin1(delka)}},
               konec);
}

void Box(TOblast& o) {
  o.Zapad = 15;
  o.Vychod = 16;
  o.Jih = 50;
  o.Sever = 51;
}

// Keeps the order of the list, so a comparison tests the sorting as well as the names.
QStringList Jmena(TOblast& o) {
  QStringList jmena;
  for (TUzel* u : Prvky(o.Uzly)) jmena << u->Jmeno;
  return jmena;
}

// The area lives through the whole test while the file is overwritten by each Importuj, so calling
// it twice acts as a repeated import.
class ProdejniMista : public ::testing::Test {
 protected:
  TVysledekProdejnichMist Importuj(const QByteArray& obsah) {
    ZapisSoubor(soubor_, obsah);
    return ImportujProdejniMista(oblast_, soubor_);
  }

  // Must stay ahead of soubor_: members are initialised in the order of their declaration, and the
  // path is to be built when the folder object already exists.
  TSlozkaTestu slozka_;
  QString soubor_ = SlozkaOblasti() + "znamky.csv";
  TOblast oblast_;

  void SetUp() override { Box(oblast_); }
};

}  // namespace

TEST_F(ProdejniMista, RecordLinesAfterTheHeaderMakeStampPlacesWithOrWithoutTheLastLineFeed) {
  struct Case {
    const char* popis;
    QByteArray obsah;
    qsizetype mist;
  };
  const Case cases[] = {
      {"one line with its line feed", Hlavicka + Znamka(7, "Bouda"), 1},
      {"the last line without one", Hlavicka + Znamka(7, "Bouda", "50.5", "15.5", ""), 1},
      {"CR LF",
       QByteArray(Hlavicka + Znamka(7, "Bouda") + Znamka(8, "Chata")).replace("\n", "\r\n"), 2},
      {"Ctrl-Z ends the file", Hlavicka + Znamka(7, "Bouda") + "\x1A" + Znamka(8, "Chata"), 1},
      {"a record in the header", Znamka(7, "Bouda") + "\n\n\n" + Znamka(8, "Chata"), 1},
      {"on the west bound", Hlavicka + Znamka(7, "Bouda", "50.5", "15"), 0},
      {"on the north bound", Hlavicka + Znamka(7, "Bouda", "51", "15.5"), 0},
      {"outside the box", Hlavicka + Znamka(7, "Bouda", "49", "15.5"), 0},
      {"no coordinates", Hlavicka + Radek({{0, "7"}, {1, "Bouda"}}), 0},
  };
  for (const auto& c : cases) {
    TOblast oblast;
    Box(oblast);
    ZapisSoubor(soubor_, c.obsah);
    const TVysledekProdejnichMist v = ImportujProdejniMista(oblast, soubor_);
    // A file whose records all fall outside the box still counts as read, unlike one with no
    // record at all.
    EXPECT_TRUE(v.Precteno) << c.popis << v.Chyba.toStdString();
    EXPECT_EQ(v.Nove.size(), c.mist) << c.popis;
    EXPECT_EQ(oblast.Uzly.Pocet(), c.mist) << c.popis;
  }
}

// Text is made from the columns 5 to 28 that are filled, one line each, with two spaces before
// those of even number: 6 and 28 are indented, 5 and 7 are not. The x in column 2 and the value in
// column 31 appear nowhere.
TEST_F(ProdejniMista, TheColumnsFillTheStampPlace) {
  const QByteArray radek = Radek({{0, "123"},
                                  {1, T(u"Chata Výrovka")},
                                  {2, "x"},
                                  {5, T(u"Chata; bufet")},
                                  {6, "sudy"},
                                  {7, "lichy"},
                                  {28, "posledni"},
                                  {29, "50,75"},
                                  {30, "15,625"},
                                  {31, "nic"}});
  const TVysledekProdejnichMist v =
      Importuj(Hlavicka + QByteArray(radek).replace("Chata; bufet", "\"Chata; bufet\""));
  ASSERT_EQ(v.Nove.size(), 1) << v.Chyba.toStdString();
  const TUzel& u = *v.Nove[0];
  EXPECT_EQ(u.Jmeno, T(u"Chata Výrovka"));
  EXPECT_EQ(u.Vyska, 123);
  EXPECT_EQ(u.Druh, DruhTuristickaZnamka);
  EXPECT_EQ(u.Vyznam, 6);
  EXPECT_DOUBLE_EQ(u.Sirka, 50.75);
  EXPECT_DOUBLE_EQ(u.Delka, 15.625);
  EXPECT_EQ(u.KratkaPoznamka, T(u"Prodejní místo: Chata; bufet"));
  EXPECT_EQ(u.DalsiText, u.KratkaPoznamka);
  EXPECT_EQ(u.Text, T(u"Chata; bufet\n  sudy\nlichy\n  posledni\n"));
  // Numbering starts at 0 in an area without places.
  EXPECT_EQ(u.Id, 0);
}

TEST_F(ProdejniMista, QuotesHoldSeparatorsAndLineFeedsAndAreNeverPartOfTheValue) {
  // The quoted name runs over a line feed, so the record takes two lines. The doubled quote leaves
  // no quote behind: C""D becomes CD.
  QByteArray obsah = Hlavicka + "1;\"A;B\nC\"\"D\";;;;;;;;;;;;;;;;;;;;;;;;;;;;50.5;15.5\n";
  const TVysledekProdejnichMist v = Importuj(obsah);
  ASSERT_EQ(v.Nove.size(), 1) << v.Chyba.toStdString();
  EXPECT_EQ(v.Nove[0]->Jmeno, QStringLiteral("A;B\nCD"));
}

// Position, id and Svy belong to the area once the place exists. The second file says 50.1, but
// the 50.9 set by hand stays.
TEST_F(ProdejniMista, ImportingTheSameFileTwiceChangesOnlyTheTextsOfItsStampPlaces) {
  PridejMisto(oblast_, 40, "Hrad", 15.2, 50.2);
  const QByteArray obsah = Hlavicka + Znamka(7, "Bouda") + Znamka(8, "Chata");
  ASSERT_EQ(Importuj(obsah).Nove.size(), 2);
  TUzel* bouda = oblast_.Uzly.Najdi(41);
  ASSERT_NE(bouda, nullptr);
  EXPECT_EQ(bouda->Jmeno, QStringLiteral("Bouda"));
  EXPECT_NE(oblast_.Uzly.Najdi(42), nullptr);
  bouda->Svy.ZTextu("111-3;");
  bouda->Sirka = 50.9;
  // Taken after the manual edits, so the difference checked below comes from the second import.
  const quint64 revize = oblast_.RevizeSite();
  const TVysledekProdejnichMist v =
      Importuj(Hlavicka + Znamka(7, "Zbouda", "50.1", "15.1") + Znamka(8, "Chata"));
  EXPECT_TRUE(v.Nove.isEmpty());
  // Chata counts as changed although its record is the same as before.
  EXPECT_EQ(v.Zmenene.size(), 2);
  EXPECT_EQ(oblast_.Uzly.Pocet(), 3);
  EXPECT_EQ(bouda->Jmeno, QStringLiteral("Zbouda"));
  EXPECT_DOUBLE_EQ(bouda->Sirka, 50.9);
  EXPECT_EQ(bouda->Svy.NaText(), QStringLiteral("111-3;"));
  EXPECT_EQ(bouda->Id, 41);
  EXPECT_NE(oblast_.RevizeSite(), revize);
  // The renamed place moved to its name's position, in Czech order ("Ch" after "H").
  EXPECT_EQ(Jmena(oblast_), (QStringList{"Hrad", "Chata", "Zbouda"}));
}

// The second record finds the place made by the first, so one place results, with the later name.
TEST_F(ProdejniMista, AStampNumberTwiceInOneFileUpdatesThePlaceOfItsFirstRecord) {
  const TVysledekProdejnichMist v = Importuj(Hlavicka + Znamka(7, "Prvni") + Znamka(7, "Druha"));
  ASSERT_EQ(v.Nove.size(), 1);
  EXPECT_EQ(oblast_.Uzly.Pocet(), 1);
  EXPECT_EQ(v.Nove[0]->Jmeno, QStringLiteral("Druha"));
}

// Ids follow the order of the file, from one above the highest in the area: 9 gives 10, 11 and 12.
// Nove keeps that order too, while the area's list is sorted by name.
TEST_F(ProdejniMista, NewPlacesGoIntoTheListByNameWithConsecutiveIds) {
  PridejMisto(oblast_, 9, "Kopec");
  PridejMisto(oblast_, 3, T(u"Čertova").toUtf8().constData());
  const TVysledekProdejnichMist v =
      Importuj(Hlavicka + Znamka(1, "Zahrada") + Znamka(2, "Cesta") + Znamka(3, "Hora"));
  ASSERT_EQ(v.Nove.size(), 3);
  EXPECT_EQ(v.Nove[0]->Id, 10);
  EXPECT_EQ(v.Nove[1]->Id, 11);
  EXPECT_EQ(v.Nove[2]->Id, 12);
  // Czech order: "Č" between "C" and "D".
  EXPECT_EQ(Jmena(oblast_), (QStringList{"Cesta", T(u"Čertova"), "Hora", "Kopec", "Zahrada"}));
}

// The bad record comes after a good one in the last three cases, which proves that nothing is
// added until the whole file has been read.
TEST_F(ProdejniMista, AFileThatCannotBeReadWholeIsNamedAndChangesNothing) {
  QDir().mkdir(SlozkaOblasti() + "slozka.csv");
  struct Case {
    const char* popis;
    QString soubor;
    QByteArray obsah;
    const char* duvod;
  };
  const Case cases[] = {
      {"missing file", SlozkaOblasti() + "neni.csv", {}, "nelze otevřít"},
      {"a folder", SlozkaOblasti() + "slozka.csv", {}, "nelze otevřít"},
      {"empty", soubor_, "", "žádné prodejní místo"},
      {"only the header", soubor_, Hlavicka, "žádné prodejní místo"},
      {"a stamp number that is no integer", soubor_,
       Hlavicka + Znamka(7, "Bouda") + Radek({{0, "7a"}, {29, "50.5"}, {30, "15.5"}}), "řádek 6"},
      {"a latitude that is no number", soubor_,
       Hlavicka + Znamka(7, "Bouda") + Znamka(8, "Chata", "50.x"), "řádek 6"},
      {"a longitude that is no number at the file's end", soubor_,
       Hlavicka + Znamka(7, "Bouda") + Znamka(8, "Chata", "50.5", "15..5", ""), "zeměpisná délka"},
  };
  for (const auto& c : cases) {
    TOblast oblast;
    Box(oblast);
    // A null array means that no file is to be written, as for the missing file and the folder.
    // The case with "" is empty but not null, so it does create an empty file.
    if (!c.obsah.isNull()) ZapisSoubor(c.soubor, c.obsah);
    const quint64 revize = oblast.RevizeSite();
    const TVysledekProdejnichMist v = ImportujProdejniMista(oblast, c.soubor);
    EXPECT_FALSE(v.Precteno) << c.popis;
    EXPECT_TRUE(v.Nove.isEmpty()) << c.popis;
    EXPECT_EQ(oblast.Uzly.Pocet(), 0) << c.popis;
    EXPECT_EQ(oblast.RevizeSite(), revize) << c.popis;
    EXPECT_TRUE(v.Chyba.contains(QDir::toNativeSeparators(c.soubor))) << c.popis;
    EXPECT_TRUE(v.Chyba.contains(QString::fromUtf8(c.duvod))) << c.popis << v.Chyba.toStdString();
  }
}

TEST(CtiProdejniMista, TheBarRunsOverTheBytesToTheEnd) {
  const QByteArray obsah = Hlavicka + Znamka(7, "Bouda");
  TZaznamPrubehu prubeh;
  QList<TProdejniMisto> mista;
  TChybaGps chyba;
  ASSERT_TRUE(CtiProdejniMista(obsah, mista, chyba, &prubeh));
  ASSERT_FALSE(prubeh.Hodnoty.isEmpty());
  // The divisor is one above the size, so the bar stays below 100: these 93 bytes end at 9300 / 94
  // = 98.
  EXPECT_EQ(prubeh.Hodnoty.back(), int(obsah.size() * 100 / (obsah.size() + 1)));
  EXPECT_TRUE(std::is_sorted(prubeh.Hodnoty.begin(), prubeh.Hodnoty.end()));
}

/*
 * Tests reading, writing and listing of the diary of trips, whose file format is a run of numbered
 * fields ended by control bytes. Fixture files are read into a TDenik and compared by state, count
 * and fields; in the other direction, trips built in memory are written with Obsah and the bytes
 * compared or read back with NactiData. Reading keeps what it understood before an error and
 * reports the field and position, while writing brings texts and times into one fixed form. The
 * last tests cover saving to disk, list rows and removal.
 */
#include "diary/soubory/Denik.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>

#include "tests/diary/soubory/Soubory.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// Times are held as fractions of a day, and a day has 1440 minutes.
double Minut(double zlomekDne) { return zlomekDne * 1440; }

}  // namespace

TEST(TDenik, FixturesReadAsTheirBytesSay) {
  struct Case {
    const char* soubor;
    TNacteni::TStav stav;
    qsizetype pocet;
    // Left empty where the state and the count say enough.
    std::function<void(const TDenik&)> over;
  } cases[] = {
      {"prazdny.dnk", TNacteni::Cele, 0, {}},
      {"doplneni.dnk", TNacteni::Cele, 4,
       [](const TDenik& d) {
         // Distance 25 at 20 km/h: 1.25 hours, unrounded.
         EXPECT_DOUBLE_EQ(d.Dej(0)->CistyCas, 1.25 / 24);
         EXPECT_DOUBLE_EQ(d.Dej(1)->Delka, 30);
         EXPECT_DOUBLE_EQ(d.Dej(2)->PrumernaRychlost, 18.6);
         // All three given and disagreeing: kept as they are.
         EXPECT_DOUBLE_EQ(d.Dej(3)->Delka, 10);
         EXPECT_DOUBLE_EQ(d.Dej(3)->PrumernaRychlost, 20);
         EXPECT_DOUBLE_EQ(Minut(d.Dej(3)->CistyCas), 60);
       }},
      {"vitr.dnk", TNacteni::Cele, 1, [](const TDenik& d) { EXPECT_EQ(d.Dej(0)->Vitr, 3); }},
      {"radky.dnk", TNacteni::Cele, 1,
       [](const TDenik& d) { EXPECT_EQ(d.Dej(0)->Text, U("prvni\r\ndruhy\nposledni")); }},
      {"useknuty.dnk", TNacteni::Castecne, 2,
       [](const TDenik& d) {
         // The cut trip keeps its day; the name being read when the file ended is dropped.
         EXPECT_EQ(d.Dej(1)->Datum, QDate(2008, 3, 6));
         // Fields not reached before the end of the file keep their defaults: an empty name, and
         // -1 for no map.
         EXPECT_TRUE(d.Dej(1)->Jmeno.isEmpty());
         EXPECT_EQ(d.Dej(1)->IdOblasti, -1);
       }},
      {"koncovy_radek.dnk", TNacteni::Cele, 1, {}},
      {"koncovy_bajt.dnk", TNacteni::Castecne, 1, {}},
      {"spatne_datum.dnk", TNacteni::Castecne, 2,
       [](const TDenik& d) { EXPECT_EQ(d.Dej(1)->Jmeno, U("Spatny")); }},
      {"spatny_cas.dnk", TNacteni::Castecne, 2, {}},
      {"spatne_cele.dnk", TNacteni::Castecne, 2, {}},
      {"spatne_cislo.dnk", TNacteni::Castecne, 2,
       [](const TDenik& d) { EXPECT_EQ(d.Dej(1)->Delka, 0); }},
      {"prazdne_cislo.dnk", TNacteni::Castecne, 2, {}},
      {"poradi.dnk", TNacteni::Cele, 1,
       [](const TDenik& d) {
         const TVylet& v = *d.Dej(0);
         EXPECT_EQ(v.Jmeno, U("druhy"));
         EXPECT_EQ(v.Text, U("popis"));
         EXPECT_EQ(v.Datum, QDate(2010, 2, 1));
         EXPECT_DOUBLE_EQ(v.Delka, 12.5);
         EXPECT_EQ(v.Vitr, 2);
         EXPECT_EQ(v.Pocasi, 3);
         EXPECT_EQ(v.IdTrasy, -1);
       }},
      {"mimo_tabulku.dnk", TNacteni::Cele, 1,
       [](const TDenik& d) {
         // Numbers outside the known tables are kept as read, neither clamped nor reset.
         EXPECT_EQ(d.Dej(0)->Pocasi, 9);
         EXPECT_EQ(d.Dej(0)->Vitr, -2);
       }},
      {"ridici_v_textu.dnk", TNacteni::Cele, 1,
       [](const TDenik& d) {
         // The length is given because the text contains a zero byte, where fromLatin1 would
         // otherwise stop.
         EXPECT_EQ(d.Dej(0)->Jmeno, QString::fromLatin1("a\0b\3c", 5));
       }},
      {"cestina.dnk", TNacteni::Cele, 1,
       [](const TDenik& d) {
         EXPECT_EQ(d.Dej(0)->Jmeno, U("Výlet na Sněžku"));
         EXPECT_EQ(d.Dej(0)->Kolo, U("Žluťoučký kůň"));
       }},
      {"chybi.dnk", TNacteni::Chybi, 0, {}},
  };
  for (const Case& c : cases) {
    TDenik denik;
    const TNacteni n = denik.Nacti(SouborDeniku(c.soubor));
    EXPECT_EQ(n.Stav, c.stav) << c.soubor;
    EXPECT_EQ(denik.Pocet(), c.pocet) << c.soubor;
    // A missing file is a state of its own and brings no message; a partly read one does.
    EXPECT_EQ(n.Zprava.isEmpty(), c.stav == TNacteni::Cele || c.stav == TNacteni::Chybi)
        << c.soubor;
    if (c.over) c.over(denik);
  }
}

// The message has to carry the path in the platform's own notation, the number of the field being
// read and the byte position, so that a damaged file can be found and mended by hand.
TEST(TDenik, ABrokenFileIsNamedWithItsFieldAndPosition) {
  struct Case {
    const char* soubor;
    const char* tag;
    const char* pozice;
  } cases[] = {
      {"spatne_datum.dnk", "položky 0", "pozici 94"}, {"spatny_cas.dnk", "položky 9", "pozici 94"},
      {"spatne_cele.dnk", "položky 5", "pozici 94"},  {"spatne_cislo.dnk", "položky 2", "pozici 94"},
      {"prazdne_cislo.dnk", "položky 3", "pozici 94"}, {"useknuty.dnk", "položce 1", "pozici 99"},
      {"koncovy_bajt.dnk", "položce 120", "pozici 85"},
  };
  for (const Case& c : cases) {
    TDenik denik;
    const TNacteni n = denik.Nacti(SouborDeniku(c.soubor));
    EXPECT_TRUE(n.Zprava.contains(QDir::toNativeSeparators(SouborDeniku(c.soubor)))) << c.soubor;
    EXPECT_TRUE(n.Zprava.contains(U(c.tag))) << n.Zprava.toStdString();
    EXPECT_TRUE(n.Zprava.contains(U(c.pozice))) << n.Zprava.toStdString();
  }
}

// Something exists under the name, so the state must differ from that of a missing file, which
// would pass without a message.
TEST(TDenik, AFolderInTheFilesPlaceIsThereButUnreadable) {
  QTemporaryDir slozka;
  QDir(slozka.path()).mkdir(QStringLiteral("d.dnk"));
  TDenik denik;
  const TNacteni n = denik.Nacti(slozka.filePath(QStringLiteral("d.dnk")));
  EXPECT_EQ(n.Stav, TNacteni::Necitelne);
  EXPECT_TRUE(n.Zprava.contains(QStringLiteral("d.dnk")));
}

// A field is its number as one byte, the text and a closing 02. The description, field 07, comes
// after field 14 and ends with 01, which also closes the trip. Empty texts and zeros are written
// too, so no field is left out.
TEST(TDenik, ATripIsWrittenInItsFieldOrderWithTheDescriptionLast) {
  auto* v = new TVylet;
  v->Datum = QDate(2008, 3, 5);
  v->Jmeno = U("Kozákov");
  v->Delka = 12.5;
  v->PrumernaRychlost = 1500;
  v->Pocasi = 2;
  v->IdOblasti = 110;
  v->IdTrasy = 4;
  // 8 * 60 + 5 is 485 minutes, written as 08:05.
  v->Od = (8 * 60 + 5) / 1440.0;
  v->Vitr = 1;
  v->CistyCas = 1 + 30 / 1440.0;  // a whole day and more: only the part within a day is kept
  v->Text = U("řádek\r\ndruhý");
  TDenik denik;
  denik.Pridej(v);
  // The first part needs its length because it starts with a zero byte: 1 + 8 + 1 + 1 = 11, the
  // last byte being the number of the name field. The literals are split after a hex escape
  // wherever the next character is itself a hex digit and would be drawn into it.
  const QByteArray cekano = QByteArray("\x00" "5.3.2008\x02" "\x01", 11) +
                            QByteArray("Koz\xE1kov\x02") + "\x02" "12.5\x02" "\x03" "1500\x02"
                            "\x04" "2\x02" "\x05" "110\x02" "\x06" "4\x02" "\x08\x02"
                            "\x09" "08:05\x02" "\x0A" "00:00\x02" "\x0B" "1\x02"
                            "\x0C" "0\x02" "\x0D" "00:30\x02" "\x0E" "0\x02" "\x0F" "0\x02"
                            "\x10" "0\x02" "\x11" "0\x02" "\x12\x02" "\x13" "0\x02"
                            "\x14" "0\x02" "\x07\xF8\xE1" "dek\r\ndruh\xFD\x01";
  EXPECT_EQ(denik.Obsah(), cekano);
}

// Bytes 01 and 02 inside a name would be taken for the ends of fields when the file is read, so
// they are dropped on writing. The arrow and the Chinese character do not exist in the file's code
// page and become one question mark each.
TEST(TDenik, TextsLoseTheControlBytesAndAnUnknownCharacterBecomesAQuestionMark) {
  auto* v = new TVylet;
  v->Jmeno = QString::fromLatin1("a\1b\2c", 5);
  v->Kolo = QString::fromUtf16(u"kolo \u2192 \u4E2D");
  v->Text = U("popis");
  TDenik denik;
  denik.Pridej(v);
  TDenik zpet;
  EXPECT_EQ(zpet.NactiData(denik.Obsah(), QStringLiteral("x.dnk")).Stav, TNacteni::Cele);
  ASSERT_EQ(zpet.Pocet(), 1);
  EXPECT_EQ(zpet.Dej(0)->Jmeno, QStringLiteral("abc"));
  EXPECT_EQ(zpet.Dej(0)->Kolo, QStringLiteral("kolo ? ?"));
  EXPECT_EQ(zpet.Dej(0)->Text, QStringLiteral("popis"));
}

TEST(TDenik, ADiaryTheProgramWroteReadsAndWritesBackByteForByte) {
  for (const char* soubor : {"doplneni.dnk", "cestina.dnk", "radky.dnk", "mimo_tabulku.dnk",
                             "ridici_v_textu.dnk"}) {
    TDenik prvni;
    ASSERT_EQ(prvni.Nacti(SouborDeniku(soubor)).Stav, TNacteni::Cele);
    // The first writing may differ from the fixture, for example by completed values, so the
    // second writing is compared with the first and not with the file.
    const QByteArray zapsano = prvni.Obsah();
    TDenik druhy;
    ASSERT_EQ(druhy.NactiData(zapsano, QStringLiteral("x.dnk")).Stav, TNacteni::Cele);
    EXPECT_EQ(druhy.Obsah(), zapsano) << soubor;
  }
  // A fixture in the program's own form comes back unchanged.
  TDenik d;
  d.Nacti(SouborDeniku("cestina.dnk"));
  EXPECT_EQ(d.Obsah(), Bajty(SouborDeniku("cestina.dnk")));
}

TEST(TDenik, ACompletedNetTimeIsWrittenAsHoursAndMinutes) {
  TDenik d;
  d.Nacti(SouborDeniku("doplneni.dnk"));
  // The first trip has 1.25 hours, which is 01:15; 0D is the number of the net time field.
  EXPECT_TRUE(d.Obsah().contains("\x0D" "01:15\x02"));
}

TEST(TDenik, SavingIsWholeOrNothingAndAFailureHasItsReason) {
  QTemporaryDir slozka;
  TDenik denik;
  denik.Nacti(SouborDeniku("doplneni.dnk"));
  const QString soubor = slozka.filePath(QStringLiteral("d.dnk"));
  QString chyba;
  ASSERT_TRUE(denik.Uloz(soubor, chyba)) << chyba.toStdString();
  EXPECT_EQ(Bajty(soubor), denik.Obsah());
  // A folder under the target name makes the save fail, and so does a target whose parent folder
  // does not exist. In the first case the reason must name the file.
  QDir(slozka.path()).mkdir(QStringLiteral("adresar.dnk"));
  EXPECT_FALSE(denik.Uloz(slozka.filePath(QStringLiteral("adresar.dnk")), chyba));
  EXPECT_TRUE(chyba.contains(QStringLiteral("adresar.dnk")));
  EXPECT_FALSE(denik.Uloz(slozka.filePath(QStringLiteral("chybi/d.dnk")), chyba));
}

// Weather 1 to 6 has pictures 0 to 5, and wind 1 to 5 follows with 6 to 10, so wind 5 gives 10.
// Zero, negative and larger values give -1, no picture. A start time of 0 counts as not given and
// shows an empty cell, not 00:00.
TEST(TDenik, ListRowsShowTheDayTimesAndPicturesOfTheTable) {
  struct Case {
    qint32 pocasi, vitr;
    double od;
    int obrazekPocasi, obrazekVetru;
    const char* odText;
  } cases[] = {
      {0, 0, 0, -1, -1, ""},      {1, 1, 0.5, 0, 6, "12:00"},  {6, 5, 0, 5, 10, ""},
      {7, 6, 0, -1, -1, ""},      {-1, -3, 0, -1, -1, ""},
  };
  for (const Case& c : cases) {
    TVylet v;
    v.Datum = QDate(2008, 3, 5);
    v.Jmeno = U("jméno");
    v.Text = U("popis");
    v.Pocasi = c.pocasi;
    v.Vitr = c.vitr;
    v.Od = c.od;
    TRadekSeznamu<TVylet> r;
    v.VyplnPolozku(r);
    EXPECT_EQ(r.Titulek, QStringLiteral("05.03.2008"));
    EXPECT_EQ(r.Bunky, (QStringList{U("jméno"), U("popis"), {}, {}, U(c.odText), {}}));
    EXPECT_EQ(r.Obrazky, (QList<int>{-1, -1, c.obrazekPocasi, c.obrazekVetru, -1, -1}));
    // The row points back to the trip itself, so it is usable only while the trip exists.
    EXPECT_EQ(r.Data, &v);
  }
}

TEST(TDenik, RemovingATripMovesTheLaterOnesDown) {
  TDenik d;
  d.Nacti(SouborDeniku("doplneni.dnk"));
  // Fetched before the removal, since afterwards the same trip is found at index 1.
  TVylet* druhy = d.Dej(2);
  d.Odeber(d.Dej(1));
  EXPECT_EQ(d.Pocet(), 3);
  EXPECT_EQ(d.Dej(1), druhy);
  EXPECT_EQ(d.VyplnSeznam().size(), 3);
}

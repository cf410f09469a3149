/*
 * Checks how an area is written to and read from its files, byte for byte. Inputs are built from
 * Pole and Blok, put on disk as the files of area 110 and read with Nacti; Uloz then shows what
 * the area really holds, since equal areas must give equal bytes. The tests separate three
 * outcomes: a full read, a read that succeeds with a message because the end of the file was lost
 * or a type was unknown, and a refusal that leaves the area empty. The later ones cover route
 * files, the media file, backups, progress and saves that fail.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QDir>
#include <algorithm>
#include <csignal>
#include <memory>

#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "tests/model/OblastPomucky.h"
#include "tests/model/Zaznamy.h"

namespace {

// The save is checked with EXPECT because a helper that returns a value cannot use ASSERT; after a
// failed save the bytes are whatever the file held before.
QByteArray Ulozeny(TOblast& o) {
  EXPECT_TRUE(o.Uloz());
  return CtiSoubor(SouborOblasti(".obl"));
}

// A new area named 110 reading the given bytes as its area file.
TNacteniOblasti Precti(TOblast& o, const QByteArray& soubor, bool propojit = true) {
  ZapisSoubor(SouborOblasti(".obl"), soubor);
  o.NastavSoubor("110");
  // The empty path makes Nacti read the area's own file; the route tests pass a path there
  // instead.
  return o.Nacti(propojit, true, QString(), nullptr, 100);
}

QStringList Nazvy(TUkazateleNaUzly& uzly) {
  QStringList nazvy;
  // Prvni and Dalsi move a position kept in the list itself, so the list cannot be const and a
  // second walk must not run inside this one.
  for (TUzel* u = uzly.Prvni(); u; u = uzly.Dalsi()) nazvy.append(u->Nazev());
  return nazvy;
}

// The header record of an area 110 of no country with nothing in it.
QByteArray PrazdnaHlavicka(const char* mist = "0") {
  // Tags are in the order the writer emits them, not in rising order, because the result is
  // compared with whole files. The last field is written even when empty, as its KonecTypu is what
  // closes the block.
  return Pole(0, "110") + Pole(1, "0") + Pole(6, mist) + Pole(7, "0") + Pole(8, "0") +
         Pole(16, "0") + Pole(9, "0") + Pole(15, "0") + Pole(10, "0") + Pole(11, "0") +
         Pole(12, "0") + Pole(13, "0") + Pole(17, "", KonecTypu);
}

// A block is one type byte followed by its records. The caller must end the last record with
// KonecTypu and the earlier ones with KonecZaznamu.
QByteArray Blok(int typ, const QByteArray& zaznamy) { return QByteArray(1, char(typ)) + zaznamy; }

// Its length is 41 bytes: the type byte, 5 for the name field, 33 for eleven one-digit fields and
// 2 for the empty last one. The positions expected in the messages below build on this.
const QByteArray Hlavicka = Blok(0, PrazdnaHlavicka());

}  // namespace

TEST(TOblastSoubor, WrittenAreaReadsBackAndWritesTheSameBytes) {
  TSlozkaTestu slozka;
  TOblast puvodni;
  NaplnOblast(puvodni);
  const QByteArray prvni = Ulozeny(puvodni);

  TOblast precteny;
  precteny.NastavSoubor("110");
  const TNacteniOblasti vysledek = precteny.Nacti(true, true, QString(), nullptr, 85);
  ASSERT_TRUE(vysledek.Precteno) << vysledek.Zprava.toStdString();
  EXPECT_EQ(vysledek.Zprava, QString());
  EXPECT_EQ(vysledek.Trasa, nullptr);
  // This save goes over the file just read, so the first bytes had to be kept in memory for the
  // comparison.
  EXPECT_EQ(Ulozeny(precteny), prvni);

  EXPECT_EQ(Nazvy(precteny.Uzly),
            QStringList({"(3)", QString::fromUtf8("Luční bouda"), QString::fromUtf8("Sněžka")}));
  EXPECT_EQ(precteny.PocetMist, 3);  // the geocache is never written
  EXPECT_EQ(precteny.PocetCest, 2);
  EXPECT_EQ(precteny.PocetZimnichFotek, 1);
  EXPECT_EQ(precteny.PocetLetnichFotek, 1);
  EXPECT_EQ(precteny.PocetTextu, 2);
  EXPECT_EQ(precteny.PocetEntit, 2);
  EXPECT_EQ(precteny.Spoje.NaText(), "111V1;109Z0;");
  EXPECT_DOUBLE_EQ(precteny.Zapad, 15.61);
  EXPECT_DOUBLE_EQ(precteny.Vychod, 15.7397);
  ASSERT_NE(precteny.Data, nullptr);
  EXPECT_EQ(*precteny.Data, *puvodni.Data);

  THrana* h = precteny.Hrany.Najdi(10);
  TUzel* snezka = precteny.Uzly.Najdi(1);
  // Stops the test here if an id is missing, since the lines below go through both pointers.
  ASSERT_TRUE(h && snezka);
  // The file holds only the ids of a path's ends; getting the very objects of the area's list
  // shows that linking turned them into pointers.
  EXPECT_EQ(h->Uzel(1), precteny.Uzly.Najdi(2));
  EXPECT_EQ(h->Uzel(2), snezka);
  ASSERT_EQ(snezka->PocetHran(), 1);
  ASSERT_EQ(snezka->Media->Pocet(), 2);
  // The media of a place keep their own order, 4 before 2, and are not sorted by id.
  EXPECT_EQ(snezka->Media->Dej(0)->Id, 4);
  EXPECT_EQ(snezka->Media->Dej(1)->Id, 2);
}

TEST(TOblastSoubor, AreasWithoutPlacesWriteOnlyTheBlocksTheyHave) {
  struct Case {
    const char* nazev;
    void (*napln)(TOblast&);
    QByteArray soubor;
  };
  const Case cases[] = {
      {"empty area: the header only", [](TOblast&) {}, Hlavicka},
      {"geocaches only: no place block",
       [](TOblast& o) {
         PridejMisto(o, 1, "Cache", 15, 50, DruhKes);
         PridejMisto(o, 2, "Cache", 16, 51, DruhKes);
       },
       Hlavicka},
      {"geocaches and a map object",
       [](TOblast& o) {
         PridejMisto(o, 1, "Cache", 15, 50, DruhKes);
         o.Entity.Pridej(new TEntita);
       },
       Blok(0, PrazdnaHlavicka().replace(Pole(15, "0"), Pole(15, "1"))) +
           Blok(4, Pole(0, "-1") + Pole(2, "0") + Pole(3, "0") + Pole(6, "0") +
                       Pole(5, "", KonecTypu))},
  };
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    TOblast o;
    o.NastavSoubor("110");
    // NastavSoubor sets only the file name and leaves Id at -1, while the expected header carries
    // 110.
    o.Id = 110;
    c.napln(o);
    EXPECT_EQ(Ulozeny(o), c.soubor) << c.nazev;
  }
}

TEST(TOblastSoubor, LooserFormsReadAndAreWrittenCanonically) {
  // Two places in one block, the least that a path needs for its ends; only the first has
  // coordinates, and they use decimal commas.
  const QByteArray misto = Pole(0, "1") + Pole(1, "A") + Pole(4, "15,5") + Pole(5, "50,25") +
                           Pole(7, "5", KonecZaznamu) + Pole(0, "2") + Pole(1, "B") +
                           Pole(7, "5", KonecTypu);
  struct Case {
    const char* nazev;
    QByteArray blok;
    QByteArray kanonicky;  // what the written file holds for it
  };
  // The last row puts a block of map objects before a second header. Objects 7 and 8 from separate
  // blocks must end up in one, so 7 is expected to close with KonecZaznamu and be followed
  // directly by 8.
  const Case cases[] = {
      {"comma decimals", Blok(1, misto), Pole(4, "15.5") + Pole(5, "50.25")},
      {"label mode 0 takes the type's default",
       Blok(4, Pole(0, "7") + Pole(2, "1") + Pole(3, "2") + Pole(6, "0", KonecTypu)),
       Pole(3, "2") + Pole(6, "3")},
      {"a path without list tags keeps its main marking as its list",
       Blok(1, misto) + Blok(2, Pole(0, "9") + Pole(1, "1") + Pole(2, "2") + Pole(6, "2") +
                                    Pole(3, "1,5", KonecTypu)),
       Pole(3, "1.5") + Pole(5, "0") + Pole(6, "2") + Pole(10, "0") + Pole(11, "0") +
           Pole(15, "0") + Pole(17, "2;")},
      {"blocks in any order, a type twice",
       Blok(4, Pole(0, "7", KonecTypu)) + Hlavicka + Blok(4, Pole(0, "8", KonecTypu)),
       Pole(5, "", KonecZaznamu) + Pole(0, "8")},
  };
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    TOblast o;
    const TNacteniOblasti vysledek = Precti(o, Hlavicka + c.blok);
    ASSERT_TRUE(vysledek.Precteno) << c.nazev << vysledek.Zprava.toStdString();
    // Only a fragment is looked for, which leaves the row free of the fields that the writer fills
    // with defaults.
    EXPECT_TRUE(Ulozeny(o).contains(c.kanonicky)) << c.nazev;
  }
}

TEST(TOblastSoubor, FileEndingInsideARecordLosesJustThatRecord) {
  const QByteArray zaznam7 = Pole(0, "7") + Pole(1, "Les", KonecZaznamu);
  const QByteArray soubor =
      Hlavicka + Blok(4, zaznam7 + Pole(0, "8") + Pole(1, "Louka", KonecTypu));
  struct Case {
    const char* nazev;
    qsizetype delka;
    qint32 objektu;
    bool zprava;
  };
  // With 41 header bytes, the type byte and 8 bytes of record 7, record 8 starts at 50 and the
  // whole file has 60. Cuts at 51, 57 and 59 fall inside record 8 and must be reported; a cut at
  // 50 falls between records and passes silently, as does one at 42, where the block has a type
  // and no record yet.
  const qsizetype zacatek8 = Hlavicka.size() + 1 + zaznam7.size();
  const Case cases[] = {
      {"inside a value", soubor.size() - 3, 1, true},
      {"after a tag", zacatek8 + 1, 1, true},
      {"without its last control byte", soubor.size() - 1, 1, true},
      {"between two records", zacatek8, 1, false},
      {"right after a record type", Hlavicka.size() + 1, 0, false},
      {"whole", soubor.size(), 2, false},
  };
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    TOblast o;
    const TNacteniOblasti vysledek = Precti(o, soubor.left(c.delka));
    EXPECT_TRUE(vysledek.Precteno) << c.nazev;
    EXPECT_EQ(o.Entity.Pocet(), c.objektu) << c.nazev;
    EXPECT_EQ(o.Id, 110) << c.nazev;
    EXPECT_EQ(!vysledek.Zprava.isEmpty(), c.zprava) << c.nazev;
    if (c.zprava) {
      // The position named is where the file ends, so it equals the length that was kept.
      EXPECT_TRUE(vysledek.Zprava.contains(QString::number(c.delka))) << c.nazev;
    }
  }
}

TEST(TOblastSoubor, BrokenFilesAreRefusedNamingTheFileAndTheByte) {
  const QByteArray misto = Pole(0, "1") + Pole(7, "5", KonecTypu);
  struct Case {
    const char* nazev;
    QByteArray soubor;
    const char* zprava;  // a part of the message, besides the file's name
  };
  // Positions count from 0 and point at the first byte of the bad value. For "abc" the header
  // takes 0 to 40, the block type 41 and the tag 42, which gives 43. In the last row the value "1"
  // is at 7 and the separator at 8, so the second value, which a single-valued field may not have,
  // is at 9.
  const Case cases[] = {
      {"empty file", "", "pozice 0"},
      {"no header first", Blok(1, misto), "pozice 0"},
      {"a text where an id belongs", Hlavicka + Blok(1, Pole(0, "abc") + Pole(7, "5", KonecTypu)),
       "„abc“ položky 0 na pozici 43"},
      {"an id beyond 32 bits", Hlavicka + Blok(1, Pole(0, "99999999999", KonecTypu)),
       "„99999999999“ položky 0"},
      {"a length beyond any double",
       Hlavicka + Blok(1, misto) + Blok(2, Pole(0, "1") + Pole(3, "1e999", KonecTypu)),
       "„1e999“ položky 3"},
      {"a links text without its \";\"", Blok(0, Pole(0, "110") + Pole(17, "111V1", KonecTypu)),
       "„111V1“ položky 17 na pozici 7"},
      {"a coordinate that is no number",
       Hlavicka + Blok(4, Pole(0, "1") + OpakovanePole(4, {"15", "x"}) + Pole(5, "", KonecTypu)),
       "„x“ položky 4"},
      {"a media type beyond a byte", Hlavicka + Blok(3, Pole(0, "1") + Pole(3, "300", KonecTypu)),
       "„300“ položky 3"},
      {"a byte 3 that makes the country a list",
       Blok(0, Pole(0, "110") + Pole(1, "1", DalsiHodnota) + "x" + char(KonecTypu)),
       "„x“ položky 1 na pozici 9"},
  };
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    TOblast o;
    const TNacteniOblasti vysledek = Precti(o, c.soubor);
    EXPECT_FALSE(vysledek.Precteno) << c.nazev;
    EXPECT_TRUE(vysledek.Zprava.contains(QDir::toNativeSeparators(SouborOblasti(".obl"))))
        << c.nazev << vysledek.Zprava.toStdString();
    EXPECT_TRUE(vysledek.Zprava.contains(QString::fromUtf8(c.zprava)))
        << c.nazev << " " << vysledek.Zprava.toStdString();
    // A refusal must leave nothing half read. The header has already been accepted in most rows,
    // and in the path row a place as well, yet the area must look as it did before the read.
    EXPECT_EQ(o.Id, -1) << c.nazev;
    EXPECT_EQ(o.Uzly.Pocet() + o.Hrany.Pocet() + o.Media.Pocet() + o.Entity.Pocet(), 0) << c.nazev;
  }
}

// The reader holds a piece of the file at a time: records longer than a piece, and records that
// cross from one piece into the next, read whole, and what breaks far into the file is named by
// its position in the whole file.
TEST(TOblastSoubor, RecordsBeyondAndAcrossThePiecesReadWholeAndKeepTheirPositions) {
  // Three megabytes, used once as the area's text and once in the last map object, so that a long
  // record is met both at the start of the file and far into it.
  const QByteArray dlouhy(3 << 20, 'a');
  const QByteArray hlavicka = Blok(0, Pole(0, "110") + Pole(5, dlouhy.constData(), KonecTypu));
  QByteArray objekty;
  // The ids have one to five digits, so the record lengths vary and the ends of records do not
  // fall in step with the pieces.
  for (int i = 0; i < 40000; ++i)
    objekty += Pole(0, QByteArray::number(i).constData()) + Pole(1, "Les", KonecZaznamu);
  const QByteArray posledni = Pole(0, "40000") + Pole(5, dlouhy.constData(), KonecTypu);
  const QByteArray soubor = hlavicka + Blok(4, objekty + posledni);
  {
    TSlozkaTestu slozka;
    TOblast o;
    const TNacteniOblasti vysledek = Precti(o, soubor);
    ASSERT_TRUE(vysledek.Precteno) << vysledek.Zprava.toStdString();
    EXPECT_TRUE(vysledek.Zprava.isEmpty()) << vysledek.Zprava.toStdString();
    EXPECT_EQ(o.Text.Hodnota().size(), dlouhy.size());
    ASSERT_EQ(o.Entity.Pocet(), 40001);
    EXPECT_EQ(o.Entity.Posledni()->Text.Hodnota().size(), dlouhy.size());
    EXPECT_EQ(o.Entity.Prvni()->Id, 0);
  }
  struct Case {
    const char* nazev;
    QByteArray soubor;
    bool precteno;
    qsizetype pozice;  // named in the message
  };
  // The added 1 is the type byte of the block of map objects.
  const qsizetype zacatekPosledniho = hlavicka.size() + 1 + objekty.size();
  QByteArray spatny = soubor;
  // Skips the tag byte and replaces the five characters of "40000" with five others, so no later
  // byte moves and the bad value starts exactly at the position the row expects.
  spatny.replace(zacatekPosledniho + 1, 5, "4000x");
  const Case cases[] = {
      {"cut inside the last record", soubor.left(soubor.size() - 10), true, soubor.size() - 10},
      {"a bad id in the last record", spatny, false, zacatekPosledniho + 1},
  };
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    TOblast o;
    const TNacteniOblasti vysledek = Precti(o, c.soubor);
    EXPECT_EQ(vysledek.Precteno, c.precteno) << c.nazev;
    EXPECT_TRUE(vysledek.Zprava.contains(QString::number(c.pozice)))
        << c.nazev << " " << vysledek.Zprava.toStdString();
  }
}

TEST(TOblastSoubor, UnknownRecordTypesArePassedOverWithAWord) {
  TSlozkaTestu slozka;
  TOblast o;
  // The unknown block has two records, and both must be skipped for the object behind them to be
  // found. The position named is that of the type byte, right after the 41 bytes of the header.
  const TNacteniOblasti vysledek =
      Precti(o, Hlavicka + Blok(7, Pole(0, "x", KonecZaznamu) + Pole(1, "y", KonecTypu)) +
                    Blok(4, Pole(0, "8", KonecTypu)));
  EXPECT_TRUE(vysledek.Precteno);
  EXPECT_TRUE(vysledek.Zprava.contains(QString::fromUtf8("neznámého typu 7 na pozici 41")))
      << vysledek.Zprava.toStdString();
  EXPECT_EQ(o.Entity.Pocet(), 1);
}

TEST(TOblastSoubor, NoRunOfBytesCrashesTheReader) {
  TSlozkaTestu slozka;
  TOblast vzor;
  NaplnOblast(vzor);
  const QByteArray platny = Ulozeny(vzor);
  // A fixed seed with arithmetic that wraps at 32 bits gives the same 300 files on every run, so a
  // failure can be repeated.
  quint32 semeno = 12345;
  const auto nahodne = [&] { return semeno = semeno * 1103515245u + 12345u; };
  for (int pokus = 0; pokus < 300; ++pokus) {
    QByteArray soubor = platny;
    // Small bytes are the framing bytes: they are what breaks a record in the worst places.
    for (int zmen = 0; zmen < 1 + pokus % 5; ++zmen)
      soubor[qsizetype(nahodne() % quint32(soubor.size()))] = char(nahodne() % 8);
    // Every third file is also cut at a random length, which may be 0.
    if (pokus % 3 == 0) soubor.truncate(qsizetype(nahodne() % quint32(soubor.size())));
    TOblast o;
    const TNacteniOblasti vysledek = Precti(o, soubor);
    // A framing byte turned into 5 makes the rest a route.
    const std::unique_ptr<TTrasa> trasa(vysledek.Trasa);
    // Damage may still leave a readable file, so success is not judged; a refusal, however, must
    // give a reason and leave the lists empty.
    if (!vysledek.Precteno) {
      EXPECT_FALSE(vysledek.Zprava.isEmpty());
      EXPECT_EQ(o.Uzly.Pocet() + o.Hrany.Pocet() + o.Media.Pocet() + o.Entity.Pocet(), 0);
    }
  }
}

TEST(TOblastSoubor, RouteFileIntoTheOpenAreaChangesNothingButWhatItMayAdd) {
  const QByteArray misto = Pole(0, "50") + Pole(1, "Cizí") + Pole(7, "5", KonecTypu);
  // The path joins the foreign place 50 to place 1, which the open area already has, so wrongly
  // linking it would show up in the area's own data.
  const QByteArray cesta = Pole(0, "60") + Pole(1, "50") + Pole(2, "1") + Pole(7, "", KonecTypu);
  struct Case {
    const char* nazev;
    QByteArray soubor;
    bool precteno;
    const char* trasa;  // the route's name; null for none
  };
  const Case cases[] = {
      {"a route file",
       Blok(0, Pole(0, "110", KonecTypu)) + Blok(1, misto) + Blok(2, cesta) +
           Blok(5, Pole(0, "1") + Pole(1, "Trasa", KonecZaznamu)),
       true, "Trasa"},
      {"a route file without its route", Blok(0, Pole(0, "110", KonecTypu)) + Blok(1, misto), true,
       nullptr},
      {"a broken record after the places",
       Blok(0, Pole(0, "110", KonecTypu)) + Blok(1, misto) + Blok(4, Pole(0, "x", KonecTypu)),
       false, nullptr},
  };
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    TOblast o;
    NaplnOblast(o);
    const QByteArray pred = Ulozeny(o);
    // The blob in memory is then made to differ from the .dat file just written. If Nacti loaded
    // that file again, the unsaved change would be lost and the comparison after the read would
    // fail.
    const QByteArray data = *o.Data;
    *o.Data += "neulozeno";
    const QString soubor = SlozkaOblasti() + "trasa.t";
    ZapisSoubor(soubor, c.soubor);
    // Linking is switched off and the path names the route file, so the area's own file is not
    // what gets read.
    const TNacteniOblasti vysledek = o.Nacti(false, false, soubor, nullptr, 1);
    const std::unique_ptr<TTrasa> trasa(vysledek.Trasa);
    EXPECT_EQ(vysledek.Precteno, c.precteno) << c.nazev;
    // Has to stop the test on a mismatch, because the route's name is read next.
    ASSERT_EQ(trasa != nullptr, c.trasa != nullptr) << c.nazev;
    if (trasa) {
      EXPECT_EQ(trasa->Jmeno, c.trasa) << c.nazev;
    }
    EXPECT_EQ(*o.Data, data + "neulozeno") << c.nazev;
    *o.Data = data;
    // The original blob is put back first; the save must then give the old bytes, so place 50 and
    // path 60 have not become part of the area, even when the read was refused halfway.
    EXPECT_EQ(Ulozeny(o), pred) << c.nazev;
  }
}

TEST(TOblastSoubor, RouteFileIntoANewAreaBringsItsLinkedPlacesAndPaths) {
  TSlozkaTestu slozka;
  const QByteArray soubor =
      Blok(0, Pole(0, "110;111", KonecTypu)) +
      Blok(1, Pole(0, "1") + Pole(7, "5", KonecZaznamu) + Pole(0, "2") + Pole(7, "5", KonecTypu)) +
      Blok(2, Pole(0, "9") + Pole(1, "1") + Pole(2, "2") + Pole(7, "", KonecTypu)) +
      Blok(5, Pole(0, "1") + Pole(1, "Trasa", KonecZaznamu));
  ZapisSoubor(SlozkaOblasti() + "trasa.t", soubor);
  // A media file for area 110 is present on purpose: that no blob appears is then due to reading a
  // route file, not to a missing file.
  ZapisSoubor(SouborOblasti(".dat"), "JPEG");
  TOblast o;
  o.NastavSoubor("110");
  const TNacteniOblasti vysledek = o.Nacti(true, true, SlozkaOblasti() + "trasa.t", nullptr, 90);
  const std::unique_ptr<TTrasa> trasa(vysledek.Trasa);
  ASSERT_TRUE(vysledek.Precteno);
  EXPECT_EQ(o.Id, -1);  // the area list is no header
  EXPECT_EQ(o.Uzly.Pocet(), 2);
  ASSERT_EQ(o.Hrany.Pocet(), 1);
  EXPECT_EQ(o.Hrany.Prvni()->Uzel(2), o.Uzly.Najdi(2));
  EXPECT_EQ(o.Data, nullptr);  // a route file brings no media
}

TEST(TOblastSoubor, MediaFileIsTheBlobWholeOrNone) {
  struct Case {
    const char* nazev;
    bool soubor;
    QByteArray obsah;
  };
  // The last row gives its length explicitly because its first byte is zero, where a plain string
  // would end. It shows that the bytes pass unchanged.
  const Case cases[] = {
      {"missing: no blob", false, ""},
      {"of 0 bytes: an empty blob", true, ""},
      {"any bytes", true, QByteArray("\x00\xFF\x01", 3)},
  };
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    if (c.soubor) ZapisSoubor(SouborOblasti(".dat"), c.obsah);
    TOblast o;
    // A blob left over from before must be replaced, or dropped when there is no media file, and
    // not kept.
    o.Data = std::make_unique<QByteArray>("stary");
    ASSERT_TRUE(Precti(o, Hlavicka).Precteno);
    ASSERT_EQ(o.Data != nullptr, c.soubor) << c.nazev;
    if (c.soubor) {
      EXPECT_EQ(*o.Data, c.obsah) << c.nazev;
    }
  }
}

TEST(TOblastSoubor, SaveMakesBackupsOfTheAreaAndMediaFilesWhenAsked) {
  struct Case {
    bool zalohovat;
    bool data;
  };
  const Case cases[] = {{true, true}, {true, false}, {false, true}};
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    TOblast o;
    NaplnOblast(o);
    if (!c.data) o.Data.reset();
    o.ZalohovatOblast = c.zalohovat;
    QDir().mkdir(SlozkaOblasti() + "Zaloha");
    // An older backup shows both outcomes: it is overwritten when backups are on and stays as it
    // was when they are off.
    ZapisSoubor(SlozkaOblasti() + "Zaloha/110.obl", "stara zaloha");
    const QByteArray soubor = Ulozeny(o);
    EXPECT_EQ(CtiSoubor(SouborOblasti(".dat")), c.data ? *o.Data : QByteArray());
    // The backup equals the file just saved, so it is a copy of the new state and not of the
    // previous one.
    EXPECT_EQ(CtiSoubor(SlozkaOblasti() + "Zaloha/110.obl"),
              c.zalohovat ? soubor : QByteArray("stara zaloha"));
    EXPECT_EQ(QFile::exists(SlozkaOblasti() + "Zaloha/110.dat"), c.zalohovat && c.data);
    if (c.zalohovat && c.data) {
      EXPECT_EQ(CtiSoubor(SlozkaOblasti() + "Zaloha/110.dat"), *o.Data);
    }
  }
}

TEST(TOblastSoubor, OnlyAWholeSaveClearsTheChangedFlag) {
  struct Case {
    const char* nazev;
    bool data;
    bool datNelzeZapsat;  // a folder stands where the media file goes
    bool ulozeno;
  };
  const Case cases[] = {
      {"area and media file written", true, false, true},
      {"area without media written", false, false, true},
      {"media file not written", true, true, false},
  };
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    TOblast o;
    NaplnOblast(o);
    if (!c.data) o.Data.reset();
    o.ZalohovatOblast = false;
    // A folder under the file's name makes the media write fail while the area file can still be
    // written, which gives a save that is only half done.
    if (c.datNelzeZapsat) QDir().mkdir(SouborOblasti(".dat"));
    o.Zmenena = true;
    EXPECT_EQ(o.Uloz(), c.ulozeno) << c.nazev;
    // The flag must stay set after a half-done save, or the unsaved media would no longer count as
    // a change.
    EXPECT_EQ(o.Zmenena, !c.ulozeno) << c.nazev;
  }
}

TEST(TOblastSoubor, FileNamesThatAreNoAreaNamesBuildNoPath) {
  TSlozkaTestu slozka;
  // A readable area file really exists at that path, so the refusal has to come from the check of
  // the name and not from a file that was not found.
  ZapisSoubor(SlozkaOblasti() + "../x.obl", Hlavicka);
  TOblast o;
  EXPECT_FALSE(o.NastavSoubor("../x"));
  EXPECT_EQ(o.Soubor, QString());
  // Setting the field directly goes round the check in NastavSoubor, which shows that Nacti and
  // Uloz test the name themselves before building a path.
  o.Soubor = "../x";
  const TNacteniOblasti vysledek = o.Nacti(true, true, QString(), nullptr, 85);
  EXPECT_FALSE(vysledek.Precteno);
  EXPECT_TRUE(vysledek.Zprava.contains("../x"));
  QString chyba;
  EXPECT_FALSE(o.Uloz(&chyba));
  EXPECT_TRUE(chyba.contains("../x"));
  // A list of areas joined by a semicolon is still an accepted name.
  EXPECT_TRUE(o.NastavSoubor("110;111"));
  EXPECT_EQ(o.Soubor, "110;111");
}

TEST(TOblastSoubor, ReadingMovesTheBarThroughHalfTheShareAndLinkingTheOtherHalf) {
  TSlozkaTestu slozka;
  TOblast vzor;
  NaplnOblast(vzor);
  // Makes the file longer, so that the bar has more to report while reading.
  for (int i = 0; i < 40; ++i) PridejEntitu(vzor, 100 + i, EntitaPlocha, 1, "Pole");
  Ulozeny(vzor);
  TOblast o;
  o.NastavSoubor("110");
  // The bar starts at 10 and the share is 85. Halved in whole numbers this is 42 for reading and
  // 42 for linking, so reading ends at 52 and linking at 94, one short of the full share.
  TZaznamPrubehu prubeh(10);
  ASSERT_TRUE(o.Nacti(true, true, QString(), &prubeh, 85).Precteno);
  EXPECT_TRUE(std::is_sorted(prubeh.Hodnoty.begin(), prubeh.Hodnoty.end()));
  EXPECT_TRUE(prubeh.Hodnoty.contains(10 + 42));  // the last hundred bytes read
  ASSERT_FALSE(prubeh.Hodnoty.isEmpty());
  EXPECT_EQ(prubeh.Hodnoty.last(), 10 + 42 + 42);
}

TEST(TOblastSoubor, FailedSaveLeavesTheOldFileWhole) {
  struct Case {
    const char* nazev;
    bool stary;      // an old area file is there
    bool bezSlozky;  // the area folder is gone
  };
  const Case cases[] = {
      {"the disk fills up half way", true, false},
      {"the folder is gone", false, true},
  };
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    if (c.stary) ZapisSoubor(SouborOblasti(".obl"), Hlavicka);
    if (c.bezSlozky) QDir(SlozkaOblasti()).removeRecursively();
    TOblast o;
    NaplnOblast(o);
    o.Zmenena = true;
    // Files may grow only a little beyond the old one, so the new one cannot be written whole.
    std::signal(SIGXFSZ, SIG_IGN);
    // The old limit is kept so it can be put back. With SIGXFSZ ignored, a write beyond the limit
    // returns an error instead of ending the test process.
    rlimit puvodni;
    getrlimit(RLIMIT_FSIZE, &puvodni);
    rlimit mez = puvodni;
    // Only the soft limit is lowered, to 51 bytes, because a process may raise it again up to the
    // hard one. The filled area needs more than that, so its write breaks off partway.
    mez.rlim_cur = rlim_t(Hlavicka.size() + 10);
    if (c.stary) setrlimit(RLIMIT_FSIZE, &mez);
    QString chyba;
    const bool ulozeno = o.Uloz(&chyba);
    // Restored before the checks, so that nothing written after the save runs into the limit.
    setrlimit(RLIMIT_FSIZE, &puvodni);
    EXPECT_FALSE(ulozeno) << c.nazev;
    EXPECT_TRUE(o.Zmenena) << c.nazev;
    EXPECT_TRUE(chyba.contains(QDir::toNativeSeparators(SouborOblasti(".obl"))))
        << c.nazev << chyba.toStdString();
    EXPECT_EQ(CtiSoubor(SouborOblasti(".obl")), c.stary ? Hlavicka : QByteArray()) << c.nazev;
    // The folder must hold the old file alone: no partly written file is left behind, and no media
    // file either.
    EXPECT_EQ(QDir(SlozkaOblasti()).entryList(QDir::Files),
              c.stary ? QStringList{"110.obl"} : QStringList())
        << c.nazev;
  }
}

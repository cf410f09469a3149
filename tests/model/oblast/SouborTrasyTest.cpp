/*
 * Writes and reads the two kinds of route file: the single-route file, which carries its places
 * and paths, and the bare one, which holds route records alone. The helpers save a sample route
 * from a small area and hand on the bytes; tests put them, whole or damaged, into a folder and
 * load them into a filled or an empty area. A loaded route comes back as a raw pointer in
 * cteni.Trasa, which tests expecting one take over. It refers to the area's own places, so it is
 * declared after the area and destroyed before it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/oblast/OblastiTrasy.h"
#include "tests/model/OblastPomucky.h"
#include "tests/model/TrasyPomucky.h"
#include "tests/model/Zaznamy.h"

namespace {

QString SouborTrasy() { return SlozkaOblasti() + "okruh.t"; }

// Builds the expected place and path records from the area's own objects, each kind opened by its
// type byte, 1 or 2. Both lists must be non-empty, and their ids must exist in the area.
QByteArray Zaznamy(TOblast& o, std::initializer_list<qint32> mista,
                   std::initializer_list<qint32> cesty) {
  QByteArray bajty(1, char(1));
  // Byte 1 separates records and byte 0 closes the kind. The last record is found by its id, so
  // that id must not stand earlier in the list: {12, 40, 41} ends its records with 1, 1, 0.
  for (qint32 id : mista) o.Uzly.Najdi(id)->Uloz(bajty, id == *(mista.end() - 1) ? 0 : 1);
  bajty += char(2);
  for (qint32 id : cesty) o.Hrany.Najdi(id)->Uloz(bajty, id == *(cesty.end() - 1) ? 0 : 1);
  return bajty;
}

QByteArray ZaznamTrasy(const TTrasa& t) {
  QByteArray bajty;
  t.UlozDoSouboru(bajty);
  return bajty;
}

// The route of the examples: places 12, 40, 41 and paths 7, 9.
TTrasa* Okruh(TOblast& o) { return NovaTrasa(o, 3, "Okruh", {12, 7, 40, 9, 41}, "", 1); }

// A single-route file of the example route, written from the area.
QByteArray SouborOkruhu() {
  // The folder lasts only for this call, so the bytes are returned rather than a path, and each
  // test writes them into a folder of its own.
  TSlozkaTestu slozka;
  TOblast o;
  NaplnMalouOblast(o);
  const std::unique_ptr<TTrasa> t(Okruh(o));
  // EXPECT rather than ASSERT, because a fatal assertion returns without a value and doesn't
  // compile in a function that returns one.
  EXPECT_TRUE(TOblast::UlozTrasu(SouborTrasy(), *t, "110"));
  return CtiSoubor(SouborTrasy());
}

// The bytes of the area file as the area would write it now.
QByteArray Obsah(TOblast& o) {
  // This really saves the area, replacing its file on disk. Two calls give equal bytes only if
  // nothing that the area writes has changed between them.
  EXPECT_TRUE(o.Uloz());
  return CtiSoubor(SouborOblasti(".obl"));
}

}  // namespace

TEST(TOblastTrasy, SingleRouteFileHoldsTheAreaListEachPlaceAndPathOnceAndTheRoute) {
  struct Case {
    const char* nazev;
    std::initializer_list<qint32> cesta;
    const char* oblasti;
  };
  const Case cases[] = {
      {"through places 12, 40, 41 and paths 7, 9", {12, 7, 40, 9, 41}, "110"},
      {"a loop passes each place and path once in the file",
       {12, 7, 40, 9, 41, 9, 40, 7, 12},
       "110"},
      {"joined areas", {12, 7, 40, 9, 41}, "110;111"},
  };
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    TOblast o;
    NaplnMalouOblast(o);
    const std::unique_ptr<TTrasa> t(NovaTrasa(o, 3, "Okruh", c.cesta));
    ASSERT_TRUE(TOblast::UlozTrasu(SouborTrasy(), *t, c.oblasti)) << c.nazev;
    // The whole file, byte for byte: type 0 with the area list, places, paths, then type 5 with
    // the route. The expected places and paths are the same for every case, so the loop, which
    // passes 7, 9, 12 and 40 twice, must still store each once.
    const QByteArray ocekavany = QByteArray(1, char(0)) + Pole(0, c.oblasti, KonecTypu) +
                                 Zaznamy(o, {12, 40, 41}, {7, 9}) + char(5) + ZaznamTrasy(*t);
    EXPECT_EQ(CtiSoubor(SouborTrasy()), ocekavany) << c.nazev;
  }
}

TEST(TOblastTrasy, SingleRouteFileNeedsAnAreaListOfAreaFileNames) {
  // Nothing at all, a name that leads out of the folder, and a list whose last name is empty. A
  // refusal must give a message and leave no file behind.
  for (const char* oblasti : {"", "../110", "110;"}) {
    TSlozkaTestu slozka;
    TOblast o;
    NaplnMalouOblast(o);
    const std::unique_ptr<TTrasa> t(Okruh(o));
    QString chyba;
    EXPECT_FALSE(TOblast::UlozTrasu(SouborTrasy(), *t, oblasti, &chyba)) << oblasti;
    EXPECT_FALSE(chyba.isEmpty()) << oblasti;
    EXPECT_FALSE(QFile::exists(SouborTrasy())) << oblasti;
  }
}

TEST(TOblastTrasy, RouteFileIntoTheOpenAreaResolvesItsIdsThereAndChangesNothing) {
  struct Case {
    const char* nazev;
    // Without path 9 the file still reads successfully: the way keeps a -1 in that position and
    // the route is marked incomplete. The path isn't brought in from the file, as the unchanged
    // area content shows.
    bool cesta9;
    std::vector<qint32> cesta;
    bool kompletni;
  };
  const Case cases[] = {
      {"the area has every place and path", true, {12, 7, 40, 9, 41}, true},
      {"the area lacks path 9", false, {12, 7, 40, -1, 41}, false},
  };
  // Made before the loop, so the helper's test folder is gone before a case creates its own.
  const QByteArray soubor = SouborOkruhu();
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    ZapisSoubor(SouborTrasy(), soubor);
    TOblast o;
    NaplnMalouOblast(o, c.cesta9);
    const QByteArray pred = Obsah(o);
    TNacteniOblasti cteni = o.Nacti(false, false, SouborTrasy(), nullptr, 1);
    // Taken over before the first assertion, which may return from the test, so the route is freed
    // on that way out too.
    const std::unique_ptr<TTrasa> t(cteni.Trasa);
    ASSERT_TRUE(cteni.Precteno) << c.nazev << cteni.Zprava.toStdString();
    ASSERT_NE(t, nullptr) << c.nazev;
    EXPECT_EQ(t->Jmeno, "Okruh") << c.nazev;
    EXPECT_EQ(Cesta(*t), c.cesta) << c.nazev;
    EXPECT_EQ(t->Kompletni, c.kompletni) << c.nazev;
    // Compares addresses: the route must point at the open area's place 12, not at a copy read
    // from the file.
    EXPECT_EQ(t->VsechnyUzly().first(), o.Uzly.Najdi(12)) << c.nazev;
    EXPECT_EQ(Obsah(o), pred) << c.nazev;
  }
}

TEST(TOblastTrasy, RouteFileIntoANewAreaBringsTheRoutesOwnPlacesAndPathsLinked) {
  const QByteArray soubor = SouborOkruhu();
  TSlozkaTestu slozka;
  ZapisSoubor(SouborTrasy(), soubor);
  TOblast o;
  // Here the area starts empty, so the three places and two paths counted below can only come from
  // the route file.
  TNacteniOblasti cteni = o.Nacti(true, true, SouborTrasy(), nullptr, 90);
  const std::unique_ptr<TTrasa> t(cteni.Trasa);
  ASSERT_TRUE(cteni.Precteno) << cteni.Zprava.toStdString();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(o.Uzly.Pocet(), 3);
  EXPECT_EQ(o.Hrany.Pocet(), 2);
  EXPECT_EQ(Cesta(*t), (std::vector<qint32>{12, 7, 40, 9, 41}));
  EXPECT_TRUE(t->Kompletni);
  EXPECT_DOUBLE_EQ(t->Delka, 3.25);
  const QList<THrana*> hrany = t->VsechnyHrany();
  // The links must lead to the area's own objects: path 7 ends at the very place 40 that the area
  // finds by id, and that place counts both its paths, 7 and 9.
  EXPECT_EQ(hrany[0], o.Hrany.Najdi(7));
  EXPECT_EQ(hrany[0]->Uzel(2), o.Uzly.Najdi(40));
  EXPECT_EQ(o.Uzly.Najdi(40)->PocetHran(), 2);
}

TEST(TOblastTrasy, BrokenRouteFileGivesNoRouteAndLeavesTheAreaAsItWas) {
  const QByteArray soubor = SouborOkruhu();
  struct Case {
    const char* nazev;
    QByteArray soubor;
  };
  // Cutting 3 bytes takes off "41" and the record's end byte, which is put back after the x. In
  // the last row the first record is good, yet the second must still make the whole reading fail.
  const Case cases[] = {
      {"ends inside the route record", soubor.chopped(4)},
      // The way's last place 41 becomes x.
      {"a way id that does not convert", soubor.chopped(3) + "x\x01"},
      {"a second record with an id that does not convert",
       soubor + Pole(0, "x") + Pole(6, "41", KonecZaznamu)},
  };
  for (const auto& c : cases) {
    // False loads into the filled area, true into an empty one. After a failure the first must
    // save the same bytes as before, and the second must hold no places or paths.
    for (const bool sit : {false, true}) {
      TSlozkaTestu slozka;
      ZapisSoubor(SouborTrasy(), c.soubor);
      TOblast o;
      if (!sit) NaplnMalouOblast(o);
      const QByteArray pred = sit ? QByteArray() : Obsah(o);
      const TNacteniOblasti cteni = o.Nacti(sit, sit, SouborTrasy(), nullptr, 1);
      EXPECT_FALSE(cteni.Precteno) << c.nazev << sit;
      EXPECT_FALSE(cteni.Zprava.isEmpty()) << c.nazev << sit;
      EXPECT_EQ(cteni.Trasa, nullptr) << c.nazev << sit;
      if (sit) {
        EXPECT_EQ(o.Uzly.Pocet() + o.Hrany.Pocet(), 0) << c.nazev;
      } else {
        EXPECT_EQ(Obsah(o), pred) << c.nazev;
      }
    }
  }
}

TEST(TOblastTrasy, BareRouteFileMakesOneRouteOfAllItsRecords) {
  // The way is split into several literals because a hex escape takes in every hex digit that
  // follows: "\x037" would be one escape, not byte 3 and then "7".
  const QByteArray prvni = Pole(0, "1") + Pole(1, "Tam") +
                           Pole(6,
                                "12\x03"
                                "7\x03"
                                "40",
                                1);
  // Starts at place 40, where the first record ends. The joined way holds 40 once: 12, 7, 40 and
  // 40, 9, 41 become 12, 7, 40, 9, 41.
  const QByteArray druhy = Pole(0, "2") + Pole(1, "Dál") +
                           Pole(6,
                                "40\x03"
                                "9\x03"
                                "41",
                                1);
  struct Case {
    const char* nazev;
    QByteArray soubor;
    bool precteno;
    const char* jmeno;  // null: no route
    std::vector<qint32> cesta;
  };
  const Case cases[] = {
      {"two records: the second's name, one way", prvni + druhy, true, "Dál", {12, 7, 40, 9, 41}},
      {"no record", QByteArray(), true, nullptr, {}},
      {"a broken second record", prvni + druhy.chopped(2), false, nullptr, {}},
  };
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    const QString soubor = SlozkaOblasti() + "trasa.t110";
    ZapisSoubor(soubor, c.soubor);
    TOblast o;
    NaplnMalouOblast(o);
    TZaznamPrubehu prubeh;
    const TNacteniOblasti cteni = o.NactiTrasy(soubor, nullptr, &prubeh, 1);
    const std::unique_ptr<TTrasa> t(cteni.Trasa);
    EXPECT_EQ(cteni.Precteno, c.precteno) << c.nazev;
    EXPECT_EQ(o.Trasy, nullptr) << c.nazev;  // the stored routes are not touched
    // An empty file and a broken one both give no route; only Precteno tells them apart, true for
    // the empty file and false for the broken one.
    ASSERT_EQ(t != nullptr, c.jmeno != nullptr) << c.nazev;
    if (!t) continue;
    EXPECT_EQ(t->Jmeno, QString::fromUtf8(c.jmeno)) << c.nazev;
    // The id, like the name, comes from the second record; the first one has id 1.
    EXPECT_EQ(t->Id, 2) << c.nazev;
    EXPECT_EQ(Cesta(*t), c.cesta) << c.nazev;
  }
}

TEST(TOblastTrasy, MissingBareRouteFileIsReported) {
  TSlozkaTestu slozka;
  TOblast o;
  const TNacteniOblasti cteni = o.NactiTrasy(SlozkaOblasti() + "zadna.t110", nullptr, nullptr, 1);
  EXPECT_FALSE(cteni.Precteno);
  EXPECT_FALSE(cteni.Zprava.isEmpty());
  EXPECT_EQ(cteni.Trasa, nullptr);
}

TEST(OblastiSouboruTrasy, AreasNamedByARouteFileAreTakenOnlyAsAreaFileNames) {
  struct Case {
    const char* nazev;
    const char* soubor;
    QByteArray obsah;    // of a single-route file
    const char* seznam;  // null: refused
  };
  const Case cases[] = {
      {"single-route file of one area", "a.t", Pole(0, "110", KonecTypu), "110"},
      {"single-route file of joined areas", "a.T", Pole(0, "110;111", KonecTypu), "110;111"},
      {"a path in the area list", "a.t", Pole(0, "../../etc/x", KonecTypu), nullptr},
      {"an empty area list", "a.t", Pole(0, "", KonecTypu), nullptr},
      {"a broken header", "a.t", QByteArray("110"), nullptr},
      {"bare route file", "trasa.t110", {}, "110"},
      {"bare route file named otherwise", "trasa.t1/0", {}, nullptr},
      {"no route file", "trasa.gpx", {}, nullptr},
  };
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    const QString soubor = SlozkaOblasti() + c.soubor;
    // Rows without content write no file, so their result depends on the name alone: "trasa.t110"
    // gives 110 although nothing by that name was written. The others get the type byte 0 in
    // front.
    if (!c.obsah.isEmpty()) ZapisSoubor(soubor, QByteArray(1, char(0)) + c.obsah);
    const TOblastiTrasy oblasti = OblastiSouboruTrasy(soubor);
    EXPECT_EQ(oblasti.Nalezeny, c.seznam != nullptr) << c.nazev;
    // A refused file must give an empty list together with a message, never a part of the list.
    EXPECT_EQ(oblasti.Seznam, QString::fromUtf8(c.seznam ? c.seznam : "")) << c.nazev;
    EXPECT_EQ(oblasti.Zprava.isEmpty(), c.seznam != nullptr) << c.nazev;
  }
}

// Unlike a bare route file, this kind names its areas inside, so a missing file must end in a
// message.
TEST(OblastiSouboruTrasy, SingleRouteFileThatCannotBeOpenedNamesNoAreas) {
  TSlozkaTestu slozka;
  const TOblastiTrasy oblasti = OblastiSouboruTrasy(SlozkaOblasti() + "zadna.t");
  EXPECT_FALSE(oblasti.Nalezeny);
  EXPECT_FALSE(oblasti.Zprava.isEmpty());
}

// With fewer than 100 bytes, a whole-number hundredth of the size is 0. The file has no places or
// paths, only the area list and a way of place 12, which the open area supplies. The bar starts at
// 7 and must still stand there afterwards.
TEST(TOblastTrasy, RouteFileUnderAHundredBytesReadsWithAProgressBar) {
  TSlozkaTestu slozka;
  const QByteArray soubor =
      QByteArray(1, char(0)) + Pole(0, "110", KonecTypu) + char(5) + Pole(6, "12", KonecZaznamu);
  ASSERT_LT(soubor.size(), 100);
  ZapisSoubor(SouborTrasy(), soubor);
  TOblast o;
  NaplnMalouOblast(o);
  TZaznamPrubehu prubeh(7);
  const TNacteniOblasti cteni = o.Nacti(false, false, SouborTrasy(), &prubeh, 1);
  const std::unique_ptr<TTrasa> t(cteni.Trasa);
  ASSERT_TRUE(cteni.Precteno);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(Cesta(*t), std::vector<qint32>{12});
  EXPECT_EQ(prubeh.Pozice(), 7);
}

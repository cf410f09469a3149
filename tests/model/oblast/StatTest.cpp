/*
 * Covers what TStat gathers from the area and program folders: the headers of the area files with
 * the box around them, the outline of the world, and the first area of a list that has no file. A
 * scan fills Hlavicky and returns messages on files it could not use; the box in Zapad, Sever,
 * Vychod and Jih is worked out from those headers. SpoctiHranice is also tested alone, on headers
 * made by hand.
 */
#include "model/oblast/Stat.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "tests/model/OblastPomucky.h"
#include "tests/model/Zaznamy.h"

namespace {

struct TBox {
  double zapad, sever, vychod, jih;
};

// An area file whose box spans two places at opposite corners of the box.
void UlozOblast(const char* nazev, const char* jmeno, qint32 zeme, TBox box) {
  TOblast o;
  o.NastavSoubor(nazev);
  o.Id = QString(nazev).toInt();
  o.Jmeno = jmeno;
  o.Zeme = zeme;
  o.ZalohovatOblast = false;
  // No box is set on the area, so the one in its header has to come from these two places.
  PridejMisto(o, 1, "A", box.zapad, box.jih);
  PridejMisto(o, 2, "B", box.vychod, box.sever);
  ASSERT_TRUE(o.Uloz());
}

QStringList Soubory(const THlavicky& h) {
  QStringList soubory;
  for (qint32 i = 0; i < h.Pocet(); ++i) soubory.append(h.Hlavicka(i)->Soubor);
  return soubory;
}

TBox Box(const TStat& s) { return {s.Zapad, s.Sever, s.Vychod, s.Jih}; }

// Exact, with no tolerance: coordinates must come back from a file as the same doubles. It lies in
// the namespace of TBox so that EXPECT_EQ can find it.
bool operator==(const TBox& a, const TBox& b) {
  return a.zapad == b.zapad && a.sever == b.sever && a.vychod == b.vychod && a.jih == b.jih;
}

const TBox Krkonose = {15.5, 50.8, 15.9, 50.6};
const TBox Tatry = {19.7, 49.3, 20.3, 49.1};
const TBox Alpy = {10, 47.5, 13, 46.5};
// The box starts inside out, zapad at Max and vychod at -Max, so the first area counted replaces
// both.
constexpr double Max = std::numeric_limits<float>::max();

}  // namespace

TEST(TStat, ScanKeepsTheNamedHeadersOfTheAreaFilesInNameOrder) {
  TSlozkaTestu slozka;
  // Saved before 110, so the order expected below cannot come from the order of writing.
  UlozOblast("111", "Tatry", ZemeSlovensko, Tatry);
  UlozOblast("110", "Krkonoše", ZemeCesko, Krkonose);
  UlozOblast("112", "", ZemeCesko, Krkonose);
  UlozOblast("120", "Alpy", 3, Alpy);
  // The bytes are 0, 0, x and an end byte, so x lies at offset 2, the position named in the
  // message.
  ZapisSoubor(SouborOblasti(".obl", "113"), QByteArray(1, 0) + Pole(0, "x", KonecTypu));
  // A whole copy of 110 under a name that is no number is reported; the same bytes under .txt are
  // passed over in silence.
  ZapisSoubor(SouborOblasti(".obl", "abc"), CtiSoubor(SouborOblasti(".obl", "110")));
  ZapisSoubor(SouborOblasti(".txt", "114"), CtiSoubor(SouborOblasti(".obl", "110")));

  TStat stat;
  stat.NactiHlavickyOblasti();
  const QStringList vynechane = stat.NactiHlavickyOblasti();  // a rescan replaces the headers

  EXPECT_EQ(Soubory(stat.Hlavicky), QStringList({"110", "111", "120"}));
  EXPECT_EQ(stat.Hlavicky.Hlavicka(0)->Jmeno, QString::fromUtf8("Krkonoše"));
  ASSERT_EQ(vynechane.size(), 2);
  EXPECT_TRUE(vynechane[0].contains("113.obl") && vynechane[0].contains("pozici 2"))
      << vynechane[0].toStdString();
  EXPECT_TRUE(vynechane[1].contains("abc")) << vynechane[1].toStdString();
  // The area of country 3 stays out of the box.
  EXPECT_EQ(Box(stat), (TBox{Krkonose.zapad, Krkonose.sever, Tatry.vychod, Tatry.jih}));
}

TEST(TStat, BoxSpansTheAreasOfTheHomeCountriesOnly) {
  struct TOblastBoxu {
    qint32 zeme;
    TBox box;
  };
  struct Case {
    const char* nazev;
    std::vector<TOblastBoxu> oblasti;
    TBox box;
  };
  const Case cases[] = {
      {"both home countries",
       {{ZemeCesko, Krkonose}, {ZemeSlovensko, Tatry}},
       {15.5, 50.8, 20.3, 49.1}},
      {"country 0 counts, country 3 does not", {{0, Tatry}, {3, Alpy}}, Tatry},
      {"no area of a home country keeps the start values", {{3, Alpy}}, {Max, -Max, -Max, Max}},
      {"no area at all", {}, {Max, -Max, -Max, Max}},
  };
  for (const auto& c : cases) {
    TStat stat;
    for (const auto& o : c.oblasti) {
      // The list takes the header over; nothing here deletes it.
      auto* h = new THlavickaOblasti;
      h->Zeme = o.zeme;
      h->Zapad = o.box.zapad, h->Sever = o.box.sever, h->Vychod = o.box.vychod, h->Jih = o.box.jih;
      stat.Hlavicky.Pridej(h);
    }
    stat.SpoctiHranice();
    EXPECT_EQ(Box(stat), c.box) << c.nazev;
  }
}

TEST(TStat, OutlineFileReplacesTheOutlineOrLeavesIt) {
  struct Case {
    const char* nazev;
    const char* soubor;  // null: no file
    bool precteno;
    qint32 bodu;
    const char* zprava;
  };
  // The literals are split because a hex escape takes in the hex digits that follow: \x03 joined
  // to 48.5 would read as \x0348. In the broken row two numbers of 4 bytes and their end bytes
  // fill offsets 0 to 9, so 1x starts at 10.
  const Case cases[] = {
      {"two points replace the old one",
       "12.1\x03"
       "48.5\x03"
       "12.3\x03"
       "48.6\x03",
       true, 2, ""},
      {"no file: the outline stays", nullptr, false, 1, "nelze otevřít"},
      {"a broken number: the points before it",
       "12.1\x03"
       "48.5\x03"
       "1x\x03",
       false, 1, "„1x“ na pozici 10"},
  };
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    if (c.soubor) ZapisSoubor(SlozkaProgramu() + "svet.map", c.soubor);
    TStat stat;
    // One old point makes a kept outline show as a count of 1.
    stat.Obrys.Pridej(new TBod{1, 2, false});
    QString chyba;
    EXPECT_EQ(stat.NactiObrysSveta(&chyba), c.precteno) << c.nazev;
    EXPECT_EQ(stat.Obrys.Pocet(), c.bodu) << c.nazev;
    EXPECT_TRUE(chyba.contains(QString::fromUtf8(c.zprava))) << chyba.toStdString();
  }
}

TEST(TStat, MissingAreaIsTheFirstListedWithoutItsFile) {
  TSlozkaTestu slozka;
  ZapisSoubor(SouborOblasti(".obl", "110"), "x");
  ZapisSoubor(SouborOblasti(".obl", "112"), "x");
  struct Case {
    const char* seznam;
    const char* chybejici;
  };
  const Case cases[] = {
      {"110;111", "111"}, {"110", ""}, {"110;112;", ""},
      {"111;113", "111"}, {"", ""},    {"../Oblasti/110", "../Oblasti/110"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TStat::NajdiChybejiciOblast(c.seznam), QString(c.chybejici)) << c.seznam;
}

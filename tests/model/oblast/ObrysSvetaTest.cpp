/*
 * Reads world outline bytes held in memory and compares the points, the result and, on failure,
 * the place and text of the broken number. Each case is written as readable text, turned into
 * bytes by Soubor, read by CtiObrysSveta into a new body, and flattened by Souradnice into pairs
 * that compare by value.
 */
#include "model/oblast/ObrysSveta.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using TSouradnice = std::vector<std::pair<double, double>>;

// The file's bytes written with "|" for byte 3 and "@" and "^" for the fillers 0 and 1, one
// character for one byte.
QByteArray Soubor(const char* text) {
  // The array is built up to the text's closing zero, so a zero byte can't be written in the text
  // itself; "@" stands in and is swapped only once the length is fixed.
  QByteArray bajty(text);
  bajty.replace('|', '\x03').replace('^', '\x01');
  for (char& b : bajty)
    if (b == '@') b = 0;
  return bajty;
}

TSouradnice Souradnice(const TBody& body) {
  TSouradnice vysledek;
  for (qint32 i = 0; i < body.Pocet(); ++i)
    vysledek.emplace_back(body.BodNa(i)->x, body.BodNa(i)->y);
  return vysledek;
}

}  // namespace

TEST(ObrysSveta, NumbersEndedByByte3AlternateLongitudeAndLatitude) {
  struct Case {
    const char* nazev;
    const char* soubor;
    bool precteno;
    TSouradnice body;
    // Counted in bytes from 0, fillers and separators included: "12.1|48.5|12.3|" takes 5 + 5 + 5
    // = 15 bytes, so "4x" starts at 15. In "12.1||" the empty number starts at 5.
    qsizetype pozice;  // where the broken number starts
    const char* cislo;
  };
  const Case cases[] = {
      {"two points", "12.1|48.5|12.3|48.6|", true, {{12.1, 48.5}, {12.3, 48.6}}, 0, ""},
      {"fillers anywhere", "^12.1|@48^.5|@@12.3|48.6|^", true, {{12.1, 48.5}, {12.3, 48.6}}, 0, ""},
      {"comma decimals and negative values", "-3,5|40,25|", true, {{-3.5, 40.25}}, 0, ""},
      {"a longitude without its latitude adds no point",
       "12.1|48.5|12.3|",
       true,
       {{12.1, 48.5}},
       0,
       ""},
      {"digits after the last byte 3 are no number", "12.1|48.5|12", true, {{12.1, 48.5}}, 0, ""},
      {"empty file", "", true, {}, 0, ""},
      {"a broken number ends the reading, the points before it stay",
       "12.1|48.5|12.3|4x|1|2|",
       false,
       {{12.1, 48.5}},
       15,
       "4x"},
      {"an empty number is broken", "12.1||", false, {}, 5, ""},
  };
  for (const auto& c : cases) {
    TBody obrys;
    TChybaCteni chyba;
    EXPECT_EQ(CtiObrysSveta(Soubor(c.soubor), obrys, chyba), c.precteno) << c.nazev;
    EXPECT_EQ(Souradnice(obrys), c.body) << c.nazev;
    // The error's fields are compared only after a failed reading; in the other rows 0 and "" are
    // just placeholders.
    if (c.precteno) continue;
    EXPECT_EQ(chyba.Pozice, c.pozice) << c.nazev;
    EXPECT_EQ(chyba.Hodnota, QString(c.cislo)) << c.nazev;
  }
}

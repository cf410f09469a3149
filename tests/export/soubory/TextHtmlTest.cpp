/*
 * Checks the small conversions that the page writers rest on: colours to hexadecimal, text to
 * markup, attribute, link and style values, and a finished page to bytes. Each place in the markup
 * has its own escaping, so the same input is compared across all three text functions.
 */
#include <gtest/gtest.h>

#include "export/soubory/BarvaHtml.h"
#include "export/soubory/StrankaHtml.h"
#include "export/soubory/TextHtml.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The lowest byte is red, so 0x00ABCDEF turns round into EFCDAB, and 0xFF0000FF gives the same red
// as 255.
TEST(BarvaNaHtml, WritesRedGreenBlueAndIgnoresTheTopByte) {
  struct Case {
    TColor barva;
    const char* text;
  } cases[] = {{8545798, "066682"},    {255, "FF0000"},      {0, "000000"},
               {0xFF0000FF, "FF0000"}, {16313276, "BCEBF8"}, {0x00ABCDEF, "EFCDAB"}};
  for (const Case& c : cases) EXPECT_EQ(BarvaNaHtml(c.barva), U(c.text)) << c.text;
}

TEST(TextHtml, MarkupCharactersBecomeEntitiesEachWhereItCounts) {
  struct Case {
    const char* text;
    const char* vText;
    const char* vAtribut;
    const char* vOdkaz;
  } cases[] = {
      {"A & B <script>", "A &amp; B &lt;script&gt;", "A &amp; B <script>", "A & B <script>"},
      {"O'Neil \"x\"", "O'Neil \"x\"", "O&#39;Neil \"x\"", "O'Neil \"x\""},
      {"Trasa #2?.htm", "Trasa #2?.htm", "Trasa #2?.htm", "Trasa %232%3F.htm"},
      {"100% Žďár", "100% Žďár", "100% Žďár", "100%25 Žďár"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextHtml(U(c.text)), U(c.vText)) << c.text;
    EXPECT_EQ(AtributHtml(U(c.text)), U(c.vAtribut)) << c.text;
    EXPECT_EQ(OdkazSouboru(U(c.text)), U(c.vOdkaz)) << c.text;
  }
  // Characters that could end the declaration or the style element are dropped, not escaped.
  EXPECT_EQ(HodnotaCss(U("arial;}</style><script>")), U("arial/stylescript"));
}

TEST(StrankaHtml, WritesWindows1250WithCrLfAndReferencesForOtherCharacters) {
  TStrankaHtml s;
  // The emoji takes two UTF-16 units but must give one reference, and a real question mark must
  // stay one.
  s << U("Žluťoučký kůň\n") << U("Москва 😀 ?\n");
  EXPECT_EQ(s.Bajty(), QByteArray("\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2\r\n"
                                  "&#1052;&#1086;&#1089;&#1082;&#1074;&#1072; &#128512; ?\r\n"));
}

}  // namespace

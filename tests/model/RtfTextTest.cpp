/*
 * Compares the plain text drawn from RTF sources with tables, first for well-formed documents and
 * then for broken ones. Control words turn into characters, vanish or hide their whole group, and
 * broken input must still give the text that can be read from it.
 */
#include "model/RtfText.h"

#include <gtest/gtest.h>

TEST(RtfNaText, PlainTextOfDocuments) {
  struct Case {
    const char* popis;
    QByteArray rtf;
    QString text;
  };
  const Case cases[] = {
      {"paragraphs, line breaks, tabs", "{\\rtf1 a\\par b\\line c\\tab d}", "a\nb\nc\td"},
      {"control word ends at its space", "{\\rtf1\\b tu\\b0  n}", "tu n"},
      {"source line ends are no text", "{\\rtf1 a\r\nb\\\r\nc}", "ab\nc"},
      {"Windows-1250 hex escapes", "{\\rtf1\\ansi\\ansicpg1250 \\'9e\\'ed\\'9ala}",
       QString::fromUtf8("žíšla")},
      {"8-bit text", "{\\rtf1 \xe8\xe1j}", QString::fromUtf8("čáj")},
      {"escaped braces and backslash", "{\\rtf1 \\{x\\}\\\\}", "{x}\\"},
      {"unicode with one fallback", "{\\rtf1 \\u269?\\u345 ?x}", QString::fromUtf8("čřx")},
      {"\\uc sets the fallback count per group", "{\\rtf1 {\\uc2\\u8364 EUx}\\u8364?y}",
       QString::fromUtf8("€x€y")},
      {"fallback hex escape counts as one", "{\\rtf1\\u283\\'ecz}", QString::fromUtf8("ěz")},
      {"\\uc0 skips nothing", "{\\rtf1\\uc0\\u283 z}", QString::fromUtf8("ěz")},
      {"negative unicode, surrogate pair", "{\\rtf1\\u-10179?\\u-8704?}",
       QString::fromUtf8("\xF0\x9F\x98\x80")},
      {"fallback stops at group end", "{\\rtf1{\\uc3\\u283 a}b}", QString::fromUtf8("ěb")},
      {"ignorable destinations",
       "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255;}{\\stylesheet{Normal;}}"
       "{\\info{\\title T}}{\\*\\generator W;}{\\*\\unknown z}text}",
       "text"},
      {"hyperlink shows its result",
       "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt odkaz}}}", "odkaz"},
      {"binary data skipped", "{\\rtf1 a{\\bin3 }}}b}", "ab"},
      {"special characters", "{\\rtf1\\ldblquote x\\rdblquote\\~\\endash}",
       QString::fromUtf8("\u201Cx\u201D\u00A0\u2013")},
      {"optional hyphen shows nothing", "{\\rtf1 ro\\-zd\\|il}", "rozdil"},
      {"not RTF is plain text", "ahoj {\\par} \xe8", QString::fromUtf8("ahoj {\\par} č")},
      {"empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RtfNaText(c.rtf), c.text) << c.popis;
}

TEST(RtfNaText, MalformedInputGivesWhatTextItHolds) {
  struct Case {
    const char* popis;
    QByteArray rtf;
    QString text;
  };
  const Case cases[] = {
      {"unclosed groups", "{\\rtf1 a{\\b b", "ab"},
      {"surplus closing braces", "{\\rtf1 a}}}b", "ab"},
      {"backslash at the end", "{\\rtf1 a\\", "a"},
      {"hex escape at the end", "{\\rtf1 a\\'", "a"},
      {"hex escape with one digit", "{\\rtf1 a\\'e", QString::fromUtf8("a\x0e")},
      {"hex escape without digits", "{\\rtf1 a\\'zz", "azz"},
      {"control word at the end", "{\\rtf1 a\\pa", "a"},
      {"number at the end", "{\\rtf1 a\\u26", QString::fromUtf8("a\x1a")},
      {"huge numbers", "{\\rtf1\\uc99999999999999999999 a\\u99999999999999999999 b\\bin-5 c}",
       "abc"},
      {"huge binary length", "{\\rtf1 a\\bin99999999999 bc}", "a"},
      {"unicode fallback past the end", "{\\rtf1\\uc5\\u283", QString::fromUtf8("ě")},
  };
  for (const auto& c : cases) EXPECT_EQ(RtfNaText(c.rtf), c.text) << c.popis;
}

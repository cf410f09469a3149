/*
 * Checks the two conversions between Windows-1250 bytes and QString text. ZCp1250 turns bytes into
 * text and DoCp1250 turns text into bytes; the first test chains them over all 256 byte values,
 * which passes only if no two bytes decode to the same text. The tables then pin each direction
 * separately, since a matching mistake in both would cancel out in the round trip.
 */
#include "platform/Cp1250.h"

#include <gtest/gtest.h>

TEST(Cp1250, EveryByteRoundTrips) {
  QByteArray vsechny(256, '\0');
  for (int i = 0; i < 256; ++i) vsechny[i] = char(i);
  EXPECT_EQ(DoCp1250(ZCp1250(vsechny)), vsechny);
}

TEST(Cp1250, DecodesCzechLettersAndUndefinedBytes) {
  struct Case {
    quint8 bajt;
    char16_t znak;
  };
  const Case cases[] = {
      {0x41, u'A'},
      {0x80, u'€'},
      {0x8a, u'Š'},
      {0x9e, u'ž'},
      {0xe8, u'č'},
      {0xf8, u'ř'},
      {0xd9, u'Ů'},
      {0xb9, u'ą'},
      // The five bytes the code page leaves undefined stand for the C1 controls of their value.
      {0x81, u'\x81'},
      {0x83, u'\x83'},
      {0x88, u'\x88'},
      {0x90, u'\x90'},
      {0x98, u'\x98'},
  };
  for (const auto& c : cases) {
    const QString text = ZCp1250(QByteArray(1, char(c.bajt)));
    // Stops the test here on a wrong length, because the next line reads text[0].
    ASSERT_EQ(text.size(), 1);
    EXPECT_EQ(text[0].unicode(), c.znak) << int(c.bajt);
  }
}

TEST(Cp1250, CharacterWithoutFormBecomesQuestionMark) {
  struct Case {
    QString text;
    QByteArray bajty;
  };
  const Case cases[] = {
      {QString::fromUtf8("Žluťoučký kůň"), QByteArray("\x8elu\x9dou\xe8k\xfd k\xf9\xf2")},
      {QString::fromUtf8("a中b"), "a?b"},
      {QString::fromUtf8("x😀y"), "x?y"},  // one "?" for a character outside the basic plane
      {QString(), QByteArray()},
  };
  for (const auto& c : cases) EXPECT_EQ(DoCp1250(c.text), c.bajty) << c.text.toStdString();
}

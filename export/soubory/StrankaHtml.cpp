/*
 * Collects a page's text and turns it into bytes one character at a time, a surrogate pair
 * counting as one.
 */
#include "export/soubory/StrankaHtml.h"

#include "platform/Cp1250.h"

QByteArray TStrankaHtml::Bajty() const {
  QByteArray bajty;
  bajty.reserve(text_.size() + text_.size() / 20);
  for (qsizetype i = 0; i < text_.size(); ++i) {
    const QChar znak = text_[i];
    if (znak == u'\n') {
      bajty += "\r\n";
      continue;
    }
    const bool par =
        znak.isHighSurrogate() && i + 1 < text_.size() && text_[i + 1].isLowSurrogate();
    const QStringView kus(text_.constData() + i, par ? 2 : 1);
    const QByteArray cp = DoCp1250(kus);
    // A "?" from DoCp1250 means no Windows-1250 form, unless the character is itself a question
    // mark.
    if (!par && (cp != "?" || znak == u'?')) {
      bajty += cp;
      continue;
    }
    // A pair gives one number: U+1F600 becomes "&#128512;".
    const char32_t kod = par ? QChar::surrogateToUcs4(znak, text_[i + 1]) : znak.unicode();
    bajty += "&#" + QByteArray::number(quint32(kod)) + ';';
    if (par) ++i;
  }
  return bajty;
}

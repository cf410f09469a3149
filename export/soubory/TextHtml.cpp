/*
 * Escapes texts for the places they take in a page. Replacement is a single pass over the input,
 * so inserted entities are not escaped again, while a typed "&lt;" becomes "&amp;lt;" and shows as
 * typed.
 */
#include "export/soubory/TextHtml.h"

namespace {

// The replacement is picked by the character's position in znaky, so both lists must keep the same
// order and length.
QString Nahrad(QStringView text, QStringView znaky, const QStringView* nahrady) {
  QString vysledek;
  vysledek.reserve(text.size());
  for (QChar znak : text) {
    const qsizetype i = znaky.indexOf(znak);
    if (i < 0)
      vysledek += znak;
    else
      vysledek += nahrady[i];
  }
  return vysledek;
}

}  // namespace

QString TextHtml(QStringView text) {
  static constexpr QStringView nahrady[] = {u"&amp;", u"&lt;", u"&gt;"};
  return Nahrad(text, u"&<>", nahrady);
}

QString AtributHtml(QStringView text) {
  static constexpr QStringView nahrady[] = {u"&amp;", u"&#39;"};
  return Nahrad(text, u"&'", nahrady);
}

QString OdkazSouboru(QStringView cesta) {
  static constexpr QStringView nahrady[] = {u"%25", u"%23", u"%3F"};
  return Nahrad(cesta, u"%#?", nahrady);
}

QString HodnotaCss(QStringView text) {
  QString vysledek = text.toString();
  vysledek.removeIf([](QChar znak) { return QStringView(u"<>{};").contains(znak); });
  return vysledek;
}

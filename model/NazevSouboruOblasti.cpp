/*
 * Checks a base name in one pass over its characters and words the refusal.
 */
#include "model/NazevSouboruOblasti.h"

bool JeNazevSouboruOblasti(const QString& nazev) {
  if (nazev.isEmpty()) return false;
  bool cislice = false;  // the piece so far has a digit
  for (const QChar z : nazev) {
    // Without a digit before it, as in "110;;111", a ";" falls through to the refusal.
    if (z == u';' && cislice) {
      cislice = false;
    } else if (z >= u'0' && z <= u'9') {
      cislice = true;
    } else {
      return false;
    }
  }
  // Still false after a closing ";", so "110;" fails.
  return cislice;
}

QString ChybaNazvuSouboru(const QString& nazev) {
  return QString::fromUtf8("„%1“ není název souboru oblasti.").arg(nazev);
}

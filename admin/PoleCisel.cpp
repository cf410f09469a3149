/*
 * Filters characters as they are typed, reads whole numbers and words the message for a bad one.
 */
#include "admin/PoleCisel.h"

#include "platform/CisloText.h"

bool PropustDesetinny(const QString& text, QChar& znak) {
  if (PropustCely(znak)) return true;
  if (znak == u',') znak = u'.';
  return znak == u'.' && !text.contains(u'.');
}

// Codes below 32 pass so that keys such as Backspace, code 8, keep working.
bool PropustCely(QChar znak) { return znak.unicode() < 32 || (znak >= u'0' && znak <= u'9'); }

bool CtiCeleNeboNic(const QString& text, qint32& cislo) {
  if (text.isEmpty()) return true;
  qint32 x = 0;
  if (!TextNaCele(text.trimmed(), x)) return false;
  cislo = x;
  return true;
}

QString NeniCislo(const QString& text) {
  return QString::fromUtf16(u"„%1“ není platné číslo.").arg(text);
}

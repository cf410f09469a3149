/*
 * Replaces, filters, splits and compares texts for the rest of the program. The text helpers
 * return changed copies; TextDoRadku fills the caller's list instead. Comparison goes through one
 * collator per thread, which RazeniTextu renews when the default locale differs.
 */
#include "model/Texty.h"

#include <QCollator>
#include <QLocale>

QString NahradPrvni(const QString& text, const QString& vzor, const QString& nahrada) {
  const qsizetype kde = text.indexOf(vzor);
  // Covers both no match (-1) and a match at the start (0): "1,5" becomes "1.5", while ",5" stays.
  if (kde <= 0) return text;
  QString vysledek = text;
  vysledek.replace(kde, vzor.size(), nahrada);
  return vysledek;
}

QString BezRidicichZnaku(const QString& text) {
  QString vysledek = text;
  vysledek.removeIf([](QChar z) { return z.unicode() < 4; });
  return vysledek;
}

QString TextDoSchranky(const QString& text) {
  QString vysledek = text;
  return vysledek.replace(QLatin1Char('|'), QChar(0x00A6));
}

// "a\n\nb" gives "a", "" and "b"; "a\n" gives only "a". The list is cleared first, so text must
// not be one of its elements.
void TextDoRadku(const QString& text, QStringList& radky) {
  radky.clear();
  qsizetype zacatek = 0;
  for (qsizetype konec; (konec = text.indexOf(QLatin1Char('\n'), zacatek)) >= 0;
       zacatek = konec + 1)
    radky.append(text.mid(zacatek, konec - zacatek));
  if (zacatek < text.size()) radky.append(text.mid(zacatek));
}

QString BityNaText(const QByteArray& bajty) {
  QString text;
  text.reserve(bajty.size());
  for (const char b : bajty) text.append(b ? QLatin1Char('1') : QLatin1Char('0'));
  return text;
}

// Gives bytes of value 1 and 0, not digits; a character other than "1" counts as 0.
QByteArray TextNaBity(const QString& text) {
  QByteArray bajty;
  bajty.reserve(text.size());
  for (const QChar z : text) bajty.append(z == QLatin1Char('1') ? '\1' : '\0');
  return bajty;
}

namespace {

QCollator NoveRazeni() {
  QCollator razeni{QLocale()};
  razeni.setCaseSensitivity(Qt::CaseSensitive);
  return razeni;
}

}  // namespace

// The reference belongs to the calling thread, and a later call there may change the collator
// behind it.
const QCollator& RazeniTextu() {
  // Making a collator is slow, so it is kept until the locale changes.
  thread_local QCollator razeni = NoveRazeni();
  if (razeni.locale() != QLocale()) razeni = NoveRazeni();
  return razeni;
}

int PorovnejTexty(const QString& a, const QString& b) {
  const int v = RazeniTextu().compare(a, b);
  // The collator promises only a sign, so the result is brought to -1, 0 or 1.
  return v < 0 ? -1 : v > 0 ? 1 : 0;
}

#pragma once
// Small text helpers shared by every subsystem.

#include <QByteArray>
#include <QCollator>
#include <QString>
#include <QStringList>

// Replaces the first occurrence of the pattern unless it stands at the very start of the text:
// a message's "#" gets its value, and a number's first "," becomes "." before conversion.
QString NahradPrvni(const QString& text, const QString& vzor, const QString& nahrada);

// Bytes 0 to 3 frame the fields of the program's files, so text entering a field drops them.
QString BezRidicichZnaku(const QString& text);

// A text inside a clipboard line, whose fields "|" ends: a "|" of the text travels as "¦".
QString TextDoSchranky(const QString& text);

// One line per piece ended by a line feed, plus a non-empty remainder; "\r" stays in its line.
void TextDoRadku(const QString& text, QStringList& radky);

// Rows of check-box states as one text of "1" and "0".
QString BityNaText(const QByteArray& bajty);
QByteArray TextNaBity(const QString& text);

inline int Absolutne(int x) { return x < 0 ? -x : x; }

// The user locale's case-sensitive order of texts, as the lists sort them; it follows a change
// of the default locale.
const QCollator& RazeniTextu();
// In that order: -1, 0 or 1.
int PorovnejTexty(const QString& a, const QString& b);
inline int PorovnejCisla(double a, double b) { return a > b ? 1 : a < b ? -1 : 0; }
inline int PorovnejCelaCisla(qint32 a, qint32 b) { return a > b ? 1 : a < b ? -1 : 0; }

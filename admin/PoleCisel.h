#pragma once
// Numbers typed into the administration's dialogs: the key filters of their fields, whole
// numbers read from them and the message for a text that is no number.

#include <QChar>
#include <QString>

// A decimal field lets control characters and digits through, turns "," into "." and takes "."
// only while it holds none; nothing else, so no sign can be typed. A whole-number field takes
// control characters and digits only. The character that goes in is left in znak.
bool PropustDesetinny(const QString& text, QChar& znak);
bool PropustCely(QChar znak);

// An empty text leaves the value; anything else must be a whole number, else false.
bool CtiCeleNeboNic(const QString& text, qint32& cislo);

QString NeniCislo(const QString& text);

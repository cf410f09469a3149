#pragma once
// The key filters of the editors' fields: what a field lets through of a typed character.

#include <QString>

#include <functional>

class QKeyEvent;
class QLineEdit;

// The filter gives the character itself to let it pass, another text to type in its place, or
// an empty text to refuse it. A key without a character, or a control character (codes below
// 32), always passes. True when the key is consumed.
bool FiltrujZnak(QLineEdit* pole, QKeyEvent* klavesa,
                 const std::function<QString(QChar znak)>& filtr);

// Digits only.
QString JenCislice(QChar znak);
// Digits and one ".", a "," typed as "."; the field's text decides whether a "." may come.
QString Desetinne(QChar znak, const QString& text);

// The fixed message for a text that should be a number and is not.
QString NeniCisloZprava(const QString& text);

#pragma once
// Components the path and object editors both build, named as the language file and the window
// state reach them.

#include <QString>

class QPushButton;
class QToolButton;

QPushButton* Tlacitko(const QString& jmeno, const QString& text);
// An arrow or other glyph button, with an optional hint.
QToolButton* Sipka(const QString& jmeno, const QString& znak, const QString& napoveda = {});

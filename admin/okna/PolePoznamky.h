#pragma once
// The short-note memo of the place, path and object editors, kept to what the area file holds.

#include <QString>

class QPlainTextEdit;

// The memo's text as a note of the area (PoznamkaOblasti); when that differs from what was
// typed or pasted, the memo shows it, the caret at its end, without another change signal.
QString UpravPoznamku(QPlainTextEdit& pole);

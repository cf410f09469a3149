#pragma once
// Text typed, pasted or imported into the administration's fields as the area file will hold it.

#include <QString>

// Without the bytes 0 to 3, which frame the file's fields, and with every character that
// Windows-1250 lacks as the "?" it is saved as, so a saved area reads back as it was edited.
QString TextOblasti(const QString& text);

// A short note of a place, path or object: the same, on one line of at most 256 characters,
// each line break (CR LF, CR or LF, as a memo takes a paste) a blank.
QString PoznamkaOblasti(const QString& text);

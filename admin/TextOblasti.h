#pragma once
// Text typed into the editors as the area file will hold it.

#include <QString>

// Without the bytes 0 to 3, which frame the file's fields, and with every character that
// Windows-1250 lacks as the "?" it is saved as, so a saved area reads back as it was edited.
QString TextOblasti(const QString& text);

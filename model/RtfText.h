#pragma once
// The plain text of a rich text (RTF) document, for showing a text item without formatting.

#include <QByteArrayView>
#include <QString>

// Paragraphs and line breaks become "\n", tabs "\t"; 8-bit text and \'hh escapes are
// Windows-1250. Destinations that hold no text (font and colour tables, styles, document info,
// pictures, \* groups) are left out. Malformed input gives whatever text it holds; bytes that
// do not start with "{\rtf" are taken as plain Windows-1250 text.
QString RtfNaText(QByteArrayView rtf);

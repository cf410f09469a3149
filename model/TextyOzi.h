#pragma once
// The texts of the fields of OziExplorer files: fixed-width numbers, feet, padding and names
// without accents.

#include <QString>

// Fixed notation with 6 decimals ("."), blanks on the left to at least 11 characters.
QString CisloNaText6(double x);

// Metres as feet in fixed notation with 1 decimal, blanks on the left to at least 7 characters.
QString VyskaVeStopach(double metry);

// Blanks on the left (vlevo) or on the right until the text is at least delka long.
QString DoplnText(const QString& text, qsizetype delka, bool vlevo);

// The accented letters of Windows-1250 as plain letters, without "," and line breaks, cut or
// padded with blanks to 40 characters: a name that an OziExplorer field can hold.
QString BezDiakritiky(const QString& text);

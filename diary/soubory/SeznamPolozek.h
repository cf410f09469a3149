#pragma once
// The item lists that the bike, component and currency boxes offer: one entry per line of a
// Windows-1250 text file in the diary folder.

#include <QString>
#include <QStringList>

inline const QString SouborKol = QStringLiteral("kola.txt");
inline const QString SouborKomponent = QStringLiteral("komponenty.txt");
inline const QString SouborMen = QStringLiteral("meny.txt");

// Every line an entry, as it is, in file order: lines end in CR LF, CR or LF, a last line
// without an end counts too, a blank line is an empty entry. False, with the entries as they
// were, when there is no such file or it cannot be read.
bool NactiPolozky(const QString& soubor, QStringList& polozky);
// Every entry followed by CR LF; the whole file or nothing, false with the reason.
bool UlozPolozky(const QString& soubor, const QStringList& polozky, QString& chyba);
// The first entry equal to the text when both are lower-cased; -1 for none or an empty text.
qsizetype NajdiPolozku(const QStringList& polozky, const QString& text);

#pragma once
// Places, paths and objects copied between areas as one line of text on the clipboard; what a
// pasted line holds is told by its prefix alone.

#include <QString>

enum class TDruhSchranky { Nic, Misto, Cesta, Objekt };

// The text up to its first line break, as a one-line field keeps a pasted text.
QString PrvniRadek(const QString& text);
// The prefix must open the line exactly: "UZEL|", "HRANA|" or "ENTITA|".
TDruhSchranky DruhRadku(const QString& radek);

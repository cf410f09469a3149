#pragma once
// A route as an OziExplorer track file.

#include <QString>

class TTrasa;

// The places with their altitudes in feet and the shape points between them without one, in
// travel order, in Windows-1250 with CR LF. ".plt" is appended unless the name ends with it.
// Written whole or not at all: false with the reason naming the file.
bool ExportujPlt(const TTrasa& trasa, const QString& soubor, QString& chyba);

#pragma once
// A route's itinerary as a ";"-separated table for spreadsheets.

#include <QList>
#include <QString>
#include <QStringList>

class THrana;
class TNazvyKonstant;
class TTrasa;
class TUzel;

// One itinerary row as the list shows it: the texts of its columns from the caption on, as
// many as the row has, the place the row stands for (null when the area no longer has it) and
// the path of the route that leaves that place (null for the last place).
struct TRadekTabulky {
  QStringList Texty;
  const TUzel* Uzel = nullptr;
  const THrana* Hrana = nullptr;
};

// The path that leaves each listed place on the route, in the rows' order: each place is
// looked for from where the previous one was found on, so a place the route passes twice gets
// the path of each pass.
QList<const THrana*> CestyRadku(const TTrasa& trasa, const QList<const TUzel*>& mista);

// A header line of the visible captions, upper-cased, then a line per row. The icon columns 5
// and 6 are never written; columns 9 to 11 name the path's class, hiking and ski marking.
// Every cell ends with ";"; a cell holding ";", a double quote or a line break is quoted, its
// quotes doubled. Windows-1250 with CR LF; ".csv" is appended unless the name ends with it.
// Written whole or not at all: false with the reason naming the file.
bool ExportujTabulku(const QString& soubor, const QStringList& zahlavi,
                     const QList<bool>& viditelne, const QList<TRadekTabulky>& radky,
                     const TNazvyKonstant& nazvy, QString& chyba);

#pragma once
// One property given to every path of a route at once: a path class, one more hiking or ski
// marking, a text appended to the designation and to the note.

#include <QList>
#include <QString>
#include <QtGlobal>

class TNazvyKonstant;
class TOblast;
class TPrubeh;
class TTrasa;
class TZnaceni;

// The entries of the property list: path classes 0 to 10, then hiking markings 1 to 11, then ski
// markings 0 to 9.
enum : int {
  VlastnostTridy = 0,
  VlastnostPesi = 11,
  VlastnostLyze = 22,
  PocetVlastnosti = 32,
};

// One entry of the property list: its caption and its image in the itinerary's icon list, -1
// for none.
struct TPolozkaVlastnosti {
  QString Titulek;
  int Obrazek = -1;
};

// The 32 entries, captioned from the names table.
QList<TPolozkaVlastnosti> PolozkyVlastnosti(const TNazvyKonstant& nazvy);

struct TVlastnostiCest {
  int Vlastnost = -1;  // an entry of the property list; -1 when none was chosen
  QString Oznaceni;    // appended to each designation, after a blank when it is not empty
  QString Poznamka;    // the same for each note
};

// Keeps the list ascending without repeats.
void PridejZnaceni(TZnaceni& seznam, qint32 hodnota);

// Gives every path of the route the property, in travel order: a path listed twice gets the
// texts twice; null entries of an incomplete route are passed over. A new marking makes the
// smallest of its family the main value; the ski entry for value 0 takes every ski marking off.
// Control characters of the texts are dropped, since they would split the path's record. The
// bar moves by podil over the paths. True when any path changed.
bool NastavVlastnostiCest(const TTrasa& trasa, const TVlastnostiCest& vlastnosti, TPrubeh* prubeh,
                          int podil);

// The command's work on the open area: the properties given to the route's paths, each step of
// the route kept in the area's leg cache and the area marked changed when any path changed. The
// kept steps make searching the route again over the same key places give the same paths, even
// where the new properties no longer pass the search's filter or let parallel paths pass it.
bool ZmenCestyTrasy(TOblast& oblast, const TTrasa& trasa, const TVlastnostiCest& vlastnosti,
                    TPrubeh* prubeh, int podil);

#pragma once
// A route as an XML document in Windows-1250: its header, every place and path in travel order
// with names, markings, elevations, coordinates and notes, its media and its statistics.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TData;
class TNazvyKonstant;
class TTrasa;

// zaklad names the pictures beside the document: zaklad + "-profil.jpg" and "-mapa.jpg".
// statistika holds the statistics list's rows, caption and value; fewer than the ten rows of a
// complete route give an empty block. Names, notes and the route's texts have "&" as "a"; every
// other text is escaped, and characters Windows-1250 lacks are character references. The
// last line has no line end.
QByteArray DokumentXml(const TTrasa& trasa, const TNazvyKonstant& nazvy,
                       const QList<QStringList>& statistika, const QString& zaklad);

// The pictures and texts of the route's places in the order the document lists them.
QList<const TData*> MediaTrasy(const TTrasa& trasa);

// A media item's own file name as one bare name in the document's folder: no folder part, not
// "." or "..". False for any other.
bool HolyNazevSouboru(const QString& nazev);

#pragma once
// The media library's work on an area: files added to its media blob, items replaced by a file
// or removed, and the order of the library's lists.

#include <QString>
#include <QtGlobal>

class TData;
class TOblast;
class TUkazateleNaData;

// 1 plus the largest id among the items, counting from 0.
qint32 NoveIdMedia(const TUkazateleNaData& media);

// The file's bytes appended to the blob as a new item at the end of the area's list, its type
// by the extension (0 for one that is no picture or text). Null, with the reason and nothing
// changed, when the area has no blob or the file cannot be read.
TData* PridejMedium(TOblast& oblast, const QString& cesta, QString& chyba);
// The item's bytes replaced by the file's, appended at the end of the blob; it keeps its id,
// note and places. The file is read first: false, with the reason and nothing changed, when it
// cannot be.
bool NahradMedium(TOblast& oblast, TData& data, const QString& cesta, QString& chyba);
// Cuts the item's bytes out of the blob, detaches it from every place of the area and deletes it.
void OdeberMedium(TOblast& oblast, TData* data);

// The columns of the library's lists: file name, id, offset, size, type, note.
enum : int {
  SloupecSouboru = 0,
  SloupecId = 1,
  SloupecPozice = 2,
  SloupecVelikosti = 3,
  SloupecTypu = 4,
  SloupecPoznamky = 5,
};
// -1, 0 or 1 by the column: texts in the user's locale, case-sensitive, the type as its number's
// text, the rest as integers; reversed when not ascending.
int PorovnejMedia(const TData& a, const TData& b, int sloupec, bool vzestupne);

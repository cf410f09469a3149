#pragma once
// GPS tracks from any number of files as new map objects of an area, all of one class and kind.
// Every file is read whole before any of its objects reaches the area; a file that adds nothing
// is named with the reason.

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class TEntita;
class TOblast;

// The name and note, typed or taken from a file's name, become texts as the area file keeps
// them (TextOblasti.h).
struct TVolbyImportuObjektu {
  quint8 Druh = 0;  // area or line object
  qint32 Typ = 0;
  QString Nazev;
  QString Poznamka;
  // Each object then takes the base name of its file instead.
  bool NazevZeSouboru = false;
  bool PoznamkaZeSouboru = false;
};

struct TVysledekImportuObjektu {
  QList<TEntita*> Nove;  // appended to the area, in file order
  QStringList Chyby;     // one line for each file that added nothing: its name and why
};

// The segments of an OziExplorer track file, each a list of (longitude, latitude) rounded to 6
// decimals: the header's 6 lines are skipped, a comma or a TAB ends a field, blanks are dropped,
// and a point whose new-segment flag is "1", or which stands on line 7, starts a segment. False,
// with the line named, at a latitude or longitude that is no number.
bool NactiPlt(const QByteArray& obsah, QList<QList<QPointF>>& useky, QString& chyba);

// One more than the highest id among the area's objects; 0 without objects.
qint32 NoveId(TOblast& oblast);

// Objects keep only with more than 2 points for an area and more than 1 for a line; an object
// dropped so has still used its id.
TVysledekImportuObjektu ImportujObjekty(TOblast& oblast, const QStringList& soubory,
                                        const TVolbyImportuObjektu& volby);

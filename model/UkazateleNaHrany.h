#pragma once
// A list of paths with one cursor: an area's master list of its paths, the paths of a route in
// travel order, the paths read from a GPS file.

#include "model/SeznamUkazatelu.h"

class THrana;

class TUkazateleNaHrany : public TSeznamUkazatelu<THrana> {
 public:
  // NejvyssiId and Kopie walk the whole list and leave the cursor cleared.

  // The highest id among the listed paths but the ignored one (which may be null); -1 when
  // there is none.
  qint32 NejvyssiId(const THrana* ignorovana);
  // The same pointers in a new list owned by the caller.
  TUkazateleNaHrany* Kopie();

  // GPS tracks as new paths appended to this list, owned by the caller, with consecutive ids from
  // prvniId in file order. A path holds its shape (longitude, latitude to 6 decimals) and, where
  // the file gives them, its profile (km from its start to 3 decimals, whole metres) and its
  // length in km times the length factor; all else keeps the path's defaults. All or nothing:
  // false, with the reason naming the file and the line, and the list as it was, when the file
  // cannot be read whole or gives no point.
  // An OziExplorer track file: a path for every track segment, length 1.0.
  bool ImportPlt(const QString& soubor, qint32 prvniId, QString& chyba);
  // A coordinate text track: a path for every segment, its length the sum of the leg distances.
  bool ImportSouradnic(const QString& soubor, double faktor, qint32 prvniId, QString& chyba);
  // A GPX file: a path for every track (its segments joined) and every route, its length the sum
  // of the steps between its points in space; waypoints are not read. A file that ended early
  // adds the tracks and routes closed before its end: true, and chyba says where it ended.
  bool ImportGpx(const QString& soubor, double faktor, qint32 prvniId, QString& chyba);
  // A GPS-utility file: one path, its shape the pairs of TBody::NactiBodyZeSouboru2, length 1.0.
  bool ImportGps(const QString& soubor, qint32 prvniId, QString& chyba);
};

extern template class TSeznamUkazatelu<THrana>;

#pragma once
// GPS waypoints of an OziExplorer waypoint file or a GPX file as new places of an area, each with
// the next free id, put into the place list by display name. The whole file is read before any
// of it reaches the area.

#include <QList>
#include <QString>

#include "model/Uzel.h"

class TNazvyKonstant;
class TOblast;

struct TVysledekImportuMist {
  // False for an extension with no reader, which is no error, and for a file that adds nothing,
  // which Chyba then names with why.
  bool Precteno = false;
  QString Chyba;
  QList<TRadekUzlu> Radky;  // the administration's rows of the new places, in file order
};

// ".wpt" and ".gpx" in any case. A GPX file that ended early adds nothing either.
TVysledekImportuMist ImportujMista(TOblast& oblast, const QString& soubor,
                                   const TNazvyKonstant& nazvy);

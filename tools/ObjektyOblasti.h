#pragma once
// The map objects of a sample area: forests, meadows, built-up land around the villages, ponds,
// a ski slope with its lift, streams, and a river and a railway that run on into the
// neighbouring areas.

#include <QList>

#include "tools/SitOblasti.h"

class TEntita;

// Ids 1, 2, ... in the order of the list; owned by the caller until an area takes them.
QList<TEntita*> GenerujObjekty(const TZadaniSite& zadani, const TSit& sit, const TTeren& teren,
                               TNahoda& nahoda);

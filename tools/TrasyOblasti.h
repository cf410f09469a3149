#pragma once
// The stored routes of a sample area: shortest ways through its network between places drawn
// at random.

#include <QtGlobal>

#include "tools/SitOblasti.h"

class TOblast;

// Replaces the area's stored routes by routes with ids 1 .. pocet, each of at least three paths;
// the first one's note has a line break.
void PridejTrasy(TOblast& oblast, const TSit& sit, TNahoda& nahoda, qint32 pocet);

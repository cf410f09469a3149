#pragma once
// The stored routes of a sample area: shortest ways through its network between places drawn
// at random.

#include <QtGlobal>

#include "tools/SitOblasti.h"

class THrana;
class TOblast;
class TUzel;

// The paths of the shortest way from a to b by length, in travel order; empty when b cannot be
// reached. Places are found by their ids, which the network numbers from 1 in list order.
QList<THrana*> NejkratsiCesta(const TSit& sit, const TUzel* a, const TUzel* b);

// Replaces the area's stored routes by routes with ids 1 .. pocet, each of at least three paths;
// the first one's note has a line break.
void PridejTrasy(TOblast& oblast, const TSit& sit, TNahoda& nahoda, qint32 pocet);

#pragma once
// The display options of a map view as the settings give them.

#include "mapview/ZobrazeniMapy.h"

class QFont;
class TFNast;

// pismo is the label font made from the settings' map font, lent to the view; the other
// installed areas are always drawn. rezimAdmin and oznaceni are the administration view and
// its marking objects.
TZobrazeniMapy ZobrazeniMapy(const TFNast& nastaveni, const QFont* pismo, bool rezimAdmin,
                             bool oznaceni);

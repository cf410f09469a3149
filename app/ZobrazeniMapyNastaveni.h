#pragma once
// The map view's display options as the settings give them.

#include "mapview/ZobrazeniMapy.h"

class QFont;
class TFNast;

// The other areas' frames are always on. The font is the settings' name font as Qt draws it and
// must outlive the map view that keeps the options.
TZobrazeniMapy ZobrazeniMapy(const TFNast& nastaveni, const QFont* pismo, bool rezimAdmin,
                             bool zobrazovatOznaceni);

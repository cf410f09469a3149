#pragma once
// The display options of a map view and the layers and colours of a profile as the settings
// give them, and both as an export draws them.

#include "export/okna/NastaveniKresby.h"
#include "mapview/ZobrazeniMapy.h"
#include "route/profil/NastaveniProfilu.h"

class QFont;
class TFNast;

// pismo is the label font made from the settings' map font, lent to the view; the other
// installed areas are always drawn. rezimAdmin and oznaceni are the administration view and
// its marking objects.
TZobrazeniMapy ZobrazeniMapy(const TFNast& nastaveni, const QFont* pismo, bool rezimAdmin,
                             bool oznaceni);

// detail labels unnamed places too, as the administration view shows them.
TVrstvyProfilu VrstvyZNastaveni(const TFNast& nastaveni, bool detail);
TBarvyProfilu BarvyZNastaveni(const TFNast& nastaveni);
// For an image of its own: the profile fitted to it, the map without the other areas, the
// administration view and marking objects.
TNastaveniKresby NastaveniKresby(const TFNast& nastaveni, const QFont* pismo);

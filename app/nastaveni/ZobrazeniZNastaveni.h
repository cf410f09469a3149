#pragma once
// The display options of map views and elevation profiles as the settings give them, for the
// main window's views and for the temporary views of prints and exports.

#include "export/tisk/TiskMapyAProfilu.h"
#include "mapview/ZobrazeniMapy.h"
#include "route/profil/NastaveniProfilu.h"

class QFont;
class TFNast;

// pismo is the label font made from the settings' map font, lent to the view; the other
// installed areas are always drawn. rezimAdmin and oznaceni are the administration view and
// its marking objects.
TZobrazeniMapy ZobrazeniMapy(const TFNast& nastaveni, const QFont* pismo, bool rezimAdmin,
                             bool oznaceni);
// A print's or an export's map: the route's own area only, never the administration view.
TZobrazeniMapy ZobrazeniMapyExportu(const TFNast& nastaveni, const QFont* pismo);

// With detail the unnamed places get labels, as the administration mode shows them.
TVrstvyProfilu VrstvyProfilu(const TFNast& nastaveni, bool detail);
// A gradient switched off gives the sky or the ground its first colour throughout.
TBarvyProfilu BarvyProfilu(const TFNast& nastaveni);
TOsyProfilu OsyProfilu(const TFNast& nastaveni);

// A picture of the profile: the screen's layers and colours without detail, the curve fitted
// into the picture, the settings' fixed elevations.
TNastaveniProfilu ProfilObrazku(const TFNast& nastaveni);
// A printed profile: white without sky, ground or pictograms, silver grids and black axes, the
// default label font; the curve, halo, grids, fixed elevations and titles from the settings.
TNastaveniProfilu ProfilTisku(const TFNast& nastaveni);

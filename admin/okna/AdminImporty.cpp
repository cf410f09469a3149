// The administration panel's imports of places, seams and tourist-stamp points of sale.

#include "admin/okna/Admin.h"

// Shows the tourist-stamp import, which the form lays out hidden.
void TFAdmin::FormCreate() {}

// Places from an OziExplorer waypoint file or a GPX file.
void TFAdmin::BImportUzluClick() {}

// The seams of a neighbouring area.
void TFAdmin::BImportSvuClick() {}

// Tourist-stamp points of sale from a ";"-separated table.
void TFAdmin::BCVTZClick() {}

// The table's records as places of the open area.
void TFAdmin::ImportujProdejniMista(const QString&) {}

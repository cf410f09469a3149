// The administration panel's hidden maintenance tools, which repair or convert area data in
// bulk.

#include "admin/okna/Admin.h"

// Deletes all places, paths and media items.
void TFAdmin::Button1Click() {}

// Turns the area header into that of a user's own map.
void TFAdmin::Button2Click() {}

// Sets the area header of one particular map.
void TFAdmin::Button3Click() {}

// Cuts away everything south of a fixed latitude.
void TFAdmin::Button4Click() {}

// Merges the fixed area file "110.obl" into the open area.
void TFAdmin::Button5Click() {}

// Moves route numbers from the path text into another path text, by the mask of EMaska.
void TFAdmin::Button6Click() {}

// Shifts the north-west part of the area by a fixed affine correction.
void TFAdmin::Button7Click() {}

// Recomputes path profiles and lengths as slope distances.
void TFAdmin::Button8Click() {}

// Drops eight media items by fixed ids.
void TFAdmin::Button9Click() {}

#pragma once
// The small area that the route and clipboard targets read their inputs into, and that their
// seeds were cut from: the sample-area generator's network of 3 x 3 places with its map objects,
// one media item pair and two stored routes; id and file base name 110.

#include "tools/VzorovaOblast.h"

// Aborts the process when the area cannot be made whole.
TVzorovaOblast MalaOblast();

// Writes the area, its media file and its stored routes into the area folder, where the
// program finds its installed areas; aborts the process when it cannot.
void NainstalujMalouOblast();

// The installed area read as the program opens it: linked, with its stored routes.
std::unique_ptr<TOblast> OtevriMalouOblast();

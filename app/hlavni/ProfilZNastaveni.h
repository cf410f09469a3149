#pragma once
// The layers and colours of an elevation profile as the "Profil" settings give them.

#include "route/profil/NastaveniProfilu.h"

class TFNast;

// With detail, unnamed places get labels and crossings their pictograms.
TVrstvyProfilu VrstvyZNastaveni(const TFNast& n, bool detail);
TBarvyProfilu BarvyZNastaveni(const TFNast& n);

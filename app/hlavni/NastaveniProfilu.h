#pragma once
// An elevation profile's layers and colours as the settings give them, for the main window's
// profile and the diary's.

#include "route/profil/NastaveniProfilu.h"

class TFNast;

// detail: unnamed places labelled and crossings drawn, as the administration shows them.
TVrstvyProfilu VrstvyZNastaveni(const TFNast& n, bool detail);
TBarvyProfilu BarvyZNastaveni(const TFNast& n);

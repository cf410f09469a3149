#pragma once
// The point dialog as the path and object editors ask it for one point of a list.

#include <QString>

// A geographic point (latitude, longitude) or a profile point (distance, elevation); with uprava
// the dialog opens on the texts given, else on a new point. True when the user confirmed; the
// texts then hold what the dialog's two fields hold, unchecked.
bool ZadejBod(bool geograficky, bool uprava, QString& prvni, QString& druhy);

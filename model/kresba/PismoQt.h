#pragma once
// A font of the settings as Qt draws it.

#include <QFont>

#include "model/Pismo.h"

QFont FontZPisma(const TPismo& pismo);

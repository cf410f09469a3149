#pragma once
// A diary trip as the on-line diary's trip row takes it: its day as "yyyy-mm-dd", its times as
// "hh:mm", its numbers as stored.

#include "export/online/RadkyOnLine.h"

class TVylet;

TVyletOnLine RadekVyletuOnLine(const TVylet& vylet);

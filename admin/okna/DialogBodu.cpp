#include "admin/okna/DialogBodu.h"

bool ZadejBod(bool, bool, QString&, QString&) { return false; }

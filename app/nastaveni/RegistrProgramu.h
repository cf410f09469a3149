#pragma once
// The program's registry key "Software\TORVE Software\Lyzotrak" under the current user, opened
// for one step and closed when the object goes; a test points it at a file of its own.

#include <QString>

#include "platform/Registr.h"

class TRegistrProgramu : public TRegistr {
 public:
  TRegistrProgramu();
};

// An empty file gives the store's own place for the key.
void NastavSouborRegistru(const QString& soubor);

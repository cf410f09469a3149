/*
 * Loads the texts into the shared dialog before Proved reads them, and copies them back only on
 * confirmation; without a dialog it returns false.
 */
#include "admin/okna/DialogBodu.h"

#include <QLineEdit>

#include "admin/okna/Detailprofilutvaru.h"

bool ZadejBod(bool geograficky, bool uprava, QString& prvni, QString& druhy) {
  if (!FProfilTvar) return false;
  if (uprava) {
    FProfilTvar->E1->setText(prvni);
    FProfilTvar->E2->setText(druhy);
  }
  if (!FProfilTvar->Proved(geograficky, uprava)) return false;
  prvni = FProfilTvar->E1->text();
  druhy = FProfilTvar->E2->text();
  return true;
}

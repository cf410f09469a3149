// A GPX file imported as the administration imports it: its waypoints as new places, then its
// tracks and routes as new paths.

#include <QList>

#include "fuzz/SeznamyGps.h"
#include "fuzz/Vstup.h"
#include "model/Slozky.h"
#include "model/Uzel.h"
#include "nazvy/NazvyKonstant.h"

namespace {

QString Soubor;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  Soubor = SlozkaProgramu() + QStringLiteral("stopa.gpx");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  ZapisVstup(Soubor, data, velikost);
  QString chyba;
  TMistaVstupu mista;
  QList<TRadekUzlu> radky;
  mista.ImportGpx(Soubor, TNazvyKonstant::Vestavene(), radky, chyba);
  TCestyVstupu cesty;
  cesty.ImportGpx(Soubor, 1.1, 0, chyba);
  return 0;
}

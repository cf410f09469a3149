/*
 * Rounds before formatting, but tests the unrounded elevation for 0, so 0.4 still yields text.
 */
#include "export/soubory/CislaGps.h"

#include "model/Cisla.h"
#include "platform/CisloText.h"

QString TextVyskyGps(double metry) {
  return metry == 0 ? QString() : CisloNaText(Zaokrouhli(metry, 0));
}

QString TextSouradniceGps(double stupne) { return CisloNaText(Zaokrouhli(stupne, 6)); }

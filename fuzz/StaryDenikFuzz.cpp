// An old diary (an ini file) as the diary window's import reads it: only the numbered sections
// from 1 to the count, each once and in order, and every trip with a real day.

#include "diary/soubory/StaryDenik.h"
#include "fuzz/Vstup.h"
#include "model/Slozky.h"
#include "platform/IniSoubor.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  const QString soubor = SlozkaProgramu() + QStringLiteral("stary.ini");
  ZapisVstup(soubor, data, velikost);
  const TIniSoubor ini(soubor);
  const TStaryDenik denik = NactiStaryDenik(ini);
  qint32 predchozi = 0;
  for (const TStaryVylet& v : denik.Vylety) {
    if (v.Oddil <= predchozi || v.Oddil > denik.Pocet || !v.Datum.isValid())
      Selhani(QStringLiteral("section %1 read out of place or without a day").arg(v.Oddil));
    predchozi = v.Oddil;
  }
  if (denik.Vylety.size() > ini.Sekce().size()) Selhani(QStringLiteral("more trips than sections"));
  return 0;
}

// A language file as the program applies it: the names table, the message-box captions and the
// administration texts, and every key of every section, as the window texts are read.

#include "app/jazyk/NactiJazyk.h"
#include "fuzz/Vstup.h"
#include "model/Slozky.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  const QString jazyk = QStringLiteral("Fuzz");
  ZapisVstup(SouborJazyka(jazyk), data, velikost);
  const TIniSoubor soubor = OtevriJazyk(jazyk);
  TNazvyKonstant nazvy;
  NactiNazvy(soubor, nazvy);
  TFZprava zprava;
  NactiTitulkyZprav(soubor, zprava);
  TTextyAdmin texty;
  NactiTextyAdmin(soubor, texty);
  for (const QString& sekce : soubor.Sekce())
    for (const QString& klic : soubor.Klice(sekce)) soubor.CtiText(sekce, klic, QString());
  return 0;
}

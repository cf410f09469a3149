// The header of an area file as the catalogue reads it when it scans the area folder. The
// catalogue reads the file in chunks only as far as the header goes, which must give what the
// header record reads as from the whole file.

#include "fuzz/Vstup.h"
#include "model/HlavickaOblasti.h"
#include "model/Slozky.h"
#include "model/oblast/Stat.h"

namespace {

void OverCteniPoKusech(QByteArrayView soubor) {
  THlavickaOblasti poKusech, zCeleho;
  const bool precteno = poKusech.NactiHlavicku(QStringLiteral("110"));
  TChybaCteni chyba;
  if (zCeleho.CtiHlavicku(soubor, chyba) != precteno)
    Selhani(QStringLiteral("reading the header in chunks decides otherwise than reading it whole"));
  QByteArray prvni, druha;
  poKusech.Zapis(prvni);
  zCeleho.Zapis(druha);
  if (precteno && prvni != druha)
    Selhani(QStringLiteral("reading the header in chunks gives another header"));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  ZapisVstup(SlozkaOblasti() + QStringLiteral("110.obl"), data, velikost);
  TStat stat;
  stat.NactiHlavickyOblasti();
  OverCteniPoKusech(QByteArrayView(data, qsizetype(velikost)));
  return 0;
}

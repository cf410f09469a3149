// A coordinate text track imported as new paths. The input's first byte picks the file: 0 to 2
// the rest of the input with every line after the header prefixed by "T," and the notation D,
// DMX or DMSX, so each notation is reached whatever the mutations do to it; any other value the
// rest as it is.

#include <QByteArray>
#include <QByteArrayList>
#include <iterator>

#include "fuzz/SeznamyGps.h"
#include "fuzz/Vstup.h"
#include "model/Slozky.h"

namespace {

QString Soubor;

const char* const Zapisy[] = {"T,D,", "T,DMX,", "T,DMSX,"};

QByteArray SeZapisem(const QByteArray& text, const char* zapis) {
  QByteArrayList radky = text.split('\n');
  for (qsizetype k = 1; k < radky.size(); ++k) radky[k].prepend(zapis);
  return radky.join('\n');
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  Soubor = SlozkaProgramu() + QStringLiteral("stopa.txt");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  if (velikost == 0) return 0;
  QByteArray text(reinterpret_cast<const char*>(data + 1), qsizetype(velikost - 1));
  if (data[0] < std::size(Zapisy)) text = SeZapisem(text, Zapisy[data[0]]);
  ZapisVstup(Soubor, reinterpret_cast<const uint8_t*>(text.constData()), size_t(text.size()));
  QString chyba;
  TCestyVstupu cesty;
  cesty.ImportSouradnic(Soubor, 1.1, 0, chyba);
  return 0;
}

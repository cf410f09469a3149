// The area file as the program opens an area: read and linked, its place list filled, its box
// computed, and the route searched between its first and last places both ways.

#include "fuzz/Vstup.h"
#include "model/Oblast.h"
#include "model/Slozky.h"
#include "route/FiltrHledani.h"
#include "route/Trasa.h"
#include "route/UkazateleNaTrasy.h"

namespace {

// Every class and marking, so that the search walks whatever paths the file has.
TFiltrHledani VseProjde() {
  TFiltrHledani filtr;
  filtr.Typy.fill(1);
  filtr.Znaceni.fill(1);
  filtr.PouzeZnacene = false;
  return filtr;
}

bool VUsecich(TOblast& oblast, const TTrasa* trasa) {
  for (const TTrasa* r = oblast.Useky->Prvni(); r; r = oblast.Useky->Dalsi())
    if (r == trasa) return true;
  return false;
}

void Hledej(TOblast& oblast, TUzel* a, TUzel* b) {
  TUkazateleNaHrany prime;
  TTrasa* trasa = oblast.NajdiTrasu(a, b, VseProjde(), prime, nullptr, 0);
  if (trasa && !VUsecich(oblast, trasa)) delete trasa;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  ZapisVstup(SlozkaOblasti() + QStringLiteral("110.obl"), data, velikost);
  TOblast oblast;
  oblast.NastavSoubor(QStringLiteral("110"));
  const TNacteniOblasti cteni = oblast.Nacti(true, true, QString(), nullptr, 0);
  delete cteni.Trasa;
  if (!cteni.Precteno) return 0;
  oblast.NaplnSeznamMist(false, nullptr, 0);
  oblast.SpoctiHranice();
  TUzel* prvni = oblast.Uzly.Prvni();
  TUzel* posledni = oblast.Uzly.Posledni();
  if (prvni && posledni && prvni != posledni) {
    Hledej(oblast, prvni, posledni);
    Hledej(oblast, posledni, prvni);
  }
  return 0;
}

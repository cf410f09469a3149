#include "route/FiltrHledani.h"

#include "model/Hrana.h"
#include "model/Uzel.h"

namespace {

// File data may carry any number: one outside the table is never allowed.
bool Povoleno(const std::array<quint8, 30>& tabulka, qint32 hodnota) {
  return hodnota >= 0 && hodnota < qint32(tabulka.size()) && tabulka[size_t(hodnota)] != 0;
}

}  // namespace

TFiltrHledani TFiltrHledani::Vychozi() {
  TFiltrHledani filtr;
  for (const int typ : {0, 1, 2, 3, 4, 5, 6, 10}) filtr.Typy[size_t(typ)] = 1;
  for (int znaceni = 0; znaceni <= 9; ++znaceni) filtr.Znaceni[size_t(znaceni)] = 1;
  return filtr;
}

bool TFiltrHledani::Propousti(const THrana& hrana) const {
  if (Povoleno(Typy, hrana.TypCesty) && (!PouzeZnacene || hrana.TypCesty == 10)) return true;
  for (const qint32 znaceni : *hrana.SeznamZnaceni(RodinaLyze))
    if (Povoleno(Znaceni, znaceni)) return true;
  return false;
}

double TFiltrHledani::Cena(const THrana& hrana, const TUzel* k) const {
  switch (Preference) {
    case CenaStoupani:
      return hrana.Stoupani(k);
    case CenaSilnice:
      // In doubles: a class from file data may lie anywhere in the int range.
      return (11.0 - hrana.TypCesty) * hrana.Delka;
    case CenaTeren:
      return double(hrana.TypCesty) * hrana.Delka;
    default:
      return hrana.Delka;
  }
}

bool TFiltrHledani::MuzeBytZaporna(const THrana& hrana) const {
  // A climb is never negative; the other costs are the same both ways.
  return Preference != CenaStoupani && Cena(hrana, nullptr) < 0;
}

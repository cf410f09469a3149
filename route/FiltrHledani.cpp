#include "route/FiltrHledani.h"

#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/oblast/SitHledani.h"

namespace {

// File data may carry any number: one outside the table is never allowed.
bool Povoleno(const std::array<quint8, 30>& tabulka, qint32 hodnota) {
  return hodnota >= 0 && hodnota < qint32(tabulka.size()) && tabulka[size_t(hodnota)] != 0;
}

// Every ski marking value that the settings can allow has its bit.
static_assert(TSitHledani::BituLyze == std::tuple_size_v<decltype(TFiltrHledani::Znaceni)>);

}  // namespace

TFiltrHledani TFiltrHledani::Vychozi() {
  TFiltrHledani filtr;
  for (const int typ : {0, 1, 2, 3, 4, 5, 6, 10}) filtr.Typy[size_t(typ)] = 1;
  for (int znaceni = 0; znaceni <= 9; ++znaceni) filtr.Znaceni[size_t(znaceni)] = 1;
  return filtr;
}

bool TFiltrHledani::Propousti(const THrana& hrana) const {
  return PropoustiDruh(hrana.TypCesty, TSitHledani::BityLyze(hrana));
}

bool TFiltrHledani::PropoustiDruh(qint32 trida, quint32 lyze) const {
  if (Povoleno(Typy, trida) && (!PouzeZnacene || trida == 10)) return true;
  for (qint32 znaceni = 0; lyze != 0; ++znaceni, lyze >>= 1)
    if ((lyze & 1) && Povoleno(Znaceni, znaceni)) return true;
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

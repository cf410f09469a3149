#include "tools/LyzarskaSit.h"

#include <algorithm>
#include <vector>

#include "model/Hrana.h"
#include "model/Uzel.h"
#include "tools/Sjednoceni.h"
#include "tools/TrasyOblasti.h"

namespace {

// Ski marking values: "Upravená běžecká" on the main trails, "Turistická běžecká" elsewhere.
constexpr qint32 HlavniStopa = 6;
constexpr qint32 Spojka = 7;

// The rows and columns, as fractions of the grid, whose edge places the main trails join.
constexpr double PolohyHlavnichStop[] = {0.2, 0.5, 0.8};

bool MaLyzarskeZnaceni(const THrana& h) { return !h.SeznamZnaceni(RodinaLyze)->isEmpty(); }

// The network numbers its places from 1 in list order.
qint32 Index(const TUzel* u) { return u->Id - 1; }

void ZnacStopu(const TSit& sit, const TUzel* a, const TUzel* b) {
  for (THrana* h : NejkratsiCesta(sit, a, b)) PridejZnaceni(*h, RodinaLyze, HlavniStopa);
}

}  // namespace

void ZnacLyzarskouSit(const TSit& sit) {
  const qint32 C = sit.Sloupcu, R = sit.Radku;
  for (const double poloha : PolohyHlavnichStop) {
    const qint32 radek = qint32(poloha * (R - 1)), sloupec = qint32(poloha * (C - 1));
    ZnacStopu(sit, sit.Misto(0, radek), sit.Misto(C - 1, radek));
    ZnacStopu(sit, sit.Misto(sloupec, 0), sit.Misto(sloupec, R - 1));
  }

  // The shortest unmarked paths first join what the trails leave apart, as a spanning forest.
  TSjednoceni spojene(qint32(sit.Mista.size()));
  std::vector<THrana*> zbyle;
  for (THrana* h : sit.Cesty) {
    if (MaLyzarskeZnaceni(*h))
      spojene.Spoj(Index(h->Uzel(1)), Index(h->Uzel(2)));
    else
      zbyle.push_back(h);
  }
  std::stable_sort(zbyle.begin(), zbyle.end(),
                   [](const THrana* x, const THrana* y) { return x->Delka < y->Delka; });
  for (THrana* h : zbyle)
    if (spojene.Spoj(Index(h->Uzel(1)), Index(h->Uzel(2)))) PridejZnaceni(*h, RodinaLyze, Spojka);
}

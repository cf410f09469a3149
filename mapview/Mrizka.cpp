/*
 * Lays a square grid over the common extent of a list of boxes, so that a query reads just the
 * cells its box covers. Postav measures the extent and cell size and fills the cells. SloupecBunky
 * and RadekBunky then turn coordinates into cells in the same way for filling and for querying,
 * which is what lets Kandidati find a box again.
 */
#include "mapview/Mrizka.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Cells along each side.
constexpr qint32 Strana = 64;

}  // namespace

// Clamping while still a double keeps the cast in range and puts a point on the eastern edge,
// computed as column 64, into column 63.
qint32 TMrizka::SloupecBunky(double delka) const {
  const double k = std::floor((delka - celek_.Zapad) / sirkaBunky_);
  return qint32(std::clamp(k, 0.0, double(Strana - 1)));
}

qint32 TMrizka::RadekBunky(double sirka) const {
  const double k = std::floor((sirka - celek_.Jih) / vyskaBunky_);
  return qint32(std::clamp(k, 0.0, double(Strana - 1)));
}

void TMrizka::Postav(const std::vector<TBoxMapy>& boxy) {
  pocet_ = qint32(boxy.size());
  bunky_.assign(size_t(Strana * Strana), {});
  if (boxy.empty()) return;
  celek_ = boxy.front();
  for (const TBoxMapy& b : boxy) {
    celek_.Zapad = std::min(celek_.Zapad, b.Zapad),
    celek_.Vychod = std::max(celek_.Vychod, b.Vychod);
    celek_.Jih = std::min(celek_.Jih, b.Jih), celek_.Sever = std::max(celek_.Sever, b.Sever);
  }
  // A grid of no extent puts everything into its first cell.
  sirkaBunky_ = celek_.Vychod > celek_.Zapad ? (celek_.Vychod - celek_.Zapad) / Strana : 1;
  vyskaBunky_ = celek_.Sever > celek_.Jih ? (celek_.Sever - celek_.Jih) / Strana : 1;
  for (qint32 i = 0; i < pocet_; ++i) {
    const TBoxMapy& b = boxy[size_t(i)];
    for (qint32 r = RadekBunky(b.Jih); r <= RadekBunky(b.Sever); ++r)
      for (qint32 s = SloupecBunky(b.Zapad); s <= SloupecBunky(b.Vychod); ++s)
        bunky_[size_t(r * Strana + s)].push_back(i);
  }
}

std::vector<qint32> TMrizka::Kandidati(const TBoxMapy& box) const {
  std::vector<qint32> cisla;
  if (pocet_ == 0 || !box.Protina(celek_)) return cisla;
  const qint32 s0 = SloupecBunky(box.Zapad), s1 = SloupecBunky(box.Vychod);
  const qint32 r0 = RadekBunky(box.Jih), r1 = RadekBunky(box.Sever);
  // Past half of the 4096 cells the lists are not merged: 46 by 46 cells give 4232 and return all
  // numbers, 45 by 45 give 4050 and do not.
  if (2 * (s1 - s0 + 1) * (r1 - r0 + 1) > Strana * Strana) {
    cisla.resize(size_t(pocet_));
    std::iota(cisla.begin(), cisla.end(), 0);
    return cisla;
  }
  for (qint32 r = r0; r <= r1; ++r)
    for (qint32 s = s0; s <= s1; ++s) {
      const auto& bunka = bunky_[size_t(r * Strana + s)];
      cisla.insert(cisla.end(), bunka.begin(), bunka.end());
    }
  // A box spanning several cells is listed in each; unique drops only neighbouring repeats, hence
  // the sort.
  std::sort(cisla.begin(), cisla.end());
  cisla.erase(std::unique(cisla.begin(), cisla.end()), cisla.end());
  return cisla;
}

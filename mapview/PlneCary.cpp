/*
 * Draws solid segments by stamping short ones from a table learnt on demand and passing the others
 * to KresliUsek. TPlneCary chooses the way for each segment, and TRazitkaCar owns the stamps,
 * which outlast a single drawing pass.
 */
#include "mapview/PlneCary.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "model/kresba/KresliUsek.h"

namespace {

// Bounds the memory of the stamps a long session of zooming and printing may learn.
constexpr size_t NejvicRazitek = 50000;

bool VejdeSe(qint32 sirka, qint64 dx, qint64 dy) {
  constexpr qint32 m = TRazitkaCar::NejvetsiRozmer;
  return sirka >= 0 && sirka <= m && std::abs(dx) <= m && std::abs(dy) <= m;
}

}  // namespace

const TRazitko& TRazitkaCar::Razitko(qint32 sirka, qint32 dx, qint32 dy) {
  constexpr qint32 m = NejvetsiRozmer, n = 2 * m + 1;
  // At the limit the whole table goes, even if the wanted stamp is in it, so a reference returned
  // earlier must not be kept across calls.
  if (pocet_ >= NejvicRazitek) {
    razitka_.clear();
    pocet_ = 0;
  }
  if (razitka_.size() <= size_t(sirka)) razitka_.resize(size_t(sirka) + 1);
  auto& tabulka = razitka_[size_t(sirka)];
  if (tabulka.empty()) tabulka.resize(size_t(n * n));
  // Offsets from -64 to 64 map to 0 to 128 on each axis: -64, -64 is entry 0 and 64, 64 is entry
  // 16640, the last of 129 by 129.
  auto& razitko = tabulka[size_t((dx + m) * n + dy + m)];
  if (razitko) return *razitko;
  const qint32 okraj = sirka / 2 + 2;
  const QSize velikost(std::abs(dx) + 2 * okraj + 1, std::abs(dy) + 2 * okraj + 1);
  // A negative offset moves the start right or down so the end stays inside: for dx -5 and width 3
  // the margin is 3, the start lies at 8 and the end at 3.
  const QPoint zacatek(okraj + std::max(0, -dx), okraj + std::max(0, -dy));
  razitko = std::make_unique<TRazitko>(NaucRazitko(velikost, zacatek, [&](QPainter& malir) {
    qint32 faze = 0;
    KresliUsek(malir, 0, 0, dx, dy, CaraPlna, sirka, 0, faze, 0);
  }));
  ++pocet_;
  return *razitko;
}

TPlneCary::TPlneCary(QPainter& malir, TRazitkaCar& razitka)
    : malir_(malir), razitka_(razitka), zapis_(malir) {}

void TPlneCary::Kresli(qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 sirka, TColor barva) {
  // Taken in 64 bits, since the difference of two qint32 values may overflow.
  const qint64 dx = qint64(x2) - x1, dy = qint64(y2) - y1;
  if (!zapis_.Lze() || !VejdeSe(sirka, dx, dy)) {
    qint32 faze = 0;
    KresliUsek(malir_, x1, y1, x2, y2, CaraPlna, sirka, 0, faze, barva);
    return;
  }
  zapis_.Razituj(razitka_.Razitko(sirka, qint32(dx), qint32(dy)), x1, y1, barva);
}

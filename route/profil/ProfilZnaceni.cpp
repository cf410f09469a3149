// The bands of trail markings under the profile's curve, one segment per path of the route.

#include "model/Hrana.h"
#include "route/profil/Profil.h"

namespace {

// Calls kresli(path, first column, last column) for each path's stretch between the columns of
// its places; the last column always holds the route's last place, so the last path is drawn.
template <class Kresli>
void ProUseky(const std::vector<TPixelProfilu>& pixely, Kresli kresli) {
  if (pixely.empty()) return;
  const THrana* hrana = pixely[0].Hrana;
  qint32 zacatek = 0;
  for (qint32 i = 1; i < qint32(pixely.size()); ++i) {
    if (!pixely[size_t(i)].Uzel) continue;
    if (hrana) kresli(*hrana, zacatek, i);
    hrana = pixely[size_t(i)].Hrana;
    zacatek = i;
  }
}

}  // namespace

void TProfil::KresliZnaceni(qint32 rodina, qint32 L, qint32 c, qint32 velikost) const {
  const qint32 y = c + vyska_;
  qint32 faze = 0;
  ProUseky(pixely_, [&](const THrana& hrana, qint32 od, qint32 po) {
    hrana.KresliZnaceni(*platno_, rodina, L + od, y, L + po, y, velikost, faze, false);
  });
}

void TProfil::KresliTycoveZnaceni(qint32 L, qint32 c, qint32 velikost) const {
  const qint32 y = c + vyska_;
  qint32 faze = 0;
  ProUseky(pixely_, [&](const THrana& hrana, qint32 od, qint32 po) {
    hrana.KresliTycoveZnaceni(*platno_, L + od, y, L + po, y, velikost, faze);
  });
}

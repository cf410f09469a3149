// The two layouts of the profile's layers: the screen and the printed page.

#include <QPainter>

#include "model/Hrana.h"
#include "model/Prubeh.h"
#include "model/kresba/BarvaQt.h"
#include "route/profil/Profil.h"

namespace {

// Moves the progress bar through a drawing of n steps: after step k it stands at the start
// plus share * k / n, so at start + share after the last.
class TKrokyKresby {
 public:
  TKrokyKresby(TPrubeh* prubeh, qint32 podil, qint32 pocet)
      : prubeh_(prubeh), zacatek_(prubeh ? prubeh->Pozice() : 0), podil_(podil), pocet_(pocet) {}

  void Dalsi() {
    ++hotovo_;
    if (prubeh_) prubeh_->Nastav(zacatek_ + qint32(qint64(podil_) * hotovo_ / pocet_));
  }

 private:
  TPrubeh* prubeh_;
  qint32 zacatek_;
  qint32 podil_;
  qint32 pocet_;
  qint32 hotovo_ = 0;
};

}  // namespace

void TProfil::Vykresli(const TIkonyMist* ikony, qint32 sirka, qint32 vyska, qint32 sirkaOsy,
                       qint32 podil) const {
  if (!platno_) return;
  const bool vrstvy[] = {barvy_.Nebe,          barvy_.Zeme,        vrstvy_.Krivka,
                         vrstvy_.TypCesty,     vrstvy_.TypMista,   vrstvy_.Nazev,
                         vrstvy_.CykloZnaceni, vrstvy_.PesiZnaceni};
  qint32 pocet = 3;  // the clearing and the two axes
  for (const bool zapnuta : vrstvy) pocet += zapnuta;
  TKrokyKresby kroky(prubeh_, podil, pocet);

  const QColor podklad = BarvaZTColor(barvy_.BarvaPodkladu);
  platno_->fillRect(QRect(0, 0, sirka, vyska), podklad);
  if (platnoOsy_) platnoOsy_->fillRect(QRect(0, 0, sirkaOsy, vyska), podklad);
  kroky.Dalsi();

  // The plot's top and left edge and the rows of its axis and bands follow the margins.
  const TOkrajeProfilu okraje = Okraje(*platno_->device(), platnoOsy_ != nullptr);
  const qint32 L = okraje.Levy;
  const qint32 T = okraje.Horni;
  const qint32 osaX = T + 15;
  if (barvy_.Nebe) {
    KresliNebe(L, osaX, osaX);
    kroky.Dalsi();
  }
  if (platnoOsy_)
    KresliOsuY(*platnoOsy_, sirkaOsy - 1, T, L);
  else
    KresliOsuY(*platno_, L - 1, T, L);
  kroky.Dalsi();
  KresliOsuX(L, osaX, T);
  kroky.Dalsi();
  if (barvy_.Zeme) {
    KresliZemi(L, T, 14);
    kroky.Dalsi();
  }
  if (vrstvy_.Krivka) {
    KresliKrivku(L, T, 1.0);
    kroky.Dalsi();
  }
  if (vrstvy_.TypCesty) {
    KresliTypyCest(L, T, 1.0);
    kroky.Dalsi();
  }
  if (vrstvy_.TypMista) {
    KresliPiktogramy(ikony, L, T);
    kroky.Dalsi();
  }
  if (vrstvy_.Nazev) {
    KresliNazvyMist(ikony, L, T, 1.0);
    kroky.Dalsi();
  }
  if (vrstvy_.CykloZnaceni) {
    KresliTycoveZnaceni(L, T - 1, 5);
    KresliZnaceni(RodinaLyze, L, T + 5, 5);
    kroky.Dalsi();
  }
  if (vrstvy_.PesiZnaceni) {
    KresliZnaceni(RodinaPesi, L, T + 11, 5);
    kroky.Dalsi();
  }
}

void TProfil::VykresliTisk(const TIkonyMist* ikony, qint32 sirka, qint32 vyska, bool titulyMist,
                           bool titulyCest, qint32 podil) const {
  if (!platno_) return;
  const qint32 L = sirka / 15;
  const qint32 T = vyska / 20;
  const qint32 A = T + vyska / 30;
  const double f = vyska / 300;
  const qint32 s = vyska / 50;
  const qint32 z = vyska / 70;
  // Before the drawing, the two axes, the curve and after the titles, besides the layers.
  const qint32 pocet = 5 + vrstvy_.Nazev + vrstvy_.CykloZnaceni + vrstvy_.PesiZnaceni;
  TKrokyKresby kroky(prubeh_, podil, pocet);
  kroky.Dalsi();
  KresliOsuY(*platno_, L, T, L);
  kroky.Dalsi();
  KresliOsuX(L, A, T);
  kroky.Dalsi();
  if (vrstvy_.TypCesty)
    KresliTypyCest(L, T, f);
  else
    KresliKrivku(L, T, f);
  kroky.Dalsi();
  if (vrstvy_.Nazev) {
    KresliNazvyMist(ikony, L, T, f);
    kroky.Dalsi();
  }
  if (vrstvy_.CykloZnaceni) {
    KresliTycoveZnaceni(L, A - 3 * s, z);
    KresliZnaceni(RodinaLyze, L, A - 2 * s, z);
    kroky.Dalsi();
  }
  if (vrstvy_.PesiZnaceni) {
    KresliZnaceni(RodinaPesi, L, A - s, z);
    kroky.Dalsi();
  }
  if (titulyMist || titulyCest) KresliTitulky(L, T + vyska / 10, vyska, titulyMist, titulyCest);
  kroky.Dalsi();
}

// The sky above the profile's curve and the ground under it, plain or in two-colour gradients.

#include <QPainter>

#include "model/kresba/BarvaQt.h"
#include "model/kresba/Prechod.h"
#include "route/profil/KresbaProfilu.h"
#include "route/profil/Profil.h"

void TProfil::KresliNebe(qint32 L, qint32 b, qint32 c) const {
  const TColor horni = barvy_.BarvaNebe1;
  const TColor dolni = barvy_.BarevnyPrechodNebe ? barvy_.BarvaNebe2 : horni;
  const qint32 sloupcu = DejPocetSloupcu();
  if (horni == dolni) {
    platno_->fillRect(QRect(L, b - c, sloupcu, c + vyska_), BarvaZTColor(horni));
    return;
  }
  const TTabulkaBarev tabulka = VytvorPrechod(c + vyska_, horni, dolni);
  for (qint32 i = 0; i < qint32(tabulka.size()); ++i)
    CaraProfilu(*platno_, L, b - c + i, L + sloupcu, b - c + i, tabulka[size_t(i)]);
}

void TProfil::KresliZemi(qint32 L, qint32 horni, qint32 c) const {
  const TColor dole = barvy_.BarvaZeme1;
  const TColor nahore = barvy_.BarevnyPrechodZeme ? barvy_.BarvaZeme2 : dole;
  const qint32 spodek = horni + vyska_ + c;
  const TTabulkaBarev tabulka =
      dole == nahore ? TTabulkaBarev{} : VytvorPrechod(c + vyska_, dole, nahore);
  for (qint32 i = 0; i < DejPocetSloupcu(); ++i) {
    const qint32 krivka = horni + pixely_[size_t(i)].Radek;
    // A plain fill stops short of the curve's own pixel, the gradient covers it.
    if (tabulka.empty())
      CaraProfilu(*platno_, L + i, spodek, L + i, krivka, dole);
    else
      KresliSvislyPrechod(*platno_, L + i, spodek, krivka, tabulka);
  }
}

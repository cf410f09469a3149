#pragma once
// A profile drawn for the tests onto images, and readers of the colours it left there.

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "model/kresba/BarvaQt.h"
#include "route/IkonyMist.h"
#include "tests/route/TrasaProfilu.h"

// Colours that tell every part of the drawing apart.
constexpr TColor Podklad = 0x202020;
constexpr TColor Osy = 0xFFFFFF;
constexpr TColor Mrizka = 0x808000;
constexpr TColor Krivka = 0x000000;
constexpr TColor NebeNahore = 0xFF0000;
constexpr TColor NebeDole = 0x0000FF;
constexpr TColor ZemeDole = 0x00FF00;
constexpr TColor ZemeNahore = 0x00FFFF;
constexpr TColor PodkladNazvu = 0xFF00FF;

// Only the layers a test switches on, in the colours above.
struct TNastaveniKresby {
  TVrstvyProfilu vrstvy{.Nazev = false, .Pohostin = false, .Krivka = false, .PodkladNazvu = false};
  TBarvyProfilu barvy{.Nebe = false,
                      .BarvaNebe1 = NebeNahore,
                      .BarvaNebe2 = NebeDole,
                      .Zeme = false,
                      .BarvaZeme1 = ZemeDole,
                      .BarvaZeme2 = ZemeNahore,
                      .BarvaPodkladu = Podklad,
                      .BarvaMrizek = Mrizka,
                      .BarvaOs = Osy,
                      .BarvaKrivky = Krivka,
                      .BarvaPodkladuNazvu = PodkladNazvu};
  TOsyProfilu osy{.MrizkaX = false, .MrizkaY = false};
  TMeritka meritka;
  const TIkonyMist* ikony = nullptr;
  int sirkaOsy = 0;  // an axis image of this width when positive
};

struct TKresbaProfilu {
  QImage obraz;
  QImage osa;
  TProfil profil;

  TColor Barva(int x, int y) const { return TColorZBarvy(QColor(obraz.pixel(x, y))); }
  TColor BarvaOsy(int x, int y) const { return TColorZBarvy(QColor(osa.pixel(x, y))); }
  // How many pixels of the rectangle, its edges included, are of the colour.
  int Pocet(TColor barva, int x1, int y1, int x2, int y2) const {
    return PocetPixelu([barva](TColor b) { return b == barva; }, x1, y1, x2, y2);
  }
  // How many pixels of the rectangle pass the test; text is antialiased, so it is found as
  // pixels of another colour than the background.
  template <class Test>
  int PocetPixelu(Test test, int x1, int y1, int x2, int y2) const {
    int pocet = 0;
    for (int y = std::max(y1, 0); y <= std::min(y2, obraz.height() - 1); ++y)
      for (int x = std::max(x1, 0); x <= std::min(x2, obraz.width() - 1); ++x)
        pocet += test(Barva(x, y));
    return pocet;
  }
};

// Computes the route's profile and draws it for the screen onto a white image of the given
// size (of the size that the layout asks for, with room for the axis labels, when 0).
inline std::unique_ptr<TKresbaProfilu> NakresliProfil(const TTrasa& trasa,
                                                      const TNastaveniKresby& n,
                                                      TPrubeh* prubeh = nullptr, int podil = 100,
                                                      int sirka = 0, int vyska = 0) {
  auto k = std::make_unique<TKresbaProfilu>();
  {
    TProfil pokus;
    Spocitej(pokus, trasa, n.meritka);
    if (sirka == 0) sirka = pokus.DejPocetSloupcu() + 40;
    if (vyska == 0) vyska = pokus.DejVysku() + 45;
  }
  k->obraz = QImage(sirka, vyska, QImage::Format_RGB32);
  k->obraz.fill(Qt::white);
  k->osa = QImage(std::max(n.sirkaOsy, 1), vyska, QImage::Format_RGB32);
  k->osa.fill(Qt::white);
  QPainter malir(&k->obraz);
  QPainter malirOsy(&k->osa);
  k->profil.NastavVrstvy(n.vrstvy);
  k->profil.NastavBarvy(n.barvy);
  Spocitej(k->profil, trasa, n.meritka, &malir, n.sirkaOsy > 0 ? &malirOsy : nullptr, prubeh,
           n.osy);
  k->profil.Vykresli(n.ikony, sirka, vyska, n.sirkaOsy, podil);
  return k;
}

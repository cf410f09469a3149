#include "app/ikony/IkonyZnaceni.h"

#include <string>

#include "app/ikony/KresbaPiktogramu.h"
#include "model/Hrana.h"
#include "model/kresba/BarvaQt.h"
#include "model/kresba/KresliUsek.h"

namespace {

// The map's line style of a hiking value picks the mark: a solid line is the stripe mark
// (white, colour, white), a dashed one the local mark (a square cut across into white and
// colour), a dash-dot one the mark of an educational trail (a stripe across a white square).
const char* ZnackaPesi(quint8 styl) {
  switch (styl) {
    case CaraPlna:
      return "w R1 3 14 10; F R1 6 14 4; s#8c8c8c R0.5 2.5 15 11";
    case CaraCarkovana:
      return "w R2 2 12 12; F M14 2 V14 H2 Z; s#8c8c8c R1.5 1.5 13 13";
    case CaraCerchovana:
      return "w R2 2 12 12; F M2 2 H6 L14 10 V14 H10 L2 6 Z; s#8c8c8c R1.5 1.5 13 13";
  }
  return nullptr;
}

// A ski sign: a skier over a strip in the map's line style of the value.
const char* PasLyze(quint8 styl) {
  switch (styl) {
    case CaraPlna:
      return "f R2.5 12.3 11 1.8";
    case CaraCarkovana:
      return "f R2 12.3 3.3 1.8 R6.35 12.3 3.3 1.8 R10.7 12.3 3.3 1.8";
    case CaraTeckovana:
      return "f O3.5 13.2 1 O6.5 13.2 1 O9.5 13.2 1 O12.5 13.2 1";
  }
  return nullptr;
}

constexpr std::string_view Lyzar =
    "f O10.3 2.6 1.4; s1.5 M9.6 4.3 L7.6 7.2 L10.2 9.8 M7.6 7.2 L4.8 9.6;"
    "s0.9 M9.2 5 L12 6.2 L12.6 10 M9.2 5 L6.2 6.2 L3.6 9.6; s1.2 M1.5 10.3 H14.5;";

}  // namespace

QPixmap IkonaZnaceniPesi(int hodnota) {
  TColor barva;
  quint8 styl;
  if (!THrana::VzhledZnaceni(RodinaPesi, hodnota, barva, styl) || !ZnackaPesi(styl)) return {};
  return Piktogram(TTvar::Volny, Qt::white, BarvaZTColor(barva), ZnackaPesi(styl));
}

QPixmap IkonaZnaceniLyze(int hodnota) {
  TColor barva;
  quint8 styl;
  if (!THrana::VzhledZnaceni(RodinaLyze, hodnota, barva, styl) || !PasLyze(styl)) return {};
  const std::string kresba = std::string(Lyzar) + PasLyze(styl);
  return Piktogram(TTvar::Znacka, BarvaZTColor(barva), Qt::white, kresba);
}

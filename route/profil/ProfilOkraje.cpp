// The margins of the profile's screen pictures and the profile fitted to pictures of a size.

#include <QSize>

#include "route/profil/Profil.h"

TOkrajeProfilu TProfil::Okraje(const QPaintDevice&, bool osaZvlast) const {
  if (!osaZvlast) return {};
  return {.Osa = 30, .Levy = 5, .Horni = 10, .Pravy = 5, .Dolni = 30};
}

void TProfil::SpocitejProObraz(const TTrasa& trasa, const QPaintDevice& zarizeni, bool osaZvlast,
                               double x, double y, double minimum, double maximum) {
  const TOkrajeProfilu okraje = Okraje(zarizeni, osaZvlast);
  Spocitej(trasa, osy_.AutoX ? x - okraje.Sirka() : x, osy_.AutoY ? y - okraje.Vyska() : y,
           minimum, maximum);
}

QSize TProfil::VelikostObrazu(const QPaintDevice& zarizeni, bool osaZvlast) const {
  const TOkrajeProfilu okraje = Okraje(zarizeni, osaZvlast);
  return {DejPocetSloupcu() + okraje.Levy + okraje.Pravy, DejVysku() + okraje.Vyska()};
}

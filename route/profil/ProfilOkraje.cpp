// The margins of the profile's screen pictures and the profile fitted to pictures of a size.
// The label font is set in points, so its pixels grow with the device's resolution while the
// margins of a 96-dpi screen are fixed pixels; they widen to hold the labels.

#include <QFontMetrics>
#include <QSize>
#include <algorithm>

#include "model/CelaCast.h"
#include "platform/CisloText.h"
#include "route/profil/KresbaProfilu.h"
#include "route/profil/Profil.h"

TOkrajeProfilu TProfil::Okraje(const QPaintDevice& zarizeni, bool osaZvlast) const {
  const QFontMetrics metriky(PismoOs(), &zarizeni);
  const qint32 vyskaTextu = metriky.height();
  qint32 sirkaVysek = 0;
  for (const double hodnota : PopisyVysky(metriky))
    sirkaVysek = std::max(sirkaVysek, metriky.horizontalAdvance(CisloNaText(hodnota)));
  // The labels end 2 pixels before the tick, which leaves the axis line in the last column.
  const qint32 osa = std::max(30, sirkaVysek + 3);
  // How far the distance labels, centred on their ticks, reach past the plot's ends.
  qint32 vlevo = 0, vpravo = 0;
  for (const double hodnota : PopisyVzdalenosti(metriky)) {
    const qint32 sirka = metriky.horizontalAdvance(CisloNaText(hodnota));
    const qint32 zacatek = CelaCast(hodnota / kmNaSloupec_) - sirka / 2;
    vlevo = std::max(vlevo, -zacatek);
    vpravo = std::max(vpravo, zacatek + sirka - DejPocetSloupcu());
  }
  TOkrajeProfilu okraje;
  okraje.Osa = osaZvlast ? osa : 0;
  okraje.Levy = osaZvlast ? std::max(5, vlevo) : std::max(osa, vlevo);
  // The highest label may stand a row above the plot, centred on its row.
  okraje.Horni = std::max(10, vyskaTextu / 2 + 1);
  okraje.Pravy = std::max(osaZvlast ? 5 : 10, vpravo);
  okraje.Dolni = DolniOkrajProfilu(vyskaTextu);
  return okraje;
}

void TProfil::SpocitejProObraz(const TTrasa& trasa, const QPaintDevice& zarizeni, bool osaZvlast,
                               double x, double y, double minimum, double maximum) {
  Vyprazdni();
  TOkrajeProfilu okraje = Okraje(zarizeni, osaZvlast);
  // The labels follow the scales, which follow the margins. The margins only grow, and the plot
  // only shrinks, until the labels of the last computation fit: mostly after one or two passes,
  // at the latest when no plot is left.
  for (;;) {
    Spocitej(trasa, osy_.AutoX ? x - okraje.Sirka() : x, osy_.AutoY ? y - okraje.Vyska() : y,
             minimum, maximum);
    const TOkrajeProfilu potreba = Okraje(zarizeni, osaZvlast);
    if (okraje.Pojme(potreba) || (!osy_.AutoX && !osy_.AutoY)) return;
    okraje = {std::max(okraje.Osa, potreba.Osa), std::max(okraje.Levy, potreba.Levy),
              std::max(okraje.Horni, potreba.Horni), std::max(okraje.Pravy, potreba.Pravy),
              std::max(okraje.Dolni, potreba.Dolni)};
  }
}

QSize TProfil::VelikostObrazu(const QPaintDevice& zarizeni, bool osaZvlast) const {
  const TOkrajeProfilu okraje = Okraje(zarizeni, osaZvlast);
  return {DejPocetSloupcu() + okraje.Levy + okraje.Pravy, DejVysku() + okraje.Vyska()};
}

// The scale bar in the lower right corner of the map.

#include <QFontMetrics>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "mapview/Mapa.h"
#include "mapview/Obrazce.h"
#include "model/CelaCast.h"
#include "model/Cisla.h"
#include "model/kresba/PeroGdi.h"
#include "platform/CisloText.h"

namespace {

constexpr double PolomerZeme = 6378;  // km

}  // namespace

// Chooses the length in kilometres first and derives the pixels from it, so the bar stands for the
// printed number.
void TMapa::KresliMeritko(QPainter& malir) {
  malir.setPen(PeroGdi(Qt::black, CelaCast(Faktor)));
  malir.setBrush(QBrush(Qt::white));
  // The screen label font stands in for a scale bar without its own.
  QFont pismo = Zobrazeni.PismoPopisu ? *Zobrazeni.PismoPopisu : QFont("Arial");
  malir.setFont(pismo);
  const QFontMetrics metriky(pismo);
  const qint32 L0 = CelaCast(metriky.horizontalAdvance(QStringLiteral("200 km")) * Faktor);
  const qint32 e = CelaCast(5 * Faktor);
  // Length of one degree of longitude at the view's top edge. It shrinks with latitude: about
  // 111.3 km at the equator, half that at 60 degrees.
  const double kmNaStupen =
      std::cos(PocatekSirky * std::numbers::pi / 180) * PolomerZeme * std::numbers::pi / 180;
  // Starts from the distance covered by the width of the text "200 km", so the label has about
  // enough room over the bar.
  const double krok = KrokMeritka(kmNaStupen * L0 / MeritkoX);
  // Back to pixels: with 100 km per degree and MeritkoX 1000, a step of 20 km is 200 pixels long.
  const qint32 L = CelaCast(krok / kmNaStupen * MeritkoX);
  const QString text = CisloNaText(krok) + QStringLiteral(" km");
  const qint32 th = metriky.height();
  const qint32 xr = SirkaKresby + OffsetX - Okraj, yb = VyskaKresby + OffsetY - Okraj;
  const qint32 x0 = xr - L - e, y0 = yb - e;
  Obdelnik(malir, x0 - e, y0 - th, xr, yb);
  malir.drawLine(x0, y0, x0 + L, y0);
  malir.drawLine(x0, y0, x0, y0 - e);
  malir.drawLine(x0 + L, y0, x0 + L, y0 - e);
  malir.setBrush(Qt::NoBrush);
  PisText(malir, x0 + L / 2 - metriky.horizontalAdvance(text) / 2, y0 - th, text, 0);
}

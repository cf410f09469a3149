// The elevation and distance axes of the profile, with their labels, ticks and grid lines.

#include <QFontMetrics>
#include <QPainter>
#include <cmath>
#include <vector>

#include "model/CelaCast.h"
#include "model/Cisla.h"
#include "model/kresba/BarvaQt.h"
#include "platform/CisloText.h"
#include "route/profil/KresbaProfilu.h"
#include "route/profil/Profil.h"

namespace {

// The smallest multiple of the step not below the elevation, or 0 from an elevation under 1 m,
// so that an axis reaching below sea level is labelled from 0 up.
double PrvniVyska(double nejnizsi, double krok) {
  const qint64 k = CelaCast(nejnizsi);
  const qint64 q = qint64(krok * 1000);
  qint64 r = k * 1000;
  // What subtracting the step while r stays above it leaves: a rest in (0, q].
  if (r > q) r = (r - 1) % q + 1;
  return r * 0.001 > 0 ? double(k) + krok - double(r) * 0.001 : 0;
}

void NastavPopisy(QPainter& malir, TColor barva) {
  malir.setFont(PismoOs());
  malir.setPen(QPen(BarvaZTColor(barva), 1));
}

}  // namespace

std::vector<double> TProfil::PopisyVysky(const QFontMetrics& metriky) const {
  std::vector<double> hodnoty;
  if (pixely_.empty()) return hodnoty;
  const double krok = KrokMeritka(metriky.height() * metryNaRadek_);
  double hodnota = PrvniVyska(nejnizsi_, krok);
  // Steps under a metre start up to a metre under the plot, which may be far under the margin
  // below it; labels are kept only where they end above the picture's bottom edge.
  const qint32 vyskaTextu = metriky.height();
  const qint32 nejnizePod = DolniOkrajProfilu(vyskaTextu) - (vyskaTextu - vyskaTextu / 2);
  // Labels stand at least a text height apart, so more of them than rows means a broken scale.
  for (qint32 n = 0; n <= vyska_ && std::floor((hodnota - nejnizsi_) / metryNaRadek_) <= vyska_;
       ++n, hodnota += krok)
    if (CelaCast((nejnizsi_ - hodnota) / metryNaRadek_) <= nejnizePod) hodnoty.push_back(hodnota);
  return hodnoty;
}

std::vector<double> TProfil::PopisyVzdalenosti(const QFontMetrics& metriky) const {
  std::vector<double> hodnoty;
  if (pixely_.empty()) return hodnoty;
  const double krok = KrokMeritka(metriky.horizontalAdvance(QStringLiteral("AAAA")) * kmNaSloupec_);
  double hodnota = 0;
  for (qint32 n = 0; n <= DejPocetSloupcu() && hodnota < delka_; ++n, hodnota += krok)
    hodnoty.push_back(hodnota);
  return hodnoty;
}

void TProfil::KresliOsuY(QPainter& platnoOsy, qint32 a, qint32 horni, qint32 mrizka) const {
  if (pixely_.empty()) return;
  NastavPopisy(platnoOsy, barvy_.BarvaOs);
  const QFontMetrics metriky = platnoOsy.fontMetrics();
  const qint32 sloupcu = DejPocetSloupcu();
  for (const double hodnota : PopisyVysky(metriky)) {
    const qint32 y = CelaCast((horni + vyska_) - (hodnota - nejnizsi_) / metryNaRadek_);
    CaraProfilu(platnoOsy, a - 1, y, a - 3, y, barvy_.BarvaOs);
    if (osy_.MrizkaX) CaraProfilu(*platno_, mrizka, y, mrizka + sloupcu, y, barvy_.BarvaMrizek);
    const QString text = CisloNaText(hodnota);
    TextNaPodkladu(platnoOsy, a - metriky.horizontalAdvance(text) - 2, y - metriky.height() / 2,
                   text, barvy_.BarvaPodkladu);
  }
  CaraProfilu(platnoOsy, a, horni + vyska_, a, horni, barvy_.BarvaOs);
}

void TProfil::KresliOsuX(qint32 L, qint32 b, qint32 mrizka) const {
  if (pixely_.empty()) return;
  NastavPopisy(*platno_, barvy_.BarvaOs);
  const QFontMetrics metriky = platno_->fontMetrics();
  const qint32 sloupcu = DejPocetSloupcu();
  const qint32 zaklad = b + vyska_;
  for (const double hodnota : PopisyVzdalenosti(metriky)) {
    const qint32 x = CelaCast(L + hodnota / kmNaSloupec_);
    CaraProfilu(*platno_, x, zaklad + 1, x, zaklad + 3, barvy_.BarvaOs);
    if (osy_.MrizkaY && hodnota > 0)
      CaraProfilu(*platno_, x, zaklad - 1, x, mrizka, barvy_.BarvaMrizek);
    const QString text = CisloNaText(hodnota);
    TextNaPodkladu(*platno_, x - metriky.horizontalAdvance(text) / 2, zaklad + 2, text,
                   barvy_.BarvaPodkladu);
  }
  CaraProfilu(*platno_, L, zaklad, L + sloupcu, zaklad, barvy_.BarvaOs);
}

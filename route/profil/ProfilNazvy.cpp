// The rotated place names of the profile, kept clear of each other on either side of the curve.

#include <QFontMetrics>
#include <QPainter>

#include "model/CelaCast.h"
#include "model/Uzel.h"
#include "model/kresba/BarvaQt.h"
#include "model/kresba/OtocenyText.h"
#include "model/kresba/PismoQt.h"
#include "route/IkonyMist.h"
#include "route/profil/KresbaProfilu.h"
#include "route/profil/Profil.h"

namespace {

// A label running upward over rows B - w .. B, from column x to its right limit R.
struct TStitek {
  // The starting limit lies left of the picture's columns, so a label not yet set collides with
  // nothing.
  qint32 R = -999;
  qint32 B = 0;
  qint32 w = 0;
};

// Comparing just the left edge with the other's right limit is enough because labels are placed
// from left to right. Rows that touch count as overlapping: against B 100 and w 40, which covers
// 60 to 100, a label with B 60 collides and one with B 59 does not.
bool Prekryva(qint32 x, qint32 B, qint32 w, const TStitek& jiny) {
  return x < jiny.R && !(B < jiny.B - jiny.w || B - w > jiny.B);
}

}  // namespace

// Rows grow downward, so a place in the lower half of the plot gets its name above the curve and
// one in the upper half below it, where there is more room. A name that collides is tried on the
// other side and left out if it does not fit or collides there too.
void TProfil::KresliNazvyMist(const TIkonyMist* ikony, qint32 L, qint32 horni, double d) const {
  const qint32 okraj = ikony ? ikony->Velikost.height() / 2 : 8;
  const TPismo pismo = vrstvy_.Pismo ? *vrstvy_.Pismo : TPismo{QStringLiteral("Arial"), 8, 0};
  platno_->setFont(FontZPisma(pismo));
  platno_->setBrush(Qt::NoBrush);
  const QFontMetrics metriky = platno_->fontMetrics();
  const QColor barva = BarvaZTColor(pismo.Barva);
  const QColor podklad = BarvaZTColor(barvy_.BarvaPodkladuNazvu);
  const qint32 sloupcu = DejPocetSloupcu();
  const qint32 pulVysky = vyska_ / 2;
  const qint32 th = metriky.height();
  TStitek starsi, novejsi;
  for (qint32 i = 0; i < sloupcu; ++i) {
    const TPixelProfilu& pixel = pixely_[size_t(i)];
    const TUzel* uzel = pixel.Uzel;
    if (!uzel || uzel->JeZvlastniDruh()) continue;
    const QString text = vrstvy_.Detail ? uzel->Nazev() : uzel->Jmeno;
    if (text.isEmpty()) continue;
    const qint32 w = metriky.horizontalAdvance(text);
    const qint32 r = pixel.Radek;
    // Rotated text is as wide as the font is high. It is centred on its column, except at the
    // edges: the first two columns start it there and the last one ends it there, to stay within
    // the plot.
    const qint32 x = i <= 1 ? L + i : i >= sloupcu - 1 ? L + i - th : L + i - CelaCast(0.5 * th);
    const bool veSpodniPulce = r > pulVysky;
    const bool vejdeSeNad = r - okraj >= w;
    const bool vejdeSePod = vyska_ - r - okraj >= w;
    // B is the label's lowest row on either side. With horni 0, r 100, okraj 8 and w 40, nad is 92
    // and covers 52 to 92, while pod is 148 and covers 108 to 148.
    const qint32 nad = horni + r - okraj;
    const qint32 pod = horni + r + okraj + w;
    // Where the curve leaves no room on its side, the label stands on the plot's bottom edge.
    qint32 B =
        veSpodniPulce ? (vejdeSeNad ? nad : horni + vyska_) : (vejdeSePod ? pod : horni + vyska_);
    // B is captured by reference, so the second call tests the changed position.
    const auto Koliduje = [&] { return Prekryva(x, B, w, starsi) || Prekryva(x, B, w, novejsi); };
    if (Koliduje()) {
      const bool vejdeSe = veSpodniPulce ? vejdeSePod : vejdeSeNad;
      if (!vejdeSe) continue;
      B = veSpodniPulce ? pod : nad;
      if (Koliduje()) continue;
    }
    // Four copies shifted by d in the background colour make a rim; the name itself must come
    // after them.
    if (vrstvy_.PodkladNazvu) {
      platno_->setPen(podklad);
      KresliOtocenyText(*platno_, x, CelaCast(B - d), text);
      KresliOtocenyText(*platno_, x, CelaCast(B + d), text);
      KresliOtocenyText(*platno_, CelaCast(x - d), B, text);
      KresliOtocenyText(*platno_, CelaCast(x + d), B, text);
    }
    platno_->setPen(barva);
    KresliOtocenyText(*platno_, x, B, text);
    // Skipped names never get here, so the two labels remembered are ones really drawn.
    starsi = novejsi;
    // The limit is 0.8 of the text height, which lets neighbours stand slightly closer than their
    // full boxes: with th 10, a label at 50 blocks columns up to 57.
    novejsi = {CelaCast(x + 0.8 * th), B, w};
  }
}

// The profile's curve: plain, or stroked column by column in the style of each path's class.

#include <QPainter>
#include <QPolygon>

#include "model/CelaCast.h"
#include "model/Hrana.h"
#include "model/kresba/BarvaQt.h"
#include "model/kresba/KresliUsek.h"
#include "model/kresba/PeroGdi.h"
#include "route/profil/Profil.h"

namespace {

enum : qint32 { VrstvaObrysu = 1, VrstvaVyplne = 2, VrstvaStredu = 3 };

// Footpaths and forest tracks carry their dashes on across the places between them.
bool NavazujeCarkovani(const THrana& hrana) { return hrana.TypCesty == 1 || hrana.TypCesty == 2; }

}  // namespace

// The polyline gets one point per column, at the row stored for that column, so the drawn curve
// follows the same rows that the style passes and the labels use.
void TProfil::KresliKrivku(qint32 L, qint32 horni, double f) const {
  platno_->setRenderHint(QPainter::Antialiasing, false);
  platno_->setPen(PeroGdi(BarvaZTColor(barvy_.BarvaKrivky), CelaCast(3 * f)));
  QPolygon body;
  for (qint32 i = 0; i < DejPocetSloupcu(); ++i)
    body << QPoint(L + i, horni + pixely_[size_t(i)].Radek);
  platno_->drawPolyline(body);
}

// Goes over the whole width once per layer, outlines first, so that a later path's outline cannot
// cover the filling or centre line of an earlier one. Within a pass each column gets a vertical
// run from the previous column's row to its own, which keeps steep curves unbroken.
void TProfil::KresliTypyCest(qint32 L, qint32 horni, double f) const {
  if (pixely_.empty()) return;
  qint32 faze = 0;
  for (const qint32 vrstva : {VrstvaObrysu, VrstvaVyplne, VrstvaStredu}) {
    qint32 predchozi = pixely_[0].Radek;
    const THrana* hrana = nullptr;
    for (qint32 i = 0; i < DejPocetSloupcu(); ++i) {
      const TPixelProfilu& pixel = pixely_[size_t(i)];
      // A path is stored at the column where it begins; columns without one go on with the last
      // path met.
      if (pixel.Hrana) {
        hrana = pixel.Hrana;
        // The dash pattern restarts at a path's first column, except for types 1 and 2, which
        // continue the phase left by the path before.
        if (vrstva == VrstvaObrysu && !NavazujeCarkovani(*hrana)) faze = 0;
      }
      qint32 sirka = 0, krok = 0;
      TColor barva = 0;
      if (hrana && hrana->StylCary(vrstva, f, 0, sirka, krok, barva)) {
        if (vrstva == VrstvaObrysu) platno_->setPen(PeroGdi(Qt::black, sirka));
        if (vrstva == VrstvaVyplne) platno_->setPen(PeroGdi(BarvaZTColor(barva), sirka));
        if (vrstva == VrstvaStredu) {
          platno_->setPen(PeroGdi(Qt::black, 1));
          // The centre line is solid, whatever step the style gave.
          krok = 0;
        }
        KresliSvislyUsek(L + i, horni + predchozi, horni + pixel.Radek, krok, faze, sirka);
      }
      // This runs for columns without a style too, so that the next drawn run starts at its
      // neighbour's row and not at an older one.
      predchozi = pixel.Radek;
    }
  }
}

void TProfil::KresliSvislyUsek(qint32 x, qint32 y1, qint32 y2, qint32 krok, qint32& faze,
                               qint32 tloustka) const {
  const QPen pero = platno_->pen();
  if (krok <= 0) {
    qint32 plna = 0;  // a solid line keeps no pattern
    KresliUsek(*platno_, x, y1, x, y2, CaraPlna, pero.width(), 0, plna, TColorZBarvy(pero.color()));
    platno_->setPen(pero);
    return;
  }
  // A dash takes two thirds of the period: krok 4 gives a period of 6, so phases 0 to 3 are
  // painted and 4 and 5 left blank.
  const qint32 perioda = CelaCast(1.5 * krok);
  const QColor barva = pero.color();
  const qint32 smer = y2 < y1 ? -1 : 1;
  // Both end rows are included, and the exit test follows the painting, so a level stretch with y1
  // equal to y2 still paints one pixel and moves the phase by one.
  for (qint32 y = y1;; y += smer) {
    if (faze < krok) {
      platno_->fillRect(QRect(x, y, 1, 1), barva);
      // Thickness is added below first, then above, up to three rows.
      if (tloustka > 1) platno_->fillRect(QRect(x, y + 1, 1, 1), barva);
      if (tloustka > 2) platno_->fillRect(QRect(x, y - 1, 1, 1), barva);
    }
    faze = (faze + 1) % perioda;
    if (y == y2) break;
  }
}

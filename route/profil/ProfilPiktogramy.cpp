// The place-kind pictograms on the profile's curve.

#include <QPainter>

#include "model/CelaCast.h"
#include "model/Uzel.h"
#include "model/kresba/BarvaQt.h"
#include "route/IkonyMist.h"
#include "route/profil/Profil.h"

namespace {

constexpr qint32 DruhKrizovatka = 21;
constexpr TColor BarvaPohostinstvi = 0x00BC93;

// The range check here is what allows the caller to index Ikony by the kind. Kind 0 and kinds with
// a null picture give no pictogram, and crossings get one in the detailed view only.
bool MaPiktogram(const TUzel& uzel, const TIkonyMist& ikony, bool detail) {
  const qint32 druh = uzel.Druh;
  if ((druh == DruhKrizovatka && !detail) || uzel.JeZvlastniDruh()) return false;
  return druh > 0 && druh < ikony.Ikony.size() && !ikony.Ikony[druh].isNull();
}

}  // namespace

void TProfil::KresliPiktogramy(const TIkonyMist* ikony, qint32 L, qint32 horni) const {
  if (!ikony) return;
  const qint32 pulSirky = ikony->Velikost.width() / 2;
  const qint32 pulVysky = ikony->Velikost.height() / 2;
  for (qint32 i = 0; i < DejPocetSloupcu(); ++i) {
    const TPixelProfilu& pixel = pixely_[size_t(i)];
    if (!pixel.Uzel || !MaPiktogram(*pixel.Uzel, *ikony, vrstvy_.Detail)) continue;
    const qint32 x = L + i;
    const qint32 y = horni + pixel.Radek;
    // The disc is painted before the pictogram, so it shows as a rim around it. For a 20-pixel
    // icon at x 100 the half is 10 and the box runs from 88 to 111, 24 pixels wide.
    if (vrstvy_.Pohostin && !pixel.Uzel->CyklisteVitani.isEmpty()) {
      const QColor barva = BarvaZTColor(BarvaPohostinstvi);
      platno_->setPen(barva);
      platno_->setBrush(barva);
      // The canvas's ellipse leaves out the right and bottom edges of its box.
      platno_->drawEllipse(
          QRect(QPoint(CelaCast(x - 1.2 * pulSirky), CelaCast(y - 1.2 * pulVysky)),
                QPoint(CelaCast(x + 1.2 * pulSirky) - 1, CelaCast(y + 1.2 * pulVysky) - 1)));
    }
    // Kresba is centred by whole halves, so an icon of odd size has its middle pixel on the curve.
    platno_->drawPixmap(x - pulSirky, y - pulVysky, ikony->Ikony[pixel.Uzel->Druh]);
  }
}

/*
 * Keeps the map's scale and origin and ties them to the scroll bars. MeritkoX and MeritkoY are
 * pixels per degree, usually in the ratio 1 to 1.5, and PocatekDelky and PocatekSirky give the
 * view's north-west corner. A box is fitted by NastavMeritko, which sets the scale, and then
 * Vycentruj, which needs that scale to place the origin. After zooming or moving to a place,
 * NastavPosuvniky carries the origin to the bars; PrevezmiPosuvniky carries the user's scrolling
 * back.
 */
#include <algorithm>
#include <limits>

#include "mapview/Mapa.h"
#include "mapview/Posuvnik.h"
#include "model/CelaCast.h"
#include "model/Uzel.h"

namespace {

constexpr double ZmenaMeritka = 1.2;

// Scroll bar values from sums of pixel counts, which could pass the int32 range when a box or
// scale is absurd.
qint32 VRozsahu(qint64 v) {
  return qint32(std::clamp<qint64>(v, std::numeric_limits<qint32>::min(),
                                   std::numeric_limits<qint32>::max()));
}

}  // namespace

void TMapa::NastavMeritko(double vychod, double sever, double zapad, double jih, bool okraje) {
  const double nejvic = MaxMeritko * Faktor;
  // A single point has no extent to fit, so it gets the largest scale; this also avoids dividing
  // by zero below.
  if (vychod == zapad && sever == jih) {
    MeritkoX = nejvic;
    MeritkoY = 1.5 * MeritkoX;
    return;
  }
  // A drawing no larger than its margins still gets a scale, as if one pixel were free.
  const double w = std::max(1, okraje ? SirkaKresby - 2 * Okraj : SirkaKresby);
  const double h = std::max(1, okraje ? VyskaKresby - 2 * Okraj : VyskaKresby);
  double x, y;
  // A drawing wider in proportion than the box is limited by its height, otherwise by its width.
  // For a box 2 by 2 degrees the ratio is 2 / 3, so a drawing of 800 by 600 takes y = 300 and x =
  // 200.
  if (sever != jih && w / h > (vychod - zapad) / ((sever - jih) * 1.5)) {
    y = h / (sever - jih);
    x = y / 1.5;
  } else {
    x = w / (vychod - zapad);
    y = x * 1.5;
  }
  if (x < nejvic) {
    MeritkoX = x;
    MeritkoY = y;
  } else {
    MeritkoX = nejvic;
    MeritkoY = 1.5 * MeritkoX;
  }
}

// Centres the box, then holds the view within the area plus the margin. If the whole area fits
// along an axis, the area is centred on that axis instead.
void TMapa::Vycentruj(double vychod, double sever, double zapad, double jih) {
  const double w = SirkaKresby, h = VyskaKresby, m = Okraj;
  if ((Vychod - Zapad) * MeritkoX > w) {
    PocatekDelky = zapad - (w / MeritkoX - (vychod - zapad)) / 2;
    if (PocatekDelky < Zapad - m / MeritkoX)
      PocatekDelky = Zapad - m / MeritkoX;
    else if (PocatekDelky > Vychod - w / MeritkoX + m / MeritkoX)
      PocatekDelky = Vychod - w / MeritkoX + m / MeritkoX;
  } else {
    PocatekDelky = Zapad - (w / MeritkoX - (Vychod - Zapad)) / 2;
  }
  if ((Sever - Jih) * MeritkoY > h) {
    PocatekSirky = sever + (h / MeritkoY - (sever - jih)) / 2;
    if (PocatekSirky > Sever + m / MeritkoY)
      PocatekSirky = Sever + m / MeritkoY;
    else if (PocatekSirky < Jih + h / MeritkoY - m / MeritkoY)
      PocatekSirky = Jih + h / MeritkoY - m / MeritkoY;
  } else {
    PocatekSirky = Sever + (h / MeritkoY - (Sever - Jih)) / 2;
  }
}

void TMapa::Priblizit() {
  if (MeritkoX >= MaxMeritko) return;
  const double w = SirkaKresby, h = VyskaKresby;
  const double staraX = MeritkoX, staraY = MeritkoY;
  MeritkoX *= ZmenaMeritka;
  MeritkoY *= ZmenaMeritka;
  PocatekDelky += (w / staraX - w / MeritkoX) / 2;
  PocatekSirky -= (h / staraY - h / MeritkoY) / 2;
  NastavPosuvniky();
  SpoctiUrovenDetailu();
}

void TMapa::Oddalit() {
  const double w = SirkaKresby, h = VyskaKresby;
  if (w / MeritkoX >= Vychod - Zapad && h / MeritkoY >= Sever - Jih) return;
  const double staraX = MeritkoX, staraY = MeritkoY;
  // Exactly undoes one step of Priblizit, as 5 / 6 is 1 / 1.2.
  MeritkoX = MeritkoX * 5 / 6;
  MeritkoY = MeritkoY * 5 / 6;
  PocatekDelky -= (w / MeritkoX - w / staraX) / 2;
  PocatekSirky += (h / MeritkoY - h / staraY) / 2;
  // Passes the view's own box, so its centre stays unless the area's limits push it back.
  Vycentruj(PocatekDelky + w / MeritkoX, PocatekSirky, PocatekDelky, PocatekSirky - h / MeritkoY);
  NastavPosuvniky();
  SpoctiUrovenDetailu();
}

void TMapa::NastavPosuvniky() {
  if (!Vodorovny || !Svisly) return;
  const qint64 w = SirkaKresby, h = VyskaKresby, m = Okraj;
  const qint32 maxX = VRozsahu(CelaCast(Vychod * MeritkoX) - w + m);
  const qint32 minX = VRozsahu(CelaCast(Zapad * MeritkoX) - m);
  Vodorovny->Povoleny = maxX > minX;
  if (Vodorovny->Povoleny) {
    Vodorovny->NastavMeze(minX, maxX);
    Vodorovny->NastavPozici(CelaCast(PocatekDelky * MeritkoX));
  }
  const qint32 maxY = VRozsahu(CelaCast(Sever * MeritkoY) + m);
  const qint32 minY = VRozsahu(CelaCast(Jih * MeritkoY) + h - m);
  Svisly->Povoleny = maxY > minY;
  if (Svisly->Povoleny) {
    // Mirrored within the range: with limits 100 and 500, an origin at 450 puts the bar at 150.
    // PrevezmiPosuvniky uses the same sum to reverse it.
    Svisly->NastavMeze(minY, maxY);
    // The bar runs southward while latitudes grow northward.
    Svisly->NastavPozici(VRozsahu(qint64(minY) + maxY - CelaCast(PocatekSirky * MeritkoY)));
  }
}

void TMapa::PrevezmiPosuvniky() {
  if (!Vodorovny || !Svisly) return;
  if (Vodorovny->Povoleny) PocatekDelky = Vodorovny->Pozice / MeritkoX;
  if (Svisly->Povoleny)
    PocatekSirky = (qint64(Svisly->Minimum) + Svisly->Maximum - Svisly->Pozice) / MeritkoY;
}

void TMapa::VycentrujNaUzel(TUzel* uzel) {
  if (!uzel || JeUzelZobrazen(uzel)) return;
  const double w = SirkaKresby, h = VyskaKresby, m = Okraj;
  // Only the west limit is applied here, and only the north one below; an axis whose bar is
  // disabled does not move.
  if (Vodorovny && Vodorovny->Povoleny)
    PocatekDelky = std::max(uzel->Delka - w / MeritkoX / 2, Zapad - m / MeritkoX);
  if (Svisly && Svisly->Povoleny)
    PocatekSirky = std::min(uzel->Sirka + h / MeritkoY / 2, Sever + m / MeritkoY);
  NastavPosuvniky();
}

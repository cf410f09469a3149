/*
 * Attaches the view to an area and converts between degrees and canvas pixels. The conversions
 * share the scale, origin and offset, so a pixel result holds only until one of these changes.
 * Place lookup takes candidates from the index's grid and then tests them exactly against the
 * view.
 */
#include "mapview/Mapa.h"

#include <algorithm>
#include <cmath>

#include "model/CelaCast.h"
#include "model/Prvky.h"
#include "model/Souradnice.h"
#include "model/oblast/Oblast.h"

void TMapa::Nastav(TOblast* oblast, TStat* stat, QPaintDevice* platno, const TIkonyMist* ikony,
                   qint32 offsetX, qint32 offsetY, qint32 sirka, qint32 vyska, qint32 okraj,
                   double faktor, TPrubeh* prubeh, TPosuvnik* vodorovny, TPosuvnik* svisly) {
  Oblast = oblast;
  Stat = stat;
  Platno = platno;
  Ikony = ikony;
  OffsetX = offsetX;
  OffsetY = offsetY;
  SirkaKresby = sirka;
  VyskaKresby = vyska;
  Okraj = okraj;
  // A page narrower than the width that makes one unit would give 0, and every scale with it.
  Faktor = faktor > 0 && std::isfinite(faktor) ? faktor : 1;
  Prubeh = prubeh;
  Vodorovny = vodorovny;
  Svisly = svisly;
  BarvaPozadi = 0xFFFFFF;
  // Attaching reads the area anew at the next draw, whatever its revision says.
  index_ = TIndexMapy();
  if (!oblast) return;
  // The box must be computed before its four sides are copied below; the view keeps its own copy,
  // which later changes to the area do not reach.
  oblast->SpoctiHranice();
  Zapad = oblast->Zapad;
  Sever = oblast->Sever;
  Vychod = oblast->Vychod;
  Jih = oblast->Jih;
  const auto uzly = Prvky(oblast->Uzly);
  const auto dulezitych =
      std::count_if(uzly.begin(), uzly.end(), [](const TUzel* u) { return u && u->Vyznam == 1; });
  TridaHustoty = dulezitych <= 40 ? 2 : dulezitych <= 200 ? 1 : 0;
}

void TMapa::SpoctiUrovenDetailu() {
  // Larger scales give lower levels: 6875 pixels per degree at factor 1 gives 10 - 85 * 2 / 17 =
  // 0, and the clamp holds still larger scales there. Dividing by Faktor keeps a magnified page at
  // the screen's level.
  const qint32 uroven = CelaCast(10 - std::sqrt(MeritkoX / Faktor + 350) * 2 / 17);
  UrovenDetailu = std::clamp(uroven, 0, 11);
}

void TMapa::SouradniceNaPixel(double delka, double sirka, qint32& x, qint32& y) const {
  x = CelaCast(OffsetX + (delka - PocatekDelky) * MeritkoX);
  y = CelaCast(OffsetY + (PocatekSirky - sirka) * MeritkoY);
}

// The inverse of SouradniceNaPixel except for the fraction lost to truncation. With offset 10,
// scale 100 and origin 14, longitude 14.256 falls on pixel 35, which reads back as 14.25.
void TMapa::PixelNaSouradnice(qint32 x, qint32 y, double& delka, double& sirka) const {
  delka = (double(x) - OffsetX) / MeritkoX + PocatekDelky;
  sirka = (double(OffsetY) - y) / MeritkoY + PocatekSirky;
}

// Measured through degrees because a pixel spans different numbers of degrees across and down.
double TMapa::VzdalenostPixelu(qint32 x1, qint32 y1, qint32 x2, qint32 y2) const {
  double delka1, sirka1, delka2, sirka2;
  PixelNaSouradnice(x1, y1, delka1, sirka1);
  PixelNaSouradnice(x2, y2, delka2, sirka2);
  return VzdalenostKm(delka1, sirka1, delka2, sirka2);
}

TBod TMapa::NastavZnacku(qint32 x, qint32 y) {
  PixelNaSouradnice(x, y, Znacka.x, Znacka.y);
  return Znacka;
}

// The marker is kept in degrees, so its pixel has to be worked out again after a zoom or scroll.
void TMapa::PrepoctiZnacku() { SouradniceNaPixel(Znacka.x, Znacka.y, ZnackaX, ZnackaY); }

// The offset plays no part, since the origin already belongs to the drawing's top-left corner
// rather than the canvas's.
TBoxMapy TMapa::BoxPohledu() const {
  return {PocatekDelky, PocatekSirky - VyskaKresby / MeritkoY,
          PocatekDelky + SirkaKresby / MeritkoX, PocatekSirky};
}

std::vector<TUzel*> TMapa::MistaVPohledu() const {
  TBoxMapy box = BoxPohledu();
  // A pixel more each way: every test of a place against the view, in degrees or in pixels,
  // then finds its places among these.
  box.Zapad -= 1 / MeritkoX, box.Vychod += 1 / MeritkoX;
  box.Jih -= 1 / MeritkoY, box.Sever += 1 / MeritkoY;
  std::vector<TUzel*> mista;
  for (const qint32 i : index_.KandidatiMist(box)) {
    const auto& [bod, u] = index_.Mista()[size_t(i)];
    // The grid only promises places that may meet the box, so each is tested here.
    if (bod.Protina(box)) mista.push_back(u);
  }
  return mista;
}

// Answers from Mista as last filled, so after a scroll it still describes the earlier view until
// that list is rebuilt.
bool TMapa::JeUzelZobrazen(const TUzel* uzel) const {
  return std::any_of(Mista.begin(), Mista.end(),
                     [uzel](const TUzelMapy& m) { return m.Uzel == uzel; });
}

// The text layers of the map: route numbers, map-object names and place names.

#include <QFontMetrics>
#include <QPainter>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "mapview/Mapa.h"
#include "mapview/Obrazce.h"
#include "mapview/Usecky.h"
#include "mapview/VelikostiMapy.h"
#include "model/CelaCast.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/kresba/BarvaQt.h"
#include "model/oblast/Oblast.h"
#include "platform/CisloText.h"
#include "route/IkonyMist.h"

namespace {

constexpr double Pi = std::numbers::pi;

// The fill behind a route number, by the path's sport marking value.
TColor BarvaCislaTrasy(qint32 hodnota) {
  // A value outside 1 to 4, zero included, takes the default fill, so every numbered path gets a
  // plate.
  switch (hodnota) {
    case 1:
      return 0x4844FE;
    case 2:
      return 0xFF8883;
    case 3:
      return 0x00C60E;
    case 4:
      return 0x24BFF8;
    default:
      return 0x00FFFF;
  }
}

// Strict on all four sides: at a width of 100 the columns 1 to 99 count as inside, and column 0
// does not.
bool Uvnitr(qint32 x, qint32 y, qint32 sirka, qint32 vyska) {
  return x > 0 && x < sirka && y > 0 && y < vyska;
}

// Both callers first check that the two ends lie inside the drawing, which keeps the 32-bit
// differences small.
qint32 Delka(qint32 x1, qint32 y1, qint32 x2, qint32 y2) {
  return CelaCast(std::hypot(double(x2 - x1), double(y2 - y1)));
}

// The text that pis writes at a point in a colour, first with four copies in the halo colour
// around it, on the diagonals or on the axes, when there is a halo.
void PisSeSvatozari(const std::function<void(qint32, qint32, TColor)>& pis, qint32 x, qint32 y,
                    TColor barva, const TColor* svatozar, double f, bool diagonalne) {
  const qint32 posuny[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  const qint32 sikmo[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  // The halo copies go first so that the text proper ends up on top of them. On the diagonals with
  // f = 2, a text at (100, 50) is first written at (98, 48), (98, 52), (102, 48) and (102, 52).
  if (svatozar)
    for (const auto& p : diagonalne ? sikmo : posuny)
      pis(CelaCast(x + p[0] * f), CelaCast(y + p[1] * f), *svatozar);
  pis(x, y, barva);
}

}  // namespace

// Sets the font on the painter but only returns the colour, because the writing calls take the
// colour as an argument. Without a chosen font the colour is 0 and BarvaPismaPopisu is not used.
TColor TMapa::NastavPismo(QPainter& malir, qint32 velikost) const {
  QFont pismo = Zobrazeni.PismoPopisu ? *Zobrazeni.PismoPopisu : QFont("Arial");
  // Qt refuses a point size of zero or less, so a very small output size still gives 1.
  pismo.setPointSize(std::max(1, velikost));
  malir.setFont(pismo);
  malir.setBrush(Qt::NoBrush);
  return Zobrazeni.PismoPopisu ? Zobrazeni.BarvaPismaPopisu : TColor(0);
}

void TMapa::KresliCislaTras(QPainter& malir, qint32 velikost) {
  // The font has to be set before the metrics are built from it. The returned colour is dropped,
  // as the numbers are written in colour 0.
  NastavPismo(malir, VelikostNaVystupu(velikost, Faktor, false));
  const QFontMetrics metriky(malir.font());
  const qint32 w = SirkaKresby, h = VyskaKresby;
  for (size_t zacatek = 0; zacatek < Useky.size();) {
    // The segments of one path are expected to lie next to each other in Useky. Each run of equal
    // Hrana gets at most one label, so a path split into two runs could be labelled twice.
    size_t konec = zacatek;
    while (konec < Useky.size() && Useky[konec].Hrana == Useky[zacatek].Hrana) ++konec;
    const THrana* hrana = Useky[zacatek].Hrana;
    auto uvnitr = [&](const THranaMapy& u) {
      return Uvnitr(u.X1, u.Y1, w, h) && Uvnitr(u.X2, u.Y2, w, h);
    };
    // A path without a designation would get a bare sliver of colour.
    if (hrana->Delka >= 10000 / MeritkoX && !hrana->Oznaceni.isEmpty()) {
      // The length limit above falls as the map is enlarged: 2 at a MeritkoX of 5000, 1 at 10000.
      // The label then goes to the segment holding the middle of the visible length. With visible
      // segments of 30, 50 and 40 the total is 120, the running sums are 30 and 80, and 80 is the
      // first above 60, so the second segment is taken.
      qint32 celkem = 0;
      for (size_t i = zacatek; i < konec; ++i)
        if (uvnitr(Useky[i])) celkem += Delka(Useky[i].X1, Useky[i].Y1, Useky[i].X2, Useky[i].Y2);
      // Stays in force when no segment lies wholly inside the drawing, so the path's first segment
      // is used.
      size_t stitek = zacatek;
      qint32 soucet = 0;
      for (size_t i = zacatek; i < konec; ++i) {
        if (!uvnitr(Useky[i])) continue;
        soucet += Delka(Useky[i].X1, Useky[i].Y1, Useky[i].X2, Useky[i].Y2);
        if (soucet > celkem / 2) {
          stitek = i;
          break;
        }
      }
      const THranaMapy& u = Useky[stitek];
      const qint32 tw = metriky.horizontalAdvance(hrana->Oznaceni), th = metriky.height();
      // Starting from the smaller coordinate makes the result independent of the segment's
      // direction. X1 = 80, X2 = 40 and a text 20 wide give 40 + 20 - 10 = 50, which centres the
      // text on 60.
      const qint32 x = std::min(u.X1, u.X2) + std::abs(u.X2 - u.X1) / 2 - tw / 2;
      const qint32 y = std::min(u.Y1, u.Y2) + std::abs(u.Y2 - u.Y1) / 2 - th / 2;
      // The plate is Faktor wider than the text on either side and must be painted before it.
      VyplnObdelnik(malir, CelaCast(x - Faktor), y, CelaCast(x + tw + Faktor), y + th,
                    BarvaCislaTrasy(hrana->Znaceni(RodinaLyze)));
      PisText(malir, x, y, hrana->Oznaceni, 0);
    }
    zacatek = konec;
  }
}

void TMapa::KresliNazvyObjektu(QPainter& malir, qint32 velikost) {
  NastavPismo(malir, VelikostNaVystupu(velikost, Faktor, false));
  const QFontMetrics metriky(malir.font());
  const qint32 w = SirkaKresby, h = VyskaKresby;
  const TColor* svatozar = Zobrazeni.PodkladNazvu ? &Zobrazeni.BarvaPodkladu : nullptr;
  for (const TEntitaMapy& z : Objekty) {
    const TEntita* e = z.Entita;
    // A line without a stored outline has nothing to place its name by.
    if (e->Druh == EntitaLinie && z.Obrys.empty()) continue;
    const QString& text = e->Jmeno;
    // Names along a line are written turned, where a laid-out text would be laid out anew.
    const auto pis = [&](qint32 x, qint32 y, TColor c) { PisText(malir, x, y, text, c); };
    // The object's pen colour, darkened.
    e->NastavPero(malir, BarvaPozadi, 1, 0);
    // NastavPero is called just to learn the colour, which is read back from the painter and cut
    // to 60 percent: a red of 200 becomes 120.
    const QColor pero = malir.pen().color();
    const TColor barva = TColorZBarvy(
        QColor(int(pero.red() * 0.6), int(pero.green() * 0.6), int(pero.blue() * 0.6)));
    malir.setBrush(Qt::NoBrush);
    if (e->ZpusobPopisu == PopisVodorovne) {
      // The object's box is first cut to the drawing, so the name is centred on the visible part.
      // With a drawing 800 wide and a box from -200 to 400, the middle is 200 and not 100.
      const qint32 l = std::max(z.MinX, 0), r = std::min(z.MaxX, w);
      const qint32 t = std::max(z.MinY, 0), b = std::min(z.MaxY, h);
      const qint32 x = l + (r - l) / 2 - metriky.horizontalAdvance(text) / 2;
      const qint32 y = t + (b - t) / 2;
      PisSeSvatozari(pis, x, y, barva, svatozar, Faktor, true);
    } else if (e->ZpusobPopisu == PopisPodelLinie && !z.Obrys.empty()) {
      // Looks for the longest segment wholly inside the drawing; of equally long ones the first
      // stays. Starting from -1 lets even a segment of zero length be chosen.
      const TObrysEntityMapy* nej = nullptr;
      qint32 nejdelsi = -1;
      for (const auto& o : z.Obrys) {
        if (!Uvnitr(o.X1, o.Y1, w, h) || !Uvnitr(o.X2, o.Y2, w, h)) continue;
        const qint32 d = Delka(o.X1, o.Y1, o.X2, o.Y2);
        if (d > nejdelsi) nejdelsi = d, nej = &o;
      }
      // With no segment wholly inside, the name goes along the first one.
      if (!nej) nej = &z.Obrys.front();
      double a = UhelUsecky(nej->X2 - nej->X1, nej->Y2 - nej->Y1);
      qint32 x = nej->X1, y = nej->Y1;
      // Always read from left to right.
      if (a > Pi / 2 && a < 3 * Pi / 2) {
        // A half turn alone would swing the text off the segment, so it also starts from the other
        // end. A segment running from (300, 50) left to (100, 50) gets its name written rightwards
        // from (100, 50).
        a += Pi;
        x = nej->X2, y = nej->Y2;
      }
      // The angle is rounded to tenths of a degree with its sign reversed, and the rotate call
      // reverses it back: Pi / 4 gives -450 and a turn of 45 degrees.
      const qint32 desetiny = CelaCast(a * -1800 / Pi);
      malir.save();
      // The origin moves to the segment's start, which is why the text is written at (0, 0).
      // Without the save and restore around it, the shift and turn would add up from one object to
      // the next.
      malir.translate(x, y);
      malir.rotate(-desetiny / 10.0);
      PisSeSvatozari(pis, 0, 0, barva, svatozar, Faktor, true);
      malir.restore();
    }
  }
}

// r[k] is the text size for places of importance k, and zero switches that turn off. r[0] also
// sizes the selected place and r[5] also sizes the height texts.
void TMapa::KresliNazvyMist(QPainter& malir, TUzel* vybrany, const std::array<qint32, 6>& r) {
  // Only the colour is wanted here; each label sets its own size later.
  const TColor barva = NastavPismo(malir, 10);
  const qint32 ih = Ikony ? Ikony->Velikost.height() : 0;
  const auto [zapad, jih, vychod, sever] = BoxPohledu();
  const auto& z = Zobrazeni;
  const TColor* svatozar = z.PodkladNazvu ? &z.BarvaPodkladu : nullptr;
  // The places that each turn may label, in list order; the selected place is labelled in the
  // last turn whatever its importance.
  std::array<std::vector<TUzel*>, 6> poradi;
  const auto mista = MistaVPohledu();
  for (size_t i = 0; i < mista.size(); ++i) {
    // The places lie scattered in memory: asking for one some places ahead hides the wait.
    if (i + 8 < mista.size()) __builtin_prefetch(mista[i + 8]);
    TUzel* u = mista[i];
    // Sorting the places into turns once saves going through the whole list six times. A place
    // with an importance below 0 or above 5 lands in no turn unless it is selected.
    if (u == vybrany || u->Vyznam == 0)
      poradi[0].push_back(u);
    else if (u->Vyznam > 0 && u->Vyznam <= 5)
      poradi[size_t(u->Vyznam)].push_back(u);
  }
  // Later turns paint over earlier ones, so importance 0 and the selected place end up on top.
  for (qint32 k = 5; k >= 0; --k) {
    for (TUzel* u : poradi[size_t(k)]) {
      // Places with paths and places without any have separate switches. The selected place
      // ignores both, but it too disappears when r[0] is zero.
      const bool jePopsan = u->Vyznam == k && u != vybrany && r[k] > 0 &&
                            (u->PocetHran() > 0 ? z.NazvyMist : z.NazvySamotnychMist);
      const bool jeVybrany = k == 0 && u == vybrany && r[0] > 0;
      if (!jePopsan && !jeVybrany) continue;
      if (!(u->Delka > zapad && u->Delka < vychod && u->Sirka > jih && u->Sirka < sever)) continue;
      if (u->JeZvlastniDruh() && !z.RezimAdmin) continue;
      // A place of this kind is named only while it is selected.
      if (u->Druh == DruhKes && u != vybrany) continue;

      NastavPismo(malir, VelikostNaVystupu(r[k], Faktor, true));
      qint32 px, py;
      SouradniceNaPixel(u->Delka, u->Sirka, px, py);
      QString text = u == vybrany || z.RezimAdmin ? u->Nazev() : u->Jmeno;
      // A town and its station joined by a comma shows only the town.
      if (r[3] == 0 && (k == 1 || k == 2)) text = text.section(',', 0, 0);
      // The distance from the place's pixel to its text: with icons 16 high it is 8, or 4 for kind
      // 39. Without icons it is 0.
      const qint32 pul = u->Druh == 39 ? ih / 4 : ih / 2;
      const QSize rozmer = sazba_.Velikost(malir, text);
      const qint32 tw = rozmer.width(), th = rozmer.height();
      const auto pis = [&](qint32 x, qint32 y, TColor c) { sazba_.Pis(malir, x, y, text, c); };
      // Centred on the place, then pushed back inside the drawing. At a width of 800, a text 60
      // wide at px = 790 would span 760 to 820 and is moved to 740.
      qint32 x0 = px - tw / 2;
      if (x0 < 0)
        x0 = 0;
      else if (x0 + tw > SirkaKresby)
        x0 = SirkaKresby - tw;
      bool vyska = r[5] > 0 && u->ZobrazitVysku;
      // A height text takes the spot under the symbol, so it forces the name above. With py = 100,
      // pul = 8 and th = 12 the name starts at 80 above or at 108 below.
      qint32 y0 = u->NazevNadPiktogramem || vyska ? py - pul - th : py + pul;
      if (y0 < 0) {
        // A name pushed down from the top edge reaches into the symbol's space, and the height is
        // then left out.
        y0 = 0;
        vyska = false;
      } else if (y0 + th > VyskaKresby) {
        y0 = VyskaKresby - th;
      }
      // On a plate the text is written once, without a halo. The highlight plate takes precedence
      // over the plain admin one.
      const bool podklad = u == vybrany || (z.RezimAdmin && !u->Svy.JePrazdny());
      if (podklad) {
        VyplnObdelnik(malir, x0 - 3, y0, x0 + tw + 3, y0 + th, z.BarvaZvyrazneni);
        pis(x0, y0, barva);
      } else if (z.RezimAdmin && z.PodkladNazvu) {
        VyplnObdelnik(malir, x0 - 3, y0, x0 + tw + 3, y0 + th, z.BarvaPodkladu);
        pis(x0, y0, barva);
      } else {
        PisSeSvatozari(pis, x0, y0, barva, svatozar, Faktor, false);
      }
      if (!vyska) continue;
      // The font must change before the height is measured, since the width depends on the
      // painter's font. The next label sets its own size again.
      NastavPismo(malir, VelikostNaVystupu(r[5], Faktor, true));
      const QString vyskaText = CisloNaText(u->Vyska);
      const qint32 x = px - sazba_.Velikost(malir, vyskaText).width() / 2;
      PisSeSvatozari([&](qint32 x, qint32 y, TColor c) { sazba_.Pis(malir, x, y, vyskaText, c); },
                     x, py + pul, barva, svatozar, Faktor, false);
    }
  }
}

// How a path is drawn: the pens of its class in the three layers, its marking stripes and the
// crosses of a pole marking.

#include <QPainter>
#include <optional>
#include <span>

#include "model/CelaCast.h"
#include "model/Hrana.h"
#include "model/kresba/KresliUsek.h"

namespace {

// TColor keeps blue in the high colour byte and red in the lowest, so 0xFF0000 is blue and
// 0x0000FF red.
constexpr TColor Cerna = 0x000000;
constexpr TColor Modra = 0xFF0000;
constexpr TColor Fialova = 0x800080;
constexpr TColor Cervena = 0x0000FF;
constexpr TColor Zelena = 0x00C60E;
constexpr TColor Zluta = 0x24BFF8;

struct TPeroCesty {
  double sirka;
  // 0 for a solid line; otherwise the dash step, from which KresliUkazkuTypu makes a period of 1.5
  // steps.
  double krok;
  TColor barva;
};

// Layer 1 is the dark base, layer 2 the coloured filling and layer 3 a centre line. f scales the
// fixed part of the wide pens and the dash steps, w widens the pens further. Empty when the class
// has nothing in that layer or is unknown.
std::optional<TPeroCesty> PeroCesty(qint32 trida, qint32 vrstva, double f, double w) {
  switch (vrstva) {
    case 1:
      switch (trida) {
        case 0:
        case 10:
          return TPeroCesty{1, 0, Cerna};
        case 1:
          return TPeroCesty{2, 4 * f, Cerna};
        case 2:
          return TPeroCesty{2, 10 * f, Cerna};
        case 3:
          return TPeroCesty{w + 2 * f, 0, Cerna};
        case 4:
        case 5:
        case 6:
        case 7:
          return TPeroCesty{w + 5 * f, 0, Cerna};
        case 8:
          return TPeroCesty{w + 7 * f, 0, Cerna};
        case 9:
          return TPeroCesty{2, 4 * f, 0x800000};
      }
      break;
    case 2:
      switch (trida) {
        case 4:
          // Two pixels narrower than the same class in layer 1, so a black edge of one pixel stays
          // on each side: with f 1 and w 0, white 3 wide over black 5 wide.
          return TPeroCesty{w + 5 * f - 2, 0, 0xFFFFFF};
        case 5:
          return TPeroCesty{w + 5 * f - 2, 0, 0x00FFFF};
        case 6:
          return TPeroCesty{w + 5 * f - 2, 0, Zluta};
        case 7:
          return TPeroCesty{w + 5 * f - 2, 0, Cervena};
        case 8:
          return TPeroCesty{w + 7 * f - 2, 0, Zluta};
        case 10:
          // The dashes lengthen with the width: with f 1, w 0 gives width 3 and step 10, w 5 gives
          // width 8 and step 20.
          return TPeroCesty{w + 5 * f - 2, 10 * f * (0.2 * w + 1), Cerna};
      }
      break;
    case 3:
      if (trida == 8) return TPeroCesty{1, 0, Cerna};
      break;
  }
  return std::nullopt;
}

// One marking value's look; a toned colour is lightened on the map.
struct TZnacka {
  TColor barva;
  quint8 styl;
  bool tonovana;
};

// By value, from 1.
constexpr TZnacka ZnackyCyklo[] = {
    {Cervena, CaraTeckovana, false},  // 1
    {Modra, CaraTeckovana, true},     // 2
    {Zelena, CaraTeckovana, false},   // 3
    {Zluta, CaraTeckovana, false},    // 4
    {Fialova, CaraTeckovana, true},   // 5
    {Fialova, CaraCarkovana, true},   // 6
    {Fialova, CaraPlna, true},        // 7
    {Cervena, CaraKrizky, false},     // 8
    {Cerna, CaraTeckovana, true},     // 9
};
// The row's place is the marking value, so a row put in the middle would change the look of those
// after it. Values are not shared between families: 5 is dashed red here but dotted purple for
// cycling.
constexpr TZnacka ZnackyPesi[] = {
    {Cervena, CaraPlna, false},       // 1
    {Modra, CaraPlna, true},          // 2
    {Zelena, CaraPlna, false},        // 3
    {Zluta, CaraPlna, false},         // 4
    {Cervena, CaraCarkovana, false},  // 5
    {Modra, CaraCarkovana, false},    // 6
    {Zelena, CaraCarkovana, false},   // 7
    {Zluta, CaraCarkovana, false},    // 8
    {Zelena, CaraCerchovana, false},  // 9
    {Cerna, CaraPlna, true},          // 10
    {Cerna, CaraCerchovana, true},    // 11
};
constexpr TZnacka ZnackyLyze[] = {
    {Cervena, CaraTeckovana, false},   // 1
    {Modra, CaraTeckovana, true},      // 2
    {Zelena, CaraTeckovana, false},    // 3
    {Zluta, CaraTeckovana, false},     // 4
    {Fialova, CaraPlna, true},         // 5
    {Fialova, CaraCarkovana, true},    // 6
    {Fialova, CaraTeckovana, true},    // 7
    {Cerna, CaraTeckovana, true},      // 8
    {0xFF00FF, CaraTeckovana, false},  // 9
};

std::optional<TZnacka> Znacka(qint32 rodina, qint32 hodnota) {
  std::span<const TZnacka> znacky;
  switch (rodina) {
    case RodinaCyklo:
      znacky = ZnackyCyklo;
      break;
    case RodinaPesi:
      znacky = ZnackyPesi;
      break;
    case RodinaLyze:
      znacky = ZnackyLyze;
      break;
    default:
      return std::nullopt;
  }
  // 0, which means no marking, and values past the family's table have no look; value 1 is row 0.
  if (hodnota < 1 || hodnota > qint32(znacky.size())) return std::nullopt;
  return znacky[size_t(hodnota - 1)];
}

// The lighter shades in which the map shows blue, purple and black markings.
TColor Tonovana(TColor barva) {
  switch (barva) {
    case Modra:
      return 0xFF5D59;
    case Fialova:
      return 0xFF69C1;
    case Cerna:
      return 0x727272;
  }
  return barva;
}

// The pattern's repeat length in pixels, growing with the stripe: at width 10 dashes repeat after
// 24, dots after 14, dash-dots after 38 and crosses after 28. A solid line gets 0, since
// KresliUsek needs no period for it.
qint32 Perioda(quint8 styl, qint32 sirka) {
  switch (styl) {
    case CaraCarkovana:
      return CelaCast(sirka * 2.4);
    case CaraTeckovana:
      return CelaCast(sirka * 1.4);
    case CaraCerchovana:
      return CelaCast(sirka * 3.8);
    case CaraKrizky:
      return CelaCast(sirka * 2.8);
  }
  return 0;
}

}  // namespace

bool THrana::StylCary(qint32 vrstva, double f, double w, qint32& sirka, qint32& krok,
                      TColor& barva) const {
  const auto pero = PeroCesty(TypCesty, vrstva, f, w);
  // The outputs stay unset here, so a caller must not read them after false.
  if (!pero) return false;
  sirka = CelaCast(pero->sirka);
  krok = CelaCast(pero->krok);
  barva = pero->barva;
  return true;
}

bool THrana::KresliUkazkuTypu(QPainter& malir, qint32 x1, qint32 y1, qint32 x2, qint32 y2) const {
  bool nakresleno = false;
  // Layers go upwards because each paints over the one below; in reverse, the black base would
  // cover the filling.
  for (qint32 vrstva = 1; vrstva <= 3; ++vrstva) {
    qint32 sirka, krok;
    TColor barva;
    if (!StylCary(vrstva, 1.0, 0, sirka, krok, barva)) continue;
    // Each layer starts its own pattern at the sample's first point.
    qint32 faze = 0;
    // For class 2 the step 10 gives period 15, and KresliUsek takes the dash as 15 * 0.833 less
    // the width 2, so 10 pixels.
    KresliUsek(malir, x1, y1, x2, y2, krok != 0 ? CaraCarkovana : CaraPlna, sirka,
               CelaCast(krok * 1.5), faze, barva);
    nakresleno = true;
  }
  return nakresleno;
}

void THrana::KresliZnaceni(QPainter& malir, qint32 rodina, qint32 x1, qint32 y1, qint32 x2,
                           qint32 y2, qint32 sirka, qint32& faze, bool mapoveTony) const {
  const auto znacka = Znacka(rodina, Znaceni(rodina));
  if (!znacka) {
    // A path without this marking breaks the pattern, so the next marked one starts afresh.
    faze = 0;
    return;
  }
  // Both conditions count: hiking values 2 and 6 are the same blue, but only 2 is lightened on the
  // map.
  const TColor barva = mapoveTony && znacka->tonovana ? Tonovana(znacka->barva) : znacka->barva;
  // For dashes and dots faze carries the pattern over to the next segment: with period 24, a
  // segment 30 long started at 0 leaves 6, and the next full period begins 18 pixels into the
  // following one.
  KresliUsek(malir, x1, y1, x2, y2, znacka->styl, sirka, Perioda(znacka->styl, sirka), faze, barva);
}

// Gives the table's full colour, never the lighter map shade; barva and styl are untouched on
// false.
bool THrana::VzhledZnaceni(qint32 rodina, qint32 hodnota, TColor& barva, quint8& styl) {
  const auto znacka = Znacka(rodina, hodnota);
  if (!znacka) return false;
  barva = znacka->barva;
  styl = znacka->styl;
  return true;
}

void THrana::KresliTycoveZnaceni(QPainter& malir, qint32 x1, qint32 y1, qint32 x2, qint32 y2,
                                 qint32 sirka, qint32& faze) const {
  if (Druh != CestaTycoveZnaceni) {
    faze = 0;
    return;
  }
  // The crosses stand twice as densely as those of a marking stripe: at width 10 every 14 pixels
  // instead of 28.
  KresliUsek(malir, x1, y1, x2, y2, CaraKrizky, sirka, CelaCast(sirka * 1.4), faze, Cerna);
}

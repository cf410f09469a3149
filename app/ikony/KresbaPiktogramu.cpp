/*
 * Turns a short text into a pictogram. The text is split at semicolons into layers; each starts
 * with a paint letter, an optional stroke width and an optional colour, and goes on with path
 * commands much like those of SVG. The whole text is parsed into layers before anything is
 * painted, so one damaged layer rejects the drawing. Piktogram adds the plate and the rotation,
 * and answers a rejected drawing with a null pixmap.
 */
#include "app/ikony/KresbaPiktogramu.h"

#include <QPainter>
#include <QPainterPath>

#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include "model/kresba/Ikona.h"

namespace {

// The paint letters choose among these: f and s the foreground, F and S the second colour, w white
// and b the background.
enum class TBarvaVrstvy { Popredi, Doplnek, Bila, Podklad };

// One parsed layer. vlastni, when given, wins over barva. sirka stays 0 for a filled layer, and
// the halo relies on that.
struct TVrstva {
  bool tah = false;
  double sirka = 0;
  TBarvaVrstvy barva = TBarvaVrstvy::Popredi;
  std::optional<QColor> vlastni;
  QPainterPath cesta;
};

// Walks one layer's text.
class TCtenar {
 public:
  explicit TCtenar(std::string_view text) : text_(text) {}

  // Skips separators first, so after a false answer Znak stands on a real character.
  bool Konec() {
    PreskocMezery();
    return pozice_ >= text_.size();
  }
  // Has no bounds check: call it only after Konec returned false or JeCislo returned true.
  char Znak() const { return text_[pozice_]; }
  void Dalsi() { ++pozice_; }

  bool JeCislo() {
    PreskocMezery();
    if (pozice_ >= text_.size()) return false;
    const char z = text_[pozice_];
    return std::isdigit(static_cast<unsigned char>(z)) || z == '-' || z == '.';
  }

  std::optional<double> Cislo() {
    if (!JeCislo()) return std::nullopt;
    double hodnota = 0;
    const char* zacatek = text_.data() + pozice_;
    // Reads as far as the number goes and leaves the rest: from "9.8 L11" it takes 9.8 and stops
    // at the space. The decimal point does not depend on the locale.
    const auto [konec, chyba] = std::from_chars(zacatek, text_.data() + text_.size(), hodnota);
    if (chyba != std::errc() || konec == zacatek) return std::nullopt;
    pozice_ += size_t(konec - zacatek);
    return hodnota;
  }

  // A colour "#rrggbb" at the reading position, if there is one; false for a damaged one.
  bool Barva(std::optional<QColor>& barva) {
    if (pozice_ >= text_.size() || text_[pozice_] != '#') return true;
    // Seven characters are the # and six digits. All six must be hexadecimal, so "#12zz56" is
    // refused rather than read as 12.
    if (pozice_ + 7 > text_.size()) return false;
    const std::string_view hex = text_.substr(pozice_ + 1, 6);
    unsigned hodnota = 0;
    const auto [konec, chyba] = std::from_chars(hex.data(), hex.data() + hex.size(), hodnota, 16);
    if (chyba != std::errc() || konec != hex.data() + hex.size()) return false;
    barva = QColor::fromRgb(hodnota);
    pozice_ += 7;
    return true;
  }

 private:
  void PreskocMezery() {
    while (pozice_ < text_.size() && (text_[pozice_] == ' ' || text_[pozice_] == ',')) ++pozice_;
  }

  std::string_view text_;
  size_t pozice_ = 0;
};

// The paint letter at the start of a layer.
bool CtiBarvu(TCtenar& ctenar, TVrstva& vrstva) {
  // An empty layer is an error, so a drawing must not end with a semicolon.
  if (ctenar.Konec()) return false;
  const char z = ctenar.Znak();
  ctenar.Dalsi();
  switch (std::tolower(static_cast<unsigned char>(z))) {
    case 'f':
    case 's':
      // For f and s the letter's case picks the colour and the letter itself picks fill or stroke.
      // For w and b the case picks fill or stroke instead.
      vrstva.barva = std::islower(static_cast<unsigned char>(z)) ? TBarvaVrstvy::Popredi
                                                                 : TBarvaVrstvy::Doplnek;
      vrstva.tah = z == 's' || z == 'S';
      break;
    case 'w':
      vrstva.barva = TBarvaVrstvy::Bila;
      vrstva.tah = z == 'W';
      break;
    case 'b':
      vrstva.barva = TBarvaVrstvy::Podklad;
      vrstva.tah = z == 'B';
      break;
    default:
      return false;
  }
  if (vrstva.tah) {
    vrstva.sirka = 1;
    // The width may be left out: "s M1 1" draws 1 wide, "s1.4 M8 4" draws 1.4 wide. A minus is not
    // taken as a width and then fails as an unknown command.
    if (ctenar.JeCislo() && ctenar.Znak() != '-') {
      const auto sirka = ctenar.Cislo();
      if (!sirka || *sirka <= 0) return false;
      vrstva.sirka = *sirka;
    }
  }
  return ctenar.Barva(vrstva.vlastni);
}

// How many numbers one use of a command takes.
int PocetCisel(char prikaz) {
  switch (prikaz) {
    case 'M':
    case 'L':
      return 2;
    case 'H':
    case 'V':
      return 1;
    case 'C':
      return 6;
    case 'O':
      return 3;
    case 'Q':
    case 'E':
    case 'R':
      return 4;
    case 'U':
    case 'A':
      return 5;
    case 'Z':
      return 0;
  }
  return -1;
}

// One use of a command with its numbers c; false when it needs a current point and has none.
bool Proved(QPainterPath& cesta, char prikaz, const double* c, bool& maBod) {
  // These commands continue from the current point, so a layer cannot start with one of them.
  const bool potrebujeBod = prikaz == 'L' || prikaz == 'H' || prikaz == 'V' || prikaz == 'C' ||
                            prikaz == 'Q' || prikaz == 'Z';
  if (potrebujeBod && !maBod) return false;
  const QPointF bod = cesta.currentPosition();
  switch (prikaz) {
    case 'M':
      cesta.moveTo(c[0], c[1]);
      break;
    case 'L':
      cesta.lineTo(c[0], c[1]);
      break;
    case 'H':
      cesta.lineTo(c[0], bod.y());
      break;
    case 'V':
      cesta.lineTo(bod.x(), c[0]);
      break;
    case 'C':
      cesta.cubicTo(c[0], c[1], c[2], c[3], c[4], c[5]);
      break;
    case 'Q':
      cesta.quadTo(c[0], c[1], c[2], c[3]);
      break;
    case 'Z':
      cesta.closeSubpath();
      break;
    case 'O':
      cesta.addEllipse(QPointF(c[0], c[1]), c[2], c[2]);
      break;
    case 'E':
      cesta.addEllipse(QPointF(c[0], c[1]), c[2], c[3]);
      break;
    case 'R':
      cesta.addRect(c[0], c[1], c[2], c[3]);
      break;
    case 'U':
      cesta.addRoundedRect(c[0], c[1], c[2], c[3], c[4], c[4]);
      break;
    case 'A': {
      // The numbers are centre, radius, start angle and sweep. Qt measures degrees anticlockwise
      // from three o'clock, so "A1 14.5 7 0 46" climbs from the horizontal to 46 degrees. Moving
      // to the start of the arc first avoids a line leading to it.
      const QRectF kruh(c[0] - c[2], c[1] - c[2], 2 * c[2], 2 * c[2]);
      cesta.arcMoveTo(kruh, c[3]);
      cesta.arcTo(kruh, c[3], c[4]);
      break;
    }
  }
  // The closed figures leave their start as the current point, which a line must not take up.
  maBod = prikaz == 'M' || potrebujeBod || prikaz == 'A';
  return true;
}

std::optional<QPainterPath> CtiCestu(TCtenar& ctenar) {
  QPainterPath cesta;
  // Figures overlapping within one layer cut holes: two nested circles fill as a ring.
  cesta.setFillRule(Qt::OddEvenFill);
  bool maBod = false;
  bool prazdna = true;
  while (!ctenar.Konec()) {
    char prikaz = ctenar.Znak();
    ctenar.Dalsi();
    const int pocet = PocetCisel(prikaz);
    if (pocet < 0) return std::nullopt;
    // Each repetition of the numbers is one more use; M continues as L.
    do {
      double c[6];
      for (int i = 0; i < pocet; ++i) {
        const auto cislo = ctenar.Cislo();
        if (!cislo) return std::nullopt;
        c[i] = *cislo;
      }
      if (!Proved(cesta, prikaz, c, maBod)) return std::nullopt;
      // "M3 8 13 8" thus moves to 3,8 and draws a line to 13,8. Both letters take two numbers, so
      // pocet stays right.
      if (prikaz == 'M') prikaz = 'L';
    } while (pocet > 0 && ctenar.JeCislo());
    // A layer with a paint letter but no command never gets here and is refused below.
    prazdna = false;
  }
  if (prazdna) return std::nullopt;
  return cesta;
}

std::optional<std::vector<TVrstva>> RozeberKresbu(std::string_view kresba) {
  std::vector<TVrstva> vrstvy;
  while (true) {
    const size_t konec = kresba.find(';');
    // Without a further semicolon konec is npos, and substr then takes all the remaining text.
    TCtenar ctenar(kresba.substr(0, konec));
    TVrstva vrstva;
    if (!CtiBarvu(ctenar, vrstva)) return std::nullopt;
    auto cesta = CtiCestu(ctenar);
    if (!cesta) return std::nullopt;
    vrstva.cesta = std::move(*cesta);
    vrstvy.push_back(std::move(vrstva));
    if (konec == std::string_view::npos) break;
    kresba.remove_prefix(konec + 1);
  }
  return vrstvy;
}

QColor BarvaVrstvy(const TVrstva& vrstva, const TBarvyKresby& barvy) {
  if (vrstva.vlastni) return *vrstva.vlastni;
  switch (vrstva.barva) {
    case TBarvaVrstvy::Doplnek:
      return barvy.Doplnek;
    case TBarvaVrstvy::Bila:
      return Qt::white;
    case TBarvaVrstvy::Podklad:
      return barvy.Podklad;
    default:
      return barvy.Popredi;
  }
}

QPen Pero(const QColor& barva, double sirka) {
  return QPen(barva, sirka, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Paints the plate under the drawing; a free pictogram has none. The half-pixel offset puts the
// outline, 1 wide, exactly on the outermost pixels of the 16 × 16 picture.
void KresliTvar(QPainter& malir, TTvar tvar, const QColor& barva) {
  if (tvar == TTvar::Volny) return;
  malir.setPen(Pero(barva.darker(150), 1));
  malir.setBrush(barva);
  if (tvar == TTvar::Znacka)
    malir.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
  else
    malir.drawEllipse(QRectF(0.5, 0.5, 15, 15));
}

}  // namespace

bool KresliKresbu(QPainter& malir, std::string_view kresba, const TBarvyKresby& barvy, bool lem) {
  // Parsing comes first, so after false the painter is untouched.
  const auto vrstvy = RozeberKresbu(kresba);
  if (!vrstvy) return false;
  malir.save();
  if (lem) {
    const QColor bila(255, 255, 255, 220);
    // All halos are painted before any layer, or the halo of one would cover its neighbour. Two
    // extra units of width show as one on each side; a filled layer, with width 0, also gets one
    // outside its edge.
    for (const TVrstva& v : *vrstvy) malir.strokePath(v.cesta, Pero(bila, v.sirka + 2));
  }
  for (const TVrstva& v : *vrstvy) {
    const QColor barva = BarvaVrstvy(v, barvy);
    if (v.tah)
      malir.strokePath(v.cesta, Pero(barva, v.sirka));
    else
      malir.fillPath(v.cesta, barva);
  }
  malir.restore();
  return true;
}

// A free drawing uses barva as its foreground. On a plate barva colours the plate, the foreground
// turns white, and b layers can cut back to the plate's colour.
QPixmap Piktogram(TTvar tvar, QColor barva, QColor doplnek, std::string_view kresba, int otoceni) {
  bool platna = true;
  QPixmap obraz = NamalujIkonu(VelikostPiktogramu, [&](QPainter& malir) {
    KresliTvar(malir, tvar, barva);
    const double stred = VelikostPiktogramu / 2.0;
    // The drawing turns about the centre at 8,8. The plate is already painted, so it stays
    // upright.
    malir.translate(stred, stred);
    malir.rotate(otoceni);
    malir.translate(-stred, -stred);
    const bool volny = tvar == TTvar::Volny;
    const TBarvyKresby barvy{volny ? barva : QColor(Qt::white), doplnek, barva};
    platna = KresliKresbu(malir, kresba, barvy, volny);
  });
  return platna ? obraz : QPixmap();
}

// The pen and brush of each map-object type.

#include <QPainter>
#include <algorithm>

#include "model/CelaCast.h"
#include "model/Entita.h"
#include "model/kresba/BarvaQt.h"
#include "model/kresba/PeroGdi.h"

namespace {

// Stands for the caller's background colour; no TColor uses the high byte.
constexpr TColor Pozadi = 0xFF000000;

// The form library's brush styles that the types use; Qt's patterns of the same names draw the
// same hatches.
enum TStetec { Ponechat, Plny, SikmoZpet, SikmoVpred, Vodorovne, Krizem };

// An area type's look: its brush, whether its outline is drawn, and the one colour of both.
struct TPlocha {
  TStetec stetec;
  bool obrys;
  TColor barva;
};

constexpr TColor Zelen = 0xD6F5C3;
constexpr TColor Voda = 0xFFB15D;

// By type, from 0.
constexpr TPlocha Plochy[] = {
    {Plny, true, 0xBDEFA1},        // 0
    {Plny, true, Pozadi},          // 1
    {Plny, true, 0xC0C0FF},        // 2
    {Plny, true, Voda},            // 3
    {SikmoZpet, false, 0x808080},  // 4
    {Ponechat, false, Pozadi},     // 5
    {Vodorovne, false, Voda},      // 6
    {Krizem, false, Voda},         // 7
    {Ponechat, true, Zelen},       // 8
    {Ponechat, true, Zelen},       // 9
    {Ponechat, true, Zelen},       // 10
    {Plny, true, Pozadi},          // 11
    {SikmoZpet, true, 0xFF0000},   // 12
    {SikmoZpet, true, 0x0000FF},   // 13
    {SikmoZpet, true, 0x000000},   // 14
    {Ponechat, true, Zelen},       // 15
    {Plny, true, 0xD3D3D3},        // 16
    {Plny, true, 0x6994CF},        // 17
    {Plny, true, 0xFF7C3F},        // 18
    {SikmoVpred, true, 0x008000},  // 19
};

// A line type's pen: width (a * z + b) * f.
struct TLinie {
  double a, b;
  TColor barva;
};

// By type, from 0.
constexpr TLinie Linie[] = {
    {1, 5, 0x8080FF},        // 0
    {2.0 / 3, 5, 0x007800},  // 1
    {2.0 / 3, 5, 0x05DA00},  // 2
    {2.0 / 3, 5, 0x00F4A1},  // 3
    {1.0 / 3, 4, 0x808080},  // 4
    {1.0 / 3, 1, Voda},      // 5
    {1, 2, Voda},            // 6
    {1.0 / 3, 2, 0x00F4A1},  // 7
    {0.2, 1, 0x000000},      // 8
    {0.2, 1, 0x8080FF},      // 9
    {0.25, 2, 0x808080},     // 10
    {1.0 / 3, 1, Voda},      // 11
};

template <typename T, size_t N>
const T* Radek(const T (&tabulka)[N], qint32 typ) {
  return typ >= 0 && typ < qint32(N) ? &tabulka[typ] : nullptr;
}

Qt::BrushStyle StylStetce(TStetec stetec) {
  switch (stetec) {
    case SikmoZpet:
      return Qt::BDiagPattern;
    case SikmoVpred:
      return Qt::FDiagPattern;
    case Vodorovne:
      return Qt::HorPattern;
    case Krizem:
      return Qt::CrossPattern;
    default:
      return Qt::SolidPattern;
  }
}

void NastavPlochu(QPainter& malir, qint32 typ, TColor pozadi) {
  malir.setRenderHint(QPainter::Antialiasing, false);
  const TPlocha* plocha = Radek(Plochy, typ);
  if (!plocha) {
    malir.setPen(PeroGdi(malir.pen().color(), 1));
    return;
  }
  const QColor barva = BarvaZTColor(plocha->barva == Pozadi ? pozadi : plocha->barva);
  QPen pero = PeroGdi(barva, 1);
  if (!plocha->obrys) pero.setStyle(Qt::NoPen);
  malir.setPen(pero);
  if (plocha->stetec == Ponechat) return;
  malir.setBrush(QBrush(barva, StylStetce(plocha->stetec)));
  // The form library paints hatches over what lies beneath, leaving the gaps between the lines.
  if (plocha->stetec != Plny) malir.setBackgroundMode(Qt::TransparentMode);
}

void NastavLinii(QPainter& malir, qint32 typ, double z, double f) {
  const TLinie* linie = Radek(Linie, typ);
  if (!linie) return;
  malir.setRenderHint(QPainter::Antialiasing, false);
  // A negative term draws as the thinnest line rather than as a width Qt would not take.
  const qint32 sirka = std::max(0, CelaCast((linie->a * z + linie->b) * f));
  malir.setPen(PeroGdi(BarvaZTColor(linie->barva), sirka));
}

}  // namespace

void TEntita::NastavPero(QPainter& malir, TColor pozadi, double z, double f) const {
  if (Druh == EntitaPlocha)
    NastavPlochu(malir, Typ, pozadi);
  else if (Druh == EntitaLinie)
    NastavLinii(malir, Typ, z, f);
}

#pragma once
// The program's colour value, the form library's TColor: 0x00BBGGRR, so 0x0000FF is red.

#include <QtGlobal>

using TColor = quint32;

constexpr TColor BarvaRGB(quint8 r, quint8 g, quint8 b) {
  return TColor(r) | TColor(g) << 8 | TColor(b) << 16;
}
constexpr quint8 CervenaSlozka(TColor barva) { return quint8(barva); }
constexpr quint8 ZelenaSlozka(TColor barva) { return quint8(barva >> 8); }
constexpr quint8 ModraSlozka(TColor barva) { return quint8(barva >> 16); }

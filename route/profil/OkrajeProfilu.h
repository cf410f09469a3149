#pragma once
// The margins of a profile's screen picture around its plot: room for the axes, their labels
// and the marking bands, in pixels of the device the picture is painted on.

#include <QtGlobal>
#include <algorithm>

struct TOkrajeProfilu {
  qint32 Osa = 0;     // width of a separate elevation-axis picture; 0 without one
  qint32 Levy = 30;   // the plot's left edge in the profile's picture
  qint32 Horni = 10;  // the plot's top row
  qint32 Pravy = 10;  // columns right of the plot
  qint32 Dolni = 30;  // rows under the plot

  // The width of both pictures side by side beyond the plot's columns.
  qint32 Sirka() const { return Osa + Levy + Pravy; }
  qint32 Vyska() const { return Horni + Dolni; }
  // No margin of the other is larger.
  bool Pojme(const TOkrajeProfilu& o) const {
    return Osa >= o.Osa && Levy >= o.Levy && Horni >= o.Horni && Pravy >= o.Pravy &&
           Dolni >= o.Dolni;
  }
};

// The rows under the plot for labels of the given height: the distance axis lies 15 rows under
// the plot, its labels 2 rows under the axis.
inline qint32 DolniOkrajProfilu(qint32 vyskaTextu) { return std::max(30, 17 + vyskaTextu); }

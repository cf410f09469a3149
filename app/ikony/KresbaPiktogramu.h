#pragma once
// The program's pictograms, each described by a short text and painted into a 16 × 16 pixmap.
//
// A text is a list of layers separated by ";", painted in order. A layer begins with its paint:
// "f" fills with the foreground colour, "F" with the accent colour, "w" with white, "b" with the
// sign's colour; "s", "S", "W" and "B" stroke in the same colours, with the pen width following
// the letter ("s1.5", width 1 when none is given). A colour "#rrggbb" right after the paint
// replaces its colour. Then come the outline commands in a square of 16 units, absolute
// coordinates separated by blanks or commas: M x y, L x y, H x, V y, C x1 y1 x2 y2 x y,
// Q x1 y1 x y, Z, and the closed figures O cx cy r (circle), E cx cy rx ry (ellipse),
// R x y w h (rectangle), U x y w h r (rounded rectangle) and A cx cy r start sweep (an arc in
// degrees, counterclockwise from three o'clock, as a new open figure). A command may repeat its
// numbers to continue. Fills use the even-odd rule, so a figure inside another cuts a hole.

#include <QColor>
#include <QPixmap>

#include <string_view>

class QPainter;

inline constexpr int VelikostPiktogramu = 16;

// What a pictogram stands on: nothing (the drawing gets a thin white rim so that it reads on
// any ground), a rounded square sign or a round sign in the sign's colour with a darker edge.
enum class TTvar { Volny, Znacka, Kruh };

struct TBarvyKresby {
  QColor Popredi;
  QColor Doplnek;
  QColor Podklad;
};

// Paints the layers of the text; false, with nothing painted, for a text that does not parse.
// With lem every layer is first outlined in white.
bool KresliKresbu(QPainter& malir, std::string_view kresba, const TBarvyKresby& barvy, bool lem);

// A pictogram on its shape: on a sign the drawing is white by default and the sign has the
// colour barva, a free drawing has barva as its foreground. The drawing is turned by otoceni
// degrees clockwise about the centre. A null pixmap for a text that does not parse.
QPixmap Piktogram(TTvar tvar, QColor barva, QColor doplnek, std::string_view kresba,
                  int otoceni = 0);

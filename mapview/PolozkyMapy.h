#pragma once
// What the last drawing of a map put where, for the hit tests: the visible places, the drawn
// path segments, map objects and other areas, in drawing order. Pixels are canvas pixels except
// for the visible places, which are relative to the drawing without the canvas offset.

#include <QtGlobal>
#include <vector>

class TEntita;
class THlavickaOblasti;
class THrana;
class TUzel;

struct TUzelMapy {
  qint32 Y = 0;
  qint32 X = 0;
  TUzel* Uzel = nullptr;
};

// One drawn segment; the segments of one path follow each other.
struct THranaMapy {
  qint32 Y1 = 0;
  qint32 Y2 = 0;
  qint32 X1 = 0;
  qint32 X2 = 0;
  THrana* Hrana = nullptr;
};

// One outline segment of a line object, or of an object labelled along its line.
struct TObrysEntityMapy {
  qint32 Y1 = 0;
  qint32 Y2 = 0;
  qint32 X1 = 0;
  qint32 X2 = 0;
};
using TObrysyEntityMapy = std::vector<TObrysEntityMapy>;

// The box covers the object's points inside the drawing, or all of them when none is inside.
struct TEntitaMapy {
  qint32 MinY = 0;
  qint32 MaxY = 0;
  qint32 MinX = 0;
  qint32 MaxX = 0;
  TObrysyEntityMapy Obrys;
  TEntita* Entita = nullptr;
};

struct TOblastMapy {
  qint32 Horni = 0;
  qint32 Dolni = 0;
  qint32 Levy = 0;
  qint32 Pravy = 0;
  THlavickaOblasti* Hlavicka = nullptr;
};

using TUzlyMapy = std::vector<TUzelMapy>;
using THranyMapy = std::vector<THranaMapy>;
using TEntityMapy = std::vector<TEntitaMapy>;
using TOblastiMapy = std::vector<TOblastMapy>;

#pragma once
// What the route search may walk and what it minimises: the route settings as plain values.

#include <QtGlobal>
#include <array>

class THrana;
class TUzel;

// What a leg minimises.
enum : quint8 {
  CenaDelka = 0,     // km
  CenaStoupani = 1,  // metres climbed
  CenaSilnice = 2,   // km weighted toward the higher path classes
  CenaTeren = 3,     // km weighted toward the lower path classes
};

struct TFiltrHledani {
  // The settings' defaults: classes 0 to 6 and 10, ski markings 0 to 9, marked paths only,
  // the shortest way.
  static TFiltrHledani Vychozi();

  // A path passes with an allowed class (only class 10 while marked paths only are asked for),
  // or with any allowed ski marking. A class or marking outside the tables is not allowed.
  bool Propousti(const THrana& hrana) const;
  // The same for a path of the class whose ski markings set the bits of lyze
  // (TSitHledani::BityLyze).
  bool PropoustiDruh(qint32 trida, quint32 lyze) const;
  // The cost of walking the path to its end k; another cost type counts as the length.
  double Cena(const THrana& hrana, const TUzel* k) const;
  // Whether the path costs less than nothing either way: file data may give it a negative
  // length, or a class that weighs its length below zero.
  bool MuzeBytZaporna(const THrana& hrana) const;

  std::array<quint8, 30> Typy{};     // non-zero: that path class may be used
  std::array<quint8, 30> Znaceni{};  // non-zero: a path with that ski marking may be used
  bool PouzeZnacene = true;
  quint8 Preference = CenaDelka;
};

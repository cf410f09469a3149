#pragma once
// Links of an area to its neighbouring areas, and their text form in the area header
// ("111V1;109Z0;": neighbour id, side letter, clip flag).

#include <QString>
#include <QtGlobal>
#include <list>
#include <memory>

// Sides on which the neighbour lies.
enum : qint32 {
  StranaSever = 0,   // "S"
  StranaJih = 1,     // "J"
  StranaZapad = 2,   // "Z"
  StranaVychod = 3,  // "V"
};

struct TSpojOblast {
  qint32 Strana = StranaSever;
  qint32 Soused = -1;
  bool Orezat = true;  // line objects are cut off at the seam when the areas are joined
  // Known in memory only: the area the link came from when areas are joined, and the seam's
  // latitude (north, south) or longitude (west, east), 0 while the box edge stands for it.
  qint32 Vlastnik = -1;
  double SouradniceSvu = 0;
};

// Owns its links.
class TSpojOblasti {
 public:
  using TSeznam = std::list<std::unique_ptr<TSpojOblast>>;

  // Replaces the links by those of the text; false, with the links unchanged, when a piece has
  // no id or the text does not end with ";".
  bool ZTextu(const QString& text);
  QString NaText() const;

  void Pridej(TSpojOblast* spoj);
  // Removes every element holding the link without deleting it; the caller owns it again.
  void Odeber(TSpojOblast* spoj);

  qsizetype Pocet() const { return spoje_.size(); }
  TSeznam::const_iterator begin() const { return spoje_.begin(); }
  TSeznam::const_iterator end() const { return spoje_.end(); }

 private:
  TSeznam spoje_;
};

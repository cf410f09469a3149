#pragma once
// A grid over boxes in degrees that finds, for a view, the boxes that may meet it without
// testing every one.

#include <QtGlobal>
#include <vector>

#include "mapview/BoxMapy.h"

class TMrizka {
 public:
  // Spreads the boxes, by their numbers in the list, over the cells that each box touches.
  void Postav(const std::vector<TBoxMapy>& boxy);
  // In ascending order, the numbers of the boxes in the cells that the box touches: every box
  // that meets it and maybe some more. When it touches most cells, every number.
  std::vector<qint32> Kandidati(const TBoxMapy& box) const;

 private:
  qint32 SloupecBunky(double delka) const;
  qint32 RadekBunky(double sirka) const;

  TBoxMapy celek_;
  double sirkaBunky_ = 1;
  double vyskaBunky_ = 1;
  qint32 pocet_ = 0;
  std::vector<std::vector<qint32>> bunky_;  // row by row from the south-west
};

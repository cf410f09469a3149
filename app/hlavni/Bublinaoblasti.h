#pragma once
// The area bubble: a small borderless window above the map that shows the neighbouring area
// under the resting pointer: its name and file, the date of its file, its administrator and its
// counts.

#include "app/hlavni/OknoBubliny.h"

class QLabel;
class THlavickaOblasti;

class TFBublinaOblasti : public TOknoBubliny {
 public:
  explicit TFBublinaOblasti(QWidget* parent = nullptr);

  // Fills the bubble from the header and shows it where it stands. An area file that is gone
  // shows no date.
  void Zobraz(const THlavickaOblasti& hlavicka);

  QLabel* LNazev;
  QLabel* LAktualizace;
  QLabel* LJmenoSpravce;
  QLabel* LEmailSpravce;
  QLabel* LPocetMist;
  QLabel* LPocetCest;
  QLabel* LPocetObjektu;
  QLabel* LPocetFotek;
  QLabel* LPocetTextu;
  QLabel* LMapa2;
  QLabel* LMapa;
};

extern TFBublinaOblasti* FBublinaOblasti;

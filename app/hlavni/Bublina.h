#pragma once
// The place bubble: a small borderless window above the map or the profile that shows the
// place under the resting pointer: name, kind, height or stamp number, coordinates, note and
// first photo.

#include "app/hlavni/OknoBubliny.h"

#include "nazvy/NazvyKonstant.h"

class QLabel;
class TOblast;
class TUzel;

class TFBublina : public TOknoBubliny {
 public:
  explicit TFBublina(QWidget* parent = nullptr);

  // Fills the bubble for the place, sized to what it shows, and shows it where it stands. The
  // area gives the photo's bytes; without them no photo is drawn.
  void Zobraz(const TOblast* oblast, const TUzel* uzel, TNazvyKonstant nazvy);

  QLabel* LNazev;
  QLabel* LTyp;
  QLabel* LVyska;
  QLabel* LSirka;
  QLabel* LDelka;
  QLabel* LPoznamka;
  QLabel* IFoto;
  QLabel* IText;
  QLabel* IPohostin;
};

extern TFBublina* FBublina;

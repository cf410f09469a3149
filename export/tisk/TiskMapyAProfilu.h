#pragma once
// The printed map with the route and the printed elevation profile, each on one landscape page
// drawn by a view of its own made for that page.

#include <QString>

#include "mapview/ZobrazeniMapy.h"
#include "route/profil/NastaveniProfilu.h"

class QPrinter;
class TOblast;
class TPrubeh;
class TStat;
class TTrasa;
struct TIkonyMist;

// How a profile is drawn for a page or a picture, as the settings give it.
struct TNastaveniProfilu {
  TVrstvyProfilu Vrstvy;
  TBarvyProfilu Barvy;
  TOsyProfilu Osy;
  double MinY = 0;  // metres, kept while Osy.MinY is on
  double MaxY = 1000;
  bool PoznMist = true;  // a printed page's titles of places and paths under the profile
  bool PoznCest = true;
};

// The output factor of a page PW pixels wide: one per 2000 pixels, at least 1.
double FaktorTisku(int sirkaStranky);

// The route fitted into the page less its margins. False, with the reason, when the printer
// took no document. The progress bar ends at 0.
bool TiskniMapu(TTrasa& trasa, QPrinter& tiskarna, TOblast* oblast, TStat* stat,
                const TIkonyMist* ikony, const TZobrazeniMapy& zobrazeni, TPrubeh* prubeh,
                QString& chyba);
// The profile fitted into the page's top 90 % by 40 %, its titles under it.
bool TiskniProfil(const TTrasa& trasa, QPrinter& tiskarna, const TIkonyMist* ikony,
                  const TNastaveniProfilu& nastaveni, TPrubeh* prubeh, QString& chyba);

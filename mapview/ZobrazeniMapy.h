#pragma once
// The display options of a map view, as the settings hand them over: what the layers show and
// in which colours and widths. The values are those of a new view.

#include <QtGlobal>

#include "model/Barva.h"

class QFont;

struct TZobrazeniMapy {
  bool PesiZnaceni = true;             // stripes of the hiking markings
  bool CykloZnaceni = true;            // stripes of the sport markings and pole markings
  bool NazvyMist = true;               // labels of places with paths
  bool NazvySamotnychMist = true;      // labels of places without paths
  bool NazvyObjektu = true;            // names of map objects, shown with the objects only
  bool SymbolyMist = true;             // symbols of places with paths
  bool SymbolySamotnychMist = true;    // symbols of places without paths
  bool Objekty = true;                 // area and line objects
  bool JineOblasti = false;            // the other areas' rectangles and the territory outline
  bool Meritko = false;                // the scale bar
  bool Certifikace = true;             // kept with the options; no layer reads it
  bool TuristickeZnamky = true;        // symbols of the tourist-stamp places
  const QFont* PismoPopisu = nullptr;  // labels and scale bar; null for Arial; borrowed
  TColor BarvaPismaPopisu = 0;         // the colour of that font
  bool PodkladNazvu = true;            // halo or background behind labels
  bool CislaTras = true;               // path designation labels
  TColor BarvaPodkladu = 0xFFFFFF;     // of the halo and label background
  TColor BarvaZvyrazneni = 0xFFCF80;   // the selected place's label, places with seams
  TColor BarvaTrasy = 0xFFA6A6;
  qint32 SirkaTrasy = 20;
  TColor BarvaStopy = 0x719AF7;  // GPS tracks
  qint32 SirkaStopy = 15;
  TColor BarvaBodu = 0x00FFFF;  // GPS waypoints
  qint32 VelikostBodu = 15;
  // Class-0 paths, places of special kinds, display names, places with seams highlighted.
  bool RezimAdmin = false;
  bool ZobrazovatOznaceni = false;  // marking objects, shown in the administration view only
};

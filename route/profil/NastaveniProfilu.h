#pragma once
// What an elevation profile draws and how: its layers, colours, scale modes and grids, named
// after the "Profil" settings that fill them. The defaults are the profile's own.

#include "model/Barva.h"

struct TPismo;

struct TVrstvyProfilu {
  bool CykloZnaceni = false;      // the bands of pole markings and of ski markings
  bool PesiZnaceni = false;       // the band of hiking markings
  bool Nazev = true;              // rotated place names
  bool Pohostin = true;           // a green ellipse behind pictograms of certified places
  bool TypMista = false;          // place-kind pictograms on the curve
  bool TypCesty = false;          // the curve in the style of each path's class
  bool Krivka = true;             // the plain curve
  bool PodkladNazvu = true;       // a halo behind place names
  const TPismo* Pismo = nullptr;  // font of place names, not owned; null: "Arial" 8 black
  bool Detail = false;            // unnamed places get labels and crossings their pictograms
};

// Equal colours of the sky or of the ground, or a gradient switched off, give a plain fill.
struct TBarvyProfilu {
  bool Nebe = true;
  TColor BarvaNebe1 = 0x9F6B00;  // the sky at the top
  TColor BarvaNebe2 = 0x9FE2FF;  // the sky at the distance axis
  bool BarevnyPrechodNebe = true;
  bool Zeme = true;
  TColor BarvaZeme1 = 0x9F6B00;  // the ground at its bottom
  TColor BarvaZeme2 = 0xFFFFFF;  // the ground toward the curve
  bool BarevnyPrechodZeme = true;
  TColor BarvaPodkladu = 0x9F6B00;  // clears both canvases and backs the axis labels
  TColor BarvaMrizek = 0x9F9E6E;
  TColor BarvaOs = 0x9FE2FF;
  TColor BarvaKrivky = 0x000000;
  TColor BarvaPodkladuNazvu = 0xFFFFFF;
};

struct TOsyProfilu {
  bool AutoX = true;    // the x of the computation is the plot width in pixels, else km per column
  bool AutoY = true;    // the y is the plot height in pixels, else metres per row
  bool MinY = false;    // the lowest elevation is the given minimum
  bool MaxY = false;    // the highest elevation is the given maximum
  bool MrizkaX = true;  // grid lines across the plot at the elevation labels
  bool MrizkaY = true;  // grid lines up the plot at the distance labels
};

/*
 * Copies the map settings field by field into one options value for the map view. A changed
 * setting reaches the map once the caller builds the options again and hands them over.
 */
#include "app/hlavni/NastaveniMapy.h"

#include "app/nastaveni/Nastaveni.h"

TZobrazeniMapy ZobrazeniMapy(const TFNast& n, const QFont* pismo, bool rezimAdmin, bool oznaceni) {
  TZobrazeniMapy z;
  z.PesiZnaceni = n.MapaPesiZnaceni;
  z.CykloZnaceni = n.MapaCykloZnaceni;
  z.NazvyMist = n.MapaNazev;
  z.NazvySamotnychMist = n.MapaSamotnyNazev;
  z.NazvyObjektu = n.MapaNazevObjektu;
  z.SymbolyMist = n.MapaTypMista;
  z.SymbolySamotnychMist = n.MapaTypSamotnehoMista;
  z.Objekty = n.MapaObjekty;
  z.JineOblasti = true;
  z.Meritko = n.MapaMeritko;
  z.Certifikace = n.MapaPohostin;
  z.TuristickeZnamky = n.MapaTuristickeZnamky;
  // Only the pointer is stored, so the font must outlive the options. QFont holds no colour, hence
  // the separate field below.
  z.PismoPopisu = pismo;
  z.BarvaPismaPopisu = n.MapaFont.Barva;
  z.PodkladNazvu = n.MapaPodkladNazvu;
  z.CislaTras = n.MapaCislaTras;
  z.BarvaPodkladu = n.MapaBarvaPodkladuNazvu;
  z.BarvaZvyrazneni = n.MapaBarvaMista;
  z.BarvaTrasy = n.MapaBarvaTrasy;
  z.SirkaTrasy = n.MapaSirkaTrasy;
  z.BarvaStopy = n.MapaBarvaStopy;
  z.SirkaStopy = n.MapaSirkaStopy;
  z.BarvaBodu = n.MapaBarvaBodu;
  z.VelikostBodu = n.MapaSirkaBodu;
  // These two come from the caller, not from the settings object.
  z.RezimAdmin = rezimAdmin;
  z.ZobrazovatOznaceni = oznaceni;
  return z;
}

/*
 * Translates the user's options into the plain structures that describe how the map and the
 * profile are drawn. The map and profile variants each start from a general version and then
 * override single fields, so the overrides must come after the copy. The settings are only read,
 * but some results keep pointers to fonts and must not outlive them.
 */
#include "app/nastaveni/ZobrazeniZNastaveni.h"

#include "app/nastaveni/Nastaveni.h"

// The font pointer is stored as given and stays the caller's; only the font's colour comes from
// the settings.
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
  z.RezimAdmin = rezimAdmin;
  z.ZobrazovatOznaceni = oznaceni;
  return z;
}

TZobrazeniMapy ZobrazeniMapyExportu(const TFNast& n, const QFont* pismo) {
  TZobrazeniMapy z = ZobrazeniMapy(n, pismo, false, false);
  // Replaces the true that ZobrazeniMapy sets regardless of the settings.
  z.JineOblasti = false;
  return z;
}

TVrstvyProfilu VrstvyProfilu(const TFNast& n, bool detail) {
  TVrstvyProfilu v;
  v.CykloZnaceni = n.ProfilCykloZnaceni;
  v.PesiZnaceni = n.ProfilPesiZnaceni;
  v.Nazev = n.ProfilNazev;
  v.Pohostin = n.ProfilPohostin;
  v.TypMista = n.ProfilTypMista;
  v.TypCesty = n.ProfilTypCesty;
  v.Krivka = n.ProfilKrivka;
  v.PodkladNazvu = n.ProfilPodkladNazvu;
  // Points into the settings object itself, so n must outlive the result.
  v.Pismo = &n.ProfilFont;
  v.Detail = detail;
  return v;
}

TBarvyProfilu BarvyProfilu(const TFNast& n) {
  TBarvyProfilu b;
  b.Nebe = n.ProfilNebe;
  b.BarvaNebe1 = n.ProfilBarvaNebe1;
  // With the gradient off both ends get the first colour, which makes the sky plain; the ground
  // below works the same way.
  b.BarvaNebe2 = n.ProfilBarevnyPrechodNebe ? n.ProfilBarvaNebe2 : n.ProfilBarvaNebe1;
  b.Zeme = n.ProfilZeme;
  b.BarvaZeme1 = n.ProfilBarvaZeme1;
  b.BarvaZeme2 = n.ProfilBarevnyPrechodZeme ? n.ProfilBarvaZeme2 : n.ProfilBarvaZeme1;
  b.BarvaPodkladu = n.ProfilBarvaPodkladu;
  b.BarvaMrizek = n.ProfilBarvaMrizek;
  b.BarvaOs = n.ProfilBarvaOs;
  b.BarvaKrivky = n.ProfilBarvaKrivky;
  b.BarvaPodkladuNazvu = n.ProfilBarvaPodkladuNazvu;
  return b;
}

TOsyProfilu OsyProfilu(const TFNast& n) {
  // Filled by position: the order must match the fields of TOsyProfilu, and as all six are bool a
  // swap would still compile.
  return {n.ProfilAutoX, n.ProfilAutoY,   n.ProfilMinY,
          n.ProfilMaxY,  n.ProfilMrizkaX, n.ProfilMrizkaY};
}

TNastaveniProfilu ProfilObrazku(const TFNast& n) {
  TNastaveniProfilu p;
  p.Vrstvy = VrstvyProfilu(n, false);
  p.Barvy = BarvyProfilu(n);
  p.Osy = OsyProfilu(n);
  // Overrides the user's choice for both axes; the stored height limits are still passed on below.
  p.Osy.AutoX = p.Osy.AutoY = true;
  p.MinY = n.ProfilHodnotaMinY;
  p.MaxY = n.ProfilHodnotaMaxY;
  p.PoznMist = n.ProfilPoznMist;
  p.PoznCest = n.ProfilPoznCest;
  return p;
}

TNastaveniProfilu ProfilTisku(const TFNast& n) {
  TNastaveniProfilu p = ProfilObrazku(n);
  p.Vrstvy.TypMista = false;
  // Drops the pointer into the settings that VrstvyProfilu put there.
  p.Vrstvy.Pismo = nullptr;
  constexpr TColor Bila = 0xFFFFFF;
  p.Barvy.Nebe = p.Barvy.Zeme = false;
  // The second colours are set as well, because BarvyProfilu may have filled them with the
  // gradient's end. The curve and the name background keep the user's colours.
  p.Barvy.BarvaNebe1 = p.Barvy.BarvaNebe2 = p.Barvy.BarvaZeme1 = p.Barvy.BarvaZeme2 = Bila;
  p.Barvy.BarvaPodkladu = Bila;
  p.Barvy.BarvaMrizek = 12632256;
  p.Barvy.BarvaOs = 0;
  return p;
}

/*
 * Copies the profile part of the settings into the two structures the profile drawing takes, one
 * for layers and one for colours.
 */
#include "app/hlavni/NastaveniProfilu.h"

#include "app/nastaveni/Nastaveni.h"

TVrstvyProfilu VrstvyZNastaveni(const TFNast& n, bool detail) {
  TVrstvyProfilu v;
  v.CykloZnaceni = n.ProfilCykloZnaceni;
  v.PesiZnaceni = n.ProfilPesiZnaceni;
  v.Nazev = n.ProfilNazev;
  v.Pohostin = n.ProfilPohostin;
  v.TypMista = n.ProfilTypMista;
  v.TypCesty = n.ProfilTypCesty;
  v.Krivka = n.ProfilKrivka;
  v.PodkladNazvu = n.ProfilPodkladNazvu;
  // Only the address is kept, so the settings object must outlive the returned layers.
  v.Pismo = &n.ProfilFont;
  v.Detail = detail;
  return v;
}

TBarvyProfilu BarvyZNastaveni(const TFNast& n) {
  TBarvyProfilu b;
  b.Nebe = n.ProfilNebe;
  b.BarvaNebe1 = n.ProfilBarvaNebe1;
  // With the gradient off both sky colours are the first one; the switch itself is not passed on.
  // The ground below works alike.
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

/*
 * Checks the functions that turn the program's settings into display options for the map and the
 * profile, on screen, exported and printed. Each test fills a TFNast, calls the conversions and
 * compares the returned structures, so no window or painting is involved. The tests mainly pin
 * where an export or a print departs from the stored settings, and where it still follows them.
 * Some results point back to a font the test owns instead of holding one.
 */
#include "app/nastaveni/ZobrazeniZNastaveni.h"

#include <gtest/gtest.h>

#include <QFont>

#include "app/nastaveni/Nastaveni.h"

TEST(ZobrazeniZNastaveni, AnExportMapShowsOnlyItsAreaWithoutTheAdministrationView) {
  TFNast n;
  n.MapaPesiZnaceni = true;
  n.MapaBarvaTrasy = 0x123456;
  n.MapaSirkaTrasy = 7;
  const QFont pismo;
  // The two flags are passed as true so that the screen map turns on other areas and the
  // administration view. The export call has no such arguments, so its false values below come
  // from the conversion itself.
  const TZobrazeniMapy obrazovka = ZobrazeniMapy(n, &pismo, true, true);
  const TZobrazeniMapy exportu = ZobrazeniMapyExportu(n, &pismo);
  EXPECT_TRUE(obrazovka.JineOblasti);
  EXPECT_TRUE(obrazovka.RezimAdmin);
  EXPECT_TRUE(obrazovka.ZobrazovatOznaceni);
  EXPECT_FALSE(exportu.JineOblasti);
  EXPECT_FALSE(exportu.RezimAdmin);
  EXPECT_FALSE(exportu.ZobrazovatOznaceni);
  for (const TZobrazeniMapy* z : {&obrazovka, &exportu}) {
    EXPECT_TRUE(z->PesiZnaceni);
    EXPECT_EQ(z->BarvaTrasy, 0x123456u);
    EXPECT_EQ(z->SirkaTrasy, 7);
    EXPECT_EQ(z->PismoPopisu, &pismo);
  }
}

TEST(ZobrazeniZNastaveni, AGradientSwitchedOffFillsWithTheFirstColour) {
  struct Case {
    bool prechod;
    TColor druha;
  } const cases[] = {{true, 0x222222}, {false, 0x111111}};
  for (const Case& c : cases) {
    TFNast n;
    n.ProfilBarvaNebe1 = n.ProfilBarvaZeme1 = 0x111111;
    n.ProfilBarvaNebe2 = n.ProfilBarvaZeme2 = 0x222222;
    // With the gradient off the second colour must equal the first, 0x111111, although 0x222222 is
    // stored in the settings. With it on, the stored second colour comes through.
    n.ProfilBarevnyPrechodNebe = n.ProfilBarevnyPrechodZeme = c.prechod;
    const TBarvyProfilu b = BarvyProfilu(n);
    EXPECT_EQ(b.BarvaNebe2, c.druha) << c.prechod;
    EXPECT_EQ(b.BarvaZeme2, c.druha) << c.prechod;
  }
}

TEST(ZobrazeniZNastaveni, ProfileLayersAndAxesFollowTheSettings) {
  TFNast n;
  n.ProfilNazev = true;
  n.ProfilKrivka = true;
  n.ProfilAutoY = true;
  n.ProfilMrizkaX = true;
  const TVrstvyProfilu v = VrstvyProfilu(n, true);
  EXPECT_TRUE(v.Nazev);
  EXPECT_TRUE(v.Krivka);
  EXPECT_FALSE(v.TypMista);
  EXPECT_TRUE(v.Detail);
  // The layers hold the address of the font inside n, so n has to outlive v.
  EXPECT_EQ(v.Pismo, &n.ProfilFont);
  const TOsyProfilu o = OsyProfilu(n);
  EXPECT_FALSE(o.AutoX);
  EXPECT_TRUE(o.AutoY);
  EXPECT_TRUE(o.MrizkaX);
  EXPECT_FALSE(o.MrizkaY);
}

TEST(ZobrazeniZNastaveni, APrintedProfileIsWhiteWithoutPictogramsAndFitsItsPage) {
  TFNast n;
  n.ProfilNebe = n.ProfilZeme = n.ProfilTypMista = n.ProfilMinY = true;
  n.ProfilBarvaPodkladu = 0x123456;
  n.ProfilBarvaKrivky = 0x0000FF;
  n.ProfilBarvaPodkladuNazvu = 0x00FF00;
  n.ProfilHodnotaMinY = 300;
  n.ProfilPoznMist = true;
  const TNastaveniProfilu obrazek = ProfilObrazku(n);
  // The test does not set automatic scaling for X, and OsyProfilu gives false for it in the test
  // above. ProfilObrazku therefore turns it on by itself.
  EXPECT_TRUE(obrazek.Osy.AutoX && obrazek.Osy.AutoY);
  EXPECT_TRUE(obrazek.Vrstvy.TypMista);
  EXPECT_FALSE(obrazek.Vrstvy.Detail);
  EXPECT_EQ(obrazek.Barvy.BarvaPodkladu, 0x123456u);
  const TNastaveniProfilu tisk = ProfilTisku(n);
  EXPECT_TRUE(tisk.Osy.AutoX && tisk.Osy.AutoY && tisk.Osy.MinY);
  EXPECT_EQ(tisk.MinY, 300);
  // The same settings gave true for the picture, so the print drops the pictograms on its own.
  EXPECT_FALSE(tisk.Vrstvy.TypMista);
  EXPECT_EQ(tisk.Vrstvy.Pismo, nullptr);
  EXPECT_FALSE(tisk.Barvy.Nebe || tisk.Barvy.Zeme);
  EXPECT_EQ(tisk.Barvy.BarvaPodkladu, 0xFFFFFFu);
  // 12632256 is 0xC0C0C0. The print replaces the colours of the background, grid and axes, while
  // those of the curve and the name's background stay as set.
  EXPECT_EQ(tisk.Barvy.BarvaMrizek, 12632256u);
  EXPECT_EQ(tisk.Barvy.BarvaOs, 0u);
  EXPECT_EQ(tisk.Barvy.BarvaKrivky, 0x0000FFu);
  EXPECT_EQ(tisk.Barvy.BarvaPodkladuNazvu, 0x00FF00u);
  EXPECT_TRUE(tisk.PoznMist);
}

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
  EXPECT_EQ(v.Pismo, &n.ProfilFont);
  const TOsyProfilu o = OsyProfilu(n);
  EXPECT_FALSE(o.AutoX);
  EXPECT_TRUE(o.AutoY);
  EXPECT_TRUE(o.MrizkaX);
  EXPECT_FALSE(o.MrizkaY);
}

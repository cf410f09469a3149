/*
 * Feeds points to a collector that knows the open map and the installed areas, then checks the
 * area names it gathered and the message built from them. Each case starts a new collector,
 * because the names pile up from point to point.
 */
#include <gtest/gtest.h>

#include "export/soubory/OblastiMimo.h"
#include "model/HlavickaOblasti.h"
#include "model/oblast/Hlavicky.h"
#include "tests/export/HlavickaOblasti.h"

TEST(OblastiMimo, NamesEachInstalledAreaHoldingOutsidePointsOnceInOrderFound) {
  THlavickaOblasti otevrena;
  otevrena.Zapad = 15;
  otevrena.Jih = 50;
  otevrena.Vychod = 16;
  otevrena.Sever = 51;
  THlavicky instalovane(true);
  instalovane.Pridej(HlavickaOblasti(110, "Západ", 14, 50, 15, 51));
  // This area covers each outside point used below except 30, 10, yet its name is expected
  // nowhere: an area with number 0 is passed over.
  instalovane.Pridej(HlavickaOblasti(0, "Bez čísla", 10, 40, 20, 60));
  instalovane.Pridej(HlavickaOblasti(111, "Východ", 16, 50, 17, 51));
  // Same name and bounds as area 110, so the point 14.5, 50.5 lies in both and "Západ" must still
  // come once.
  instalovane.Pridej(HlavickaOblasti(112, "Západ", 14, 50, 15, 51));

  struct Case {
    const char* nazev;
    std::vector<std::pair<double, double>> body;
    QStringList nazvy;
    QString zprava;
  } cases[] = {
      {"inside and on the edges", {{15, 50}, {16, 51}, {15.5, 50.5}}, {}, {}},
      {"ten outside points in one area",
       std::vector<std::pair<double, double>>(10, {16.5, 50.5}),
       {QString::fromUtf8("Východ")},
       QString::fromUtf8("Některé body se nachází mimo otevřenou mapu.\n\nNajdete je v oblasti "
                         "Východ.")},
      {"in two areas, a name equal to one found before",
       {{16.5, 50.5}, {14.5, 50.5}},
       {QString::fromUtf8("Východ"), QString::fromUtf8("Západ")},
       QString::fromUtf8("Některé body se nachází mimo otevřenou mapu.\n\nNajdete je v oblastech "
                         "Východ, Západ.")},
      {"outside every installed area", {{30, 10}}, {}, {}},
  };
  for (const Case& c : cases) {
    TOblastiMimo mimo(otevrena, instalovane);
    // The result tells only whether the point lies outside the open map. It is true for 30, 10 as
    // well, though no installed area holds that point and the message stays empty.
    for (const auto& [delka, sirka] : c.body)
      EXPECT_EQ(mimo.Pridej(delka, sirka), !JeVOblasti(otevrena, delka, sirka)) << c.nazev;
    EXPECT_EQ(mimo.Nazvy(), c.nazvy) << c.nazev;
    EXPECT_EQ(ZpravaBodyMimo(mimo.Nazvy()), c.zprava) << c.nazev;
  }
}
